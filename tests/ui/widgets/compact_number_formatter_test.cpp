/*
 * Checks a number formatter against exact texts: a plain form with up to two decimal places, a k
 * and M abbreviation, a form that allows more places, and a conversion to scaled integers.
 * Together the cases fix rounding half away from zero, the dropping of trailing zeros, the
 * clamping of place counts, and the results for NaN, infinities and values too large to scale. The
 * parameterised suite runs each example through both the returning and the appending function.
 */
#include "ui/widgets/compact_number_formatter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace game {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct FormatCase {
    float value;
    // May lie outside the range on purpose: the plain form clamps it to 0 to 2, so 7 acts as 2 and
    // -1 as 0.
    int32_t places;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormatCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const FormatCase& format, std::ostream* out) {
    *out << format.value << " with " << format.places << " places";
}

class CompactFormatTest : public ::testing::TestWithParam<FormatCase> {};

// Appended after text already held, the same text follows it.
TEST_P(CompactFormatTest, GivesItsTextAlsoWhenAppended) {
    EXPECT_EQ(CompactNumberFormatter::Format(GetParam().value, GetParam().places), GetParam().expected);
    std::string text = "+";
    CompactNumberFormatter::AppendFormatted(text, GetParam().value, GetParam().places);
    EXPECT_EQ(text, std::string("+") + GetParam().expected);
}

// Some rows worked through: 12.25 at one place scales to 122.5 and rounds up to 12.3. -0.04 scales
// to -0.4, rounds to 0 and so prints without a sign. 9.3e16 times 100 is 9.3e18, above the 64-bit
// limit of about 9.22e18, hence the exponent form.
INSTANTIATE_TEST_SUITE_P(Examples, CompactFormatTest,
                         ::testing::Values(FormatCase{2.5f, 0, "3"}, FormatCase{1.10f, 2, "1.1"},
                                           FormatCase{1234.567f, 2, "1234.57"}, FormatCase{3.0f, 1, "3"},
                                           FormatCase{-1500.0f, 2, "-1500"}, FormatCase{kNaN, 2, "NaN"},
                                           FormatCase{kInfinity, 2, "Infinity"},
                                           FormatCase{-kInfinity, 0, "-Infinity"},
                                           FormatCase{1.23456f, 7, "1.23"}, FormatCase{1.5f, -1, "2"},
                                           // Beyond the 64-bit range once scaled: written as it stands.
                                           FormatCase{1e30f, 2, "1E+30"}, FormatCase{-1e30f, 0, "-1E+30"},
                                           FormatCase{9.3e16f, 2, "9.3E+16"}, FormatCase{12.25f, 1, "12.3"},
                                           FormatCase{0.04f, 1, "0"}, FormatCase{-0.04f, 1, "0"},
                                           FormatCase{12.05f, 2, "12.05"}, FormatCase{-12.5f, 0, "-13"},
                                           FormatCase{1e6f, 0, "1000000"}));

TEST(CompactNumberFormatterTest, AbbreviatesFromTheUnroundedValue) {
    EXPECT_EQ(CompactNumberFormatter::FormatAbbreviated(1500), "1.5k");
    EXPECT_EQ(CompactNumberFormatter::FormatAbbreviated(2345678), "2.35M");
    EXPECT_EQ(CompactNumberFormatter::FormatAbbreviated(12), "12");
    // The suffix is chosen before rounding: 999.999 is below 1000 and gets none, though it prints
    // as 1000. Likewise 999999.5 stays in thousands, and its 999.9995 rounds to 1000k.
    EXPECT_EQ(CompactNumberFormatter::FormatAbbreviated(999.999f), "1000");
    EXPECT_EQ(CompactNumberFormatter::FormatAbbreviated(999999.5f), "1000k");
    // Negative values are not abbreviated, whatever their size.
    EXPECT_EQ(CompactNumberFormatter::FormatAbbreviated(-5000), "-5000");
    EXPECT_EQ(CompactNumberFormatter::FormatAbbreviated(kNaN), "NaN");
    EXPECT_EQ(CompactNumberFormatter::FormatAbbreviated(-1e30f), "-1E+30");
    // 1e30 divided by a million is 1e24, still too large to scale, so the exponent form carries
    // the suffix.
    EXPECT_EQ(CompactNumberFormatter::FormatAbbreviated(1e30f), "1E+24M");
}

// More than two places are possible here, unlike in the plain form: 0.1234 at 3 gives 0.123.
TEST(CompactNumberFormatterTest, DecimalPlacesAreClampedAndRoundedHalfAwayFromZero) {
    EXPECT_EQ(CompactNumberFormatter::FormatWithDecimalPlaces(0.1234f, 3), "0.123");
    EXPECT_EQ(CompactNumberFormatter::FormatWithDecimalPlaces(5, 3), "5");
    EXPECT_EQ(CompactNumberFormatter::FormatWithDecimalPlaces(2.5f, 0), "3");
    EXPECT_EQ(CompactNumberFormatter::FormatWithDecimalPlaces(-2.5f, 0), "-3");
    EXPECT_EQ(CompactNumberFormatter::FormatWithDecimalPlaces(2.5f, -4), "3");
    EXPECT_EQ(CompactNumberFormatter::FormatWithDecimalPlaces(0.5f, 40), "0.5");
    EXPECT_EQ(CompactNumberFormatter::FormatWithDecimalPlaces(kNaN, 3), "NaN");
    EXPECT_EQ(CompactNumberFormatter::RoundToDecimalPlaces(1.25f, 99), 1.25);
}

TEST(CompactNumberFormatterTest, ScaledIntegersSaturateInsteadOfOverflowing) {
    EXPECT_EQ(CompactNumberFormatter::RoundToScaledInteger(12.345f, 2), 1235);
    EXPECT_EQ(CompactNumberFormatter::RoundToScaledInteger(12.345f, 7), 1235);
    EXPECT_EQ(CompactNumberFormatter::RoundToScaledInteger(12.5f, -1), 13);
    // Converting an out-of-range or NaN float to an integer is undefined in C++, so these inputs
    // need defined results: the nearest limit, or 0 for NaN.
    EXPECT_EQ(CompactNumberFormatter::RoundToScaledInteger(1e30f, 2), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(CompactNumberFormatter::RoundToScaledInteger(-kInfinity, 0),
              std::numeric_limits<int64_t>::min());
    EXPECT_EQ(CompactNumberFormatter::RoundToScaledInteger(kNaN, 1), 0);
    EXPECT_EQ(CompactNumberFormatter::GetPrecision(-1), 0);
    EXPECT_EQ(CompactNumberFormatter::GetPrecision(7), 2);
}

}  // namespace
}  // namespace game
