#pragma once

// Where the steps report: their results go to the standard output, one line
// each, and their errors to the standard error ("wordproc: ..."); both are
// shown in the word processor's window too, with what the user is expected
// to do while a step waits for the tracker.

#include <iosfwd>
#include <string>

namespace pathwise::window {
class Application;
}

namespace pathwise::wordproc {

class WordProcessorWindow;

class StepLog {
public:
    StepLog(std::ostream& out, std::ostream& err, window::Application* app = nullptr,
            WordProcessorWindow* window = nullptr);

    void result(const std::string& line);
    void error(const std::string& text);
    // Shown in the window only: what the step waits for.
    void status(const std::string& text);

private:
    void show(const std::string& line);

    std::ostream& out_;
    std::ostream& err_;
    window::Application* app_;
    WordProcessorWindow* window_;
};

} // namespace pathwise::wordproc
