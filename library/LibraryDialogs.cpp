#include "LibraryDialogs.h"

namespace pathwise::lodestar {

namespace {

using namespace window;

constexpr Style kControl = WS_CHILD | WS_VISIBLE;
constexpr Style kTabStop = kControl | WS_TABSTOP;
constexpr Style kPopUp = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

ControlTemplate label(const char* text, int x, int y, int width) {
    return {ControlKind::staticText, -1, text, {x, y, width, 9}, kControl};
}

ControlTemplate rightLabel(int id, const char* text, int x, int y) {
    return {ControlKind::staticText, id, text, {x, y, 20, 9}, kControl | SS_RIGHT};
}

ControlTemplate button(int id, const char* text, int x, int y, int width = 32) {
    return {id == IDOK ? ControlKind::defaultPushButton : ControlKind::pushButton,
            id,
            text,
            {x, y, width, 14},
            kTabStop};
}

ControlTemplate valueBar() {
    return {ControlKind::scrollBar, 201, "", {24, 14, 9, 83}, kTabStop | SBS_VERT};
}

} // namespace

DialogTemplate PageSelectTemplate() {
    return DialogTemplate{.name = "PageSelectDlg",
                          .caption = "Page Selection",
                          .rect = {24, 27, 121, 100},
                          .style = kPopUp | WS_VISIBLE,
                          .font = std::nullopt,
                          .controls = {
                              label("Select Page to Jump to:", 3, 3, 110),
                              valueBar(),
                              label("&Value", 70, 21, 24),
                              {ControlKind::edit, 202, "", {47, 19, 20, 12}, kTabStop | WS_BORDER},
                              button(IDOK, "&OK", 40, 42),
                              button(IDCANCEL, "&Cancel", 40, 64),
                              button(203, "&Sample", 77, 43, 40),
                              rightLabel(204, "Min", 3, 17),
                              rightLabel(205, "Max", 3, 85),
                              button(206, "&Book Mark", 77, 64, 40),
                              button(207, "&Previous Location", 47, 83, 70),
                          }};
}

DialogTemplate DynaZoomTemplate() {
    return DialogTemplate{.name = "DynaZoomDlg",
                          .caption = "Dynamic Zoom",
                          .rect = {24, 27, 127, 100},
                          .style = kPopUp,
                          .font = std::nullopt,
                          .controls = {
                              label("Select Zoom Percentage:", 3, 3, 120),
                              valueBar(),
                              label("&Value", 69, 20, 24),
                              {ControlKind::edit, 202, "", {45, 18, 20, 12}, kTabStop | WS_BORDER},
                              button(IDOK, "&OK", 42, 39),
                              button(IDCANCEL, "&Cancel", 42, 59),
                              button(203, "&Sample", 42, 79),
                              rightLabel(204, "Min", 3, 17),
                              rightLabel(205, "Max", 3, 85),
                              button(206, "&100 %", 79, 39, 44),
                              button(207, "&Page Width", 79, 59, 44),
                              button(208, "&Whole Page", 79, 79, 44),
                          }};
}

DialogTemplate ViewerBarTemplate() {
    const auto barButton = [](int id, const char* text, int x, int width) {
        return ControlTemplate{ControlKind::pushButton, id, text, {x, 0, width, 11}, kTabStop};
    };
    return DialogTemplate{.name = "WinGIFDlg",
                          .caption = "WinGIFControl",
                          .rect = {18, 28, 92, 11},
                          .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                          .font = std::nullopt,
                          .controls = {
                              barButton(101, "2X", 0, 16),
                              barButton(102, "3X", 16, 17),
                              barButton(103, "Close", 32, 24),
                              barButton(104, "Redisplay", 56, 37),
                          }};
}

} // namespace pathwise::lodestar
