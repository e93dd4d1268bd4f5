#pragma once

// The outline window's links as the program has them: the help calls to the
// viewer on behalf of the outline window, and the library's exports.

#include "outline/OutlineLinks.h"
#include "window/Message.h"

namespace pathwise::window {
class Application;
}

namespace pathwise::tracker {

class LiveLinks final : public OutlineLinks {
public:
    explicit LiveLinks(window::Application& app) : app_(app) {}

    // The window the help calls are made for (the outline window, once made).
    void setOwner(window::Hwnd owner) { owner_ = owner; }

    void ShowTopic(const std::string& file, TopicNumber topic) override;
    void ShowTopicSecondary(const std::string& secondaryFile, TopicNumber topic) override;
    bool RunHelpMacro(const std::string& file, const std::string& text) override;
    void ShowTrackerHelp(TopicNumber context) override;
    void ShowHelpContents(const std::string& file) override;
    void QuitHelp(const std::string& file) override;

    std::string RegisteredHelpFile() override;
    TopicNumber TakeHelpSelection(TopicNumber current) override;
    TopicNumber LastHelpSelection() override;
    void FocusTracker(bool keepFocus) override;
    void HandOverTopic(const std::string& contextString) override;
    void SignalLibrary(std::int16_t code) override;
    void HandOverList(std::uint16_t listBox) override;
    std::string ReadSearchPhrase() override;

private:
    window::Application& app_;
    window::Hwnd owner_ = 0;
};

} // namespace pathwise::tracker
