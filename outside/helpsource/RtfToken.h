#pragma once

#include <cstdint>
#include <string_view>

namespace pathwise::helpsource {

// One piece of an RTF text as the lexer cuts it.
struct RtfToken {
    enum class Kind {
        groupStart,    // {
        groupEnd,      // }
        controlWord,   // \word or \word-123, its name and parameter
        controlSymbol, // \ and one character that is not a letter: \~ \{ \* ...
        hexByte,       // \'hh, the byte it stands for
        text,          // plain bytes up to the next brace, backslash or line end
        end,           // the input is used up
    };

    Kind kind = Kind::end;
    std::string_view word{}; // control word: its name; text: the bytes
    bool hasParameter = false;
    std::int32_t parameter = 0;
    char symbol = 0;            // control symbol
    std::uint8_t byte = 0;      // hex byte
    std::string_view data = {}; // \binN: the N bytes of binary data after it
};

} // namespace pathwise::helpsource
