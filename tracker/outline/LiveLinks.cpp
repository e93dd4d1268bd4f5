#include "outline/LiveLinks.h"

#include "helplink/HelpLink.h"
#include "outline/LibraryImports.h"

namespace pathwise::tracker {

// ---- the help viewer -----------------------------------------------------------

void LiveLinks::ShowTopic(const std::string& file, TopicNumber topic) {
    HelpLink(app_, owner_).ShowTopicInMain(file, topic);
}

void LiveLinks::ShowTopicSecondary(const std::string& secondaryFile, TopicNumber topic) {
    HelpLink(app_, owner_).ShowTopicInSecondary(secondaryFile, topic);
}

bool LiveLinks::RunHelpMacro(const std::string& file, const std::string& text) {
    return HelpLink(app_, owner_).RunMacro(file, text);
}

void LiveLinks::ShowTrackerHelp(TopicNumber context) {
    HelpLink(app_, owner_).ShowTrackerHelp(context);
}

void LiveLinks::ShowHelpContents(const std::string& file) {
    HelpLink(app_, owner_).ShowContents(file);
}

void LiveLinks::QuitHelp(const std::string& file) {
    HelpLink(app_, owner_).QuitHelp(file);
}

// ---- the library ---------------------------------------------------------------

std::string LiveLinks::RegisteredHelpFile() {
    const auto& lodestar = Lodestar();
    const char* name = lodestar.GETHFNAME ? lodestar.GETHFNAME() : nullptr;
    return name != nullptr ? std::string(name) : std::string();
}

TopicNumber LiveLinks::TakeHelpSelection(TopicNumber current) {
    const auto& lodestar = Lodestar();
    return lodestar.MONITORSELECT ? lodestar.MONITORSELECT(current) : current;
}

TopicNumber LiveLinks::LastHelpSelection() {
    const auto& lodestar = Lodestar();
    return lodestar.GETHELPSELECT ? lodestar.GETHELPSELECT() : TopicNumber{0};
}

void LiveLinks::FocusTracker(bool keepFocus) {
    if (const auto& lodestar = Lodestar(); lodestar.FOCUSTRACKER)
        lodestar.FOCUSTRACKER(keepFocus ? 1 : 0);
}

void LiveLinks::HandOverTopic(const std::string& contextString) {
    const auto& lodestar = Lodestar();
    if (!lodestar.SETTOPICNUM || !lodestar.SIGNALDLL)
        return;
    lodestar.SETTOPICNUM(contextString.c_str());
    lodestar.SIGNALDLL(1);
}

void LiveLinks::HandOverList(std::uint16_t listBox) {
    const auto& lodestar = Lodestar();
    if (!lodestar.SETLISTWINDOW || !lodestar.SIGNALDLL)
        return;
    lodestar.SETLISTWINDOW(listBox);
    lodestar.SIGNALDLL(2);
}

std::string LiveLinks::ReadSearchPhrase() {
    const auto& lodestar = Lodestar();
    const char* phrase = lodestar.READSEARCHTOPIC ? lodestar.READSEARCHTOPIC() : nullptr;
    return phrase != nullptr ? std::string(phrase) : std::string();
}

void LiveLinks::SignalLibrary(std::int16_t code) {
    if (const auto& lodestar = Lodestar(); lodestar.SIGNALDLL)
        lodestar.SIGNALDLL(code);
}

} // namespace pathwise::tracker
