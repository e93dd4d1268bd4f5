#pragma once

// What the dialog GUI tests share: a dialog that journals what its dialog
// procedure hears, a template with one control of each kind, and a fixture
// that reads the Qt widgets drawing its controls.

#include "GuiFixture.h"
#include "window/Dialog.h"

#include <QWidget>
#include <functional>
#include <vector>

namespace pathwise::qt {

enum TestControl {
    idName = 101,
    idPlainRadio1 = 102,
    idPlainRadio2 = 103,
    idAutoRadio1 = 104,
    idAutoRadio2 = 105,
    idAutoCheck = 106,
    idPlainCheck = 107,
    idList = 108,
    idExtendedList = 109,
    idHiddenList = 110,
    idBar = 111,
};

struct HeardCommand {
    int id = 0;
    int code = 0;
    friend bool operator==(const HeardCommand&, const HeardCommand&) = default;
};

struct HeardScroll {
    window::MessageId bar = 0;
    int code = 0;
    int position = 0;
    int controlId = 0;
    friend bool operator==(const HeardScroll&, const HeardScroll&) = default;
};

class JournalDialog : public window::Dialog {
public:
    using Dialog::Dialog;

    std::vector<HeardCommand> commands;
    std::vector<HeardScroll> scrolls;
    bool followScrolls = true; // SB_LINE* and thumb codes move the bar

    // The commands heard with that code.
    [[nodiscard]] std::vector<int> idsWith(int code) const;

protected:
    bool onInitDialog() override;
    void onCommand(int id, int code) override;
    void onScroll(window::MessageId bar, int code, int position, int controlId) override;
};

[[nodiscard]] window::DialogTemplate testDialogTemplate();

class DialogTest : public GuiTest {
protected:
    std::unique_ptr<JournalWindow> owner_ = makeWindow(mainSpec());

    std::unique_ptr<JournalDialog> openModeless();
    QWidget* widgetOf(const window::Dialog& dialog, int id);
    template <class W> W& widget(const window::Dialog& dialog, int id) {
        auto* found = qobject_cast<W*>(widgetOf(dialog, id));
        EXPECT_NE(found, nullptr) << "control " << id;
        return *found;
    }
};

// Runs `action` once the framework's loop runs (a modal loop, say).
void soon(std::function<void()> action, int delayMs = 50);

} // namespace pathwise::qt
