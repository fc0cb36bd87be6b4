// The job's energy lines: the line itself, then one player's starts on a clock moved forth and back.
#include "app/energy_report.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/scratch_folder.h"
#include "support/ostiv_job.h"
#include "support/saved_player_data.h"

namespace app {
namespace {

// The first number is the balance and the second the cap. With no wait to tell, the line ends in
// "full" instead of a time.
TEST(EnergyReportTest, TellsBalanceCapAndTheNextPointRoundedUpToTheSecond) {
    EXPECT_EQ(EnergyReport::Line(5, 5, std::nullopt), "energy: 5/5 full");
    // A fraction of a second counts as a whole one: 1799.2 seconds become 1800, told as 30:00,
    // while an even 1799 stays 29:59.
    EXPECT_EQ(EnergyReport::Line(4, 5, engine::TimeSpan::FromSeconds(1799.2)), "energy: 4/5 30:00");
    EXPECT_EQ(EnergyReport::Line(4, 5, engine::TimeSpan::FromSeconds(1799)), "energy: 4/5 29:59");
    // The hours field appears only when it is needed: 5400 seconds are told as 01:30:00, but half
    // an hour keeps the short MM:SS form.
    EXPECT_EQ(EnergyReport::Line(0, 8, engine::TimeSpan::FromSeconds(5400)), "energy: 0/8 01:30:00");
    // A wait that is already over is held at zero, so no minus sign gets into the line.
    EXPECT_EQ(EnergyReport::Line(1, 5, engine::TimeSpan::FromSeconds(-3)), "energy: 1/5 00:00");
}

// The last "energy:" line the job told; empty when none.
std::string LastEnergyLine(const std::string& output) {
    // Searched from the end, because a job with a run tells its energy at the start and again at
    // quit.
    const size_t at = output.rfind("energy: ");
    if (at == std::string::npos) return {};
    // If the line has no newline, find gives npos and the length still reaches past the end, so
    // substr takes the rest of the output.
    return output.substr(at, output.find('\n', at) - at);
}

class EnergyJobTest : public ::testing::Test {
protected:
    // Each call is a new start of the job on the same data folder, so the save of one start is
    // what the next one loads. The seed is fixed to keep the runs alike.
    game::testing::JobRun Run(const std::string& arguments) const {
        return game::testing::RunOstivJob(
            {{"OSTIV_NETWORK", "offline"}, {"OSTIV_REMOTE_DATA_ROOT", (folder_.Path() / "none").string()}},
            Data().string(), "--seed 7 " + arguments, std::nullopt);
    }
    std::filesystem::path Data() const { return folder_.Path() / "data"; }

    engine::testing::ScratchFolder folder_;
};

TEST_F(EnergyJobTest, ARunCostsAPointAClockSetBackCountsAsNowAndTheIntervalRefillsIt) {
    // A new player's first run, free, unlocks the shop and with it energy, full.
    const game::testing::JobRun first = Run("--clock 2027-01-05T06:00:00Z");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_TRUE(first.Told("energy: 5/5 full\n")) << first.output;

    const game::testing::JobRun run = Run("--autoplay --clock 2027-01-05T08:00:00Z --runs 1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Told("energy: 5/5 full\n")) << run.output;
    // At quit, the run's time later: "energy: 4/5 MM:SS" below 30:00.
    const std::string afterRun = LastEnergyLine(run.output);
    ASSERT_EQ(afterRun.rfind("energy: 4/5 ", 0), 0u) << run.output;
    // 12 is the length of "energy: 4/5 ", which leaves only the time.
    const std::string next = afterRun.substr(12);
    // With exactly five characters, MM:SS sorts as text in the same order as by time, which the
    // two comparisons below rely on.
    ASSERT_EQ(next.size(), 5u) << afterRun;
    EXPECT_LT(next, "30:00") << afterRun;
    EXPECT_GT(next, "20:00") << afterRun;
    const std::optional<game::PlayerData> saved = game::testing::SavedPlayerData(Data());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CurrentHeart, 4);
    // The prefix accepts any moment from 08:00 to 08:09, since the point is taken at some time
    // into the job and not at its first second.
    EXPECT_EQ(saved->LastEnergyConsumeTimeString.value_or("").rfind("2027-01-05 08:0", 0), 0u);

    // 07:00 lies before the saved 08:0x. The wait must be one full interval from the new now, not
    // an hour more.
    const game::testing::JobRun back = Run("--clock 2027-01-05T07:00:00Z");
    ASSERT_EQ(back.exitCode, 0) << back.output;
    EXPECT_TRUE(back.Told("energy: 4/5 30:00\n")) << back.output;
    EXPECT_FALSE(back.Told("01:30:00")) << back.output;

    // 31 minutes after the set-back start, one more than the interval. Counted from the old 08:0x
    // the point would still be missing, so this also shows that the start before saved its new
    // beginning.
    const game::testing::JobRun refilled = Run("--clock 2027-01-05T07:31:00Z");
    ASSERT_EQ(refilled.exitCode, 0) << refilled.output;
    EXPECT_TRUE(refilled.Told("energy: 5/5 full\n")) << refilled.output;
    EXPECT_FALSE(refilled.Told("energy: 4/5")) << refilled.output;
}

}  // namespace
}  // namespace app
