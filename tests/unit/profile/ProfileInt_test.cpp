/*
 * Checks parseProfileInt against a table of texts: each row names a case, gives the text, and
 * gives the int expected or no value when no number can be read. The rows fix these rules: blanks
 * around the number are skipped, one optional sign is taken, reading stops at the first non-digit,
 * and values outside int are clamped to INT_MAX or INT_MIN.
 */
#include "profile/ProfileInt.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string_view>

namespace pathwise::profile {
namespace {

struct IntRow {
    const char* name;
    std::string_view value;
    std::optional<int> expected;
};

// Tests are listed by the row's name.
void PrintTo(const IntRow& row, std::ostream* os) {
    *os << row.name;
}

class ProfileInt : public ::testing::TestWithParam<IntRow> {};

TEST_P(ProfileInt, ReadsTheLeadingNumber) {
    EXPECT_EQ(parseProfileInt(GetParam().value), GetParam().expected);
}

// Hex is not read: "0x10" stops at the 'x' after the 0 and gives 0. The last argument names each
// generated test after its row.
INSTANTIATE_TEST_SUITE_P(
    Values, ProfileInt,
    ::testing::Values(IntRow{"Digits", "42", 42}, IntRow{"Zero", "0", 0},
                      IntRow{"LeadingZeros", "007", 7}, IntRow{"StopsAtFirstNonDigit", "12px", 12},
                      IntRow{"StopsAtComma", "0,255,255", 0}, IntRow{"Negative", "-3", -3},
                      IntRow{"ExplicitPlus", "+5", 5}, IntRow{"BlanksAroundIgnored", " \t16 ", 16},
                      IntRow{"Empty", "", std::nullopt}, IntRow{"NoDigit", "abc", std::nullopt},
                      IntRow{"SignWithoutDigit", "-", std::nullopt},
                      IntRow{"BlankBetweenSignAndDigit", "- 3", std::nullopt},
                      IntRow{"DoubleSign", "--3", std::nullopt}, IntRow{"HexIsNotRead", "0x10", 0},
                      IntRow{"LargestInt", "2147483647", INT_MAX},
                      IntRow{"AboveIntClamped", "2147483648", INT_MAX},
                      IntRow{"SmallestInt", "-2147483648", INT_MIN},
                      IntRow{"BelowIntClamped", "-99999999999999999999999", INT_MIN},
                      IntRow{"HugeClamped", "99999999999999999999999999999999", INT_MAX}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace pathwise::profile
