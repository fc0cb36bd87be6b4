/*
 * Checks how the campaign mode derives enemy scaling, the boss bonus, the stage to play and its
 * end-of-run answers from shared state. The fixture fills a ConfigHolder component, the static
 * current stage and the static player save, and each test changes these and then queries one mode
 * object. The mode takes no setup call here: a changed setting shows in the next query, so a test
 * can ask several times with different values. Because the stage and the save are static, the
 * fixture clears them when a test ends.
 */
#include "run/modes/campaign_run_mode.h"

#include <optional>

#include <gtest/gtest.h>

#include "config/config_holder.h"
#include "config/stage_config.h"
#include "config/stage_database.h"
#include "data/data_manager.h"
#include "engine/test_host.h"
#include "progression/end_game/end_game_reward_converter.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

// A holder with one stage database and a current stage; growth factors and ids set per test.
class CampaignRunModeTest : public ::testing::Test {
protected:
    // Growth factors of 1 make each power 1 and plateau 0 switches the plateau off, so a test sees
    // only the factors it sets itself.
    CampaignRunModeTest() {
        holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->StageDatabase = database;
        database->EnemyHealthStageMultiplier = 1;
        database->EnemyHealthWaveMultiplier = 1;
        database->EnemyScalingPlateauStage = 0;
        stage->StageMultiplier = 1;
        GameplayManager::CurrentStageConfig = stage;
    }
    // Both statics outlive the fixture. The tests that expect answers without a save depend on
    // PlayerData being empty when they start.
    ~CampaignRunModeTest() override {
        GameplayManager::CurrentStageConfig.reset();
        DataManager::PlayerData.reset();
    }

    // Replaces the whole save, so it has to run before InSegment, which writes the creation time
    // into the existing save.
    void AtProgress(int32_t levelProgress) {
        DataManager::PlayerData.emplace();
        DataManager::PlayerData->LevelProgress = levelProgress;
    }

    // Puts the player, created in 2024, in a segment with these growth factors and overrides.
    void InSegment(float stageGrowth, float waveGrowth, std::vector<StageMultiplierOverride> overrides) {
        // The creation date has to lie on or after the rule's start date of 2024-01-01 for the
        // rule to match.
        DataManager::PlayerData->CreateTimeString = "2024-03-01 10:00:00";
        UserSegmentRule rule;
        rule.SegmentName = "early";
        rule.StartDate = {true, 2024, 1, 1};
        rule.Data = UserSegmentData{stageGrowth, waveGrowth, std::move(overrides)};
        holder->UserSegmentConfig = std::make_shared<UserSegmentConfigSO>();
        holder->UserSegmentConfig->Config.Rules.emplace_back(rule);
        // The refresh comes last because it needs both the save's creation time and the new rule.
        holder->RefreshUserSegment();
        // A failed ASSERT leaves only this helper. The calling test would go on without a segment.
        ASSERT_NE(holder->ActiveUserSegment(), nullptr);
    }

    // Declared first, so it exists before the constructor body creates the game object and is
    // destroyed after the other members.
    engine::TestHost host;
    ConfigHolder* holder = nullptr;
    std::shared_ptr<StageDatabaseSO> database = std::make_shared<StageDatabaseSO>();
    std::shared_ptr<StageConfigSO> stage = std::make_shared<StageConfigSO>();
    CampaignRunMode mode;
};

