#include "LogoPicture.h"

#include <cstdlib>

namespace pathwise::tracker {

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 100;
constexpr std::uint32_t kSky = 0xFF102050;
constexpr std::uint32_t kGround = 0xFF2E6B2E;
constexpr std::uint32_t kPath = 0xFFE8D8A0;
constexpr std::uint32_t kStar = 0xFFFFD700;
constexpr int kHorizon = 60;

std::uint32_t backdrop(int x, int y) {
    if (y < kHorizon)
        return kSky;
    const int depth = y - kHorizon; // 0 at the horizon
    const int half = 2 + depth;     // the path widens towards the viewer
    return std::abs(x - kWidth / 2) <= half ? kPath : kGround;
}

bool inStar(int x, int y) {
    const int dx = std::abs(x - kWidth / 2);
    const int dy = std::abs(y - 28);
    return (dx <= 2 && dy <= 20) || (dy <= 2 && dx <= 20) || dx + dy <= 7;
}

} // namespace

PixelImage drawLogo() {
    PixelImage image{kWidth, kHeight, {}};
    image.argb.reserve(static_cast<std::size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.argb.push_back(inStar(x, y) ? kStar : backdrop(x, y));
    return image;
}

} // namespace pathwise::tracker
