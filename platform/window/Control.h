#pragma once

#include "window/ControlKind.h"

#include <functional>
#include <string>
#include <utility>

namespace pathwise::window {

// Where a control reports what the user did: its id and a notification code.
// The dialog routes it to its dialog procedure as WM_COMMAND.
using NotifySink = std::function<void(int id, int code)>;

// A dialog control as a model: its id, text and enabled state, and the
// notification rules of its kind. Members named "user..." are what the user
// does (a host or automation calls them); the others are what the program does.
// Controls stay where they were made: a dialog and its groups point at them.
class Control {
public:
    explicit Control(int id, std::string text = {});
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    [[nodiscard]] int id() const { return id_; }
    [[nodiscard]] virtual ControlKind kind() const = 0;

    [[nodiscard]] const std::string& text() const { return text_; }
    virtual void setText(std::string text);

    // A disabled control ignores the user.
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    void setNotifySink(NotifySink sink) { sink_ = std::move(sink); }

protected:
    void notify(int code) const;
    void storeText(std::string text) { text_ = std::move(text); }

private:
    int id_;
    std::string text_;
    bool enabled_ = true;
    NotifySink sink_;
};

} // namespace pathwise::window
