/*
 * Checks how offers are generated: the weighted rolls for card group and rarity, the skill slots
 * that are open, the fallbacks when a roll finds nothing, and the choice of stat table per wave.
 * The fixture builds a scene with one owned hero, two skills and small tables, then calls single
 * steps of the offer system or a whole GenerateOffer. Draws come from the shared random source, so
 * tests seed it to repeat a result and loop over seeds to cover many. Cards already in an offer
 * are passed along as a set of keys, and a step must not return a card whose key is in it.
 */
#include "roguelike/roguelike_offer_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "config/presentation/hero_asset_config.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "roguelike/roguelike_offer_keys.h"
#include "roguelike/stat_upgrade_database_so.h"
#include "roguelike/stat_upgrade_scenario_config_so.h"
#include "run/recording_run_mode.h"
#include "skills/framework/ability_bar_scene.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/skill_database_so.h"
#include "skills/framework/skill_upgrade_database_so.h"

namespace game {
namespace {

// Formula and value are the same for each stat; tests tell the entries apart by stat and rarity.
StatUpgradeDatabaseSO::Config OfferStatConfig(StatsType stat, RarityType rarity) {
    auto config = std::make_shared<StatUpgradeConfigSO>();
    config->statUpgradeInfo = std::make_shared<StatUpgradeInfor>();
    config->statUpgradeInfo->RarityType = rarity;
    config->statUpgradeInfo->StatsType = stat;
    config->statUpgradeInfo->FormulaType = StatFormulaType::AddFlat;
    config->statUpgradeInfo->Value = 1;
    return config;
}

// The defaults give a plain Common entry; tests name only the parts they depend on.
SkillUpgradeInfor OfferSkillEntry(SkillStatType type, RarityType rarity = RarityType::Common,
                                  SkillSpecialStat special = SkillSpecialStat::None, int maxLevel = 0) {
    SkillUpgradeInfor info;
    info.SkillStatType = type;
    info.RarityType = rarity;
    info.SpecialStat = special;
    info.PercentValue = 10;
    info.FlatValue = 1;
    info.MaxUpgradeLevel = maxLevel;
    return info;
}

// The keys of an offer, in card order.
std::vector<std::string> KeysOf(const std::vector<RoguelikeCard>& cards) {
    std::vector<std::string> keys;
    for (const RoguelikeCard& card : cards) {
        // A fresh set per card keeps the card order and any repeats. One set for the whole offer
        // would drop duplicates, the very thing the seed test looks for.
        OfferKeySet one;
        RegisterOfferKey(one, card);
        keys.insert(keys.end(), one.begin(), one.end());
    }
    return keys;
}

// Owned samurai hero 1 with his two skills (Engetsu, ID 1, and Issen, ID 2) and their upgrade table, a
// stat table of four stats, a save at the campaign stage shown as 5 (three slots) and the default
// weights.
class OfferGenerationTest : public ::testing::Test {
protected:
    // Links the tables bottom up: skills into the skill database, their upgrade entries into the
    // skill table, that table into the hero's asset record, and then the database is built from
    // it.
    OfferGenerationTest() {
        engetsu->ID = 1;
        issen->ID = 2;
        issen->SkillType = SkillType::Issen;
        scene.holder->SkillDatabase = std::make_shared<SkillDatabaseSO>();
        scene.holder->SkillDatabase->SetSkills({engetsu, issen});
        skillTable->SetAllowUpgrade(true);
        SetSkillEntries(
            {OfferSkillEntry(SkillStatType::Damage), OfferSkillEntry(SkillStatType::Cooldown),
             OfferSkillEntry(SkillStatType::Special, RarityType::Common, SkillSpecialStat::Radius),
             OfferSkillEntry(SkillStatType::Special, RarityType::Rare, SkillSpecialStat::Duration)});
        scene.holder->HeroDatabase->SetHeroAssets({std::make_shared<HeroAssetConfig>(
            HeroAssetConfig{.HeroID = 1, .SkillUpgradeDatabase = skillTable})});
        scene.holder->HeroDatabase->EnsureBuilt();
        offers.statDatabase = std::make_shared<StatUpgradeDatabaseSO>();
        // One stat for each of four rarities and none for UnCommon, so a rarity roll either names
        // a single stat or has to fall back.
        offers.statDatabase->statUpgradeConfigs = {
            OfferStatConfig(StatsType::DamagePunch, RarityType::Common),
            OfferStatConfig(StatsType::RangePunch, RarityType::Rare),
            OfferStatConfig(StatsType::KnockBack, RarityType::Epic),
            OfferStatConfig(StatsType::GoldMul, RarityType::Legendary)};
        // Shared with the fixture, so a test changes weights through config and the offer system
        // sees them at once.
        offers.roguelikeConfig = config;
        // Makes tests that do not seed for themselves repeatable too.
        engine::Random::Seed(1);
    }

