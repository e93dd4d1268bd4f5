// The viewer's macros by name.

#include "HelpMacro.h"

#include <gtest/gtest.h>

namespace pathwise::winhelp {
namespace {

TEST(HelpMacroTest, KnownNamesMatchWithoutRegardToCase) {
    EXPECT_EQ(ParseHelpMacro("History()"), HelpMacro::history);
    EXPECT_EQ(ParseHelpMacro("print()"), HelpMacro::print);
    EXPECT_EQ(ParseHelpMacro("PRINTERSETUP()"), HelpMacro::printerSetup);
    EXPECT_EQ(ParseHelpMacro(" Next ( ) "), HelpMacro::next);
    EXPECT_EQ(ParseHelpMacro("Prev()"), HelpMacro::previous);
    EXPECT_EQ(ParseHelpMacro("Contents()"), HelpMacro::contents);
    EXPECT_EQ(ParseHelpMacro("Back()"), HelpMacro::back);
    EXPECT_EQ(ParseHelpMacro("Exit()"), HelpMacro::exit);
}

TEST(HelpMacroTest, AnythingElseIsUnknown) {
    EXPECT_EQ(ParseHelpMacro("Bogus()"), HelpMacro::unknown);
    EXPECT_EQ(ParseHelpMacro("History"), HelpMacro::unknown);
    EXPECT_EQ(ParseHelpMacro("History(1)"), HelpMacro::unknown);
    EXPECT_EQ(ParseHelpMacro(""), HelpMacro::unknown);
    EXPECT_EQ(ParseHelpMacro("Print();History()"), HelpMacro::unknown);
}

} // namespace
} // namespace pathwise::winhelp
