#pragma once

#include "window/ControlKind.h"
#include "window/DialogUnits.h"
#include "window/Messages.h"

#include <optional>
#include <string>
#include <vector>

namespace pathwise::window {

// A control of a dialog template. Labels and frames the program never
// addresses carry the id -1.
struct ControlTemplate {
    ControlKind kind = ControlKind::staticText;
    int id = -1;
    std::string text;
    DialogRect rect;
    // Window and kind styles: WS_TABSTOP, WS_GROUP (starts a group, such as
    // the radio buttons that an automatic radio button clears), LBS_SORT,
    // ES_AUTOHSCROLL, SBS_HORZ...
    Style style = WS_CHILD | WS_VISIBLE;

    friend bool operator==(const ControlTemplate&, const ControlTemplate&) = default;
};

struct DialogFont {
    int pointSize = 8;
    std::string face;

    friend bool operator==(const DialogFont&, const DialogFont&) = default;
};

// A dialog as a resource describes it: caption, place and size in dialog units
// (relative to the owner), style (DS_MODALFRAME, WS_POPUP, WS_CAPTION,
// WS_SYSMENU, WS_VISIBLE...), an optional font, and the controls in tab order.
struct DialogTemplate {
    std::string name; // the resource name, such as "SearchDlg"
    std::string caption;
    DialogRect rect;
    Style style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    std::optional<DialogFont> font; // the system font when none
    std::vector<ControlTemplate> controls;

    // The first control with that id, or null.
    [[nodiscard]] const ControlTemplate* findControl(int id) const;

    friend bool operator==(const DialogTemplate&, const DialogTemplate&) = default;
};

} // namespace pathwise::window
