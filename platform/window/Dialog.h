#pragma once

// A dialog: a window built from a dialog template, with a control window for
// each control, driven by a dialog procedure written as virtual functions.
//
// Modal: execute() shows it, disables its owner, and runs a nested loop
// until end() (the program's other windows keep working meanwhile), then
// re-enables the owner, destroys the window and answers end()'s result.
// Modeless: createModeless() shows it (when its style has WS_VISIBLE) and
// returns; end() destroys it. A dialog shows itself only once its controls
// are made and initialised: automation waits until it is visible.
//
// Keys: Enter presses the default push button (IDOK when there is none), Esc
// is IDCANCEL; both come as WM_KEYDOWN (from the host) or AM_KEY "Enter" /
// "Esc" (from automation). AM_ANSWER (wparam a button id) presses that button,
// or gives the command when there is no such button. WM_CLOSE is onClose().
//
// Placement: by default the template's position, in dialog units from the
// owner's top-left corner (from the screen's without an owner); or centred
// on the owner (the screen); or at a screen position.

#include "window/ControlWindow.h"
#include "window/DialogTemplate.h"
#include "window/RadioGroup.h"
#include "window/Window.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pathwise::window {

class Dialog : public Window {
public:
    Dialog(Application& app, DialogTemplate dialogTemplate, Hwnd owner = 0);
    ~Dialog() override;

    // Modal: the result given to end(); IDCANCEL when the window went
    // otherwise or the modal bound passed (see ModalTimeout.h); -1 when the
    // desktop refused the window.
    int execute();
    // Modeless: whether the dialog was made.
    bool createModeless();
    // Ends the dialog with this result.
    void end(int result);
    bool ended() const { return ended_; }
    int result() const { return result_; }

    // Centred on the owner (on the desktop when it has none).
    void centre() { placement_ = Placement::centred; }
    // Centred on the desktop whatever the owner: half the desktop's size less
    // half the dialog's, each halving truncated.
    void centreOnDesktop() { placement_ = Placement::desktopCentred; }
    void placeAt(Point screen);
    // The window class; "Dialog" unless changed before the dialog is made.
    void setWindowClass(std::string className) { className_ = std::move(className); }

    const DialogTemplate& dialogTemplate() const { return template_; }
    Hwnd ownerWindow() const { return owner_; }

    // ---- the controls, by id
    ControlWindow* item(int id) const;
    Hwnd itemHandle(int id) const;
    template <class C> C* control(int id) const {
        ControlWindow* window = item(id);
        return window == nullptr ? nullptr : dynamic_cast<C*>(&window->model());
    }
    std::string itemText(int id) const;
    void setItemText(int id, std::string text);
    void checkButton(int id, bool checked);
    bool isChecked(int id) const;
    // Marks `id` and clears the other radio buttons with ids first ... last.
    void checkRadioButton(int first, int last, int id);
    void enableItem(int id, bool enabled);
    MessageResult sendItem(int id, MessageId msg, std::uint32_t wparam = 0, std::int32_t lparam = 0,
                           std::string text = {});
    // The id of the default push button, IDOK when there is none.
    int defaultButtonId() const;

protected:
    // ---- the dialog procedure
    // After the controls are made. Whatever it answers, the dialog goes on.
    virtual bool onInitDialog() { return true; }
    // A command from a control (code: its notification) or a key. The default
    // ends the dialog for IDOK and IDCANCEL.
    virtual void onCommand(int id, int code);
    // A scroll bar control moved by the user (WM_HSCROLL or WM_VSCROLL).
    virtual void onScroll(MessageId bar, int code, int position, int controlId);
    // The window's close box: IDCANCEL by default.
    virtual void onClose();

    // The result of a modal dialog that ends without end().
    virtual int unansweredResult() const { return IDCANCEL; }

    MessageResult defaultHandling(const Message& m) override;
    void commandNotHandled(int id, const Message& m) override;

private:
    enum class Placement { fromTemplate, centred, desktopCentred, at };

    bool build();
    Rect placedRect(Size size) const;
    void growToClientSize(Size wanted);
    bool makeControls();
    void groupRadioButtons();
    void destroyControls();
    void applyScriptedAnswer();
    bool disableOwner();
    void restoreOwner(bool wasEnabled);
    void enableOwner(bool enabled);
    void pressForKey(int id);
    bool handleKey(std::uint16_t virtualKey);
    MessageResult answer(int id);
    int controlIdOf(Hwnd hwnd) const;

    DialogTemplate template_;
    Hwnd owner_;
    std::string className_ = "Dialog";
    Placement placement_ = Placement::fromTemplate;
    Point position_;
    bool modal_ = false;
    bool ended_ = false;
    int result_ = IDCANCEL;
    std::vector<std::unique_ptr<ControlWindow>> controls_;
    std::vector<std::unique_ptr<RadioGroup>> radioGroups_;
};

} // namespace pathwise::window
