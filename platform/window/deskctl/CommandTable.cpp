#include "CommandTable.h"

#include "Handlers.h"

#include <sstream>
#include <vector>

namespace pathwise::deskctl {
namespace {

// clang-format off
constexpr Command table[] = {
    {"windows",  "",                                 "", "every top-level window", listWindows},
    {"programs", "",                                 "", "every program: MODULE PID \"NAME\"", listPrograms},
    {"find",     "CLASS [TITLE]",                    "--hidden", "the shown window's handle (--hidden: any)", findWindow},
    {"wait",     "CLASS [TITLE]",                    "--timeout=MS --hidden", "waits until the window shows (10000 ms)", waitForWindow},
    {"title",    "HWND",                             "", "the window's title", printTitle},
    {"children", "HWND",                             "", "the window's children", listChildren},
    {"text",     "HWND",                             "", "WM_GETTEXT", printText},
    {"settext",  "HWND TEXT",                        "", "WM_SETTEXT", setText},
    {"focus",    "HWND",                             "", "gives the window the focus", focusWindow},
    {"close",    "HWND",                             "", "posts WM_CLOSE", closeWindow},
    {"move",     "HWND X Y",                         "", "moves the window there, its size kept, to the top", moveWindow},
    {"destroy",  "HWND",                             "", "destroys the window", destroyWindow},
    {"command",  "HWND ID",                          "--send", "posts WM_COMMAND", postCommand},
    {"post",     "HWND MSG [WPARAM [LPARAM [TEXT]]]", "", "posts a message", postMessage},
    {"send",     "HWND MSG [WPARAM [LPARAM [TEXT]]]", "", "sends a message: RESULT \"TEXT\"", sendMessage},
    {"key",      "HWND KEY",                         "--post", "types a key (Down, Ctrl+Enter, F1, ?)", typeKey},
    {"click",    "HWND X Y",                         "--right --ctrl --double --post", "clicks at a client point", click},
    {"mouse",    "HWND MSG X Y",                     "--ctrl --shift --left-held --right-held --post", "one mouse message", mouse},
    {"scroll",   "HWND CODE POS",                    "--vert --horz --post", "moves a scroll bar (SB_ code or LINEDOWN, ...)", scroll},
    {"menu",     "HWND",                             "", "the window's menu", printMenu},
    {"paint",    "HWND",                             "", "the window's last paint", printPaint},
    {"press",    "HWND",                             "--post", "presses a button", press},
    {"check",    "HWND 0|1",                         "", "BM_SETCHECK", setCheck},
    {"select",   "HWND INDEX",                       "--ctrl --post", "selects a list box item", selectItem},
    {"dblclick", "HWND INDEX",                       "--post", "double-clicks a list box item", doubleClickItem},
    {"items",    "HWND",                             "", "a list box's items", listItems},
    {"msgboxes", "",                                 "", "every message box shown: HWND \"CAPTION\" \"TEXT\"", listMessageBoxes},
    {"answer",   "HWND ANSWER",                      "--post", "answers a message box (OK, Cancel, Yes, No or a number)", answerMessageBox},
};
// clang-format on

std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

std::string optionUsage(std::string_view options) {
    std::string out;
    for (const auto& option : wordsOf(options)) {
        std::string shown = option;
        if (const auto equals = shown.find('='); equals != std::string::npos)
            shown[equals] = ' ';
        out += " [" + shown + ']';
    }
    return out;
}

} // namespace

std::size_t Command::minOperands() const {
    std::size_t count = 0;
    for (const auto& word : wordsOf(operands)) {
        if (word.front() == '[')
            break;
        ++count;
    }
    return count;
}

std::size_t Command::maxOperands() const {
    return wordsOf(operands).size();
}

std::string Command::usage() const {
    std::string line(name);
    if (!operands.empty())
        line += ' ' + std::string(operands);
    return line + optionUsage(options);
}

std::span<const Command> commands() {
    return table;
}

const Command* findCommand(std::string_view name) {
    for (const auto& command : table)
        if (command.name == name)
            return &command;
    return nullptr;
}

void printUsage(std::ostream& out) {
    out << "usage: deskctl COMMAND [OPERANDS]\n"
           "HWND: a handle, @CLASS (the first window of the class), or REF:ID (a control)\n";
    for (const auto& command : table)
        out << "  " << command.usage() << "\n      " << command.summary << '\n';
}

} // namespace pathwise::deskctl
