// The lexer's tokens, written one a line: { } \word \word=N \sym 'hh "text".

#include "RtfLexer.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace pathwise::helpsource {
namespace {

std::string tokens(std::string_view rtf) {
    RtfLexer lexer(rtf);
    std::string out;
    for (RtfToken t = lexer.next(); t.kind != RtfToken::Kind::end; t = lexer.next()) {
        switch (t.kind) {
        case RtfToken::Kind::groupStart:
            out += "{ ";
            break;
        case RtfToken::Kind::groupEnd:
            out += "} ";
            break;
        case RtfToken::Kind::controlWord:
            out += "\\" + std::string(t.word) +
                   (t.hasParameter ? "=" + std::to_string(t.parameter) : "") + " ";
            break;
        case RtfToken::Kind::controlSymbol:
            out += std::string("\\sym") +
                   (t.symbol == '\n' ? std::string("LF") : std::string(1, t.symbol)) + " ";
            break;
        case RtfToken::Kind::hexByte: {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%02x", t.byte);
            out += std::string("'") + hex + " ";
            break;
        }
        case RtfToken::Kind::text:
            out += "\"" + std::string(t.word) + "\" ";
            break;
        case RtfToken::Kind::end:
            break;
        }
    }
    return out;
}

struct LexCase {
    const char* name;
    const char* rtf;
    const char* tokens;
};

class LexerCase : public ::testing::TestWithParam<LexCase> {};

TEST_P(LexerCase, Cuts) {
    EXPECT_EQ(tokens(GetParam().rtf), GetParam().tokens);
}

const LexCase kLexCases[] = {
    {"WordsParametersAndTheirDelimiter", "{\\b\\fs20 Hi\\li-360x}",
     "{ \\b \\fs=20 \"Hi\" \\li=-360 \"x\" } "},
    {"AMinusWithoutDigitsIsText", "\\b-x", "\\b \"-x\" "},
    {"SymbolsAndHexBytes", "\\{\\}\\\\\\'e9\\~\\*", "\\sym{ \\sym} \\sym\\ 'e9 \\sym~ \\sym* "},
    {"LineEndsAreNotText", "a\r\nb\\\nc", "\"a\" \"b\" \\symLF \"c\" "},
    {"ABadHexByteDropsTheApostrophe", "\\'zz", "\"zz\" "},
    {"AnOverlongParameterIsHeld", "\\fs123456789012", "\\fs=123456789 "},
    {"BinaryDataIsSkippedEvenPastTheEnd", "\\bin2 {}x\\bin99 abc", "\\bin=2 \"x\" \\bin=99 "},
    {"AnUnfinishedEnd", "x\\", "\"x\" "},
};

INSTANTIATE_TEST_SUITE_P(Texts, LexerCase, ::testing::ValuesIn(kLexCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pathwise::helpsource