TEST_F(CampaignRunModeTest, ScalingGrowsWithStageAndWaveFromItsFlooredBases) {
    struct Case {
        const char* name;
        int32_t levelProgress;
        float stageGrowth, waveGrowth, attackGrowth;
        float healthBase, attackBase;
        int32_t plateau;
        int32_t waveIndex;
        EnemyScaling expected;
    };
    // The exponent for stage growth is the stage minus 1, the one for wave growth is the wave
    // index. In the powers row, stage 3 and wave 2 give health 2^2 * 3^2 = 36 and attack 5^2 = 25.
    // With plateau 10, stage 14 is cut to 10, which gives 2^9 = 512 and 3^9 = 19683; without one,
    // health is 2^13 = 8192.
    const Case cases[] = {
        {"first stage and wave keep the bases", 1, 2, 2, 2, 1.5f, 0.5f, 0, 0, {1.5f, 0.5f, 0, 0}},
        {"a zero multiplier is floored at 0.01", 1, 1, 1, 1, 0, 0, 0, 0, {0.01f, 0.01f, 0, 0}},
        {"growth below 1 counts as 1", 5, 0.8f, 0.8f, 0.8f, 1, 1, 0, 3, {1, 1, 0, 0}},
        {"stage and wave powers", 3, 2, 3, 5, 1, 1, 0, 2, {9 * 4, 25, 0, 0}},
        {"plateau 10 at stage 14 uses exponent 9", 14, 2, 1, 3, 1, 1, 10, 0, {512, 19683, 0, 0}},
        {"no plateau at 0", 14, 2, 1, 1, 1, 1, 0, 0, {8192, 1, 0, 0}},
        {"a negative wave has no wave growth", 1, 1, 4, 1, 1, 1, 0, -3, {1, 1, 0, 0}},
        {"progress 0 scales as stage 1", 0, 4, 1, 4, 1, 1, 0, 0, {1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AtProgress(c.levelProgress);
        database->EnemyHealthStageMultiplier = c.stageGrowth;
        database->EnemyHealthWaveMultiplier = c.waveGrowth;
        database->EnemyScalingPlateauStage = c.plateau;
        // Attack takes its growth from the stage and health from the database. Attack has no wave
        // factor: a wave growth of 3 leaves it at 25 in the powers row.
        stage->StageMultiplier = c.attackGrowth;
        stage->EnemyHealthMultiplier = c.healthBase;
        stage->EnemyDamageMultiplier = c.attackBase;
        const EnemyScaling scaling = mode.GetEnemyScaling(c.waveIndex);
        EXPECT_FLOAT_EQ(scaling.Health, c.expected.Health);
        EXPECT_FLOAT_EQ(scaling.Attack, c.expected.Attack);
        // The flat base values stay 0, as the campaign scales ordinary enemies by multipliers
        // alone.
        EXPECT_EQ(scaling.BaseHealth, 0);
        EXPECT_EQ(scaling.BaseAttack, 0);
    }
}

TEST_F(CampaignRunModeTest, ASegmentOverridesBothGrowthsAndTheStageMultiplierOfTheStagePlayed) {
    AtProgress(3);
    database->EnemyHealthStageMultiplier = 10;
    database->EnemyHealthWaveMultiplier = 10;
    // Id and progress differ on purpose: the id selects the override, while the progress of 3
    // still sets the exponent.
    stage->StageID = 7;
    stage->StageMultiplier = 10;
    // The entry for the player's progress (3) must not be taken: the lookup is by the stage's id.
    InSegment(3, 2, {{3, 100}, {7, 4}, {7, 50}});

    // Of the two entries for stage 7 the first one counts, so attack grows by 4 and not by 50. The
    // factors of 10 in the database and the stage would give far larger results if they leaked
    // through.
    const EnemyScaling scaling = mode.GetEnemyScaling(2);
    EXPECT_FLOAT_EQ(scaling.Health, 4 * 9);  // wave 2^2, stage 3^(3-1)
    EXPECT_FLOAT_EQ(scaling.Attack, 16);     // 4^(3-1)
}

TEST_F(CampaignRunModeTest, WithoutSaveOrConfigurationTheScalingFallsBackToNeutralValues) {
    // No save: the current stage's id is the stage scaled.
    stage->StageID = 3;
    database->EnemyHealthStageMultiplier = 2;
    stage->StageMultiplier = 3;
    // Stage 3 gives 2^(3-1) = 4 for health and 3^(3-1) = 9 for attack.
    EXPECT_EQ(mode.GetEnemyScaling(0), (EnemyScaling{4, 9, 0, 0}));

    // No stage either: stage 1 and bases 1.
    GameplayManager::CurrentStageConfig.reset();
    // At stage 1 the exponent is 0, so the health growth of 2 still set in the database has no
    // effect.
    EXPECT_EQ(mode.GetEnemyScaling(0), EnemyScaling::None);
    EXPECT_EQ(mode.GetBossScalingBonus().Health, 1);
}

TEST_F(CampaignRunModeTest, BossBonusGrowsPastThePlateauWithTheRealStage) {
    database->BossHealthPostPlateauMultiplier = 2;
    database->BossAttackPostPlateauMultiplier = 0.5f;  // counts as 1
    database->BossBaseHealth = 300;
    database->BossBaseAttack = -5;  // floored at 0: the boss's own
    AtProgress(14);

    database->EnemyScalingPlateauStage = 10;
    // Stage 14 lies 4 past the plateau of 10, so health is 2^4 = 16. The uncapped stage counts
    // here, unlike in the ordinary enemy scaling.
    EXPECT_EQ(mode.GetBossScalingBonus(), (EnemyScaling{16, 1, 300, 0}));
    // Without a plateau there are no stages past it, so both multipliers are 1, but the flat boss
    // health of 300 still applies.
    database->EnemyScalingPlateauStage = 0;
    EXPECT_EQ(mode.GetBossScalingBonus(), (EnemyScaling{1, 1, 300, 0}));

    holder->StageDatabase.reset();
    EXPECT_EQ(mode.GetBossScalingBonus(), EnemyScaling::None);
}

TEST_F(CampaignRunModeTest, ResolvesTheStageOfTheProgressAndConvertsOnlyWins) {
    stage->StageID = 1;
    auto second = std::make_shared<StageConfigSO>();
    second->StageID = 2;
    database->Stages = {stage, second};
    // Runs after the list is filled, so that the database is initialized with both stages.
    database->Initialize();
    EXPECT_EQ(mode.ResolveStage(), stage);  // no save: stage 1
    AtProgress(2);
    EXPECT_EQ(mode.ResolveStage(), second);
    holder->StageDatabase.reset();
    EXPECT_EQ(mode.ResolveStage(), nullptr);

    // The argument is the loss flag: a win gets the shared converter instance, a loss gets none.
    EXPECT_EQ(mode.GetEndGameRewardConverter(false), CurrencyEndGameConverter::Instance());
    EXPECT_EQ(mode.GetEndGameRewardConverter(true), nullptr);
}

TEST_F(CampaignRunModeTest, TheOtherAnswersAreTheRunMachinerysDefaults) {
    // Starts as true so that the check below proves the call writes the flag even when it returns
    // false.
    bool isLoss = true;
    EXPECT_FALSE(mode.TryGetForcedOutcome(isLoss));
    EXPECT_FALSE(isLoss) << "no stale outcome is left in the caller's flag";
    EXPECT_TRUE(mode.IsLoss(true));
    EXPECT_FALSE(mode.IsLoss(false));
    RewardList rewards;
    mode.GetEndGameRewards(false, &rewards);
    mode.GetEndGameFirstClearRewards(false, &rewards);
    // A null list has to be accepted as well as a real one.
    mode.GetEndGameRewards(false, nullptr);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(mode.GameplayLayerType(), LayerType::GamePlayLayer);
    EXPECT_FALSE(mode.GetPreRunUpgradeRule().IsEnabled());
    EXPECT_EQ(mode.GetTrackingContext(), RunModeTrackingContext::Normal());
}

}  // namespace
}  // namespace game
