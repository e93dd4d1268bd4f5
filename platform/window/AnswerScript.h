#pragma once

// Answers given in advance, in-process, to the modal dialogs, message boxes
// and common dialogs a program is about to show: what a unit test registers
// where an integration test would answer through automation. Each answer is
// used once. A modal dialog that finds no answer waits for one from
// automation (or from the user of a drawing host).

#include "window/CommonDialogTypes.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pathwise::window {

class Dialog;

struct DialogAnswer {
    std::string caption; // empty: whatever the caption
    // IDOK, IDCANCEL, IDYES, IDNO or a button id, given as AM_ANSWER; 0 answers
    // nothing, for a fill that acts itself (posts a key, presses a button).
    int answer = 0;
    // Runs on the dialog, once initialised, before the answer: fills its fields.
    std::function<void(Dialog&)> fill;
};

class AnswerScript {
public:
    void answer(std::string caption, int answer, std::function<void(Dialog&)> fill = {});
    void answerOpenFile(OpenFileResult result) { files_.push_back(std::move(result)); }
    void answerColor(ColorResult result) { colors_.push_back(std::move(result)); }

    // The first answer for a dialog with this caption, taken out of the script.
    // Every caption asked for is recorded in shown().
    std::optional<DialogAnswer> takeFor(const std::string& caption);
    std::optional<OpenFileResult> takeOpenFile();
    // The first colour answer; every colour request asked with is recorded
    // in colorRequests().
    std::optional<ColorResult> takeColor(const ColorRequest& request);

    const std::vector<std::string>& shown() const { return shown_; }
    const std::vector<ColorRequest>& colorRequests() const { return colorRequests_; }
    std::size_t pending() const { return dialogs_.size() + files_.size() + colors_.size(); }

private:
    std::deque<DialogAnswer> dialogs_;
    std::deque<OpenFileResult> files_;
    std::deque<ColorResult> colors_;
    std::vector<std::string> shown_;
    std::vector<ColorRequest> colorRequests_;
};

} // namespace pathwise::window
