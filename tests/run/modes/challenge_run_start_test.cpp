#include "run/modes/challenge_run_start.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "challenges/challenge_config_so.h"
#include "challenges/challenge_progress_service.h"
#include "challenges/challenge_view_logic.h"
#include "run/modes/challenge_run_modes.h"
#include "run/run_start_fixture.h"

namespace game {
namespace {

// An energy challenge of two rungs, each on its own one-wave stage, started through its view logic, whose
// run starts reach this run manager; three attempts a day.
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
        ChallengeRunLinks::Get().StartRun = [this](const ChallengeRunRequest& request) {
            return StartChallengeRun(*gameplay, request);
        };
        view->SetUpData(config);
    }
    ~ChallengeRunStartTest() override { ChallengeRunLinks::Get().StartRun = linked_; }

    int Attempts() const { return ChallengeProgressService::GetAttemptsRemaining(config.get()); }
    void ExpectNoRun(const char* why) {
        EXPECT_EQ(gameplay->CurrentState(), GameplayState::MainMenu) << why;
        EXPECT_EQ(gameplay->RunMode().type, RunModeType::Campaign) << why;
        EXPECT_EQ(Attempts(), 3) << why << ": something was spent";
    }

    std::shared_ptr<ChallengeConfigSO> config = std::make_shared<ChallengeConfigSO>();
    std::unique_ptr<ChallengeViewLogicBase> view = ChallengeViewFactory::Get(ChallengeType::Energy);

private:
    std::function<bool(const ChallengeRunRequest&)> linked_ = ChallengeRunLinks::Get().StartRun;
};

// The view logic's run-mode key is the factory's key of the challenge's mode.
TEST_F(ChallengeRunStartTest, AnUnlockedRungStartsItsStageInAChallengeModeAndSpendsNothing) {
    EXPECT_EQ(view->RunModeType(), static_cast<int32_t>(RunModeType::EnergyChallenge));
    ASSERT_TRUE(view->StartRun(1, false));
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    EXPECT_EQ(gameplay->RunMode().type, RunModeType::EnergyChallenge);
    EXPECT_EQ(gameplay->CurrentStage(), config->Difficulties[0].StageConfig);
    EXPECT_EQ(gameplay->PendingPlayType(), "energy_challenge");
    EXPECT_EQ(gameplay->ActiveRunEnergyCost, 0);
    EXPECT_EQ(Attempts(), 3) << "the claim of the won run spends the attempt";
    auto* mode = dynamic_cast<ChallengeRunModeBase*>(&gameplay->RunMode());
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(mode->GrantsFirstClearBonus());

    // A second start while the run plays is refused and leaves the run its mode.
    EXPECT_FALSE(view->StartRun(2, false));
    EXPECT_EQ(&gameplay->RunMode(), mode);
}

// A rung started from the end of a run plays in the challenge's mode, not in a fresh campaign mode.
TEST_F(ChallengeRunStartTest, ARungStartedFromTheEndOfARunKeepsItsChallengeMode) {
    ASSERT_TRUE(gameplay->StartNewRun("home"));
    gameplay->ChangeState(GameplayState::EndGame);
    ASSERT_EQ(gameplay->CurrentState(), GameplayState::EndGame);
    ASSERT_TRUE(view->StartRun(1, false));
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    EXPECT_EQ(gameplay->RunMode().type, RunModeType::EnergyChallenge);
    EXPECT_EQ(gameplay->CurrentStage(), config->Difficulties[0].StageConfig);
}

struct RefusedCase {
    const char* name;
    int32_t difficulty;
    int attemptsLeft;
    bool withoutStage;
};

class ChallengeRunRefusalTest : public ChallengeRunStartTest,
                                public ::testing::WithParamInterface<RefusedCase> {};

// A locked rung, a rung without entry or stage, or no attempt left: no run, the campaign mode again, and
// nothing spent.
TEST_P(ChallengeRunRefusalTest, LeavesTheMenuAndTheCampaign) {
    const RefusedCase& row = GetParam();
    ChallengeProgressService::GetProgress(config.get())->AttemptsRemaining = row.attemptsLeft;
    if (row.withoutStage) config->Difficulties[0].StageConfig.reset();
    EXPECT_FALSE(view->StartRun(row.difficulty, false));
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::MainMenu);
    EXPECT_EQ(gameplay->RunMode().type, RunModeType::Campaign);
    EXPECT_EQ(Attempts(), row.attemptsLeft);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChallengeRunRefusalTest,
                         ::testing::Values(RefusedCase{"Locked", 2, 3, false},
                                           RefusedCase{"NoEntry", 5, 3, false},
                                           RefusedCase{"NoStage", 1, 3, true},
                                           RefusedCase{"NoAttemptLeft", 1, 0, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// The run manager refuses the start (the equipment is held by another run): the challenge mode is cleared
// again and nothing is spent.
TEST_F(ChallengeRunStartTest, AStartTheRunManagerRefusesClearsTheModeAndSpendsNothing) {
    ASSERT_TRUE(gameplay->TryBeginEquipmentRunSnapshot());
    EXPECT_FALSE(view->StartRun(1, false));
    ExpectNoRun("refused start");
}

// Without an equipped pet a played pet run is refused; a pet blitz needs none.
TEST_F(ChallengeRunStartTest, APetRunNeedsAnEquippedPetAndAPetBlitzDoesNot) {
    config->ChallengeType = ChallengeType::Pet;
    std::unique_ptr<ChallengeViewLogicBase> pets = ChallengeViewFactory::Get(ChallengeType::Pet);
    pets->SetUpData(config);
    EXPECT_FALSE(pets->StartRun(1, false));
    EXPECT_EQ(gameplay->RunMode().type, RunModeType::Campaign);
    ChallengeProgressService::RecordClear(config.get(), 1, false);
    EXPECT_TRUE(pets->StartRun(1, true)) << "a rung without rewards blitzes for its attempt";
    EXPECT_EQ(ChallengeProgressService::GetAttemptsRemaining(config.get()), 2);
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::MainMenu) << "a blitz plays no run";
}

}  // namespace
}  // namespace game
