#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/local_database_manager.h"
#include "data/records/player_data_codec.h"
#include "engine/platform/scratch_folder.h"
#include "support/ostiv_job.h"
#include "support/returning_player_job.h"

namespace game::testing {
namespace {

// A player whose first run has ended plays the energy challenge from the command line.
class ChallengeOptionTest : public ReturningPlayerJobTest {
protected:
    void SetUp() override {
        ReturningPlayerJobTest::SetUp();
        const JobRun first = RunOstivJob(Offline(), Finished().string(), "--seed 7", std::nullopt);
        ASSERT_TRUE(first.Told("menu: stage")) << first.output;
    }

    std::filesystem::path Finished() const { return folder_ / "finished"; }

    // The job with the arguments on the folder (a fresh copy of the finished player under the name when it
    // does not exist yet), to its end.
    JobRun Play(const std::string& name, const std::string& arguments) const {
        const std::filesystem::path folder = folder_ / name;
        if (!std::filesystem::exists(folder))
            std::filesystem::copy(Finished(), folder, std::filesystem::copy_options::recursive);
        return RunOstivJob(Offline(), folder.string(), "--seed 7 --clock 2027-01-05T08:00:00Z " + arguments,
                           std::nullopt);
    }

    std::vector<uint8_t> SaveBytes(const std::string& name) const {
        return FileBytes(folder_ / name / LocalDatabaseManager::kMainFileName);
    }
};

// The fresh player's hero loses rung 1: the run is played through the view logic and its end panel
// claimed, and a lost run spends none of the day's three attempts and clears nothing; two copies of the
// player save the same bytes. A blitz of the rung, not cleared, is refused.
TEST_F(ChallengeOptionTest, AnEnergyRunIsPlayedAndClaimedAndALostRunSpendsNothing) {
    const JobRun first = Play("a", "--challenge energy:1");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(first.Told("run: lost stage 101")) << first.output;
    EXPECT_TRUE(first.Told("challenge: energy 1 lost, attempts 3/3")) << first.output;
    const JobRun second = Play("b", "--challenge energy:1");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(SaveBytes("a"), SaveBytes("b")) << "one seed and one clock, one save";

    DecodeResult<PlayerData> decoded = DecodePlayerData(SaveBytes("a"));
    ASSERT_TRUE(decoded.Ok() && decoded.record && decoded.record->ChallengeProgressList);
    const Nested<ChallengeProgressData>* energy =
        decoded.record->ChallengeProgressList->Find(ChallengeType::Energy);
    ASSERT_TRUE(energy != nullptr && *energy);
    EXPECT_EQ((*energy)->AttemptsRemaining, 3);
    EXPECT_EQ((*energy)->HighestClearedDifficulty, 0);

    const JobRun refused = Play("a", "--blitz energy:1");
    EXPECT_EQ(refused.exitCode, 0) << refused.output;
    EXPECT_TRUE(refused.Told("challenge: energy 1 refused: rung not cleared")) << refused.output;
}

TEST(ChallengeOptionParseTest, AnUnknownTypeOrAMalformedRungExitsTwo) {
    engine::testing::ScratchFolder folder;
    for (const char* bad : {"--challenge fire:1", "--challenge energy:", "--blitz energy:0",
                            "--challenge pet", "--challenge energy:1 --blitz energy:1"}) {
        const JobRun run =
            RunOstivJob({{"OSTIV_NETWORK", "offline"}}, (folder.Path() / "bad").string(), bad, 10);
        EXPECT_EQ(run.exitCode, 2) << bad;
        EXPECT_TRUE(run.Told("--challenge and --blitz take one TYPE:D")) << bad << run.output;
    }
}

}  // namespace
}  // namespace game::testing
