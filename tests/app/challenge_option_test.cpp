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
        // A legendary piece in each of the six slots: the hero that wins rung 1.
        for (const char* item : {"1001", "1002", "1003", "1004", "1005", "1006"}) {
            const std::string dress =
                std::string("--seed 7 --give Equipment:") + item + ":1:4 --equip " + item;
            const JobRun dressed = RunOstivJob(Offline(), Finished().string(), dress, std::nullopt);
            ASSERT_TRUE(dressed.Told("wears owner")) << dressed.output;
        }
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

// A dressed player plays rung 1 through the view logic and claims the won run: one of the day's three
// attempts is spent and the rung is cleared; two copies of the player save the same bytes. The cleared rung
// is then blitzed, the next one is not.
TEST_F(ChallengeOptionTest, AWonEnergyRunIsClaimedForOneAttemptAndItsRungCanThenBeBlitzed) {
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

    const JobRun blitzed = Play("a", "--blitz energy:1");
    EXPECT_EQ(blitzed.exitCode, 0) << blitzed.output;
    EXPECT_TRUE(blitzed.Told("challenge: energy 1 blitzed, attempts 1/3")) << blitzed.output;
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
