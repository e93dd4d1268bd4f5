/*
 * Runs a dialog from its template, modal or modeless, and acts as its default dialog procedure.
 * build creates a hidden frame sized from dialog units and grows it until the client area fits. It
 * then makes one control window per template control, in template order, groups the radio buttons,
 * sends WM_INITDIALOG, and only after that shows the dialog. execute also disables the owner,
 * applies a scripted answer and runs the application until end, destruction or the modal timeout,
 * then restores the owner and destroys the dialog. controls_ parallels template_.controls index by
 * index, and Enter, Escape, closing and AM_ANSWER become WM_COMMAND messages that onCommand sees.
 */
#include "window/Dialog.h"

#include "window/AnswerScript.h"
#include "window/Application.h"
#include "window/Automation.h"
#include "window/Button.h"
#include "window/ControlFactory.h"
#include "window/KeyNames.h"
#include "window/ModalTimeout.h"

#include <algorithm>

namespace pathwise::window {

Dialog::Dialog(Application& app, DialogTemplate dialogTemplate, Hwnd owner)
    : Window(app), template_(std::move(dialogTemplate)), owner_(owner) {}

Dialog::~Dialog() {
    destroyControls();
}

// ---- making it -------------------------------------------------------------------

int Dialog::execute() {
    // Set before build, which uses modal_ to decide whether to show the dialog.
    modal_ = true;
    ended_ = false;
    // If the dialog or a control cannot be made the result is -1, and the owner is never touched.
    if (!build())
        return -1;
    // Remembers whether the owner was enabled, so an owner that was already disabled stays
    // disabled afterwards.
    const bool ownerWasEnabled = disableOwner();
    // Comes after build, so the scripted fill sees initialised controls; the answer is posted, so
    // it arrives inside the loop below.
    applyScriptedAnswer();
    (void)app().runUntil([this] { return ended_ || !exists(); }, modalTimeout());
    if (!ended_)
        result_ = unansweredResult();
    restoreOwner(ownerWasEnabled);
    destroy();
    return result_;
}

bool Dialog::createModeless() {
    modal_ = false;
    ended_ = false;
    // A modeless dialog leaves the owner alone, runs no loop and returns at once.
    return build();
}

void Dialog::end(int result) {
    result_ = result;
    ended_ = true;
    // A modeless dialog is destroyed here; a modal one is destroyed by execute once its loop
    // returns.
    if (!modal_)
        destroy();
}

void Dialog::placeAt(Point screen) {
    // This takes effect when the window is next placed by placedRect, so it must come before
    // execute or createModeless.
    placement_ = Placement::at;
    position_ = screen;
}

bool Dialog::build() {
    const DialogBaseUnits units = app().host().dialogBaseUnits(template_.font);
    // The template's size is in dialog units and is converted with the base units of the
    // template's font.
    const Size client{dialogXToPixels(template_.rect.cx, units),
                      dialogYToPixels(template_.rect.cy, units)};
    const WindowSpec spec{.className = className_,
                          .title = template_.caption,
                          .style = template_.style,
                          .rect = placedRect(client),
                          .owner = owner_,
                          .visible = false};
    // The window is created hidden, so the controls and WM_INITDIALOG come before the user sees
    // it.
    if (!create(spec))
        return false;
    growToClientSize(client);
    if (!makeControls()) {
        // A control that cannot be made fails the whole dialog.
        destroy();
        return false;
    }
    groupRadioButtons();
    handle(WM_INITDIALOG);
    // A modeless dialog is shown only when its template has WS_VISIBLE; exists() is checked again
    // because WM_INITDIALOG may already have ended or destroyed it.
    if (exists() && (modal_ || (template_.style & WS_VISIBLE) != 0))
        show(SW_SHOWNORMAL);
    return exists();
}

Rect Dialog::placedRect(Size size) const {
    const desktop::Rect screen = app().desktop().screenRect();
    desktop::Rect owner = screen; // the owner's rectangle, the desktop's without one
    if (owner_ != 0)
        if (auto info = app().desktop().windowInfo(owner_))
            owner = info->rect;
    switch (placement_) {
    case Placement::centred:
        // Centred on the owner. For example, an owner from left 100 to right 500 and a width of
        // 200 gives left (100 + 500 - 200) / 2 = 200.
        return Rect::at({(owner.left + owner.right - size.width) / 2,
                         (owner.top + owner.bottom - size.height) / 2},
                        size);
    case Placement::desktopCentred:
        // Centred on the screen, whatever the owner.
        return Rect::at({screen.left + screen.width() / 2 - size.width / 2,
                         screen.top + screen.height() / 2 - size.height / 2},
                        size);
    case Placement::at:
        return Rect::at(position_, size);
    case Placement::fromTemplate:
        break;
    }
    const DialogBaseUnits units = app().host().dialogBaseUnits(template_.font);
    // The template's x and y are offsets from the owner's top-left corner, or the screen's when
    // there is no owner.
    return Rect::at({owner.left + dialogXToPixels(template_.rect.x, units),
                     owner.top + dialogYToPixels(template_.rect.y, units)},
                    size);
}

// The host's frame takes its part of the window: grow the window so that the
// client area has the template's size. A centred dialog is centred again with
// its frame.
void Dialog::growToClientSize(Size wanted) {
    const Size got = clientSize();
    if (got == wanted)
        return;
    const Rect rect = windowRect();
    // For example, window 204x206 and client 196x180 with 200x200 wanted gives 208x226.
    const Size grown{rect.width() + wanted.width - got.width,
                     rect.height() + wanted.height - got.height};
    const bool centred =
        placement_ == Placement::centred || placement_ == Placement::desktopCentred;
    // A centred dialog is placed again with the grown size, so it stays centred including its
    // frame; otherwise the top-left corner stays where it was.
    move(centred ? placedRect(grown) : Rect::at(Point{rect.left, rect.top}, grown));
}

bool Dialog::makeControls() {
    const DialogBaseUnits units = app().host().dialogBaseUnits(template_.font);
    for (const ControlTemplate& control : template_.controls) {
        auto window =
            makeControlWindow(app(), hwnd(), control, dialogRectToPixels(control.rect, units));
        // Stops at the first failure; build then destroys the dialog.
        if (!window)
            return false;
        controls_.push_back(std::move(window));
    }
    return true;
}

// A group runs from a control with WS_GROUP to the next one; an automatic
// radio button clears the other radio buttons of its group.
void Dialog::groupRadioButtons() {
    bool startsGroup = true;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        // Index i is valid in the template because makeControls adds exactly one window per
        // template control, in order. Any control with WS_GROUP starts a new group, even one that
        // is not a radio button.
        if ((template_.controls[i].style & WS_GROUP) != 0)
            startsGroup = true;
        auto* button = dynamic_cast<Button*>(&controls_[i]->model());
        if (button == nullptr || !button->isRadio())
            continue;
        // The first radio button after a group start opens a new RadioGroup, and later ones join
        // it until the next WS_GROUP.
        if (startsGroup)
            radioGroups_.push_back(std::make_unique<RadioGroup>());
        startsGroup = false;
        radioGroups_.back()->add(*button);
    }
}

