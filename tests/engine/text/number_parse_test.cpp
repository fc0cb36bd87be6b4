/*
 * Checks the reading of numbers from text with tables of input and expected result, where an empty
 * optional means that the text is refused. Reals are read under a culture that the caller passes
 * in, whole numbers without one. One test switches the C locale of the process to show that it has
 * no say in the result.
 */
#include "engine/text/number_parse.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <optional>

namespace engine {
namespace {

TEST(NumberParseTest, RealsInTheCulturesFormAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"0.95", 0.95},
        {" -0.5 ", -0.5},
        {"+2", 2.0},
        {"1,234.5", 1234.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"1.5e-1", 0.15},
        {"2E3", 2000.0},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"1.2.3", std::nullopt},
        {",5", std::nullopt},
        {"1e", std::nullopt},
        {"0.8x", std::nullopt},
        {"1e999", std::nullopt},
    };
    // Both cultures must agree on each row, so the table holds forms that they share.
    for (const Culture* culture : {&Culture::EnUS(), &Culture::Invariant()}) {
        for (const Case& c : cases) EXPECT_EQ(TryParseReal(c.text, *culture), c.value) << c.text;
    }
    // NaN is unequal to itself, so it cannot be a row compared with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(*TryParseReal("NaN", Culture::Invariant())));
    EXPECT_EQ(TryParseReal("-Infinity", Culture::Invariant()), -INFINITY);
}

TEST(NumberParseTest, TheProcessLocaleDoesNotChangeTheReading) {
    // A locale with a decimal comma, where the system has one; the reading must not follow it.
    const bool commaLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    EXPECT_EQ(TryParseReal("0.95", Culture::EnUS()), 0.95);
    // Dropping the comma leaves 095, which is 95.
    EXPECT_EQ(TryParseReal("0,95", Culture::EnUS()), 95.0) << "a group separator in en-US";
    // The locale belongs to the whole process and would otherwise stay in force for the tests that
    // run later.
    if (commaLocale) std::setlocale(LC_NUMERIC, "C");
}

TEST(NumberParseTest, WholeNumbersOnly) {
    struct Case {
        const char* text;
        std::optional<int64_t> value;
    };
    // The last two rows sit on the upper bound: one more than INT64_MAX is refused, neither
    // wrapped nor clamped.
    const Case cases[] = {{"42", 42},
                          {" 7 ", 7},
                          {"+3", 3},
                          {"-3", -3},
                          {"3.0", std::nullopt},
                          {"abc", std::nullopt},
                          {"", std::nullopt},
                          {"+-3", std::nullopt},
                          {"9223372036854775807", INT64_MAX},
                          {"9223372036854775808", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(TryParseInteger(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace engine
