/*
 * Checks the lookup and formatting of localized texts and the short form of large numbers. The
 * lookup tests share the process-wide Localization, which the fixture empties, fills with three
 * English terms and empties again so that no term reaches another test.
 */
#include "core/text/text_utility.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "engine/platform/log.h"
#include "engine/text/localization.h"

namespace game {
namespace {

class TextUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Localization& terms = engine::Localization::Main();
        terms.Clear();
        terms.SetLanguage("en");
        // The stored text holds a backslash and the letter n, which the lookup has to turn into a
        // real line break.
        terms.SetTerm("en", "two_lines", "First\\nSecond");
        terms.SetTerm("en", "reward", "Get {0} gems in {1:00}s");
        terms.SetTerm("en", "broken", "Oops {0");
    }
    void TearDown() override { engine::Localization::Main().Clear(); }
};

TEST_F(TextUtilityTest, LookupFallsBackToTheKeyAndBreaksLines) {
    EXPECT_EQ(TextUtility::GetI2("missing_key"), "missing_key");
    EXPECT_EQ(TextUtility::GetI2("two_lines"), "First\nSecond");
    EXPECT_EQ(TextUtility::GetI2Format("reward", 5, 7), "Get 5 gems in 07s");
    EXPECT_EQ(TextUtility::GetI2Format("reward", "a\\nb", 7), "Get a\nb gems in 07s");
    // One argument cannot fill two placeholders, so the text comes back unformatted.
    EXPECT_EQ(TextUtility::GetI2Format("reward", 5), "Get {0} gems in {1:00}s");
    EXPECT_EQ(TextUtility::GetI2Format("broken", 5), "Oops {0");
    EXPECT_EQ(TextUtility::GetI2Format("reward"), "Get {0} gems in {1:00}s");
    // An unknown key becomes the format text itself, and its placeholder is filled.
    EXPECT_EQ(TextUtility::GetI2Format("missing {0}", 3), "missing 3");
}

TEST_F(TextUtilityTest, AMalformedTextIsLoggedAndLeftToTheCallersFallback) {
    engine::LogCapture log;
    EXPECT_EQ(TextUtility::GetI2Format("broken", 5), "Oops {0");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken"));
    EXPECT_EQ(TextUtility::TryGetI2Format("broken", 5), std::nullopt);
    EXPECT_EQ(TextUtility::TryGetI2Format("reward", 5, 7), "Get 5 gems in 07s");
}

TEST(ShortNumberTest, SuffixWithTruncatedHundredths) {
    // The digits after the suffix are hundredths of the unit, cut off and without a leading zero:
    // 1050 leaves 50 of 1000, which is 5 hundredths, so "1K5", while 1500 gives "1K50". 999,999
    // stays at 99 hundredths instead of rounding up to 1M. Negative values are written in full.
    const struct {
        int64_t value;
        const char* text;
    } rows[] = {
        {0, "0"},
        {999, "999"},
        {-5000, "-5000"},
        {1000, "1K"},
        {1050, "1K5"},
        {1500, "1K50"},
        {999'999, "999K99"},
        {1'000'000, "1M"},
        {1'010'000, "1M1"},
        {2'345'678, "2M34"},
        {1'999'999'999, "1B99"},
        {3'000'000'000'000, "3T"},
        {1'000'000'000'000'000, "1a"},
        {std::numeric_limits<int64_t>::max(), "9223a37"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TextUtility::ToShortNumberString(row.value), row.text) << row.value;
}

}  // namespace
}  // namespace game
