/*
 * Exercises the challenge run modes from their configured multipliers to the claim of a finished
 * run. SetUpData gives a mode its config, rung number, first-clear flag and blitz flag, and the
 * later answers are derived from these. The first tests need only a config and check scaling,
 * upgrade rules and feature switches. The reward tests add a save, a pet catalogue and chests,
 * then follow the rewards from the end screen to the claim. Rolled rewards belong to one mode
 * object, while currencies, attempts and clears live in the save and carry over to the next run.
 */
#include "run/modes/challenge_run_modes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "challenges/challenge_config_so.h"
#include "challenges/challenge_progress_service.h"
#include "config/economy/chest_config_so.h"
#include "config/stage_config.h"
#include "data/economy/economy_fixture.h"
#include "engine/platform/log.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_analytics.h"
#include "pets/pet_test_catalogue.h"
#include "run/modes/run_mode_factory.h"

namespace game {
namespace {

// A rung whose stage has a normal wave, a MiniBoss wave and a Boss wave (indices 0, 1, 2).
ChallengeDifficultyConfig Rung(int32_t difficulty) {
    ChallengeDifficultyConfig rung;
    rung.Difficulty = difficulty;
    rung.StageConfig = std::make_shared<StageConfigSO>();
    rung.StageConfig->StageID = 100 + difficulty;
    // The order of this list fixes the wave indices that the scaling cases pass in.
    for (const WaveType type : {WaveType::Enemy, WaveType::MiniBoss, WaveType::Boss}) {
        StageEnemyConfig wave;
        wave.WaveType = type;
        rung.StageConfig->StageEnemyConfigs.emplace_back(wave);
    }
    return rung;
}

struct ScalingCase {
    const char* name;
    RunModeType mode;
    // Edits the config and the rung after the test has set its defaults, so a case states only
    // what differs from them.
    std::function<void(ChallengeConfigSO&, ChallengeDifficultyConfig&)> configure;
    int32_t waveIndex;
    EnemyScaling expected;
};

// Turns the factory's base pointer into an owner of the challenge type. For a mode that is not a
// challenge it returns null, and the factory's object is freed by its own pointer.
std::unique_ptr<ChallengeRunModeBase> MakeMode(RunModeType type) {
    std::unique_ptr<RunModeBase> made = RunModeFactory::Get(type);
    auto* challenge = dynamic_cast<ChallengeRunModeBase*>(made.get());
    if (challenge == nullptr) return nullptr;
    // Ownership is given up only after the cast has succeeded. Without the release, two owners
    // would delete the same object.
    made.release();
    return std::unique_ptr<ChallengeRunModeBase>(challenge);
}

class ChallengeScalingTest : public ::testing::TestWithParam<ScalingCase> {};

TEST_P(ChallengeScalingTest, ScalesByTheRungAndItsBossWave) {
    const ScalingCase& param = GetParam();
    auto config = std::make_shared<ChallengeConfigSO>();
    ChallengeDifficultyConfig rung = Rung(2);
    // Defaults for the cases: ordinary waves get health 2 and attack 3, the boss wave gets attack
    // 4. The boss health multiplier of 0 means not set, so the boss keeps the ordinary health of
    // 2.
    rung.EnemyStatMultiplier = 2;
    rung.EnemyAttackMultiplier = 3;
    rung.BossHealthMultiplier = 0;
    rung.BossAttackMultiplier = 4;
    // Has to come before the push_back, which copies the rung. Later edits would not reach the
    // config.
    param.configure(*config, rung);
    config->Difficulties.push_back(rung);
    std::unique_ptr<ChallengeRunModeBase> mode = MakeMode(param.mode);
    ASSERT_NE(mode, nullptr);
    // The mode asks for rung 2, so a case that renumbers the rung leaves it without an entry.
    mode->SetUpData(config, 2, false, false);
    EXPECT_EQ(mode->GetEnemyScaling(param.waveIndex), param.expected);
}

void Keep(ChallengeConfigSO&, ChallengeDifficultyConfig&) {}

// Equipment runs ignore the attack multipliers: an ordinary wave gives 2 and 2 despite the attack
// of 3, and a boss health of 6 gives 6 and 6 despite the boss attack of 4. In the case without an
// entry the rung is renumbered to 3 while the mode asks for 2, so the result is neutral and not
// taken from another rung.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChallengeScalingTest,
    ::testing::Values(
        ScalingCase{"Wave", RunModeType::EnergyChallenge, Keep, 0, {2, 3, 0, 0}},
        ScalingCase{"AttackFollowsHealthAtZero",
                    RunModeType::EnergyChallenge,
                    [](auto&, auto& rung) { rung.EnemyAttackMultiplier = 0; },
                    0,
                    {2, 2, 0, 0}},
        ScalingCase{"NegativeHealthIsZero",
                    RunModeType::PetChallenge,
                    [](auto&, auto& rung) { rung.EnemyStatMultiplier = -1; },
                    0,
                    {0, 3, 0, 0}},
        ScalingCase{"EnemyBaseValues",
                    RunModeType::EnergyChallenge,
                    [](auto& config, auto&) {
                        // The configured base values count only while this flag is false. The
                        // negative attack is then floored at 0.
                        config.UseEnemyBaseStats = false;
                        config.BaseEnemyHealth = 50;
                        config.BaseEnemyAttack = -5;
                    },
                    0,
                    {2, 3, 50, 0}},
        ScalingCase{"BossKeepsHealthAtZeroMultiplier", RunModeType::EnergyChallenge, Keep, 2, {2, 4, 0, 0}},
        ScalingCase{"BossBaseValues",
                    RunModeType::EnergyChallenge,
                    [](auto& config, auto& rung) {
                        // Both sets of base values are configured here, so the expected 300 shows
                        // that a boss wave takes the boss's set and not the enemies' 50.
                        rung.BossHealthMultiplier = 5;
                        config.UseBossBaseStats = false;
                        config.BaseBossHealth = 300;
                        config.BaseBossAttack = 9;
                        config.UseEnemyBaseStats = false;
                        config.BaseEnemyHealth = 50;
                    },
                    2,
                    {5, 4, 300, 9}},
        ScalingCase{"MiniBossIsAnOrdinaryWave", RunModeType::EnergyChallenge, Keep, 1, {2, 3, 0, 0}},
        ScalingCase{"EquipmentAttackEqualsHealth", RunModeType::EquipmentChallenge, Keep, 0, {2, 2, 0, 0}},
        ScalingCase{"EquipmentBossAttackEqualsHealth",
                    RunModeType::EquipmentChallenge,
                    [](auto&, auto& rung) { rung.BossHealthMultiplier = 6; },
                    2,
                    {6, 6, 0, 0}},
        ScalingCase{"NoEntryIsNeutral",
                    RunModeType::EnergyChallenge,
                    [](auto&, auto& rung) { rung.Difficulty = 3; },
                    0,
                    {1, 1, 0, 0}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ChallengeRunModeTest, WithoutConfigEveryAnswerFallsBack) {
    // SetUpData is not called, so the mode has neither config nor rung for the queries below.
    EnergyChallengeRunMode mode;
    EXPECT_EQ(mode.GetEnemyScaling(0), (EnemyScaling{1, 1, 0, 0}));
    EXPECT_EQ(mode.ResolveStage(), nullptr);
    // The fallback rule is 5 rounds of 3 cards with 2 picks.
    EXPECT_EQ(mode.GetPreRunUpgradeRule(), (PreRunUpgradeRule{5, 3, 2}));
    EXPECT_TRUE(mode.SpawnsEnemyDrops());
    EXPECT_TRUE(mode.HeroAttacks());
    EXPECT_TRUE(mode.UsesCampaignMap());
    RewardList rewards;
    mode.GetEndGameRewards(false, &rewards);
    // A claim without a config has to return normally, with nothing to grant.
    mode.OnRunClaimed(false);
    EXPECT_TRUE(rewards.empty());
}

struct PreRunCase {
    int32_t rounds;
    int32_t cards;
    int32_t picks;
    PreRunUpgradeRule expected;
};

class ChallengePreRunTest : public ::testing::TestWithParam<PreRunCase> {};

// The mode corrects the configured numbers when the rule is read, so a bad config can't ask for
// more picks than there are cards.
TEST_P(ChallengePreRunTest, PicksAreBoundedByTheCards) {
    auto config = std::make_shared<ChallengeConfigSO>();
    config->PreRunUpgradeRounds = GetParam().rounds;
    config->PreRunUpgradeCardsPerRound = GetParam().cards;
    config->PreRunUpgradePicksPerRound = GetParam().picks;
    PetChallengeRunMode mode;
    mode.SetUpData(config, 1, false, false);
    EXPECT_EQ(mode.GetPreRunUpgradeRule(), GetParam().expected);
}

// Rounds are floored at 0, cards at 1, and picks are kept between 1 and the number of cards. The
// row -1, 0, 2 shows the order: the cards are raised to 1 first, then the 2 picks are cut to that
// 1.
INSTANTIATE_TEST_SUITE_P(Rules, ChallengePreRunTest,
                         ::testing::Values(PreRunCase{2, 3, 5, {2, 3, 3}}, PreRunCase{2, 3, 0, {2, 3, 1}},
                                           PreRunCase{-1, 0, 2, {0, 1, 1}}, PreRunCase{0, 3, 1, {0, 3, 1}}));

struct ContractCase {
    RunModeType mode;
    LayerType layer;
    const char* challengeType;
};

class ChallengeContractTest : public ::testing::TestWithParam<ContractCase> {};

// Every mode turns the campaign's meta features off and names itself to analytics.
TEST_P(ChallengeContractTest, TurnsTheCampaignFeaturesOff) {
    std::unique_ptr<ChallengeRunModeBase> mode = MakeMode(GetParam().mode);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->type, GetParam().mode);
    // The two enums have to keep equal numeric values for the matching modes, because a challenge
    // type is also used as the key of its run mode.
    EXPECT_EQ(static_cast<int>(mode->ChallengeType()), static_cast<int>(GetParam().mode));
    EXPECT_EQ(mode->GameplayLayerType(), GetParam().layer);
    auto config = std::make_shared<ChallengeConfigSO>();
    // Drops and hero attacks depend on the config and are on without one, so the test has to
    // switch them off. The other features in the check below are off without any setting.
    config->EnemyDropsEnabled = false;
    config->HeroAttacksEnabled = false;
    mode->SetUpData(config, -4, true, false);
    // A rung number below 1 is raised to 1, and the tracking context reports the corrected number
    // too.
    EXPECT_EQ(mode->Difficulty(), 1);
    EXPECT_FALSE(mode->RecordsProgression() || mode->UsesEnergy() || mode->AllowsCombatProgression() ||
                 mode->UsesMainMenuUpgrades() || mode->AdvancesCampaignStage() || mode->ResetsStageGold() ||
                 mode->OpenRewardedActionRogueLike() || mode->SpawnsEnemyDrops() || mode->HeroAttacks());
    EXPECT_TRUE(mode->UsesPets() && mode->ShowsOwnReturnScreen() && mode->UsesCampaignMap());
    // Even a win has no converter here, unlike in the campaign.
    EXPECT_EQ(mode->GetEndGameRewardConverter(false), nullptr);
    EXPECT_EQ(mode->GetTrackingContext(), RunModeTrackingContext("challenge", GetParam().challengeType, 1));
    // A second setup replaces the values of the first. The blitz flag changes the reported mode
    // name, and rung 3 is reported although the config has no entry for it.
    mode->SetUpData(config, 3, false, true);
    EXPECT_EQ(mode->GetTrackingContext(), RunModeTrackingContext("blitz", GetParam().challengeType, 3));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ChallengeContractTest,
    ::testing::Values(ContractCase{RunModeType::EnergyChallenge, LayerType::EnergyChallengeLayer, "energy"},
                      ContractCase{RunModeType::EquipmentChallenge, LayerType::EquipmentChallengeLayer,
                                   "equipment"},
                      ContractCase{RunModeType::PetChallenge, LayerType::PetChallengeLayer, "pet"}));

// A saved player, equipment 1 and 2, chests of both keys that drop equipment or rubies, and an energy
// challenge whose rung 1 gives gems, two silver and one gold chest and pet 7's shards, with a first-clear
// bonus of gems and a gold chest; a valid pet catalogue holds pet 7.
class ChallengeRewardsTest : public testing::EconomyTest {
protected:
    ChallengeRewardsTest() {
        // The members are built before this body runs, so the sandbox is ready to be installed and
        // can collect the chest events that the claim test reads.
        engine::OutsideServices::Install(std::static_pointer_cast<engine::AnalyticsService>(analytics));
        ConfigHolder& holder = HolderWithEquipment({1, 2});
        holder.PetDatabase = std::make_shared<PetDatabaseSO>(testing::ValidPetCatalogue());
        holder.PetDatabase->Pets.push_back(testing::BalancedPet(7, RarityType::Rare));
        holder.ChestConfigSO = std::make_shared<ChestConfigSO>();
        for (const KeyType key : {KeyType::Silver, KeyType::Gold}) {
            ChestTypeConfig chest;
            chest.KeyType = key;
            // A wide ruby range and two kinds of drop let two rolls of the same chest differ,
            // which is what makes a repeated roll visible in the comparisons.
            chest.RubyMin = 5;
            chest.RubyMax = 50;
            chest.Drops = {{ChestDropKind::Equipment, RarityType::Common, 1},
                           {ChestDropKind::Ruby, RarityType::Common, 1}};
            holder.ChestConfigSO->ChestTypes.push_back(chest);
        }
        config->ChallengeType = ChallengeType::Energy;
        ChallengeDifficultyConfig rung = Rung(1);
        // The fields are type, quantity and an id whose meaning depends on the type: for a chest
        // it is the key type, 0 for silver and 1 for gold, and for shards the pet. The last entry
        // has quantity 0 and must not appear among the shown rewards.
        rung.RepeatableRewards = {{RewardType::Gem, 20, 0},
                                  {RewardType::Chest, 2, 0},
                                  {RewardType::Chest, 1, 1},
                                  {RewardType::Shard, 3, 7},
                                  {RewardType::Gold, 0, 0}};
        rung.FirstClearBonusRewards = {{RewardType::Gem, 100, 0}, {RewardType::Chest, 1, 1}};
        config->Difficulties.push_back(rung);
    }

