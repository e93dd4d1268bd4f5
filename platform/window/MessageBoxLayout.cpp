/*
 * Turns message box flags and text into a dialog template. The flags choose the answers and the
 * default button, and the text's size sets the box's width and height. Text extent and the button
 * row are measured in dialog units, and the buttons are centred under the text.
 */
#include "window/MessageBoxLayout.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace pathwise::window {

namespace {

// In dialog units: a character is 4 wide and 8 high.
constexpr int margin = 8;
// Room left of the text when the flags name an icon.
constexpr int iconSpace = 24;
constexpr int buttonWidth = 40;
constexpr int buttonHeight = 14;
constexpr int buttonGap = 6;

struct TextExtent {
    int width = 0;
    int height = 0;
};

TextExtent extentOf(const std::string& text) {
    // Each line read adds 8 to the height, and the longest line sets the width at 4 per character;
    // e.g. "Disk full\nRetry?" is 36 wide and 16 high.
    std::istringstream lines(text);
    TextExtent extent;
    for (std::string line; std::getline(lines, line); extent.height += 8)
        extent.width = std::max(extent.width, static_cast<int>(line.size()) * 4);
    // Empty text reads no line, so it still gets one line's height.
    extent.height = std::max(extent.height, 8);
    return extent;
}

} // namespace

std::vector<int> messageBoxAnswers(unsigned flags) {
    // Any button-set value without a case, MB_OK included, gives OK alone.
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

std::string messageBoxButtonText(int answer) {
    static constexpr std::array<const char*, 8> texts{"",       "OK",      "Cancel", "&Abort",
                                                      "&Retry", "&Ignore", "&Yes",   "&No"};
    // The table is indexed by answer id, so IDOK 1 maps to "OK" and IDNO 7 to "&No"; ids outside 1
    // to 7 get empty text.
    return answer > 0 && answer < static_cast<int>(texts.size()) ? texts[answer] : "";
}

DialogTemplate messageBoxTemplate(const std::string& text, const std::string& caption,
                                  unsigned flags) {
    const std::vector<int> answers = messageBoxAnswers(flags);
    // Bits 8 to 11 give a button index; e.g. MB_DEFBUTTON2 gives 1.
    const int defaultIndex = static_cast<int>((flags & MB_DEFMASK) >> 8);
    const int iconWidth = (flags & MB_ICONMASK) != 0 ? iconSpace : 0;
    const TextExtent extent = extentOf(text);
    // n buttons with n-1 gaps between them; e.g. two buttons take 2*46-6 = 86.
    const int buttonsWidth =
        static_cast<int>(answers.size()) * (buttonWidth + buttonGap) - buttonGap;
    // Continuing the example with an icon: max(24+36, 86)+16 = 102 wide; buttonTop is 8+16+8 = 32,
    // and the box is 32+14+8 = 54 high.
    const int width = std::max(iconWidth + extent.width, buttonsWidth) + 2 * margin;
    const int buttonTop = margin + extent.height + margin;

    DialogTemplate t;
    t.name = "MessageBox";
    t.caption = caption;
    t.rect = {0, 0, width, buttonTop + buttonHeight + margin};
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.controls.push_back(ControlTemplate{ControlKind::staticText,
                                         -1,
                                         text,
                                         {margin + iconWidth, margin, extent.width, extent.height},
                                         WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX});
    // Centres the row: (102-86)/2 = 8, so the two buttons start at 8 and 54.
    int left = (width - buttonsWidth) / 2;
    for (std::size_t i = 0; i < answers.size(); ++i, left += buttonWidth + buttonGap) {
        // A default index past the last button falls back to the first; e.g. MB_DEFBUTTON3 on
        // MB_OKCANCEL.
        const bool isDefault = static_cast<int>(i) == defaultIndex ||
                               (defaultIndex >= static_cast<int>(answers.size()) && i == 0);
        // Each button takes its answer as its id and gets a tab stop; only the first one starts a
        // group.
        t.controls.push_back(
            ControlTemplate{isDefault ? ControlKind::defaultPushButton : ControlKind::pushButton,
                            answers[i],
                            messageBoxButtonText(answers[i]),
                            {left, buttonTop, buttonWidth, buttonHeight},
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == 0 ? WS_GROUP : 0u)});
    }
    return t;
}

} // namespace pathwise::window
