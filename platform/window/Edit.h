#pragma once

#include "window/Control.h"

#include <cstddef>
#include <string_view>

namespace pathwise::window {

// A single-line edit field.
//
// It notifies EN_CHANGE whenever its text changes, whoever changes it: the
// user typing, and also the program setting the text (every set counts, even
// one that leaves the text as it was). The length limit holds the user's
// typing only; a keystroke that would pass it is refused with EN_MAXTEXT.
class Edit final : public Control {
public:
    static constexpr std::size_t defaultLimit = 30000;

    // Selected characters [start, end); start == end is the caret alone.
    struct Selection {
        std::size_t start = 0;
        std::size_t end = 0;

        friend bool operator==(const Selection&, const Selection&) = default;
    };

    explicit Edit(int id, std::string text = {});

    [[nodiscard]] ControlKind kind() const override { return ControlKind::edit; }

    // Replaces the text, puts the caret at its start and notifies EN_CHANGE.
    void setText(std::string text) override;

    // A limit of 0 restores the default.
    void limitText(std::size_t limit);
    [[nodiscard]] std::size_t limit() const { return limit_; }

    [[nodiscard]] Selection selection() const { return selection_; }
    [[nodiscard]] std::string selectedText() const;
    // Positions are held to the text; an end below 0 means the end of the text
    // and a start below 0 takes the selection away, leaving the caret.
    void setSelection(int start, int end);
    void selectAll() { setSelection(0, -1); }
    // Puts text in place of the selection; notifies EN_CHANGE when that changed
    // the text.
    void replaceSelection(std::string_view text);

    // Keystrokes: printable characters replace the selection, 0x08 is Backspace.
    void userType(std::string_view characters);
    void userBackspace();

private:
    void typeCharacter(char c);
    void replaceRange(Selection range, std::string_view text);

    std::size_t limit_ = defaultLimit;
    Selection selection_;
};

} // namespace pathwise::window