    // The same entries for both skills.
    void SetSkillEntries(const std::vector<SkillUpgradeInfor>& entries) {
        // Replaces the whole table, so a later call leaves nothing of the earlier entries. Both
        // groups get copies of the same list.
        skillTable->SetSkills(
            {std::make_shared<SkillUpgradeGroup>(SkillUpgradeGroup{"Engetsu", engetsu, entries}),
             std::make_shared<SkillUpgradeGroup>(SkillUpgradeGroup{"Issen", issen, entries})});
    }
    AbilityRuntimeInstance& AttachEngetsu() {
        scene.Attach(engetsu);
        // Dereferences the lookup directly, so it relies on Attach having registered the skill for
        // this hero. The instance stays with the manager.
        return *scene.manager->GetRuntimeInstance(engetsu.get(), scene.hero->gameObject());
    }
    PlayerControl& Hero() { return *scene.hero; }

    testing::AbilityBarScene scene;
    std::shared_ptr<BaseAbilities> engetsu = testing::AbilityBarScene::Skill("Engetsu");
    std::shared_ptr<BaseAbilities> issen = testing::AbilityBarScene::Skill("Issen");
    std::shared_ptr<SkillUpgradeDatabaseSO> skillTable = std::make_shared<SkillUpgradeDatabaseSO>();
    std::shared_ptr<RoguelikeConfigSO> config = std::make_shared<RoguelikeConfigSO>();
    RoguelikeOfferSystem offers;
};

// One draw from 0 to 100 decides the group, and only the threshold depends on whether the hero has
// a skill. The test predicts the draw and compares both answers with it.
TEST(RoguelikeConfigRollTest, TheGroupRollTakesTheWeightsOfWhetherTheHeroHasASkill) {
    const RoguelikeConfigSO config;
    bool sawDrawBetweenTheWeights = false;
    for (uint64_t seed = 0; seed < 300; ++seed) {
        engine::Random::Seed(seed);
        // A copy of the shared source: drawing from it reveals the number the config will get
        // without using it up.
        engine::RandomSource predicted = engine::Random::Shared();
        const float r = predicted.Range(0.0f, 100.0f);
        // Only a draw from 60 up to 75 separates the two weight pairs. At 70 the answer is a stat
        // card without a skill and a skill card with one; if no seed hit this range, swapped
        // weights could go unnoticed.
        sawDrawBetweenTheWeights |= r >= 60 && r < 75;
        EXPECT_EQ(config.RollSkillCardGroup(false), r >= 75) << "75 / 25 without a skill, r " << r;
        // The roll above used up the draw, so the seed is set again to give the second roll the
        // same r.
        engine::Random::Seed(seed);
        EXPECT_EQ(config.RollSkillCardGroup(true), r >= 60) << "60 / 40 with one, r " << r;
    }
    EXPECT_TRUE(sawDrawBetweenTheWeights);
}

// The walk adds up the weights and stops at the first sum strictly greater than the draw: with the
// defaults 19.99 is Common and 20 is already UnCommon.
TEST(RoguelikeConfigRollTest, TheRarityWalkTakesTheFirstSumAboveTheDrawAndLegendaryAtTheTotal) {
    struct Case {
        RoguelikeRarityWeights weights;
        float r;
        RarityType rarity;
    };
    const RoguelikeRarityWeights defaults;
    // The total is 5. At 4.99 the first sum is above the draw; at 5 no sum is, so the walk runs
    // through to Legendary although its weight is 0.
    const RoguelikeRarityWeights commonOnly{5, 0, 0, 0, 0};
    const Case cases[] = {
        {defaults, 0, RarityType::Common},      {defaults, 19.99f, RarityType::Common},
        {defaults, 20, RarityType::UnCommon},   {defaults, 80, RarityType::Epic},
        {defaults, 100, RarityType::Legendary}, {commonOnly, 4.99f, RarityType::Common},
        {commonOnly, 5, RarityType::Legendary},  // the draw at the total, whatever Legendary weighs
    };
    for (const Case& c : cases) EXPECT_EQ(c.weights.RarityAt(c.r), c.rarity) << "r " << c.r;

    RoguelikeConfigSO nothing;
    nothing.heroStatRarityWeights = {0, 0, 0, 0, 0};
    // A negative total is to be handled like a total of 0.
    nothing.skillRarityWeights = {-1, 0, 0, 0, 0};
    nothing.skillDamageWeight = nothing.skillCooldownWeight = nothing.skillSpecialWeight = 0;
    nothing.heroStatWeightWithoutSkill = nothing.skillWeightWithoutSkill = 0;
    // A copy of the state before the rolls. If the next number from both is the same, none of the
    // four rolls took a draw, and empty weights do not shift the sequence for later rolls.
    const engine::RandomSource before = engine::Random::Shared();
    EXPECT_EQ(nothing.RollRarity(false), RarityType::Common);
    EXPECT_EQ(nothing.RollRarity(true), RarityType::Common);
    // Without any weight the type falls to Cooldown, while rarity falls to Common and the group to
    // hero stats.
    EXPECT_EQ(nothing.RollSkillStatType(), SkillStatType::Cooldown);
    EXPECT_FALSE(nothing.RollSkillCardGroup(false));
    engine::RandomSource expected = before;
    EXPECT_EQ(engine::Random::Shared().NextUInt64(), expected.NextUInt64()) << "a total of 0 draws nothing";
}

TEST_F(OfferGenerationTest, TheGroupFollowsWhetherTheHeroRunsASkillYet) {
    // Only the skill group while he has no skill entry, only the hero-stat group once he has one.
    config->heroStatWeightWithoutSkill = 0;
    // A weight of 0 against 1 makes each pair a certainty, and the pairs point in opposite
    // directions. Using the wrong pair would give the wrong card kind on each seed.
    config->skillWeightWithoutSkill = 1;
    config->heroStatWeightWithSkill = 1;
    config->skillWeightWithSkill = 0;
    for (uint64_t seed = 0; seed < 20; ++seed) {
        engine::Random::Seed(seed);
        const std::optional<RoguelikeCard> card = offers.RollCard(Hero(), {}, true);
        ASSERT_TRUE(card.has_value());
        EXPECT_TRUE(std::holds_alternative<NewSkillCardData>(*card));
    }
    // The only change between the two loops; from here on the other weight pair applies.
    AttachEngetsu();
    for (uint64_t seed = 0; seed < 20; ++seed) {
        engine::Random::Seed(seed);
        const std::optional<RoguelikeCard> card = offers.RollCard(Hero(), {}, true);
        ASSERT_TRUE(card.has_value());
        EXPECT_TRUE(std::holds_alternative<HeroStatCardData>(*card));
    }
}

// The shown stage gives one slot per stage up to three. The second half takes the save away to see
// which parts depend on it.
TEST_F(OfferGenerationTest, SkillSlotsOpenWithTheCampaignStageAndAMissingSaveCountsAsStageOne) {
    struct Case {
        int levelDisplay;
        int slots;
    };
    // Stage 12 shows the cap at three. A shown stage of 0 also gives three slots, not one.
    const Case cases[] = {{1, 1}, {2, 2}, {3, 3}, {12, 3}, {0, 3}};
    for (const Case& c : cases) {
        DataManager::PlayerData->LevelDisplay = c.levelDisplay;
        EXPECT_EQ(offers.GetMaxOpenSkillSlots(Hero()), c.slots) << "stage " << c.levelDisplay;
        // No skill is attached in this test, so each open slot is also an empty one.
        EXPECT_EQ(offers.CountEmptySkillSlots(Hero()), c.slots);
    }

    // A hero without configuration draws from the default pool, which needs no save to exist.
    engine::GameObject* object = engine::GameObject::Create("configless hero");
    object->AddComponent<PlayerGameplayStats>();
    auto* configless = object->AddComponent<PlayerControl>();
    configless->SetLogic(HeroLogicFactory::Get(HeroLogicType::Samurai));
    configless->Init({.DamagePunch = 10, .RangePunch = 2, .RatePunch = 1, .Health = 100});
    // The null entry must not disturb the count.
    offers.heroSkillPool = {engetsu, nullptr};
    // Kept as a copy because the player data is static: it is taken away for the checks below and
    // put back afterwards.
    PlayerData save = *DataManager::PlayerData;
    DataManager::PlayerData.reset();
    {
        engine::LogCapture log;
        // The default pool still has a skill to offer, so the missing save costs only the stage:
        // it counts as 1, gives one slot and logs an error.
        EXPECT_EQ(offers.GetMaxOpenSkillSlots(*configless), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no player data"));
    }
    EXPECT_EQ(offers.GetMaxOpenSkillSlots(Hero()), 0) << "without a save the hero is not owned: no pool";
    DataManager::PlayerData = save;
    offers.heroSkillPool.clear();
    // The save is back but the pool is empty, and without skills to put in them no slots count as
    // open, whatever the stage.
    EXPECT_EQ(offers.GetMaxOpenSkillSlots(*configless), 0);
}

// Stage one opens a single slot and the attached skill fills it. New-skill cards are then ruled
// out, and skill cards can only be upgrades of the skill that runs.
TEST_F(OfferGenerationTest, AtStageOneARunningSkillLeavesOnlyItsUpgradesAndStatCards) {
    DataManager::PlayerData->LevelDisplay = 1;
    AttachEngetsu();
    EXPECT_EQ(offers.CountEmptySkillSlots(Hero()), 0);
    // -1 stands for no empty slot, so a caller must check it before using it as an index.
    EXPECT_EQ(offers.GetEmptySkillSlot(Hero()), -1);
    // Guards against a loop that passes because only stat cards were ever drawn.
    bool sawSkillUpgrade = false;
    for (uint64_t seed = 0; seed < 200; ++seed) {
        engine::Random::Seed(seed);
        for (const RoguelikeCard& card : offers.GenerateOffer(Hero(), 1)) {
            EXPECT_FALSE(std::holds_alternative<NewSkillCardData>(card));
            if (const auto* upgrade = std::get_if<SkillUpgradeCardData>(&card)) {
                sawSkillUpgrade = true;
                EXPECT_EQ(upgrade->UpgradeConfig().TargetSkill(), engetsu);
            }
        }
    }
    EXPECT_TRUE(sawSkillUpgrade);
}

// The retry goes one way and one step: damage or special may become cooldown, but cooldown does
// not become damage, and damage does not become special.
TEST_F(OfferGenerationTest, ADamageOrSpecialRollWithoutEntriesTriesCooldownOnce) {
    struct Case {
        const char* name;
        SkillStatType rolled;
        std::vector<SkillStatType> entries;
        std::optional<SkillStatType> offered;
    };
    const Case cases[] = {
        {"damage, table of cooldown",
         SkillStatType::Damage,
         {SkillStatType::Cooldown},
         SkillStatType::Cooldown},
        {"special, table of cooldown",
         SkillStatType::Special,
         {SkillStatType::Cooldown},
         SkillStatType::Cooldown},
        {"damage, table of special", SkillStatType::Damage, {SkillStatType::Special}, std::nullopt},
        {"cooldown, table of damage", SkillStatType::Cooldown, {SkillStatType::Damage}, std::nullopt},
        {"damage, table of both",
         SkillStatType::Damage,
         {SkillStatType::Cooldown, SkillStatType::Damage},
         SkillStatType::Damage},
    };
    AttachEngetsu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Weight 1 for a single type and 0 for the others make the roll certain, so the result
        // depends on the table alone.
        config->skillDamageWeight = c.rolled == SkillStatType::Damage ? 1.0f : 0.0f;
        config->skillCooldownWeight = c.rolled == SkillStatType::Cooldown ? 1.0f : 0.0f;
        config->skillSpecialWeight = c.rolled == SkillStatType::Special ? 1.0f : 0.0f;
        std::vector<SkillUpgradeInfor> entries;
        for (SkillStatType type : c.entries)
            entries.push_back(OfferSkillEntry(
                type, RarityType::Common,
                type == SkillStatType::Special ? SkillSpecialStat::Radius : SkillSpecialStat::None));
        // The skill stays attached while its table is swapped, so the roll must look at the
        // entries in force now.
        SetSkillEntries(entries);
        const std::optional<SkillUpgradeCardData> card = offers.RollSkillUpgradeCard(Hero(), engetsu, {});
        // Compares presence before the value is read; for the two nullopt cases this is the whole
        // check.
        ASSERT_EQ(card.has_value(), c.offered.has_value());
        if (card) {
            EXPECT_EQ(card->UpgradeConfig().UpgradeInfo().SkillStatType, *c.offered);
        }
    }
}

// Both entries raise the cooldown of one skill and so share the key skill_1_Cooldown; the
// descriptions are there to tell which of them was picked.
TEST_F(OfferGenerationTest, EntriesAtTheirLevelLimitGiveWayUntilAllAreMaxedThenTheLimitIsDropped) {
    SkillUpgradeInfor shortLived =
        OfferSkillEntry(SkillStatType::Cooldown, RarityType::Common, SkillSpecialStat::None, 1);
    shortLived.Description = "max 1";
    SkillUpgradeInfor longLived =
        OfferSkillEntry(SkillStatType::Cooldown, RarityType::Common, SkillSpecialStat::None, 3);
    longLived.Description = "max 3";
    SetSkillEntries({shortLived, longLived});
    AbilityRuntimeInstance& runtime = AttachEngetsu();
    // The pick among eligible entries is random, so the results of 20 seeds are gathered into a
    // set, which then shows each entry that can come up.
    const auto pickedOver20Seeds = [&](const OfferKeySet& keys) {
        std::set<std::string> picked;
        for (uint64_t seed = 0; seed < 20; ++seed) {
            engine::Random::Seed(seed);
            const SkillUpgradeEntry* entry = offers.TryGetSkillUpgradeConfig(
                Hero(), *engetsu, SkillStatType::Cooldown, RarityType::Common, runtime, keys);
            // A null result means that no entry may be offered, recorded as "none" so that it
            // shows up in the set too.
            picked.insert(entry != nullptr ? entry->UpgradeInfo().Description : "none");
        }
        return picked;
    };
    EXPECT_EQ(pickedOver20Seeds({}), (std::set<std::string>{"max 1", "max 3"}));
    // The cooldown is now at level 1, which is the limit of the first entry but not of the second.
    runtime.ApplyUpgrade(shortLived);
    EXPECT_EQ(pickedOver20Seeds({}), (std::set<std::string>{"max 3"}));
    runtime.ApplyUpgrade(longLived);
    // Levels are counted for the cooldown as a whole, not per entry: one upgrade from the first
    // and two from the second make 3, so the entry with limit 3 is maxed after only two of its
    // own.
    runtime.ApplyUpgrade(longLived);
    EXPECT_EQ(pickedOver20Seeds({}), (std::set<std::string>{"max 1", "max 3"}))
        << "all maxed: the limit goes";
    // Dropping the limit does not lift the ban on repeats: with the shared key already in the
    // offer, neither entry is left.
    EXPECT_EQ(pickedOver20Seeds({"skill_1_Cooldown"}), (std::set<std::string>{"none"}));
}

TEST_F(OfferGenerationTest, StatCardsTakeTheRolledRarityOrAnyWhenNoneHasIt) {
    const CombatStats& stats = *Hero().GetCombatStats();
    // Weight on Rare alone makes each rarity roll come out Rare.
    config->heroStatRarityWeights = {0, 0, 1, 0, 0};
    for (uint64_t seed = 0; seed < 20; ++seed) {
        engine::Random::Seed(seed);
        const std::optional<HeroStatCardData> card = offers.RollHeroStatCard(stats, {});
        ASSERT_TRUE(card.has_value());
        EXPECT_EQ(card->UpgradeInfo().StatsType, StatsType::RangePunch) << "the one Rare stat";
        // With the one Rare stat already in the offer, the roll may return another stat or
        // nothing, but not RangePunch again.
        EXPECT_FALSE(offers.RollHeroStatCard(stats, {"stat_RangePunch"}).has_value() &&
                     offers.RollHeroStatCard(stats, {"stat_RangePunch"})->UpgradeInfo().StatsType ==
                         StatsType::RangePunch);
    }
    offers.statDatabase->statUpgradeConfigs = {OfferStatConfig(StatsType::DamagePunch, RarityType::Epic)};
    // The table has to be initialised again after its list was changed, so that lookups work on
    // the new entries.
    offers.statDatabase->Initialize();
    const std::optional<HeroStatCardData> card = offers.RollHeroStatCard(stats, {});
    ASSERT_TRUE(card.has_value()) << "a table of one rarity answers whatever rarity is rolled";
    EXPECT_EQ(card->UpgradeInfo().StatsType, StatsType::DamagePunch);
    // The fallback ignores rarity but not the keys: the only stat is taken, so there is no card.
    EXPECT_FALSE(offers.FallbackHeroStatCard(stats, {"stat_DamagePunch"}).has_value());
}

TEST_F(OfferGenerationTest, WithoutSkillsAndWithTwoStatsLeftTheOfferHoldsTwoCards) {
    // Without mastery data the hero is not owned and has no skill pool, which leaves stat cards as
    // the only source.
    DataManager::PlayerData->HeroMasteryDataList->clear();
    // Keeps DamagePunch and RangePunch. Two distinct cards are all there is, and the offer stays
    // short instead of repeating one.
    offers.statDatabase->statUpgradeConfigs.resize(2);
    offers.statDatabase->Initialize();
    const std::vector<RoguelikeCard> cards = offers.GenerateOffer(Hero(), 1);
    EXPECT_EQ(KeysOf(cards), (std::vector<std::string>{"stat_DamagePunch", "stat_RangePunch"}));
}

// A scenario replaces the stat table for a range of stages and waves with both ends included, here
// stage 3 from wave 1 to wave 5, and only in campaign runs.
TEST_F(OfferGenerationTest, AScenarioTableAppliesToTheCampaignWavesItCoversOnly) {
    std::vector<std::string> runLog;
    auto* manager = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
    auto mode = std::make_unique<testing::RecordingRunMode>(&runLog);
    // Taken before the manager receives ownership, so the test can change the mode's type for each
    // case.
    testing::RecordingRunMode* campaign = mode.get();
    manager->SetRunMode(std::move(mode));
    GameplayManager::CurrentStageConfig = std::make_shared<StageConfigSO>();
    GameplayManager::CurrentStageConfig->StageID = 3;
    auto early = std::make_shared<StatUpgradeDatabaseSO>();
    auto scenario =
        std::make_shared<StatUpgradeDatabaseScenario>(StatUpgradeDatabaseScenario{.StartStage = 3,
                                                                                  .StartWave = 1,
                                                                                  .EndStage = 3,
                                                                                  .EndWave = 5,
                                                                                  .DatabaseName = "Early",
                                                                                  .Database = early});
    offers.statScenarioConfig = std::make_shared<StatUpgradeScenarioConfigSO>();
    offers.statScenarioConfig->scenarios = {scenario};

    struct Case {
        const char* name;
        int stage;
        int wave;
        RunModeType mode;
        bool scenarioTable;
    };
    const Case cases[] = {
        {"stage 3, wave 1", 3, 1, RunModeType::Campaign, true},
        {"stage 3, wave 5", 3, 5, RunModeType::Campaign, true},
        {"stage 3, wave 6", 3, 6, RunModeType::Campaign, false},
        {"stage 2, wave 3", 2, 3, RunModeType::Campaign, false},
        {"a challenge run", 3, 1, RunModeType::EnergyChallenge, false},
    };
    // The same system runs through all cases, so wave 6 right after wave 5 also shows that the
    // ordinary table returns once the scenario no longer applies.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameplayManager::CurrentStageConfig->StageID = c.stage;
        campaign->type = c.mode;
        offers.OnWaveStarted(c.wave);
        EXPECT_EQ(offers.StatDatabase(), c.scenarioTable ? early : offers.statDatabase);
    }
    campaign->type = RunModeType::Campaign;
    GameplayManager::CurrentStageConfig->StageID = 3;
    // Wave 2 lies in the range and switches to the scenario table first; otherwise the reset would
    // have nothing to undo and the check would prove nothing.
    offers.OnWaveStarted(2);
    offers.ResetStatDatabase();
    EXPECT_EQ(offers.StatDatabase(), offers.statDatabase);
}

// With Engetsu attached and slots still open, stats, upgrades and the other skill compete for the
// same three cards, so a missed key check would show as a repeat.
TEST_F(OfferGenerationTest, OverTenThousandSeedsNoOfferRepeatsAKey) {
    AttachEngetsu();
    std::set<std::string> seen;
    for (uint64_t seed = 0; seed < 10000; ++seed) {
        engine::Random::Seed(seed);
        const std::vector<std::string> keys =
            KeysOf(offers.GenerateOffer(Hero(), 1 + static_cast<int>(seed % 2)));
        // Also fails if a card has no key, since KeysOf would then return fewer than three.
        ASSERT_EQ(keys.size(), 3u) << "seed " << seed;
        // A set drops repeats, so a smaller set than the list means that two cards share a key.
        EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size()) << "seed " << seed;
        seen.insert(keys.begin(), keys.end());
    }
    // Every kind of card took part: the stats, both new and upgraded skills, and special values.
    for (const char* key : {"stat_KnockBack", "skill_2_new", "skill_1_Damage", "skill_1_Cooldown",
                            "skill_1_Special_Radius", "skill_1_Special_Duration"})
        EXPECT_TRUE(seen.contains(key)) << key;
    EXPECT_FALSE(seen.contains("skill_1_new")) << "a running skill is never offered again";
}

}  // namespace
}  // namespace game
