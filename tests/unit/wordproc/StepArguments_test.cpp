// A step's words and options: what each option takes, and what is refused.

#include "StepArguments.h"

#include <gtest/gtest.h>

namespace pathwise::wordproc {
namespace {

// A number option needs =value within the 16-bit signed range, a text option takes any value, and
// a flag takes none.
const std::vector<OptionSpec> kOptions{
    {"minimum", OptionKind::number}, {"exclude", OptionKind::text}, {"digits", OptionKind::flag}};

// Words and options may mix, and words keep their order. After -- every word is plain, even one
// starting with --. When an option was not given, number and text return the fallback passed in,
// and flag returns false.
TEST(StepArguments, WordsAndOptionsInAnyOrder) {
    const auto parsed = StepArguments::parse(
        {"KEYS", "--minimum=3", "texts", "--exclude=the and", "--digits", "--", "--odd"}, kOptions);
    const auto& arguments = std::get<StepArguments>(parsed);
    EXPECT_EQ(arguments.words(), (std::vector<std::string>{"KEYS", "texts", "--odd"}));
    EXPECT_EQ(arguments.number("minimum", 2), 3);
    EXPECT_EQ(arguments.text("exclude"), "the and");
    EXPECT_TRUE(arguments.flag("digits"));
    const auto plain = std::get<StepArguments>(StepArguments::parse({"KEYS"}, kOptions));
    EXPECT_EQ(plain.number("minimum", 2), 2);
    EXPECT_EQ(plain.text("exclude", "none"), "none");
    EXPECT_FALSE(plain.flag("digits"));
}

// Each wrong option refuses the whole parse with a message that names it. Numbers outside -32768
// to 32767 are refused the same way as non-numbers.
TEST(StepArguments, WrongOptionsAreNamed) {
    struct Row {
        std::string word;
        std::string error;
    };
    for (const Row& row : {Row{"--colour=red", "unknown option --colour"},
                           Row{"--minimum", "--minimum needs a value: --minimum=..."},
                           Row{"--minimum=two", "--minimum takes a number from -32768 to 32767, "
                                                "not \"two\""},
                           Row{"--minimum=40000", "--minimum takes a number from -32768 to "
                                                  "32767, not \"40000\""},
                           Row{"--digits=1", "--digits takes no value"}})
        EXPECT_EQ(std::get<std::string>(StepArguments::parse({row.word}, kOptions)), row.error);
}

} // namespace
} // namespace pathwise::wordproc
