#include "run/modes/challenge_run_start.h"

#include <gtest/gtest.h>

#include <memory>

#include "challenges/challenge_config_so.h"
#include "challenges/challenge_progress_service.h"
#include "run/modes/challenge_run_modes.h"
#include "run/run_start_fixture.h"

namespace game {
namespace {

// An energy challenge of two rungs, each on its own one-wave stage.
class ChallengeRunStartTest : public testing::RunStartFixture {
protected:
    ChallengeRunStartTest() {
        config->ChallengeType = ChallengeType::Energy;
        for (int32_t rung = 1; rung <= 2; ++rung) {
            ChallengeDifficultyConfig entry;
            entry.Difficulty = rung;
            entry.StageConfig = MakeStage(100 + rung, 1);
            config->Difficulties.push_back(entry);
        }
    }

    std::shared_ptr<ChallengeConfigSO> config = std::make_shared<ChallengeConfigSO>();
};

TEST_F(ChallengeRunStartTest, AnUnlockedRungStartsItsStageInAChallengeMode) {
    ASSERT_TRUE(StartChallengeRun(*gameplay, config, 1));
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    EXPECT_EQ(gameplay->RunMode().type, RunModeType::EnergyChallenge);
    EXPECT_EQ(gameplay->CurrentStage(), config->Difficulties[0].StageConfig);
    EXPECT_EQ(gameplay->ActiveRunEnergyCost, 0);
}

struct RefusedCase {
    const char* name;
    int32_t difficulty;
    // Attempts the record holds; below 0: as a new record has them.
    int32_t attempts;
};

class ChallengeRunRefusalTest : public ChallengeRunStartTest,
                                public ::testing::WithParamInterface<RefusedCase> {};

// A locked rung, a rung without entry, or no attempt left: no run, and the campaign mode again.
TEST_P(ChallengeRunRefusalTest, LeavesTheMenuAndTheCampaign) {
    if (GetParam().attempts >= 0)
        ChallengeProgressService::GetProgress(config.get())->AttemptsRemaining = GetParam().attempts;
    EXPECT_FALSE(StartChallengeRun(*gameplay, config, GetParam().difficulty));
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::MainMenu);
    EXPECT_EQ(gameplay->RunMode().type, RunModeType::Campaign);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChallengeRunRefusalTest,
                         ::testing::Values(RefusedCase{"Locked", 2, -1}, RefusedCase{"NoEntry", 5, -1},
                                           RefusedCase{"NoAttemptLeft", 1, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace game
