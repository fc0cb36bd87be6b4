/*
 * Checks the pure text and fraction functions behind the carnival screen with plain numbers,
 * without a host, a service or a layer. Tables of cases cover the countdown and the two cup
 * measures at their edges, and the rest compares finished labels and task descriptions.
 */
#include "screens/carnival/carnival_screen_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using CarnivalScreenTexts::MilestoneLook;

// The form changes at exactly 86400 seconds. Above it the smaller units are dropped, not rounded:
// 13 days, 23 hours and 59 seconds read "13d 23h". A time already past is held at zero.
TEST(CarnivalScreenTextsTest, TheCountdownShowsDaysAndHoursFromOneDayUpAndAClockBelow) {
    const struct {
        int64_t seconds;
        const char* remaining;
    } cases[] = {
        {86400 + 4 * 3600 + 5 * 60, "1d 4h"},
        {13 * 86400 + 23 * 3600 + 59, "13d 23h"},
        {86400, "1d 0h"},
        {86399, "23:59:59"},
        {3 * 3600 + 5 * 60 + 9, "03:05:09"},
        {0, "00:00:00"},
        {-5, "00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CarnivalScreenTexts::FormatRemaining(c.seconds), c.remaining) << c.seconds;
    EXPECT_EQ(CarnivalScreenTexts::FormatClock(36 * 3600 + 61), "36:01:01")
        << "the day-unlock clock passes 24 hours";
}

// With 15 cups and milestones at 10, 20 and 40, one is passed and the next is half reached, so the
// slider is at (1 + 0.5) / 3 = 0.5, while the bar is at 15 / 40 = 0.375. Both stop at 1 when the
// cups pass the last milestone.
TEST(CarnivalScreenTextsTest, TheSliderGivesEachMilestoneAnEqualShareAndTheBarMeasuresAgainstTheHighest) {
    const struct {
        int cups;
        std::vector<int> milestones;
        float slider;
        float bar;
    } cases[] = {
        {15, {10, 20, 40}, 0.5f, 15.0f / 40.0f},
        {15, {40, 10, 20}, 0.5f, 15.0f / 40.0f},  // any order
        {10, {10, 20}, 0.5f, 0.5f},               // two milestones at half the cups
        {5, {10, 20}, 0.25f, 0.25f},
        {25, {10, 20}, 1.0f, 1.0f},
        {0, {}, 0.0f, 0.0f},
        {3, {0}, 1.0f, 0.0f},  // nothing to reach: passed, but no bar against 0 cups
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(CarnivalScreenTexts::MilestoneProgress(c.cups, c.milestones), c.slider) << c.cups;
        EXPECT_FLOAT_EQ(CarnivalScreenTexts::CupFill(c.cups, c.milestones), c.bar) << c.cups;
    }
}

TEST(CarnivalScreenTextsTest, EveryTaskTypeHasItsEnglishTextAndAnUnknownTypeShowsItsNumber) {
    // The known types run from 0 to 20 without a gap, and each text needs the {0} into which the
    // target is put. A new type has to move this bound and the 21 below.
    for (int type = 0; type <= 20; ++type) {
        const std::string text =
            CarnivalScreenTexts::FallbackDescription(static_cast<CarnivalTaskType>(type));
        EXPECT_NE(text.find("{0}"), std::string::npos) << type;
    }
    EXPECT_EQ(CarnivalScreenTexts::FallbackDescription(CarnivalTaskType::SpendGems), "Spend {0} Gems");
    EXPECT_EQ(CarnivalScreenTexts::FallbackDescription(static_cast<CarnivalTaskType>(21)), "21");

    // The description term has no translation, so the English text of the type is used, with the
    // target grouped by thousands and the level filled in.
    CarnivalTaskConfig task;
    task.Type = CarnivalTaskType::SlotsAtLevel;
    task.Description = "carnival_untranslated_term";
    task.Target = 1234;
    task.Level = 5;
    EXPECT_EQ(CarnivalScreenTexts::TaskDescription(task), "Have 1,234 equipment slot(s) at Lv.5");
}

// The hero mark stays on the line of the cups; the state stands alone on the second line.
TEST(CarnivalScreenTextsTest, AMilestoneLabelCarriesItsCupsTheHeroMarkAndItsState) {
    EXPECT_EQ(CarnivalScreenTexts::MilestoneLabel(10, false, MilestoneLook::Claimed), "10\nDone");
    EXPECT_EQ(CarnivalScreenTexts::MilestoneLabel(20, false, MilestoneLook::Claimable), "20\nCLAIM");
    EXPECT_EQ(CarnivalScreenTexts::MilestoneLabel(70, true, MilestoneLook::Locked), "70 HERO\nLocked");
}

}  // namespace
}  // namespace game
