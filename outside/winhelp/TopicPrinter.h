#pragma once

// Printing the topic the viewer shows, and the printer's settings. Under the
// Qt host a topic goes to the default printer, or to a PDF file when no
// printer is set up (in PATHWISE_PRINT_DIR, else the temporary folder);
// under the headless host nothing is printed and the viewer only records
// what it would have printed.
//
// Each call answers a short note for the viewer's status line.

#include <memory>
#include <string>

namespace pathwise::window {
class Application;
}

namespace pathwise::winhelp {

struct PrintPage {
    int number = 0;
    std::string title;
    std::string context;
};

class TopicPrinter {
public:
    virtual ~TopicPrinter() = default;
    virtual std::string print(const PrintPage& page) = 0;
    virtual std::string setup() = 0;
};

// What the headless host does: records, prints nothing.
class RecordingPrinter : public TopicPrinter {
public:
    std::string print(const PrintPage& page) override;
    std::string setup() override;
};

// The printer that fits the program's host.
[[nodiscard]] std::unique_ptr<TopicPrinter> MakeTopicPrinter(window::Application& app);

// The Qt host's printer (QtTopicPrinter.cpp).
[[nodiscard]] std::unique_ptr<TopicPrinter> MakeQtTopicPrinter();

} // namespace pathwise::winhelp
