#include "TopicPrinter.h"

#include "window/Application.h"

#include <string_view>

namespace pathwise::winhelp {

std::string RecordingPrinter::print(const PrintPage& page) {
    return "Printed: " + page.title;
}

std::string RecordingPrinter::setup() {
    return "Printer setup: no printer";
}

std::unique_ptr<TopicPrinter> MakeTopicPrinter(window::Application& app) {
    if (std::string_view(app.host().name()) == "qt")
        return MakeQtTopicPrinter(app);
    return std::make_unique<RecordingPrinter>();
}

} // namespace pathwise::winhelp
