/*
 * Holds an edit field's text and selection and turns program edits and keystrokes into text
 * changes. Each change goes through setText or replaceRange, which store the text, reset or move
 * the caret and notify EN_CHANGE. Typed characters are checked against the length limit first;
 * program edits are not.
 */
#include "window/Edit.h"

#include "window/Messages.h"

#include <algorithm>
#include <utility>

namespace pathwise::window {
namespace {

constexpr char backspace = 0x08;

// Bytes from 0x80 up count as printable, since the test is on the unsigned value; only control
// characters and DEL are refused.
bool isPrintable(char c) {
    return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F;
}

} // namespace

Edit::Edit(int id, std::string text) : Control(id, std::move(text)) {}

void Edit::setText(std::string text) {
    storeText(std::move(text));
    selection_ = {};
    notify(EN_CHANGE);
}

void Edit::limitText(std::size_t limit) {
    limit_ = limit == 0 ? defaultLimit : limit;
}

std::string Edit::selectedText() const {
    return text().substr(selection_.start, selection_.end - selection_.start);
}

void Edit::setSelection(int start, int end) {
    const std::size_t size = text().size();
    const auto held = [size](int position) {
        // A negative position means the end of the text; any other is capped at the text's length,
        // so "abc" with end 10 gives 3.
        return position < 0 ? size : std::min(static_cast<std::size_t>(position), size);
    };
    if (start < 0) {
        // The caret stays where the old selection ended.
        selection_ = {selection_.end, selection_.end};
        return;
    }
    const std::size_t from = held(start);
    const std::size_t to = held(end);
    selection_ = {std::min(from, to), std::max(from, to)};
}

void Edit::replaceSelection(std::string_view text) {
    // With nothing selected and nothing to insert the text cannot change, so no EN_CHANGE is sent;
    // any other call notifies, even when the inserted text equals what was selected.
    if (selection_.start == selection_.end && text.empty()) {
        return;
    }
    replaceRange(selection_, text);
}

void Edit::userType(std::string_view characters) {
    for (const char c : characters) {
        // Checked before each character, so a field disabled by a notification part way through
        // stops taking the rest.
        if (!enabled()) {
            return;
        }
        if (c == backspace) {
            userBackspace();
        } else if (isPrintable(c)) {
            typeCharacter(c);
        }
    }
}

void Edit::userBackspace() {
    if (!enabled()) {
        return;
    }
    if (selection_.start != selection_.end) {
        replaceRange(selection_, {});
    } else if (selection_.start > 0) {
        replaceRange({selection_.start - 1, selection_.start}, {});
    }
}

void Edit::typeCharacter(char c) {
    const std::size_t selected = selection_.end - selection_.start;
    // The length after typing is the text less the selection plus one: with limit 5 and "abcde", a
    // bare caret gives 6 and is refused, while one selected character gives 5 and is accepted.
    if (text().size() - selected + 1 > limit_) {
        notify(EN_MAXTEXT);
        return;
    }
    replaceRange(selection_, std::string_view(&c, 1));
}

void Edit::replaceRange(Selection range, std::string_view inserted) {
    std::string changed = text();
    changed.replace(range.start, range.end - range.start, inserted);
    storeText(std::move(changed));
    // The caret lands just after the inserted text; a deletion leaves it at the range's start.
    const std::size_t caret = range.start + inserted.size();
    selection_ = {caret, caret};
    notify(EN_CHANGE);
}

} // namespace pathwise::window
