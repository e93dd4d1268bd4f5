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

// The About box; its picture "PWS_LOGO" is drawn by the box itself.
window::DialogTemplate aboutBox() {
    return window::DialogTemplate{
        .name = "AboutDlg",
        .caption = "About Pathwise",
        .rect = {0, 0, 156, 141},
        .style = window::WS_POPUP | window::WS_CAPTION | window::WS_SYSMENU | window::DS_MODALFRAME,
        .font = window::DialogFont{12, "Times New Roman"},
        .controls = {
            {ControlKind::staticText,
             -1,
             "Ushering a new generation for WinHelp hypertext",
             {5, 52, 146, 10}},
            {ControlKind::staticText, -1, "Release 4.0 -- December 1993", {30, 77, 110, 10}},
            {ControlKind::staticText,
             -1,
             "Press [F1] or [H] in program for help...",
             {22, 130, 130, 10}},
            {ControlKind::defaultPushButton,
             1,
             "OK",
             {56, 113, 40, 14},
             window::WS_CHILD | window::WS_VISIBLE | window::WS_TABSTOP},
        }};
}

// The comment of a results entry.
window::DialogTemplate commentBox() {
    return window::DialogTemplate{
        .name = "CommentDlg",
        .caption = "Comment Text",
        .rect = {0, 0, 170, 62},
        .style = window::WS_POPUP | window::WS_CAPTION | window::WS_SYSMENU | window::DS_MODALFRAME,
        .font = std::nullopt,
        .controls = {
            {ControlKind::staticText, 102, "Enter &text as comment:", {8, 6, 154, 9}},
            {ControlKind::edit,
             101,
             "",
             {8, 18, 154, 12},
             window::WS_CHILD | window::WS_VISIBLE | window::WS_TABSTOP | window::WS_BORDER},
            {ControlKind::defaultPushButton,
             1,
             "&OK",
             {36, 40, 40, 14},
             window::WS_CHILD | window::WS_VISIBLE | window::WS_TABSTOP},
            {ControlKind::pushButton,
             2,
             "&Cancel",
             {94, 40, 40, 14},
             window::WS_CHILD | window::WS_VISIBLE | window::WS_TABSTOP},
        }};
}

} // namespace

std::optional<window::DialogTemplate> loadDialogTemplate(std::string_view name) {
    if (name == "CommentDlg")
        return commentBox();
    if (name == "WaitMessageDlg")
        return waitMessage();
    if (name == "AboutDlg")
        return aboutBox();
    return std::nullopt;
}

} // namespace pathwise::tracker
