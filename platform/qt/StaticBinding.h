#pragma once

// A static text control drawn by a label: left, centred or right aligned from
// the top, words wrapped unless its style says otherwise. An '&' marks the
// next letter as the mnemonic and is not shown ("&&" shows one), unless the
// style has SS_NOPREFIX.

#include "qt/ControlBinding.h"

#include <string_view>

class QLabel;

namespace pathwise::qt {

class StaticBinding final : public ControlBinding {
public:
    StaticBinding(window::ControlWindow& window, QLabel& label);

    // The text a label shows for a static text of that style.
    [[nodiscard]] static QString shownText(std::string_view text, window::Style style);

protected:
    void showModel() override;

private:
    QLabel& label_;
};

} // namespace pathwise::qt
