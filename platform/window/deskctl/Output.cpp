#include "Output.h"

#include "window/Automation.h"

namespace pathwise::deskctl {
namespace {

using window::quotedText;

struct FlagName {
    std::uint32_t flag;
    std::string_view name;
};

constexpr FlagName flagNames[] = {
    {desktop::kVisible, "visible"},
    {desktop::kMinimised, "minimised"},
    {desktop::kTopMost, "topmost"},
    {desktop::kEnabled, "enabled"},
};

std::string flagsField(std::uint32_t flags) {
    std::string out;
    for (const auto& [flag, name] : flagNames) {
        if ((flags & flag) == 0)
            continue;
        if (!out.empty())
            out += ',';
        out += name;
    }
    return out.empty() ? "-" : out;
}

std::string rectField(const desktop::Rect& r) {
    return std::to_string(r.left) + ',' + std::to_string(r.top) + ',' + std::to_string(r.right) +
           ',' + std::to_string(r.bottom);
}

std::string wordField(const std::string& word) {
    return word.empty() ? "-" : word;
}

} // namespace

std::string windowRecord(const desktop::WindowInfo& info) {
    return std::to_string(info.hwnd) + ' ' + wordField(info.className) + ' ' +
           quotedText(info.title) + ' ' + wordField(info.module) + ' ' + std::to_string(info.pid) +
           ' ' + rectField(info.rect) + ' ' + flagsField(info.flags);
}

std::string programRecord(const desktop::ProgramInfo& program) {
    return wordField(program.module) + ' ' + std::to_string(program.pid) + ' ' +
           quotedText(program.name);
}

std::string childRecord(const desktop::WindowInfo& info, std::string_view text) {
    return std::to_string(info.hwnd) + ' ' + wordField(info.className) + ' ' +
           std::to_string(info.controlId) + ' ' + quotedText(text);
}

std::string messageBoxRecord(desktop::Hwnd hwnd, std::string_view caption, std::string_view text) {
    return std::to_string(hwnd) + ' ' + quotedText(caption) + ' ' + quotedText(text);
}

std::string sendRecord(std::int32_t result, std::string_view text) {
    return std::to_string(result) + ' ' + quotedText(text);
}

void printLines(std::ostream& out, std::string_view text) {
    if (text.empty())
        return;
    out << text;
    if (text.back() != '\n')
        out << '\n';
}

} // namespace pathwise::deskctl