    // The mode of a run of rung 1 started as a first clear (or not).
    EnergyChallengeRunMode& Run(bool firstClear) {
        // Replaces the previous mode, so a reference returned by an earlier call is no longer
        // valid after this line.
        mode = std::make_unique<EnergyChallengeRunMode>();
        // The first-clear flag is passed on as the caller gives it, without looking at the
        // recorded progress.
        mode->SetUpData(config, 1, firstClear, false);
        return *mode;
    }

    // Copies the items out of their pointers, so that two lists compare by content and not by
    // address.
    static std::vector<RewardItem> Values(const RewardList& list) {
        std::vector<RewardItem> values;
        for (const RewardItemPtr& item : list) values.push_back(*item);
        return values;
    }

    std::vector<std::string> OpenedChestTypes() const {
        std::vector<std::string> types;
        for (const auto& event : analytics->Events()) {
            if (event.name != "open_chest") continue;
            // Checked while collecting, so each test that reads the chest types also confirms that
            // the chests were reported as rewards. A mismatch does not stop the collection.
            EXPECT_EQ(event.parameters.at("open_method"), "reward");
            types.push_back(event.parameters.at("chest_type"));
        }
        return types;
    }

    std::shared_ptr<engine::SandboxAnalytics> analytics = std::make_shared<engine::SandboxAnalytics>();
    std::shared_ptr<ChallengeConfigSO> config = std::make_shared<ChallengeConfigSO>();
    std::unique_ptr<EnergyChallengeRunMode> mode;
};

// The end screen asks twice; the claim asks again: the same chests and shards every time.
TEST_F(ChallengeRewardsTest, RewardsAreRolledOncePerRun) {
    EnergyChallengeRunMode& run = Run(true);
    RewardList shown;
    RewardList again;
    run.GetEndGameRewards(false, &shown);
    run.GetEndGameRewards(false, &again);
    // One entry for the gems, one for the shards and one per chest make 1 + 1 + 3 = 5. The gold
    // entry of quantity 0 is left out, and so is the first-clear bonus, which has its own getter.
    ASSERT_EQ(shown.size(), 5u) << "gems, shards and three chests' contents";
    EXPECT_EQ(Values(shown), Values(again));
    const auto shard = [](const RewardItemPtr& item) { return item->RewardType == RewardType::Shard; };
    // Fatal on a mismatch, because the search below dereferences what it finds in this list.
    ASSERT_EQ(std::count_if(shown.begin(), shown.end(), shard), 1);
    EXPECT_EQ(*std::find_if(shown.begin(), shown.end(), shard),
              *std::find_if(again.begin(), again.end(), shard))
        << "the shards were resolved again";

    std::vector<RolledChestBatch> batches;
    RewardList bonus;
    run.GetEndGameFirstClearRewards(false, &bonus);
    run.GetRolledChestBatches(&batches);
    // Chests are grouped by reward entry: two silver, one gold, and one gold from the bonus. The
    // two gold batches stay apart because only one of them belongs to the first clear.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].KeyType, KeyType::Silver);
    EXPECT_EQ(batches[0].Count(), 2);
    EXPECT_FALSE(batches[0].IsFirstClear);
    EXPECT_EQ(batches[2].KeyType, KeyType::Gold);
    EXPECT_TRUE(batches[2].IsFirstClear);
    RewardList rolled;
    run.GetRolledChestRewards(&rolled);
    // Only chest contents are listed here, 2 + 1 + 1 = 4 with the bonus chest. Gems and shards are
    // not part of it.
    EXPECT_EQ(rolled.size(), 4u);
}

// The claim grants what was shown (bonus once), reports each key type's chests and records the clear; the
// next run of the rung has no bonus. A lost run spends, grants and records nothing.
TEST_F(ChallengeRewardsTest, TheClaimGrantsWhatWasShownAndTheBonusOnce) {
    // Started as a first clear, so the empty lists below come from the loss and not from a missing
    // bonus.
    EnergyChallengeRunMode& lost = Run(true);
    RewardList none;
    lost.GetEndGameRewards(true, &none);
    lost.GetEndGameFirstClearRewards(true, &none);
    lost.OnRunClaimed(true);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(ChallengeProgressService::IsFirstClear(config.get(), 1));
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 0);
    EXPECT_EQ(ChallengeProgressService::GetAttemptsRemaining(config.get()), 3) << "a lost run costs nothing";

