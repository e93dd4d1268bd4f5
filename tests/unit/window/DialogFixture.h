/*
 * A shared fixture for dialog tests, whose members are constructed in declaration order, so
 * desktop_ exists before app_ starts and is destroyed after it. JournalDialog writes each init,
 * command and scroll call it receives into journal as a string, and tests compare those strings.
 */
#pragma once

// A private desktop, an application under the headless host, and a dialog
// whose procedure writes down what reaches it.

#include "TempDir.h"
#include "window/Application.h"
#include "window/Dialog.h"
#include "window/HeadlessHost.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace pathwise::window {

class JournalDialog : public Dialog {
public:
    using Dialog::Dialog;
    // Entries read "init", "command <id> <code>", or "hscroll"/"vscroll" followed by code,
    // position and control id.
    std::vector<std::string> journal;

protected:
    bool onInitDialog() override {
        journal.push_back("init");
        return true;
    }
    // The entry is written first, then the base Dialog handling still runs for the command.
    void onCommand(int id, int code) override {
        journal.push_back("command " + std::to_string(id) + " " + std::to_string(code));
        Dialog::onCommand(id, code);
    }
    // bar selects the prefix: WM_HSCROLL gives "hscroll " and any other value gives "vscroll ".
    void onScroll(MessageId bar, int code, int position, int controlId) override {
        journal.push_back(std::string(bar == WM_HSCROLL ? "hscroll " : "vscroll ") +
                          std::to_string(code) + " " + std::to_string(position) + " " +
                          std::to_string(controlId));
    }
};

class DialogFixture : public ::testing::Test {
protected:
    testing::PrivateDesktop desktop_;
    std::unique_ptr<Application> app_ =
        Application::start("DLGTEST", std::make_unique<HeadlessHost>());
};

} // namespace pathwise::window