void Dialog::destroyControls() {
    // Runs from both the destructor and WM_DESTROY.
    for (auto& control : controls_)
        control->destroy();
}

void Dialog::applyScriptedAnswer() {
    AnswerScript* script = app().host().answerScript();
    // Takes the answer registered for this dialog's title; with no script there is none.
    auto scripted = script != nullptr ? script->takeFor(title()) : std::nullopt;
    if (!scripted)
        return;
    if (scripted->fill)
        scripted->fill(*this);
    // Posted, not sent, so it is handled once the modal loop runs.
    app().post(hwnd(), AM_ANSWER, static_cast<std::uint32_t>(scripted->answer));
}

bool Dialog::disableOwner() {
    if (owner_ == 0)
        return false;
    const auto info = app().desktop().windowInfo(owner_);
    // An owner the desktop does not know counts as not enabled, so it is neither disabled nor
    // restored.
    const bool wasEnabled = info && (info->flags & desktop::kEnabled) != 0;
    if (wasEnabled)
        enableOwner(false);
    return wasEnabled;
}

void Dialog::restoreOwner(bool wasEnabled) {
    if (wasEnabled)
        enableOwner(true);
}

// An owner of this program goes through its window, so its host shows it.
void Dialog::enableOwner(bool enabled) {
    // A window of this application is enabled through its Window object; any other owner is
    // enabled directly on the desktop.
    if (Window* owner = app().find(owner_))
        owner->enable(enabled);
    else
        (void)app().desktop().enableWindow(owner_, enabled);
}

// ---- the controls ----------------------------------------------------------------

ControlWindow* Dialog::item(int id) const {
    // A linear search; when two controls share an id, the first in template order is found.
    const auto it = std::find_if(controls_.begin(), controls_.end(),
                                 [id](const auto& control) { return control->controlId() == id; });
    return it == controls_.end() ? nullptr : it->get();
}

Hwnd Dialog::itemHandle(int id) const {
    const ControlWindow* window = item(id);
    // An unknown id gives handle 0.
    return window == nullptr ? 0 : window->hwnd();
}

std::string Dialog::itemText(int id) const {
    const ControlWindow* window = item(id);
    // The text is read from the model; an unknown id gives an empty string.
    return window == nullptr ? std::string{} : window->model().text();
}

void Dialog::setItemText(int id, std::string text) {
    if (ControlWindow* window = item(id))
        window->setText(std::move(text));
}

void Dialog::checkButton(int id, bool checked) {
    // Only a control that control<Button> finds is changed.
    if (auto* button = control<Button>(id)) {
        button->setChecked(checked);
        // setChecked does not repaint, so the control is invalidated here.
        item(id)->invalidate();
    }
}

bool Dialog::isChecked(int id) const {
    const auto* button = control<Button>(id);
    return button != nullptr && button->checked();
}

