/*
 * Checks number formatting with tables of value, pattern and expected text. One parameterised test
 * runs both the standard and the custom patterns, and separate tests cover non-finite values and
 * refused patterns. A variant lets one table mix integers, doubles and floats, and FormatAny hands
 * the held type on to FormatNumber.
 */
#include "engine/text/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <variant>

#include "engine/text/format_error.h"

namespace engine {
namespace {

using Number = std::variant<int64_t, uint64_t, double, float>;

struct NumberCase {
    Number value;
    const char* format;
    const char* expected;
};

// Stable, readable test names (the default prints the case's raw bytes).
void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << '"' << c.format << "\" -> \"" << c.expected << '"';
}

std::string FormatAny(const Number& value, const char* format, const Culture& culture) {
    // The held type affects the text: 0.1f with an empty format gives 0.1, the shortest text for a
    // float, while F10 shows the stored value as 0.1000000015.
    return std::visit([&](auto v) { return FormatNumber(v, format, culture); }, value);
}

class NumberFormatTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFormatTest, WritesAsTheGameExpects) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(FormatAny(c.value, c.format, Culture::EnUS()), c.expected) << "format \"" << c.format << '"';
}

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. Rounding uses the stored binary
// value: 1.005 is held slightly below that, so F2 gives 1.00. A result that rounds to zero loses
// its minus. The smallest int64_t is included because its magnitude does not fit the signed type.
INSTANTIATE_TEST_SUITE_P(
    Standard, NumberFormatTest,
    ::testing::Values(
        NumberCase{int64_t{5}, "D2", "05"}, NumberCase{int64_t{-5}, "D3", "-005"},
        NumberCase{int64_t{123}, "D2", "123"},
        NumberCase{std::numeric_limits<int64_t>::min(), "D", "-9223372036854775808"},
        NumberCase{int64_t{1234567}, "N0", "1,234,567"}, NumberCase{int64_t{-1234567}, "N0", "-1,234,567"},
        NumberCase{int64_t{999}, "N0", "999"}, NumberCase{int64_t{12}, "N", "12.00"},
        NumberCase{std::numeric_limits<uint64_t>::max(), "N0", "18,446,744,073,709,551,615"},
        NumberCase{1234.5, "N", "1,234.50"}, NumberCase{1234.5, "N0", "1,235"},
        NumberCase{0.005, "N2", "0.01"}, NumberCase{2.5, "F0", "3"}, NumberCase{-2.5, "F0", "-3"},
        NumberCase{0.125, "F2", "0.13"}, NumberCase{1.005, "F2", "1.00"}, NumberCase{99.95, "F1", "100.0"},
        NumberCase{-0.04, "F1", "0.0"}, NumberCase{0.1f, "F10", "0.1000000015"},
        NumberCase{int64_t{7}, "F1", "7.0"}, NumberCase{12.0, "", "12"}, NumberCase{0.1, "", "0.1"},
        NumberCase{1.0 / 3, "G", "0.3333333333333333"}, NumberCase{0.1f, "", "0.1"},
        NumberCase{1e15, "", "1E+15"}, NumberCase{123456789012345.0, "", "123456789012345"},
        NumberCase{1e-5, "", "1E-05"}, NumberCase{0.0001, "", "0.0001"}, NumberCase{1234.0, "G3", "1.23E+03"},
        NumberCase{int64_t{-42}, "", "-42"}, NumberCase{-0.0, "", "0"}));

// Custom patterns round the decimal digits, so 1.005 gives 1.01 here but 1.00 under F2. A comma at
// the end divides by 1000: 1234567 becomes 1234.567 and then 1,235. A percent sign multiplies by
// 100: 0.256 becomes 25.6 and then 26%. A # writes nothing for a zero, so 0.0 gives empty text.
INSTANTIATE_TEST_SUITE_P(
    Custom, NumberFormatTest,
    ::testing::Values(NumberCase{int64_t{5}, "00", "05"}, NumberCase{int64_t{7}, "0000", "0007"},
                      NumberCase{int64_t{123}, "00", "123"}, NumberCase{2.5, "0", "3"},
                      NumberCase{3.5, "0", "4"}, NumberCase{-2.5, "0", "-3"}, NumberCase{-0.4, "0", "0"},
                      NumberCase{0.125, "0.00", "0.13"}, NumberCase{1.005, "0.00", "1.01"},
                      NumberCase{12.5, "0.##", "12.5"}, NumberCase{12.0, "0.##", "12"},
                      NumberCase{12.345, "0.##", "12.35"}, NumberCase{12.25, "0.#", "12.3"},
                      NumberCase{0.5, "#.##", ".5"}, NumberCase{0.0, "#", ""},
                      NumberCase{1234567.891, "#,##0", "1,234,568"}, NumberCase{int64_t{0}, "#,##0", "0"},
                      NumberCase{int64_t{-1234}, "#,##0", "-1,234"},
                      NumberCase{int64_t{1234567}, "#,##0,", "1,235"},
                      NumberCase{int64_t{1234}, "00-00", "12-34"}, NumberCase{0.256, "0%", "26%"},
                      NumberCase{int64_t{5}, "'#'0", "#5"}, NumberCase{int64_t{5}, "\\#0", "#5"},
                      NumberCase{12.5f, "0.00", "12.50"}, NumberCase{0.3f, "0.0000000000", "0.3000000000"}));

TEST(NumberFormatSymbolsTest, NonFiniteValuesUseTheCultureSymbols) {
    const double inf = std::numeric_limits<double>::infinity();
    // The pattern plays no part for such values; the culture alone supplies the text.
    EXPECT_EQ(FormatNumber(inf, "0.00", Culture::EnUS()), "\u221E");
    EXPECT_EQ(FormatNumber(-inf, "N0", Culture::Invariant()), "-Infinity");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "F2", Culture::Invariant()), "NaN");
}

TEST(NumberFormatErrorsTest, UnsupportedPatternsThrow) {
    // D takes integers only, so a double is refused, not rounded.
    EXPECT_THROW(FormatNumber(2.5, "D2", Culture::EnUS()), FormatError);
    EXPECT_THROW(FormatNumber(int64_t{1}, "Q", Culture::EnUS()), FormatError);
    // A pattern with sections is refused as a whole; its first section is not used alone.
    EXPECT_THROW(FormatNumber(int64_t{1}, "0;-0", Culture::EnUS()), FormatError);
}

}  // namespace
}  // namespace engine