    EnergyChallengeRunMode& won = Run(true);
    RewardList shown;
    won.GetEndGameRewards(false, &shown);
    won.GetEndGameFirstClearRewards(false, &shown);
    // Chest contents are random, so the expected totals are counted from the shown list. If the
    // claim rolled again, its grant could differ from them.
    int rubies = 0;
    int equipment = 0;
    for (const RewardItemPtr& item : shown) {
        rubies += item->RewardType == RewardType::Ruby ? item->Quantity : 0;
        equipment += item->RewardType == RewardType::Equipment ? item->Quantity : 0;
    }
    won.OnRunClaimed(false);
    // The 20 repeatable gems and the 100 of the bonus.
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 120);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Ruby), rubies);
    // Each granted piece takes its own entry in the owned list, so the list size can be compared
    // with the summed quantities.
    EXPECT_EQ(static_cast<int>(DataManager::PlayerData->EquipmentOwnedList->size()), equipment);
    // One event per chest: two silver and one gold from the repeatable rewards, then one gold from
    // the bonus. The lost run before it added none.
    EXPECT_EQ(OpenedChestTypes(), (std::vector<std::string>{"Silver", "Silver", "Gold", "Gold"}));
    EXPECT_FALSE(ChallengeProgressService::IsFirstClear(config.get(), 1));
    EXPECT_EQ(ChallengeProgressService::GetAttemptsRemaining(config.get()), 2) << "one attempt per claim";
    EXPECT_EQ(ChallengeProgressService::GetHighestClearedDifficulty(config.get()), 1);

    // The flag claims a first clear again although the rung is already recorded as cleared. The
    // empty bonus shows that the mode also checks the progress, so a stale flag can't pay twice.
    EnergyChallengeRunMode& next = Run(true);
    RewardList bonus;
    next.GetEndGameFirstClearRewards(false, &bonus);
    EXPECT_TRUE(bonus.empty());
    next.OnRunClaimed(false);
    // Only the repeatable 20 gems are added to the 120.
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 140);
    EXPECT_EQ(ChallengeProgressService::GetAttemptsRemaining(config.get()), 1);
}

