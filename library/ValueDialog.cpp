/*
 * Runs one value dialog over a caller's ValueDialogState: the constructor places it at the stored
 * position, onInitDialog loads range, value, labels and caption, and scrolling or typing keep
 * DialogValue, the scroll box and the field in step. Each choice that ends with 1 goes through
 * EndWith, which writes the answer into the state and stores the window's position for the next
 * dialog. Cancel and closing end with 0 and leave DialogValue as last scrolled or typed, so
 * callers must check the result, not just the value.
 */
#include "ValueDialog.h"

#include "profile/WinIni.h"
#include "window/Application.h"
#include "window/Messages.h"
#include "window/ScrollValue.h"

#include <algorithm>
#include <limits>

namespace pathwise::lodestar {

using namespace window;

namespace {

enum Control {
    ValueBar = 201,
    ValueField = 202,
    SampleButton = 203,
    MinimumLabel = 204,
    MaximumLabel = 205,
    FirstSpecial = 206,  // "&100 %" / "&Book Mark"
    SecondSpecial = 207, // "&Page Width" / "&Previous Location"
    WholePage = 208,
};

constexpr const char* kPositionSection = "Microsoft Word 2.0";
// A stored coordinate is read with at most kPositionRead characters, and the profile read asks for
// one more to hold the terminator.
constexpr std::size_t kPositionRead = 9;
// A value is read from as many characters as the widest 16-bit number
// takes, so that pages beyond 999 are not cut to their first three digits.
constexpr std::size_t kValueRead = 6;

// Clamps rather than casts, so a typed 40000 becomes 32767 instead of wrapping to -25536.
std::int16_t AsValue(int number) {
    return static_cast<std::int16_t>(std::clamp<int>(number,
                                                     std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

int StoredCoordinate(const char* key, const char* fallback) {
    const std::string text =
        profile::getProfileString(kPositionSection, key, fallback, kPositionRead + 1);
    return LeadingNumber(text, kPositionRead);
}

} // namespace

ValueDialog::ValueDialog(Application& app, DialogTemplate dialogTemplate, ValueDialogState& state)
    : Dialog(app, std::move(dialogTemplate), 0), state_(state) {
    placeAt(Point{StoredCoordinate("XPos", "110"), StoredCoordinate("YPos", "45")});
}

bool ValueDialog::onInitDialog() {
    (void)sendItem(ValueBar, SBM_SETRANGE, static_cast<std::uint32_t>(state_.DialogMinimum),
                   state_.DialogMaximum);
    (void)sendItem(ValueBar, SBM_SETPOS, static_cast<std::uint32_t>(state_.DialogValue));
    setItemText(ValueField, std::to_string(state_.DialogValue));
    setItemText(MinimumLabel, std::to_string(state_.DialogMinimum) + ":");
    setItemText(MaximumLabel, std::to_string(state_.DialogMaximum) + ":");
    setTitle(state_.DialogCaption);
    (void)app().desktop().setWindowPos(hwnd(), static_cast<std::int32_t>(desktop::ZPlace::TopMost),
                                       desktop::Rect{}, desktop::kSwpNoMove | desktop::kSwpNoSize);
    (void)app().desktop().setFocus(hwnd());
    return false;
}

// A typed value is taken as it is, beyond the range too; the scroll box
// shows it as far as the range lets it.
void ValueDialog::ValueTyped() {
    state_.DialogValue = AsValue(LeadingNumber(itemText(ValueField), kValueRead));
    (void)sendItem(ValueBar, SBM_SETPOS, static_cast<std::uint32_t>(state_.DialogValue));
}

void ValueDialog::onScroll(MessageId bar, int code, int position, int controlId) {
    if (bar != WM_VSCROLL || controlId != ValueBar)
        return;
    state_.DialogValue = AsValue(ScrolledValue(code, state_.DialogValue, position,
                                               {state_.DialogMinimum, state_.DialogMaximum}));
    (void)sendItem(ValueBar, SBM_SETPOS, static_cast<std::uint32_t>(state_.DialogValue));
    setItemText(ValueField, std::to_string(state_.DialogValue));
}

void ValueDialog::onCommand(int id, int code) {
    switch (id) {
    case ValueField:
        if (code == EN_CHANGE)
            ValueTyped();
        return;
    case IDOK:
        EndWith(state_.DialogValue);
        return;
    case IDCANCEL:
        end(0);
        return;
    case SampleButton:
        // The sample answer is the value negated, so 150 ends as -150 and the caller tells it from
        // OK only by its sign.
        EndWith(static_cast<std::int16_t>(-state_.DialogValue));
        return;
    case FirstSpecial:
        // The flag is set before ending because JUMPPAGE reads these flags, not the -1 or -2 left
        // in DialogValue, to answer BOOK or BACK.
        state_.BookmarkChosen = true;
        EndWith(-1);
        return;
    case SecondSpecial:
        state_.BackChosen = true;
        EndWith(-2);
        return;
    case WholePage:
        EndWith(-3);
        return;
    default:
        return;
    }
}

void ValueDialog::onClose() {
    end(0);
}

// Ends with 1, which RunValueDialog counts as chosen, so every special button, like OK, hands its
// answer back through DialogValue.
void ValueDialog::EndWith(std::int16_t value) {
    state_.DialogValue = value;
    StorePosition();
    end(1);
}

void ValueDialog::StorePosition() {
    const Rect place = windowRect();
    (void)profile::writeProfileString(kPositionSection, "XPos", std::to_string(place.left));
    (void)profile::writeProfileString(kPositionSection, "YPos", std::to_string(place.top));
}

} // namespace pathwise::lodestar
