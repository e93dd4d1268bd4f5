#pragma once

// The map and keyword authoring exports on a private desktop: a scratch
// folder for the files they write, and the message boxes they show, with
// their texts.

#include "HeadlessRecords.h"
#include "LibraryFixture.h"
#include "TempDir.h"
#include "TextFiles.h"
#include "window/Dialog.h"

#include <memory>
#include <string>
#include <vector>

namespace pathwise::lodestar {

class AuthoringTest : public LibraryTest {
protected:
    pathwise::testing::TempDir dir_;
    // "TEXT / CAPTION" of each box answered through expectBox.
    std::shared_ptr<std::vector<std::string>> boxes_ = std::make_shared<std::vector<std::string>>();

    std::string file(const std::string& name) const { return (dir_ / name).string(); }
    std::string read(const std::string& name) const {
        return pathwise::testing::readTextFile(dir_ / name);
    }
    void write(const std::string& name, const std::string& text) const {
        pathwise::testing::writeTextFile(dir_ / name, text);
    }

    // The next box with this caption is answered OK and recorded.
    void expectBox(const std::string& caption) {
        pathwise::testing::answers(app()).answer(
            caption, window::IDOK, [boxes = boxes_, caption](window::Dialog& box) {
                boxes->push_back(box.dialogTemplate().findControl(-1)->text + " / " + caption);
            });
    }
    std::vector<std::string> boxes() const { return *boxes_; }
    std::vector<std::string> captionsShown() { return pathwise::testing::answers(app()).shown(); }
};

} // namespace pathwise::lodestar
