#include "helplink/HelpLink.h"

#include "window/WinHelp.h"

namespace pathwise::tracker {

namespace {

std::uint32_t contextData(TopicNumber topic) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(topic));
}

} // namespace

bool HelpLink::ShowTopicInMain(const std::string& file, TopicNumber topic) {
    return window::winHelp(app_, owner_, file, window::HELP_CONTEXT, contextData(topic));
}

bool HelpLink::ShowTopicInSecondary(const std::string& secondaryFile, TopicNumber topic) {
    return window::winHelp(app_, owner_, secondaryFile, window::HELP_CONTEXT, contextData(topic));
}

bool HelpLink::RunMacro(const std::string& file, const std::string& macro) {
    return window::winHelp(app_, owner_, file, window::HELP_COMMAND, 0, macro);
}

bool HelpLink::ShowContents(const std::string& file) {
    return window::winHelp(app_, owner_, file, window::HELP_CONTENTS, 0);
}

bool HelpLink::QuitHelp(const std::string& file) {
    return window::winHelp(app_, owner_, file, window::HELP_QUIT, 0);
}

bool HelpLink::ShowTrackerHelp(TopicNumber context) {
    return ShowTopicInMain(kTrackerHelpFile, context);
}

} // namespace pathwise::tracker
