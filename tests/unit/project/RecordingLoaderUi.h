#pragma once

#include "project/LoaderUi.h"
#include "project/ProfileAccess.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace pathwise::tracker::testing {

// A message box as the user sees it.
struct Message {
    std::string text;
    std::string caption;
    friend bool operator==(const Message&, const Message&) = default;
};

inline void PrintTo(const Message& m, std::ostream* os) {
    *os << '"' << m.text << "\" / \"" << m.caption << '"';
}

// Stands in for the outline window: records everything a load asks of it, in
// order, and answers MONITORSELECT with `reportedTopic` when one is set.
class RecordingLoaderUi : public LoaderUi {
public:
    std::vector<Message> messages;
    std::vector<std::string> events;
    std::optional<TopicNumber> reportedTopic;

    void showMessage(std::string_view text, std::string_view caption) override {
        messages.push_back({std::string(text), std::string(caption)});
        events.push_back("message " + std::string(caption));
    }
    void showWaitDialog() override { events.push_back("wait dialog shown"); }
    void hideWaitDialog() override { events.push_back("wait dialog hidden"); }
    TopicNumber monitorSelect(TopicNumber current) override {
        events.push_back("monitor select " + std::to_string(current));
        return reportedTopic.value_or(current);
    }
    void refreshView() override { events.push_back("refresh view"); }
    void reloadTopicGroups() override { events.push_back("reload topic groups"); }
    void setVerticalScrollUnit(int pixels) override {
        events.push_back("vertical scroll unit " + std::to_string(pixels));
    }
    void endProgram(int exitCode) override {
        events.push_back("end program " + std::to_string(exitCode));
    }
};

// The real settings files, with a record of the flushes and reads.
class RecordingProfile : public ProfileAccess {
public:
    std::vector<std::string> flushed;
    std::vector<std::string> keysRead;

    void flush(std::string_view file) override {
        flushed.emplace_back(file);
        real_.flush(file);
    }
    int readInt(std::string_view section, std::string_view key, int defaultValue,
                std::string_view file) override {
        keysRead.push_back(std::string(section) + "/" + std::string(key));
        return real_.readInt(section, key, defaultValue, file);
    }

private:
    PrivateProfileAccess real_;
};

} // namespace pathwise::tracker::testing
