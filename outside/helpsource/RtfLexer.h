#pragma once

// Cuts an RTF text into tokens. Line ends outside control words are not text;
// a backslash before a line end is the control symbol '\n' (a paragraph end,
// as RTF reads it). \binN carries its N bytes of binary data. Every input ends:
// an unfinished control word or hex byte at the end is dropped, an overlong
// parameter is held to nine digits.

#include "RtfToken.h"

#include <cstddef>
#include <string_view>

namespace pathwise::helpsource {

class RtfLexer {
public:
    explicit RtfLexer(std::string_view text) : text_(text) {}

    // The next token; Kind::end once the text is used up, and from then on.
    RtfToken next();

private:
    RtfToken controlWord();
    RtfToken controlSymbol();
    RtfToken plainText();
    bool atEnd() const { return at_ >= text_.size(); }
    char peek() const { return text_[at_]; }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace pathwise::helpsource
