// The daily gift through the game's main job on the stepped clock: the menu's gift button, then its claim,
// on one returning player's folder at four device times.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/ostiv_job.h"
#include "support/returning_player_job.h"
#include "support/saved_player_data.h"

namespace game::testing {
namespace {

// Each claim is a new job on the same folder, so one run learns of an earlier claim through the
// saved data.
class DailyGiftJobTest : public ReturningPlayerJobTest {
protected:
    JobRun ClaimAt(const std::filesystem::path& dataDir, const std::string& clock) {
        return RunOstivJob(Offline(), dataDir.string(),
                           "--clock " + clock + " --press DailyGiftButton,ClaimButton", 600);
    }
};

TEST_F(DailyGiftJobTest, OneGiftIsTakenEveryTwentyFourHoursAndAClockSetBackOpensNone) {
    const std::filesystem::path player = CopyOfPlayer("gift");
    const JobRun first = ClaimAt(player, "2027-01-05T10:00:00Z");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(first.Told("press: ClaimButton at frame")) << first.output;
    EXPECT_TRUE(first.Told("daily gift: week 0 day 1 claimed x1\n")) << first.output;

    // 23 hours 59 minutes after the first claim, one minute short of the wait.
    const JobRun early = ClaimAt(player, "2027-01-06T09:59:00Z");
    ASSERT_EQ(early.exitCode, 0) << early.output;
    EXPECT_FALSE(early.Told("daily gift: week")) << early.output;

    // Exactly 24 hours after the first claim: the boundary itself already opens the next gift.
    const JobRun next = ClaimAt(player, "2027-01-06T10:00:00Z");
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_TRUE(next.Told("daily gift: week 0 day 2 claimed x1\n")) << next.output;

    // Two hours after the first claim but 22 hours before the second, so the time since the last
    // claim is negative.
    const JobRun setBack = ClaimAt(player, "2027-01-05T12:00:00Z");
    ASSERT_EQ(setBack.exitCode, 0) << setBack.output;
    EXPECT_FALSE(setBack.Told("daily gift: week")) << setBack.output;

    const std::optional<PlayerData> saved = SavedPlayerData(player);
    ASSERT_TRUE(saved && saved->DailyGiftData);
    // Read after all four runs: both values stand at 2, so neither the early run nor the one set
    // back moved the saved progress.
    EXPECT_EQ(saved->DailyGiftData->DayProcess, 2);
    EXPECT_EQ(saved->DailyGiftData->DayClaimed, 2);
}

}  // namespace
}  // namespace game::testing
