#include "ViewerButtons.h"

#include "window/ControlFactory.h"

#include <array>

namespace pathwise::winhelp {

using namespace window;

namespace {

constexpr std::array<ViewerButton, 11> kButtons{{
    {401, "&Up", "UP1LEVEL"},
    {402, "Up 2&nd", "SECONDUP1LEVEL"},
    {403, "Ne&xt", "SHOWNEXT"},
    {404, "&Previous", "SHOWPREVIOUS"},
    {405, "&Words", "SEARCHWORD"},
    {406, "&Titles", "SEARCHTITLE"},
    {407, "&Group", "TOPICGROUP"},
    {408, "&Add to Group", "ADDTOPICGROUP"},
    {409, "P&rint Topics", "PRINTTOPICS"},
    {410, "&Help", "SHOWHELP"},
    {411, "&Close", "CLOSEMYWINDOW"},
}};

constexpr int kPerRow = 6;
constexpr int kWidth = 96;
constexpr int kHeight = 24;
constexpr int kGap = 4;

Rect placeOf(std::size_t index) {
    const int column = static_cast<int>(index) % kPerRow;
    const int row = static_cast<int>(index) / kPerRow;
    const int left = kGap + column * (kWidth + kGap);
    const int top = kGap + row * (kHeight + kGap);
    return Rect{left, top, left + kWidth, top + kHeight};
}

} // namespace

std::optional<std::string_view> ButtonExport(int id) {
    for (const auto& button : kButtons)
        if (button.id == id)
            return button.exportName;
    return std::nullopt;
}

std::vector<std::unique_ptr<ControlWindow>> MakeViewerButtons(Application& app, Hwnd parent) {
    std::vector<std::unique_ptr<ControlWindow>> made;
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        ControlTemplate button;
        button.kind = ControlKind::pushButton;
        button.id = kButtons[i].id;
        button.text = std::string(kButtons[i].text);
        button.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
        if (auto window = makeControlWindow(app, parent, button, placeOf(i)))
            made.push_back(std::move(window));
    }
    return made;
}

} // namespace pathwise::winhelp
