#include "NodeBitmaps.h"

#include "LogoPicture.h"

#include <map>

namespace pathwise::tracker {

namespace {

// '.' is transparent; the other characters name colours.
const std::map<char, std::uint32_t>& palette() {
    static const std::map<char, std::uint32_t> colours{
        {'.', 0x00000000}, {'#', 0xFF000000}, {'w', 0xFFFFFFFF}, {'g', 0xFF808080},
        {'y', 0xFFFFD700}, {'b', 0xFF1E50B4}, {'t', 0xFF008080}, {'l', 0xFF9CC8F0},
    };
    return colours;
}

struct PixelArt {
    const char* name;
    std::vector<const char*> rows;
};

// A closed box with a plus: the topic has children that are hidden.
const PixelArt moreLevels{"MoreLevels",
                          {
                              "..............",
                              "..............",
                              ".###########..",
                              ".#yyyyyyyyy#..",
                              ".#yyyy#yyyy#..",
                              ".#yyyy#yyyy#..",
                              ".#yyyy#yyyy#..",
                              ".#y#######y#..",
                              ".#yyyy#yyyy#..",
                              ".#yyyy#yyyy#..",
                              ".#yyyy#yyyy#..",
                              ".#yyyyyyyyy#..",
                              ".###########..",
                              "..............",
                              "..............",
                          }};

// An open box with a minus: the topic's children are shown.
const PixelArt openLevel{"OpenLevel",
                         {
                             "..............",
                             "..............",
                             ".###########..",
                             ".#yyyyyyyyy#..",
                             ".#yyyyyyyyy#..",
                             ".#yyyyyyyyy#..",
                             ".#yyyyyyyyy#..",
                             ".#y#######y#..",
                             ".#yyyyyyyyy#..",
                             ".#yyyyyyyyy#..",
                             ".#yyyyyyyyy#..",
                             ".#yyyyyyyyy#..",
                             ".###########..",
                             "..............",
                             "..............",
                         }};

// A small round leaf: a topic without children.
const PixelArt leafNode{"LeafNode",
                        {
                            "..............",
                            "..............",
                            "..............",
                            "..............",
                            ".....####.....",
                            "....#tttt#....",
                            "...#tttttt#...",
                            "...#tttttt#...",
                            "...#tttttt#...",
                            "...#tttttt#...",
                            "....#tttt#....",
                            ".....####.....",
                            "..............",
                            "..............",
                            "..............",
                        }};

// An open book with a bookmark: the program's icon.
const PixelArt pathwiseIcon{
    "PathwiseIcn",
    {
        "................................", "................................",
        "................................", "......######......######........",
        "....##wwwwww##..##wwwwww##......", "...#wwwwwwwwww##wwwwwwwwww#.....",
        "...#wgggggwwww##wwggggggww#.....", "...#wwwwwwwwww##wwwwwwwwww#.....",
        "...#wggggggwww##wgggggggww#.....", "...#wwwwwwwwww##wwwwwwwwww#.....",
        "...#wgggggwwww##wwgggggwww#.....", "...#wwwwwwwwww##wwwwwwwwww#.....",
        "...#wggggggggw##wgggggggww#.....", "...#wwwwwwwwww##wwwwwwwwww#.....",
        "...#wgggggwwww##wwggggggww#.....", "...#wwwwwwwwww##wwwwwwwwww#.....",
        "...#wggggggwww##wgggggwwww#.....", "...#wwwwwwwwww##wwwwwwwwww#.....",
        "...#wgggggggww##wwgggggggw#.....", "...#wwwwwwwwww##wwwwwwwwww#.....",
        "...#wwwwwwwwww##wwwwwwwwww#.....", "...#bbbbbbbbbb##bbbbbbbbbb#.....",
        "....##########..##########......", "..........bbbb..................",
        "..........bllb..................", "..........bllb..................",
        "..........bllb..................", "..........b..b..................",
        "................................", "................................",
        "................................", "................................",
    }};

const std::vector<const PixelArt*>& allArt() {
    static const std::vector<const PixelArt*> art{&moreLevels, &leafNode, &openLevel,
                                                  &pathwiseIcon};
    return art;
}

PixelImage render(const PixelArt& art) {
    PixelImage image;
    image.height = static_cast<int>(art.rows.size());
    image.width = image.height == 0 ? 0 : static_cast<int>(std::string_view(art.rows[0]).size());
    for (const char* row : art.rows)
        for (char c : std::string_view(row))
            image.argb.push_back(palette().at(c));
    return image;
}

} // namespace

std::optional<PixelImage> loadBitmap(std::string_view name) {
    for (const PixelArt* art : allArt())
        if (name == art->name)
            return render(*art);
    if (name == "PWS_LOGO")
        return drawLogo();
    return std::nullopt;
}

const std::vector<std::string>& bitmapNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> result;
        for (const PixelArt* art : allArt())
            result.emplace_back(art->name);
        result.emplace_back("PWS_LOGO");
        return result;
    }();
    return names;
}

} // namespace pathwise::tracker
