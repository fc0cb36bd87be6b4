// The Lucky Spin main screen through the game's main job on the stepped clock: opened from the menu's
// button, a multi-spin, and the next start after the session ended handing its settled rewards out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/platform/scratch_folder.h"
#include "support/ostiv_job.h"
#include "support/saved_player_data.h"

namespace game::testing {
namespace {

class LuckySpinScreenJobTest : public ::testing::Test {
protected:
    JobRun Run(const std::string& arguments, int frames) const {
        return RunOstivJob(
            {{"OSTIV_NETWORK", "offline"}, {"OSTIV_REMOTE_DATA_ROOT", (folder_.Path() / "none").string()}},
            Data().string(), arguments, frames);
    }
    std::filesystem::path Data() const { return folder_.Path() / "d"; }

    engine::testing::ScratchFolder folder_;
};

TEST_F(LuckySpinScreenJobTest, TheMenuButtonOpensTheWheelAndTheNextSessionHandsOutWhatTheLastOneSettled) {
    // The new player's first start plays the first run; the session begins with it.
    const JobRun first = Run("--clock 2027-01-05T08:00:00Z --seed 7", 300);
    ASSERT_TRUE(first.Told("start-up: first run started")) << first.output;

    const std::filesystem::path shot = folder_.Path() / "lucky.png";
    const std::filesystem::path report = folder_.Path() / "lucky.json";
    const JobRun spun = Run(
        "--clock 2027-01-05T08:00:00Z --seed 7 --give SpinToken:0:10 --press LuckySpinButton,SpinTenButton "
        "--screenshot " +
            shot.string() + " --ui-report " + report.string(),
        1500);
    ASSERT_EQ(spun.exitCode, 0) << spun.output;
    EXPECT_TRUE(spun.Told("press: SpinTenButton at frame")) << spun.output;
    EXPECT_TRUE(spun.Told("lucky spin: 10 spins ember_")) << spun.output;
    EXPECT_FALSE(spun.Told("lucky spin: claimed")) << spun.output;
    std::optional<PlayerData> saved = SavedPlayerData(Data());
    ASSERT_TRUE(saved && saved->LuckySpinData);
    EXPECT_EQ(saved->LuckySpinData->TokenAmount, 0);
    EXPECT_EQ(saved->LuckySpinData->CurrentSessionData->TotalSuccessfulSpins, 10);
    EXPECT_TRUE(saved->LuckySpinData->CurrentSessionData->ClaimedMilestoneIds->empty())
        << "the 10-spin milestone is left to the session's end";
    ASSERT_TRUE(std::filesystem::exists(shot));
    std::ifstream reportFile(report);
    const std::string drawn{std::istreambuf_iterator<char>(reportFile), std::istreambuf_iterator<char>()};
    for (const char* part :
         {"LuckySpinLayer", "WheelView", "MilestoneStrip", "Countdown", "LuckySpinTokenBar"})
        EXPECT_NE(drawn.find(part), std::string::npos) << part << " is drawn";

    // Past the session's end: opening the screen hands the unclaimed milestone out, once.
    const JobRun next = Run("--clock 2027-01-08T09:00:00Z --seed 7 --press LuckySpinButton", 600);
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_TRUE(next.Told("lucky spin: session rewards Gem x50\n")) << next.output;
    EXPECT_EQ(next.output.find("lucky spin: session rewards"),
              next.output.rfind("lucky spin: session rewards"))
        << next.output;
    saved = SavedPlayerData(Data());
    ASSERT_TRUE(saved && saved->LuckySpinData);
    EXPECT_TRUE(saved->LuckySpinData->PendingSessionRewards->empty());
}

}  // namespace
}  // namespace game::testing
