#pragma once

// The dialog template of a message box: the text above a row of buttons,
// sized in dialog units from the text and the button set.

#include "window/DialogTemplate.h"

#include <string>
#include <vector>

namespace pathwise::window {

// The answers (and button ids) of a button set, in their order on the box.
std::vector<int> messageBoxAnswers(unsigned flags);

// The text of the button of an answer ("OK", "Cancel", "&Yes", "&No"...).
std::string messageBoxButtonText(int answer);

DialogTemplate messageBoxTemplate(const std::string& text, const std::string& caption,
                                  unsigned flags);

} // namespace pathwise::window
