#include "profile/IniText.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace pathwise::profile {
namespace {

using namespace std::string_literals;

// Parsing and serialising give back the very bytes.

struct RoundTripRow {
    const char* name;
    std::string text;
};

// Tests are listed by the row's name.
void PrintTo(const RoundTripRow& row, std::ostream* os) {
    *os << row.name;
}

class RoundTrip : public ::testing::TestWithParam<RoundTripRow> {};

TEST_P(RoundTrip, SerialisesTheBytesItParsed) {
    EXPECT_EQ(IniText::parse(GetParam().text).serialise(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, RoundTrip,
    ::testing::Values(RoundTripRow{"Empty", ""}, RoundTripRow{"LfFile", "[A]\nk=v\n"},
                      RoundTripRow{"CrlfFile", "[A]\r\nk=v\r\n"},
                      RoundTripRow{"MixedLineEnds", "[A]\r\nk=v\n\r\nx\n"},
                      RoundTripRow{"NoFinalLineEnd", "[A]\nk=v"},
                      RoundTripRow{"LoneCarriageReturns", "a\rb\r\r\n\r"},
                      RoundTripRow{"OnlyLineEnds", "\n\r\n\n"},
                      RoundTripRow{"NulAndBinary", "[A\0]\n\xff\xfe=\0\x01\n"s},
                      RoundTripRow{"LongLine", std::string(100000, 'x') + "=y"}),
    [](const auto& info) { return info.param.name; });

TEST(IniTextLines, KeepEachLineEnd) {
    const auto ini = IniText::parse("a\r\nb\nc");
    const std::vector<IniLine> expected{{"a", "\r\n"}, {"b", "\n"}, {"c", ""}};
    EXPECT_EQ(ini.lines(), expected);
}

// Looking values up.

constexpr std::string_view lookupFile = "Top=1\n"
                                        "[Colors]\n"
                                        "BackGnd = 0,255,255 \n"
                                        "\tIndent\t=\t10\n"
                                        "; Hidden=1\n"
                                        "Blank=\n"
                                        "Expr=a=b\n"
                                        "  [ Spaced ]  \n"
                                        "k=spaced\n"
                                        "[MAP]\n"
                                        "topabcdefg0\t0\t;Title\n"
                                        "[colors]\n"
                                        "Late=1\n"
                                        "[Crlf]\r\n"
                                        "k=v\r\n"
                                        "[Open\n"
                                        "k=open";

struct LookupRow {
    const char* name;
    std::string_view section;
    std::string_view key;
    std::optional<std::string_view> expected;
};

void PrintTo(const LookupRow& row, std::ostream* os) {
    *os << row.name;
}

class Lookup : public ::testing::TestWithParam<LookupRow> {};

TEST_P(Lookup, FindsTheValue) {
    const auto& row = GetParam();
    EXPECT_EQ(IniText::parse(lookupFile).value(row.section, row.key), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Lookup,
    ::testing::Values(LookupRow{"SectionAndKeyIgnoreCase", "cOLORS", "INDENT", "10"},
                      LookupRow{"BlanksAroundKeyAndValueTrimmed", "Colors", "BackGnd", "0,255,255"},
                      LookupRow{"BlanksAroundGivenNamesIgnored", " Colors\t", " Indent ", "10"},
                      LookupRow{"EmptyValueIsPresent", "Colors", "Blank", ""},
                      LookupRow{"ValueKeepsLaterEquals", "Colors", "Expr", "a=b"},
                      LookupRow{"MissingKeyIsAbsent", "Colors", "Nothing", std::nullopt},
                      LookupRow{"MissingSectionIsAbsent", "Nothing", "Indent", std::nullopt},
                      LookupRow{"CommentIsNotAnEntry", "Colors", "Hidden", std::nullopt},
                      LookupRow{"FirstSectionOfANameWins", "COLORS", "Late", std::nullopt},
                      LookupRow{"LinesBeforeFirstHeaderBelongNowhere", "", "Top", std::nullopt},
                      LookupRow{"HeaderWithBlanks", "Spaced", "k", "spaced"},
                      LookupRow{"MapLineIsNotAnEntry", "MAP", "topabcdefg0", std::nullopt},
                      LookupRow{"LineEndIsNotPartOfValue", "Crlf", "k", "v"},
                      LookupRow{"HeaderWithoutClosingBracket", "Open", "k", "open"}),
    [](const auto& info) { return info.param.name; });

TEST(IniTextListing, KeysOfTheFirstSectionEachOnceInFileOrder) {
    const auto ini = IniText::parse("[A]\nb=1\n;c=2\na=3\nB=4\n[a]\nd=5\n");
    EXPECT_EQ(ini.keys("a"), (std::vector<std::string_view>{"b", "a"}));
    EXPECT_TRUE(ini.keys("missing").empty());
}

TEST(IniTextListing, SectionsEachOnceInFileOrder) {
    const auto ini = IniText::parse("x=1\n[B]\n[A]\n[b]\n");
    EXPECT_EQ(ini.sections(), (std::vector<std::string_view>{"B", "A"}));
}

// Editing.

enum class Op { set, removeKey, removeSection };

struct EditRow {
    const char* name;
    std::string before;
    Op op;
    std::string_view section;
    std::string_view key;
    std::string_view value;
    std::string after;
    bool accepted = true;
};

void PrintTo(const EditRow& row, std::ostream* os) {
    *os << row.name;
}

class Edit : public ::testing::TestWithParam<EditRow> {};

bool apply(IniText& ini, const EditRow& row) {
    switch (row.op) {
    case Op::set:
        return ini.setValue(row.section, row.key, row.value);
    case Op::removeKey:
        return ini.removeKey(row.section, row.key);
    case Op::removeSection:
        return ini.removeSection(row.section);
    }
    return false;
}

TEST_P(Edit, GivesTheExpectedText) {
    const auto& row = GetParam();
    auto ini = IniText::parse(row.before);
    EXPECT_EQ(apply(ini, row), row.accepted);
    EXPECT_EQ(ini.serialise(), row.after);
}

// A refused edit leaves the text as it was.
EditRow refused(const char* name, Op op, std::string_view section, std::string_view key,
                std::string_view value) {
    const std::string text = "[A]\r\nk=v\n";
    return {name, text, op, section, key, value, text, false};
}

INSTANTIATE_TEST_SUITE_P(
    Replace, Edit,
    ::testing::Values(EditRow{"InPlaceKeepingSpellingOfFile", "[A]\nx=1\nkey=old\ny=2\n", Op::set,
                              "a", "KEY", "new", "[A]\nx=1\nkey=new\ny=2\n"},
                      EditRow{"KeepsBlanksUpToValue", "[A]\n  k\t= old  \n", Op::set, "A", "k",
                              "new", "[A]\n  k\t= new\n"},
                      EditRow{"KeepsLineEndOfThatLine", "[A]\nk=old\r\nz=1\n", Op::set, "A", "k",
                              "new", "[A]\nk=new\r\nz=1\n"},
                      EditRow{"LastLineWithoutLineEnd", "[A]\nk=old", Op::set, "A", "k", "new",
                              "[A]\nk=new"},
                      EditRow{"OnlyFirstEntryOfKey", "[A]\nk=1\nk=2\n", Op::set, "A", "k", "3",
                              "[A]\nk=3\nk=2\n"},
                      EditRow{"ToEmptyValue", "[A]\nk=old\n", Op::set, "A", "k", "", "[A]\nk=\n"}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Append, Edit,
    ::testing::Values(EditRow{"AfterLastNonBlankLineOfSection", "[A]\nx=1\n\n[B]\ny=2\n", Op::set,
                              "A", "k", "v", "[A]\nx=1\nk=v\n\n[B]\ny=2\n"},
                      EditRow{"AfterTrailingComment", "[A]\nx=1\n; note\n\n[B]\n", Op::set, "A",
                              "k", "v", "[A]\nx=1\n; note\nk=v\n\n[B]\n"},
                      EditRow{"RightAfterHeaderOfEmptySection", "[A]\n[B]\n", Op::set, "A", "k",
                              "v", "[A]\nk=v\n[B]\n"},
                      EditRow{"WithCrlfWhenFirstLineEndIsCrlf", "[A]\r\nx=1\n", Op::set, "A", "k",
                              "v", "[A]\r\nx=1\nk=v\r\n"},
                      EditRow{"GivesUnterminatedLastLineALineEnd", "[A]\nx=1", Op::set, "A", "k",
                              "v", "[A]\nx=1\nk=v\n"},
                      EditRow{"GivenNamesTrimmed", "[A]\n", Op::set, " A\t", " k ", "v",
                              "[A]\nk=v\n"}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    NewSection, Edit,
    ::testing::Values(EditRow{"AtEndAfterBlankLine", "[A]\nx=1\n", Op::set, "B", "k", "v",
                              "[A]\nx=1\n\n[B]\nk=v\n"},
                      EditRow{"InEmptyFile", "", Op::set, "B", "k", "v", "[B]\nk=v\n"},
                      EditRow{"AfterBlankLineAlreadyThere", "[A]\nx=1\n\n", Op::set, "B", "k", "v",
                              "[A]\nx=1\n\n[B]\nk=v\n"},
                      EditRow{"InCrlfFileWithoutFinalLineEnd", "[A]\r\nx=1", Op::set, "B", "k", "v",
                              "[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n"},
                      EditRow{"WhenNameOnlyInComment", "; [B]\n", Op::set, "B", "k", "v",
                              "; [B]\n\n[B]\nk=v\n"}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Delete, Edit,
    ::testing::Values(
        EditRow{"Key", "[A]\nx=1\nk=v\r\ny=2\n", Op::removeKey, "a", "K", "", "[A]\nx=1\ny=2\n"},
        EditRow{"EveryEntryOfKeyInSection", "[A]\nk=1\nK=2\n[B]\nk=3\n", Op::removeKey, "A", "k",
                "", "[A]\n[B]\nk=3\n"},
        EditRow{"AbsentKeyChangesNothing", "[A]\nx=1", Op::removeKey, "A", "k", "", "[A]\nx=1"},
        EditRow{"KeyOfAbsentSectionChangesNothing", "[A]\nk=1\n", Op::removeKey, "B", "k", "",
                "[A]\nk=1\n"},
        EditRow{"SectionUpToNextHeader", "[A]\nx=1\n\n[B]\ny=2\n; c\n[C]\n", Op::removeSection, "b",
                "", "", "[A]\nx=1\n\n[C]\n"},
        EditRow{"LastSection", "[A]\nx=1\n[B]\ny=2", Op::removeSection, "B", "", "", "[A]\nx=1\n"},
        EditRow{"EverySectionOfTheName", "[B]\n1=1\n[A]\n[b]\n2=2\n", Op::removeSection, "B", "",
                "", "[A]\n"},
        EditRow{"AbsentSectionChangesNothing", "[A]\n", Op::removeSection, "B", "", "", "[A]\n"}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Refuse, Edit,
    ::testing::Values(refused("ValueWithLf", Op::set, "A", "k", "a\nb"),
                      refused("ValueWithCr", Op::set, "A", "k", "a\rb"),
                      refused("ValueWithNul", Op::set, "A", "k", std::string_view("a\0b", 3)),
                      refused("KeyWithLineBreak", Op::set, "A", "k\n", "v"),
                      refused("KeyWithEquals", Op::set, "A", "k=x", "v"),
                      refused("EmptyKey", Op::set, "A", " ", "v"),
                      refused("KeyStartingLikeComment", Op::set, "A", ";k", "v"),
                      refused("KeyStartingLikeHeader", Op::set, "A", "[k", "v"),
                      refused("SectionWithBracket", Op::set, "A]", "k", "v"),
                      refused("SectionWithLineBreak", Op::set, "A\r\n", "k", "v"),
                      refused("DeleteKeyWithLineBreak", Op::removeKey, "A", "k\n", ""),
                      refused("DeleteSectionWithLineBreak", Op::removeSection, "A\n", "", "")),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace pathwise::profile
