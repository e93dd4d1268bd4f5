#include "NamedNumbers.h"

#include "window/AsciiCase.h"
#include "window/Automation.h"
#include "window/Messages.h"

#include <charconv>
#include <span>

namespace pathwise::deskctl {
namespace {

using namespace pathwise::window;

struct Named {
    std::string_view name;
    std::int64_t value;
};

#define PATHWISE_NAMED(constant)                                                                   \
    Named {                                                                                        \
#constant, constant                                                                        \
    }

constexpr Named messages[] = {
    PATHWISE_NAMED(WM_NULL),          PATHWISE_NAMED(WM_CREATE),
    PATHWISE_NAMED(WM_DESTROY),       PATHWISE_NAMED(WM_MOVE),
    PATHWISE_NAMED(WM_SIZE),          PATHWISE_NAMED(WM_ACTIVATE),
    PATHWISE_NAMED(WM_SETFOCUS),      PATHWISE_NAMED(WM_KILLFOCUS),
    PATHWISE_NAMED(WM_ENABLE),        PATHWISE_NAMED(WM_SETTEXT),
    PATHWISE_NAMED(WM_GETTEXT),       PATHWISE_NAMED(WM_GETTEXTLENGTH),
    PATHWISE_NAMED(WM_PAINT),         PATHWISE_NAMED(WM_CLOSE),
    PATHWISE_NAMED(WM_QUIT),          PATHWISE_NAMED(WM_SHOWWINDOW),
    PATHWISE_NAMED(WM_KEYDOWN),       PATHWISE_NAMED(WM_KEYUP),
    PATHWISE_NAMED(WM_CHAR),          PATHWISE_NAMED(WM_INITDIALOG),
    PATHWISE_NAMED(WM_COMMAND),       PATHWISE_NAMED(WM_SYSCOMMAND),
    PATHWISE_NAMED(WM_TIMER),         PATHWISE_NAMED(WM_HSCROLL),
    PATHWISE_NAMED(WM_VSCROLL),       PATHWISE_NAMED(WM_INITMENU),
    PATHWISE_NAMED(WM_INITMENUPOPUP), PATHWISE_NAMED(WM_MOUSEMOVE),
    PATHWISE_NAMED(WM_LBUTTONDOWN),   PATHWISE_NAMED(WM_LBUTTONUP),
    PATHWISE_NAMED(WM_LBUTTONDBLCLK), PATHWISE_NAMED(WM_RBUTTONDOWN),
    PATHWISE_NAMED(WM_RBUTTONUP),     PATHWISE_NAMED(WM_RBUTTONDBLCLK),
    PATHWISE_NAMED(WM_USER),          PATHWISE_NAMED(BM_GETCHECK),
    PATHWISE_NAMED(BM_SETCHECK),      PATHWISE_NAMED(BM_GETSTATE),
    PATHWISE_NAMED(BM_SETSTATE),      PATHWISE_NAMED(BM_SETSTYLE),
    PATHWISE_NAMED(BM_CLICK),         PATHWISE_NAMED(EM_GETSEL),
    PATHWISE_NAMED(EM_SETSEL),        PATHWISE_NAMED(EM_REPLACESEL),
    PATHWISE_NAMED(EM_LIMITTEXT),     PATHWISE_NAMED(LB_ADDSTRING),
    PATHWISE_NAMED(LB_INSERTSTRING),  PATHWISE_NAMED(LB_DELETESTRING),
    PATHWISE_NAMED(LB_RESETCONTENT),  PATHWISE_NAMED(LB_SETSEL),
    PATHWISE_NAMED(LB_SETCURSEL),     PATHWISE_NAMED(LB_GETSEL),
    PATHWISE_NAMED(LB_GETCURSEL),     PATHWISE_NAMED(LB_GETTEXT),
    PATHWISE_NAMED(LB_GETTEXTLEN),    PATHWISE_NAMED(LB_GETCOUNT),
    PATHWISE_NAMED(LB_SELECTSTRING),  PATHWISE_NAMED(LB_GETTOPINDEX),
    PATHWISE_NAMED(LB_FINDSTRING),    PATHWISE_NAMED(LB_GETSELCOUNT),
    PATHWISE_NAMED(LB_GETSELITEMS),   PATHWISE_NAMED(LB_SETTOPINDEX),
    PATHWISE_NAMED(LB_GETITEMDATA),   PATHWISE_NAMED(LB_SETITEMDATA),
    PATHWISE_NAMED(LB_SELITEMRANGE),  PATHWISE_NAMED(LB_SETCARETINDEX),
    PATHWISE_NAMED(LB_GETCARETINDEX), PATHWISE_NAMED(LB_FINDSTRINGEXACT),
    PATHWISE_NAMED(SBM_SETPOS),       PATHWISE_NAMED(SBM_GETPOS),
    PATHWISE_NAMED(SBM_SETRANGE),     PATHWISE_NAMED(SBM_GETRANGE),
    PATHWISE_NAMED(AM_KEY),           PATHWISE_NAMED(AM_CLICK),
    PATHWISE_NAMED(AM_MOUSE),         PATHWISE_NAMED(AM_MENU),
    PATHWISE_NAMED(AM_PAINT),         PATHWISE_NAMED(AM_PRESS),
    PATHWISE_NAMED(AM_SELECT),        PATHWISE_NAMED(AM_DBLCLICK),
    PATHWISE_NAMED(AM_SCROLL),        PATHWISE_NAMED(AM_ANSWER),
};

constexpr Named scrollCodes[] = {
    {"LINEUP", SB_LINEUP},
    {"LINELEFT", SB_LINELEFT},
    {"LINEDOWN", SB_LINEDOWN},
    {"LINERIGHT", SB_LINERIGHT},
    {"PAGEUP", SB_PAGEUP},
    {"PAGELEFT", SB_PAGELEFT},
    {"PAGEDOWN", SB_PAGEDOWN},
    {"PAGERIGHT", SB_PAGERIGHT},
    {"THUMBPOSITION", SB_THUMBPOSITION},
    {"THUMBTRACK", SB_THUMBTRACK},
    {"TOP", SB_TOP},
    {"LEFT", SB_LEFT},
    {"BOTTOM", SB_BOTTOM},
    {"RIGHT", SB_RIGHT},
    {"ENDSCROLL", SB_ENDSCROLL},
};

constexpr Named answers[] = {
    {"OK", IDOK},         {"CANCEL", IDCANCEL}, {"ABORT", IDABORT}, {"RETRY", IDRETRY},
    {"IGNORE", IDIGNORE}, {"YES", IDYES},       {"NO", IDNO},
};

#undef PATHWISE_NAMED

std::optional<std::int64_t> lookUp(std::span<const Named> table, std::string_view word) {
    if (auto number = parseInteger(word))
        return number;
    for (const auto& entry : table)
        if (equalsIgnoringCase(entry.name, word))
            return entry.value;
    return std::nullopt;
}

std::string_view withoutPrefix(std::string_view word, std::string_view prefix) {
    return startsWithIgnoringCase(word, prefix) ? word.substr(prefix.size()) : word;
}

} // namespace

std::optional<std::int64_t> parseInteger(std::string_view word) {
    const bool negative = !word.empty() && word.front() == '-';
    if (negative)
        word.remove_prefix(1);
    int base = 10;
    if (startsWithIgnoringCase(word, "0x")) {
        base = 16;
        word.remove_prefix(2);
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    if (word.empty() || error != std::errc{} || end != word.data() + word.size())
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<std::uint32_t> messageNumber(std::string_view word) {
    const auto value = lookUp(messages, word);
    if (!value || *value < 0 || *value > 0xFFFFFFFF)
        return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

std::optional<int> scrollCode(std::string_view word) {
    const auto value = lookUp(scrollCodes, withoutPrefix(word, "SB_"));
    if (!value || *value < 0 || *value > SB_ENDSCROLL)
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<int> answerNumber(std::string_view word) {
    const auto value = lookUp(answers, withoutPrefix(word, "ID"));
    if (!value || *value < 0 || *value > 0xFFFF)
        return std::nullopt;
    return static_cast<int>(*value);
}

} // namespace pathwise::deskctl
