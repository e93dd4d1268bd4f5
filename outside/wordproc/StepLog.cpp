#include "StepLog.h"

#include "WordProcessorWindow.h"
#include "window/Application.h"

#include <ostream>

namespace pathwise::wordproc {

StepLog::StepLog(std::ostream& out, std::ostream& err, window::Application* app,
                 WordProcessorWindow* window)
    : out_(out), err_(err), app_(app), window_(window) {}

void StepLog::result(const std::string& line) {
    out_ << line << std::endl;
    show(line);
}

void StepLog::error(const std::string& text) {
    err_ << "wordproc: " << text << std::endl;
    show(text);
}

void StepLog::status(const std::string& text) {
    show(text);
}

// Shown at once: a step may run a while before the loop paints again.
void StepLog::show(const std::string& line) {
    if (window_ == nullptr)
        return;
    window_->addLine(line);
    if (app_ != nullptr)
        app_->paintNow();
}

} // namespace pathwise::wordproc
