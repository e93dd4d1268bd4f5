#include "TrackerDialogs.h"

namespace pathwise::tracker {

namespace {

using window::ControlKind;

// Shown while a project loads: a captioned pop-up with a modal frame, no buttons.
window::DialogTemplate waitMessage() {
    return window::DialogTemplate{
        .name = "WaitMessageDlg",
        .caption = "Pathwise",
        .rect = {0, 0, 101, 33},
        .style = window::WS_POPUP | window::WS_CAPTION | window::WS_VISIBLE | window::DS_MODALFRAME,
        .font = std::nullopt,
        .controls = {
            {ControlKind::staticText, -1, "Loading data files.....", {10, 5, 85, 9}},
            {ControlKind::staticText, -1, "Please wait.", {10, 17, 85, 9}},
        }};
}

} // namespace

std::optional<window::DialogTemplate> loadDialogTemplate(std::string_view name) {
    if (name == "WaitMessageDlg")
        return waitMessage();
    return std::nullopt;
}

} // namespace pathwise::tracker
