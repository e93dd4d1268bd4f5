#include "ViewerButtons.h"

#include "window/ControlFactory.h"

#include <array>

namespace pathwise::winhelp {

using namespace window;

namespace {

constexpr std::array<ViewerButton, 7> kOwnButtons{{
    {viewer_cmd::Contents, "C&ontents", ""},
    {viewer_cmd::Index, "&Index", ""},
    {viewer_cmd::Search, "&Search", ""},
    {viewer_cmd::Back, "&Back", ""},
    {viewer_cmd::History, "Histor&y", ""},
    {viewer_cmd::BrowsePrevious, "&<<", ""},
    {viewer_cmd::BrowseNext, "&>>", ""},
}};

constexpr std::array<ViewerButton, 11> kLibraryButtons{{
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
constexpr int kWidth = 82;
constexpr int kHeight = 24;
constexpr int kGap = 4;

Rect placeOf(int row, int column) {
    const int left = kGap + column * (kWidth + kGap);
    const int top = kGap + row * (kHeight + kGap);
    return Rect{left, top, left + kWidth, top + kHeight};
}

void makeButton(Application& app, Hwnd parent, const ViewerButton& button, Rect place,
                std::vector<std::unique_ptr<ControlWindow>>& made) {
    ControlTemplate control;
    control.kind = ControlKind::pushButton;
    control.id = button.id;
    control.text = std::string(button.text);
    control.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    if (auto window = makeControlWindow(app, parent, control, place))
        made.push_back(std::move(window));
}

} // namespace

std::optional<std::string_view> ButtonExport(int id) {
    for (const auto& button : kLibraryButtons)
        if (button.id == id)
            return button.exportName;
    return std::nullopt;
}

std::vector<std::unique_ptr<ControlWindow>> MakeViewerButtons(Application& app, Hwnd parent) {
    std::vector<std::unique_ptr<ControlWindow>> made;
    for (std::size_t i = 0; i < kOwnButtons.size(); ++i)
        makeButton(app, parent, kOwnButtons[i], placeOf(0, static_cast<int>(i)), made);
    for (std::size_t i = 0; i < kLibraryButtons.size(); ++i) {
        const int index = static_cast<int>(i);
        makeButton(app, parent, kLibraryButtons[i], placeOf(1 + index / kPerRow, index % kPerRow),
                   made);
    }
    return made;
}

} // namespace pathwise::winhelp
