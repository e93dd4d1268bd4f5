#pragma once

// Printing the topic the viewer shows, and the printer's settings. Under the
// Qt host a topic goes to the default printer, or to a PDF file when no
// printer is set up (in PATHWISE_PRINT_DIR, else the temporary folder), as
// the window shows it: its text laid out for the page's width and drawn as
// the window draws it (see TopicLayout.h, TopicDrawing.h), with its
// pictures, on as many pages as it takes (see PageBands.h); a topic without
// text prints its title, context string and number. Under the headless host
// nothing is printed and the viewer only records what it would have
// printed.
//
// Each call answers a short note for the viewer's status line.

#include "HotSpotColours.h"
#include "TopicPage.h"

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
    const TopicPage* shown = nullptr; // the page as the window shows it, if any
    HotSpotColours colours{};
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

// The Qt host's printer (QtTopicPrinter.cpp), drawing pictures from the
// host's bitmaps.
[[nodiscard]] std::unique_ptr<TopicPrinter> MakeQtTopicPrinter(window::Application& app);

} // namespace pathwise::winhelp
