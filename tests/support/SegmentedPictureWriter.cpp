#include "SegmentedPictureWriter.h"

#include <algorithm>

namespace pathwise::testing {

namespace {

void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void compressedShort(std::string& out, std::uint32_t value) {
    if (value < 0x80)
        put(out, value * 2, 1);
    else
        put(out, value * 2 + 1, 2);
}

void compressedLong(std::string& out, std::uint32_t value) {
    if (value < 0x8000)
        put(out, value * 2, 2);
    else
        put(out, value * 2 + 1, 4);
}

std::string packed(const ShgPicture& picture) {
    switch (picture.packing) {
    case ShgPicture::Packing::none:
        return picture.pixels;
    case ShgPicture::Packing::runLengths:
        return PackRunLengths(picture.pixels);
    case ShgPicture::Packing::lz77:
        return PackLz77(picture.pixels);
    case ShgPicture::Packing::lz77ThenRunLengths:
        return PackLz77(PackRunLengths(picture.pixels));
    }
    return {};
}

std::string hotSpotBlock(const std::vector<ShgHotSpot>& spots) {
    if (spots.empty())
        return {};
    std::string out;
    put(out, 1, 1);
    put(out, static_cast<std::uint32_t>(spots.size()), 2);
    put(out, 0, 4); // no macro data
    for (const ShgHotSpot& spot : spots) {
        put(out, spot.kind, 1);
        put(out, (spot.kind & 0x04) != 0 ? 4 : 0, 1);
        put(out, 0, 1);
        for (const int value : {spot.left, spot.top, spot.width, spot.height})
            put(out, static_cast<std::uint32_t>(value), 2);
        put(out, 0, 4); // the hash: not read
    }
    for (const ShgHotSpot& spot : spots) {
        out += spot.name;
        out += '\0';
        out += spot.target;
        out += '\0';
    }
    return out;
}

// The picture, its offsets counted from its own start.
std::string pictureBytes(const ShgPicture& p) {
    const std::string data = packed(p);
    const std::string spots = hotSpotBlock(p.hotSpots);
    std::string head;
    put(head, static_cast<std::uint32_t>(p.type), 1);
    put(head, static_cast<std::uint32_t>(p.packing), 1);
    if (p.type == ShgPicture::Type::metafile) {
        compressedShort(head, static_cast<std::uint32_t>(p.mappingMode));
        put(head, static_cast<std::uint32_t>(p.width), 2);
        put(head, static_cast<std::uint32_t>(p.height), 2);
        compressedLong(head, static_cast<std::uint32_t>(p.pixels.size()));
    } else {
        compressedLong(head, static_cast<std::uint32_t>(p.dpi));
        compressedLong(head, static_cast<std::uint32_t>(p.dpi));
        compressedShort(head, 1);
        compressedShort(head, static_cast<std::uint32_t>(p.bits));
        compressedLong(head, static_cast<std::uint32_t>(p.width));
        compressedLong(head, static_cast<std::uint32_t>(p.height));
        compressedLong(head, static_cast<std::uint32_t>(p.colours.size()));
        compressedLong(head, 0);
    }
    compressedLong(head, static_cast<std::uint32_t>(data.size()));
    compressedLong(head, static_cast<std::uint32_t>(spots.size()));
    std::string colours;
    for (const std::uint32_t colour : p.colours)
        put(colours, colour, 4);
    const std::size_t dataAt = head.size() + 8 + colours.size();
    put(head, static_cast<std::uint32_t>(dataAt), 4);
    put(head, static_cast<std::uint32_t>(dataAt + data.size()), 4);
    return head + colours + data + spots;
}

} // namespace

std::string PackRunLengths(const std::string& data) {
    std::string out;
    for (std::size_t at = 0; at < data.size();) {
        std::size_t run = 1;
        while (at + run < data.size() && run < 127 && data[at + run] == data[at])
            ++run;
        if (run >= 3) {
            out += static_cast<char>(run);
            out += data[at];
            at += run;
            continue;
        }
        std::size_t literal = 0; // up to the next run of three
        while (at + literal < data.size() && literal < 127 &&
               !(at + literal + 2 < data.size() && data[at + literal] == data[at + literal + 1] &&
                 data[at + literal] == data[at + literal + 2]))
            ++literal;
        literal = std::max<std::size_t>(literal, 1);
        out += static_cast<char>(0x80 | literal);
        out += data.substr(at, literal);
        at += literal;
    }
    return out;
}

std::string PackLz77(const std::string& data) {
    std::string out;
    for (std::size_t at = 0; at < data.size();) {
        const std::size_t flagsAt = out.size();
        out += '\0';
        for (int bit = 0; bit < 8 && at < data.size(); ++bit) {
            std::size_t bestLength = 0;
            std::size_t bestBack = 0;
            for (std::size_t back = 1; back <= std::min<std::size_t>(at, 4096); ++back) {
                std::size_t length = 0;
                while (length < 18 && at + length < data.size() &&
                       data[at + length] == data[at - back + length])
                    ++length;
                if (length > bestLength) {
                    bestLength = length;
                    bestBack = back;
                }
            }
            if (bestLength >= 3) {
                out[flagsAt] = static_cast<char>(out[flagsAt] | (1 << bit));
                put(out, static_cast<std::uint32_t>((bestLength - 3) << 12 | (bestBack - 1)), 2);
                at += bestLength;
            } else {
                out += data[at++];
            }
        }
    }
    return out;
}

std::string WriteSegmentedPicture(const std::vector<ShgPicture>& pictures, bool multiResolution) {
    std::string out = multiResolution ? "lp" : "lP";
    put(out, static_cast<std::uint32_t>(pictures.size()), 2);
    std::vector<std::string> parts;
    for (const ShgPicture& picture : pictures)
        parts.push_back(pictureBytes(picture));
    std::size_t at = out.size() + 4 * pictures.size();
    for (const std::string& part : parts) {
        put(out, static_cast<std::uint32_t>(at), 4);
        at += part.size();
    }
    for (const std::string& part : parts)
        out += part;
    return out;
}

} // namespace pathwise::testing
