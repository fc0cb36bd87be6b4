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

// The run is played and claimed: one attempt of the day's three spent, rung 1 cleared with its bonus; two
// copies of the player save the same bytes. A blitz of the cleared rung spends the next attempt at once; a
// rung not cleared is refused.
TEST_F(ChallengeOptionTest, AnEnergyRunIsClaimedForOneAttemptAndThenBlitzed) {
    const JobRun first = Play("a", "--challenge energy:1");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(first.Told("run: won stage 101")) << first.output;
    EXPECT_TRUE(first.Told("challenge: energy 1 won, attempts 2/3")) << first.output;
    const JobRun second = Play("b", "--challenge energy:1");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(SaveBytes("a"), SaveBytes("b")) << "one seed and one clock, one save";

    DecodeResult<PlayerData> decoded = DecodePlayerData(SaveBytes("a"));
    ASSERT_TRUE(decoded.Ok() && decoded.record && decoded.record->ChallengeProgressList);
    const Nested<ChallengeProgressData>* energy =
        decoded.record->ChallengeProgressList->Find(ChallengeType::Energy);
    ASSERT_TRUE(energy != nullptr && *energy);
    EXPECT_EQ((*energy)->AttemptsRemaining, 2);
    EXPECT_EQ((*energy)->HighestClearedDifficulty, 1);
    ASSERT_TRUE((*energy)->BonusClaimedDifficulties);
    EXPECT_EQ(*(*energy)->BonusClaimedDifficulties, (std::vector<int32_t>{1}));

    const JobRun blitz = Play("a", "--blitz energy:1");
    EXPECT_EQ(blitz.exitCode, 0) << blitz.output;
    EXPECT_TRUE(blitz.Told("challenge: energy 1 blitzed, attempts 1/3")) << blitz.output;
    const JobRun refused = Play("a", "--blitz energy:2");
    EXPECT_EQ(refused.exitCode, 0) << refused.output;
    EXPECT_TRUE(refused.Told("challenge: energy 2 refused: rung not cleared")) << refused.output;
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
