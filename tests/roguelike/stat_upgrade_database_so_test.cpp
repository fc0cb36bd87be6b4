/*
 * Tests the table of stat upgrades: its lookups by rarity, by stat and by the pair of both, its
 * filter for upgrades that still help a hero, its background lists, and the shipped content. The
 * lookups read indexes that are built on first use and then kept, so a change to the config list
 * shows only after Initialize. Small tables built by a helper cover the rules, and the last test
 * loads the real table and checks that it is complete.
 */
#include "roguelike/stat_upgrade_database_so.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "config/content_object.h"
#include "hero/combat_stats.h"

namespace game {
namespace {

// Each call makes a separate config with its own record, so the tests can compare by pointer and
// tell apart two configs of the same rarity and stat.
StatUpgradeDatabaseSO::Config StatConfig(RarityType rarity, StatsType stat, float value,
                                         StatFormulaType formula = StatFormulaType::AddFlat) {
    auto config = std::make_shared<StatUpgradeConfigSO>();
    config->statUpgradeInfo = std::make_shared<StatUpgradeInfor>();
    config->statUpgradeInfo->RarityType = rarity;
    config->statUpgradeInfo->StatsType = stat;
    config->statUpgradeInfo->FormulaType = formula;
    config->statUpgradeInfo->Value = value;
    return config;
}

// Five entries go in and three count: the null pointer and the config without a record are passed
// over. The two lists keep both Rare punch configs in table order, while the pair lookup holds one
// config per key, so the second replaces the first.
TEST(StatUpgradeDatabaseTest, IndexesSkipConfigsWithoutARecordAndTheLaterPairWins) {
    StatUpgradeDatabaseSO table;
    const auto first = StatConfig(RarityType::Rare, StatsType::DamagePunch, 5);
    const auto second = StatConfig(RarityType::Rare, StatsType::DamagePunch, 8);
    const auto crit = StatConfig(RarityType::Common, StatsType::CriticalDamage, 0.5f);
    table.statUpgradeConfigs = {first, nullptr, std::make_shared<StatUpgradeConfigSO>(), second, crit};

    using Configs = std::vector<StatUpgradeDatabaseSO::Config>;
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(table.GetConfigsByRarity(RarityType::Rare), (Configs{first, second}));
    EXPECT_EQ(table.GetConfigsByStatType(StatsType::DamagePunch), (Configs{first, second}));
    EXPECT_EQ(table.GetConfig(RarityType::Rare, StatsType::DamagePunch), second);
    // This miss matters further down: the indexes now exist, so the Epic config appended later
    // stays invisible until the rebuild.
    EXPECT_EQ(table.GetConfig(RarityType::Epic, StatsType::DamagePunch), nullptr);
    EXPECT_TRUE(table.GetConfigsByRarity(RarityType::Mythic).empty());
    EXPECT_TRUE(table.GetConfigsByStatType(StatsType::LifeSteal).empty());
    EXPECT_EQ(table.GetAllUpgradeInfos().size(), 3u);

    // The indexes stay as built until an explicit Initialize.
    table.statUpgradeConfigs.push_back(StatConfig(RarityType::Epic, StatsType::DamagePunch, 12));
    EXPECT_EQ(table.GetConfig(RarityType::Epic, StatsType::DamagePunch), nullptr);
    table.Initialize();
    EXPECT_NE(table.GetConfig(RarityType::Epic, StatsType::DamagePunch), nullptr);
}

// Validity depends on the hero: critical damage is pointless without critical chance, and range is
// dropped once at its cap. With no stats passed, those checks are skipped and only entries without
// a record fall out.
TEST(StatUpgradeDatabaseTest, ValidConfigsFollowTheStatsAndTheExcludedSetInTableOrder) {
    StatUpgradeDatabaseSO table;
    const auto damage = StatConfig(RarityType::Common, StatsType::DamagePunch, 5);
    const auto crit = StatConfig(RarityType::Common, StatsType::CriticalDamage, 0.5f);
    const auto range =
        StatConfig(RarityType::Rare, StatsType::RangePunch, 20, StatFormulaType::MultiplyPercentIncrease);
    table.statUpgradeConfigs = {damage, nullptr, crit, range};
    using Configs = std::vector<StatUpgradeDatabaseSO::Config>;

    EXPECT_EQ(table.GetValidConfigs(), (Configs{damage, crit, range})) << "without stats every record counts";
    CombatStats stats;
    // The critical chance is left untouched, so this single setter makes range invalid while
    // critical damage already is.
    stats.SetRangePunch(10);
    EXPECT_EQ(table.GetValidConfigs(&stats), Configs{damage}) << "no crit chance, range at its cap";
    const std::set<StatsType> excluded{StatsType::DamagePunch};
    // Damage was the one survivor of the stats check, so excluding it leaves an empty list.
    EXPECT_TRUE(table.GetValidConfigs(&stats, &excluded).empty());
    EXPECT_TRUE(table.HasValidConfig(StatsType::CriticalDamage));
    EXPECT_FALSE(table.HasValidConfig(StatsType::CriticalDamage, &stats));
    EXPECT_FALSE(table.HasValidConfig(StatsType::LifeSteal));
    // Any change of stats takes effect at once, without an Initialize, because validity is worked
    // out per call and not stored in the indexes.
    stats.SetCriticalChange(10);
    EXPECT_TRUE(table.HasValidConfig(StatsType::CriticalDamage, &stats));
}

// Here the first entry for a rarity wins, the reverse of the pair lookup, where the last one does.
// Card and label backgrounds are separate lists, and neither fills in for the other.
TEST(StatUpgradeDatabaseTest, BackgroundsAreTheFirstListedForTheRarity) {
    StatUpgradeDatabaseSO table;
    table.rarityBackgrounds = {{RarityType::Rare, "rare-a"}, {RarityType::Rare, "rare-b"}};
    table.rarityLabelBackgrounds = {{RarityType::Epic, "epic-label"}};
    EXPECT_EQ(table.GetBackground(RarityType::Rare), "rare-a");
    EXPECT_EQ(table.GetBackground(RarityType::Epic), "");
    EXPECT_EQ(table.GetRarityLabelBackground(RarityType::Epic), "epic-label");
    EXPECT_EQ(table.GetRarityLabelBackground(RarityType::Rare), "");
}

// The shipped table offers each card stat at each card rarity once, with the level-up sequence's default
// timings, so the runs' level-ups keep their pace.
TEST(StatUpgradeDatabaseTest, TheShippedTableHasEachCardStatAtEachRarity) {
    const std::filesystem::path content(OSTIV_CONTENT_DIR);
    const auto table = LoadContentObject<StatUpgradeDatabaseSO>(content, "StatUpgradeDatabase");
    ASSERT_TRUE(table);
    // A default-constructed table supplies the expected timings, so the test follows the defaults
    // if they change.
    const StatUpgradeDatabaseSO defaults;
    EXPECT_EQ(table->levelUpAnimationDelay, defaults.levelUpAnimationDelay);
    EXPECT_EQ(table->levelUpEnemyPushDuration, defaults.levelUpEnemyPushDuration);
    EXPECT_EQ(table->levelUpVfxDuration, defaults.levelUpVfxDuration);
    std::set<StatsType> stats;
    for (const auto& info : table->GetAllUpgradeInfos()) {
        stats.insert(info->StatsType);
        EXPECT_GT(info->Value, 0) << info->Name;
        EXPECT_FALSE(info->Name.empty());
    }
    // The stats are collected from the table itself, so an empty table would pass the loops below
    // without a single check; this minimum prevents that.
    EXPECT_GE(stats.size(), 10u);
    for (StatsType stat : stats) {
        // The loop casts integers to rarities, so it relies on the enum running without gaps from
        // 0 to Legendary.
        for (int rarity = 0; rarity <= static_cast<int>(RarityType::Legendary); ++rarity) {
            EXPECT_NE(table->GetConfig(static_cast<RarityType>(rarity), stat), nullptr)
                << static_cast<int>(stat) << " at rarity " << rarity;
            EXPECT_FALSE(table->GetBackground(static_cast<RarityType>(rarity)).empty());
        }
        // The pair lookup hides duplicates, since a later config replaces an earlier one. Counting
        // the configs of the stat exposes them.
        EXPECT_EQ(table->GetConfigsByStatType(stat).size(), 5u) << static_cast<int>(stat);
    }
}

}  // namespace
}  // namespace game