// The start checked the attempts: a refused spend at the claim is logged and the won run is still granted.
TEST_F(ChallengeRewardsTest, ARefusedAttemptSpendIsLoggedAndTheClaimGoesOn) {
    // Set after the fixture is built and before the run, to stand for attempts that ran out while
    // the run was played.
    ChallengeProgressService::GetProgress(config.get())->AttemptsRemaining = 0;
    // Has to exist before the claim, since it is there to catch the message logged during it.
    engine::LogCapture log;
    Run(false).OnRunClaimed(false);
    EXPECT_TRUE(log.Contains("no attempt could be spent")) << "the refusal went unnoticed";
    // The run was not started as a first clear, so the gems are the repeatable 20 alone.
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 20);
    EXPECT_EQ(ChallengeProgressService::GetHighestClearedDifficulty(config.get()), 1);
}

// Rewards the reward path refuses (chests that can no longer open stay closed): the claim grants nothing,
// and with it spends no attempt and records no clear.
TEST_F(ChallengeRewardsTest, ARefusedGrantSpendsNothingAndRecordsNoClear) {
    // Removed before the run is created, so its chests have no configuration to be rolled from.
    ConfigHolder::Instance()->ChestConfigSO.reset();
    engine::LogCapture log;
    Run(true).OnRunClaimed(false);
    EXPECT_TRUE(log.Contains("the rewards were refused")) << "the refusal went unnoticed";
    // Gems need no chest configuration, yet none are granted: one refused reward holds back the
    // whole grant.
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 0);
    EXPECT_EQ(ChallengeProgressService::GetAttemptsRemaining(config.get()), 3);
    EXPECT_EQ(ChallengeProgressService::GetHighestClearedDifficulty(config.get()), 0);
    // The first clear is still open, so a later won run can earn the bonus.
    EXPECT_TRUE(ChallengeProgressService::IsFirstClear(config.get(), 1));
}

}  // namespace
}  // namespace game
