#include "RtfLexer.h"

#include <algorithm>

namespace pathwise::helpsource {

namespace {

// A parameter keeps at most this many digits; RTF's own are far shorter.
constexpr int kParameterDigits = 9;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

RtfToken RtfLexer::next() {
    while (!atEnd() && isLineEnd(peek()))
        ++at_;
    if (atEnd())
        return {};
    const char c = peek();
    if (c == '{' || c == '}') {
        ++at_;
        return RtfToken{.kind = c == '{' ? RtfToken::Kind::groupStart : RtfToken::Kind::groupEnd};
    }
    if (c != '\\')
        return plainText();
    ++at_;
    if (atEnd())
        return {};
    return isLetter(peek()) ? controlWord() : controlSymbol();
}

RtfToken RtfLexer::controlWord() {
    const std::size_t start = at_;
    while (!atEnd() && isLetter(peek()))
        ++at_;
    RtfToken token{.kind = RtfToken::Kind::controlWord, .word = text_.substr(start, at_ - start)};
    const bool negative =
        !atEnd() && peek() == '-' && at_ + 1 < text_.size() && isDigit(text_[at_ + 1]);
    if (negative)
        ++at_;
    int digits = 0;
    std::int32_t value = 0;
    while (!atEnd() && isDigit(peek())) {
        if (digits++ < kParameterDigits)
            value = value * 10 + (peek() - '0');
        ++at_;
    }
    if (digits > 0) {
        token.hasParameter = true;
        token.parameter = negative ? -value : value;
    }
    if (!atEnd() && peek() == ' ')
        ++at_;
    if (token.word == "bin" && token.hasParameter && token.parameter > 0) {
        const std::size_t size =
            std::min<std::size_t>(static_cast<std::size_t>(token.parameter), text_.size() - at_);
        token.data = text_.substr(at_, size);
        at_ += size;
    }
    return token;
}

RtfToken RtfLexer::controlSymbol() {
    const char c = peek();
    ++at_;
    if (isLineEnd(c))
        return RtfToken{.kind = RtfToken::Kind::controlSymbol, .symbol = '\n'};
    if (c != '\'')
        return RtfToken{.kind = RtfToken::Kind::controlSymbol, .symbol = c};
    if (text_.size() - at_ < 2) {
        at_ = text_.size(); // an unfinished hex byte at the end
        return {};
    }
    const int high = hexValue(text_[at_]);
    const int low = hexValue(text_[at_ + 1]);
    if (high < 0 || low < 0)
        return next(); // not a hex byte: the apostrophe is dropped
    at_ += 2;
    return RtfToken{.kind = RtfToken::Kind::hexByte,
                    .byte = static_cast<std::uint8_t>(high * 16 + low)};
}

RtfToken RtfLexer::plainText() {
    const std::size_t start = at_;
    while (!atEnd()) {
        const char c = peek();
        if (c == '{' || c == '}' || c == '\\' || isLineEnd(c))
            break;
        ++at_;
    }
    return RtfToken{.kind = RtfToken::Kind::text, .word = text_.substr(start, at_ - start)};
}

} // namespace pathwise::helpsource