void Dialog::checkRadioButton(int first, int last, int id) {
    // Each radio button with an id from first to last is checked exactly when its id equals id;
    // other controls in the range are skipped, and first > last does nothing.
    for (int each = first; each <= last; ++each)
        if (auto* button = control<Button>(each); button != nullptr && button->isRadio())
            checkButton(each, each == id);
}

void Dialog::enableItem(int id, bool enabled) {
    if (ControlWindow* window = item(id))
        window->setEnabled(enabled);
}

MessageResult Dialog::sendItem(int id, MessageId msg, std::uint32_t wparam, std::int32_t lparam,
                               std::string text) {
    ControlWindow* window = item(id);
    if (window == nullptr)
        return {};
    // The message goes straight to the control's handle rather than through the desktop; an
    // unknown id gives a default result.
    return window->handle(Message{window->hwnd(), msg, wparam, lparam, std::move(text)});
}

int Dialog::defaultButtonId() const {
    const auto it = std::find_if(controls_.begin(), controls_.end(), [](const auto& control) {
        return control->model().kind() == ControlKind::defaultPushButton;
    });
    // The first default push button in template order wins; without one it is IDOK.
    return it == controls_.end() ? IDOK : (*it)->controlId();
}

int Dialog::controlIdOf(Hwnd hwnd) const {
    const auto it = std::find_if(controls_.begin(), controls_.end(),
                                 [hwnd](const auto& control) { return control->hwnd() == hwnd; });
    // A handle that is not one of the controls gives 0, as with the dialog's own scroll bars.
    return it == controls_.end() ? 0 : (*it)->controlId();
}

// ---- the dialog procedure ----------------------------------------------------------

void Dialog::onCommand(int id, int) {
    // By default only IDOK and IDCANCEL end the dialog, and each becomes the result.
    if (id == IDOK || id == IDCANCEL)
        end(id);
}

void Dialog::onScroll(MessageId, int, int, int) {}

void Dialog::onClose() {
    // Closing acts as a click on Cancel, passing the Cancel button's handle, or 0 when there is
    // none.
    handle(commandMessage(hwnd(), IDCANCEL, BN_CLICKED, itemHandle(IDCANCEL)));
}

void Dialog::commandNotHandled(int id, const Message& m) {
    // The notification code is taken from the high word of the command's lparam.
    onCommand(id, hiWord(m.lparam));
}

// A key gives the command of its button, unless that button is disabled.
void Dialog::pressForKey(int id) {
    // An id with no control still gets the command; only an existing disabled control blocks it.
    if (const ControlWindow* button = item(id); button != nullptr && !button->model().enabled())
        return;
    handle(commandMessage(hwnd(), id, BN_CLICKED, itemHandle(id)));
}

bool Dialog::handleKey(std::uint16_t virtualKey) {
    // Enter presses the default button (IDOK without one) and Escape presses IDCANCEL; other keys
    // return false and are left to default handling.
    if (virtualKey == VK_RETURN)
        pressForKey(defaultButtonId());
    else if (virtualKey == VK_ESCAPE)
        pressForKey(IDCANCEL);
    else
        return false;
    return true;
}

MessageResult Dialog::answer(int id) {
    // A button control is pressed as the user would press it, so its enabled state and
    // notifications apply and its result is returned. Any other id is issued as a command
    // directly, with result 1.
    if (ControlWindow* window = item(id); window != nullptr && window->className() == "Button")
        return window->handle(Message{window->hwnd(), AM_PRESS, 0, 0, {}});
    handle(commandMessage(hwnd(), id, BN_CLICKED));
    return {1, {}};
}

MessageResult Dialog::defaultHandling(const Message& m) {
    switch (m.msg) {
    case WM_INITDIALOG:
        // onInitDialog's bool becomes result 1 or 0.
        return {onInitDialog() ? 1 : 0, {}};
    case WM_CLOSE:
        onClose();
        return {};
    case WM_HSCROLL:
    case WM_VSCROLL:
        onScroll(m.msg, static_cast<int>(m.wparam), loWord(m.lparam),
                 controlIdOf(static_cast<Hwnd>(hiWord(m.lparam) & 0xFFFF)));
        return {};
    case WM_KEYDOWN:
        if (handleKey(static_cast<std::uint16_t>(m.wparam)))
            return {};
        break;
    case AM_KEY:
        // Only key names without modifiers are handled here; others, and keys other than Enter or
        // Escape, fall through to the window's default.
        if (const auto key = parseKeyName(m.text);
            key && key->modifiers == KeyModifiers{} && handleKey(key->virtualKey))
            return {1, {}};
        break;
    case AM_ANSWER:
        return answer(static_cast<int>(m.wparam));
    case WM_DESTROY:
        // Control windows are destroyed together with the dialog; the break lets the window's own
        // default then run.
        destroyControls();
        break;
    default:
        break;
    }
    // Everything not answered above goes to the window's default handling, which includes
    // automation.
    return Window::defaultHandling(m);
}

} // namespace pathwise::window
