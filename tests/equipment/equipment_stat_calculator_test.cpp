/*
 * Checks equipment stats at three depths: the lines of one item, the totals of a block applied to
 * player stats, and a whole player record, both directly and through a run snapshot. An item's
 * first bonus becomes the main stat, which grows with slot level and rarity, while the later
 * bonuses are fixed values that rarity unlocks one by one. Locked lines stay in the block but add
 * nothing to its totals. The expected numbers all rest on SixLineItem and Progression, so changing
 * either helper shifts them.
 */
#include "equipment/equipment_stat_calculator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/equipment_database.h"
#include "config/equipment_progression_config_so.h"
#include "config/equipment_rarity_config_so.h"
#include "data/records/player_data.h"
#include "run/equipment/equipment_run_snapshot.h"

namespace game {
namespace {

// A main stat of 100 damage and five sub-stats 1 to 5 of health (the fourth an ExpMul line).
EquipmentConfigSO SixLineItem(EquipmentType type = EquipmentType::HeadArmor, int id = 1) {
    EquipmentConfigSO item{.Id = id, .EquipmentType = type};
    // The order counts: the bonus at index 0 comes out as the main stat, those at 1 to 5 as
    // sub-stats with these definition indexes.
    item.StatBonuses.push_back(EquipmentStatBonus{StatsType::DamagePunch, 100});
    // Each value equals its index, so a sum tells which lines counted: health is 1 + 2 = 3 with
    // two lines unlocked and 6 with three.
    for (int sub = 1; sub <= 5; ++sub)
        item.StatBonuses.push_back(
            EquipmentStatBonus{sub == 4 ? StatsType::ExpMul : StatsType::Health, static_cast<float>(sub)});
    return item;
}

EquipmentProgressionConfigSO Progression(int maxLevel, float growth, bool configured) {
    EquipmentProgressionConfigSO progression;
    progression.MaxSlotLevel = maxLevel;
    progression.SlotLevelGrowthPercent = growth;
    // An Unset rounding is what makes the calculator treat the progression as not configured, even
    // though its level cap and growth are filled in.
    progression.CostRounding = configured ? EquipmentCostRounding::Ceiling : EquipmentCostRounding::Unset;
    return progression;
}

TEST(EquipmentStatCalculatorTest, TheMainStatGrowsWithLevelAndRarityAndTheRarityUnlocksSubStats) {
    const EquipmentConfigSO item = SixLineItem();
    const EquipmentProgressionConfigSO configured = Progression(30, 5, true);
    const EquipmentProgressionConfigSO unconfigured = Progression(30, 5, false);
    const EquipmentProgressionConfigSO shrinking = Progression(30, -3, true);
    struct Row {
        const char* what;
        RarityType rarity;
        int level;
        // A pointer, so that a row can pass nullptr for a missing progression; the three objects
        // above outlive the rows.
        const EquipmentProgressionConfigSO* progression;
        float mainStat;
    };
    // Growth counts the levels above the first. Epic at level 10 gives 100 x (1 + 9 x 0.05) = 145,
    // times 1.3 for the rarity = 188.5. Common adds no factor: level 40 capped at 30 gives 100 x
    // (1 + 29 x 0.05) = 245, and uncapped 100 x (1 + 39 x 0.05) = 295.
    for (const Row& row : {Row{"Epic at level 10", RarityType::Epic, 10, &configured, 188.5f},
                           Row{"level 0 counts as 1", RarityType::Common, 0, &configured, 100},
                           Row{"a negative level counts as 1", RarityType::Common, -4, &configured, 100},
                           Row{"capped at the configured maximum", RarityType::Common, 40, &configured, 245},
                           Row{"no cap when not configured", RarityType::Common, 40, &unconfigured, 295},
                           Row{"5 % without a progression", RarityType::Common, 3, nullptr, 110},
                           Row{"negative growth gives none", RarityType::Common, 9, &shrinking, 100}}) {
        const EquipmentStatBlock block =
            EquipmentStatCalculator::ResolveItemStats(&item, row.rarity, row.level, nullptr, row.progression);
        // Six lines come back even for Common, because a locked line is marked and not dropped.
        ASSERT_EQ(block.Lines().size(), 6u) << row.what;
        EXPECT_NEAR(block.Lines()[0].FinalValue(), row.mainStat, 1e-3) << row.what;
        EXPECT_EQ(block.Lines()[0].Kind(), EquipmentStatLineKind::MainStat) << row.what;
    }

    const EquipmentStatBlock rare =
        EquipmentStatCalculator::ResolveItemStats(&item, RarityType::Rare, 1, nullptr, &configured);
    for (int line = 1; line <= 5; ++line) {
        const EquipmentResolvedStatLine& sub = rare.Lines()[static_cast<size_t>(line)];
        EXPECT_EQ(sub.Kind(), EquipmentStatLineKind::SubStat);
        EXPECT_EQ(sub.DefinitionIndex(), line);
        EXPECT_EQ(sub.IsUnlocked(), line <= 2) << line;
        EXPECT_FLOAT_EQ(sub.FinalValue(), line <= 2 ? static_cast<float>(line) : 0.0f) << line;
    }
    EXPECT_FLOAT_EQ(rare.GetTotal(StatsType::Health), 3) << "the locked lines count for nothing";
    // The only ExpMul line is the locked fourth, so the totals hold no key for it at all, not a
    // key with 0.
    EXPECT_FALSE(rare.Totals().contains(StatsType::ExpMul));
    // A rarity outside the known ones empties the whole block, main stat included. The missing
    // progression isn't the cause, as the row without one above still resolves.
    EXPECT_TRUE(
        EquipmentStatCalculator::ResolveItemStats(&item, static_cast<RarityType>(6), 1, nullptr, nullptr)
            .Lines()
            .empty());
}

TEST(EquipmentStatCalculatorTest, TotalsChangeTheirFieldsWithinTheirBounds) {
    struct Row {
        const char* what;
        StatsType kind;
        float total;
        PlayerStats before;
        PlayerStats after;
    };
    // The punch interval is reduced by its total: 0.32 - 0.3 = 0.02, raised to the floor of 0.05.
    // The critical chance adds up to 95 + 12 = 107 and is cut to 100. Hit counts round halves to
    // the even number, so 0.5 gives 0 while 1.5 and 2.5 both give 2, and they have no floor at
    // zero: -1.5 gives -2.
    const Row rows[] = {
        {"the interval stops at its floor",
         StatsType::RatePunch,
         0.3f,
         {.RatePunch = 0.32f},
         {.RatePunch = 0.05f}},
        {"the critical chance stops at 100",
         StatsType::CriticalChange,
         12,
         {.CriticalChange = 95},
         {.CriticalChange = 100}},
        {"hit count half below", StatsType::MaxEnemiesHitLeft, 0.5f, {}, {.MaxEnemiesHitLeft = 0}},
        {"hit count half above", StatsType::MaxEnemiesHitLeft, 1.5f, {}, {.MaxEnemiesHitLeft = 2}},
        {"hit count two and a half", StatsType::MaxEnemiesHitRight, 2.5f, {}, {.MaxEnemiesHitRight = 2}},
        {"hit count below zero", StatsType::MaxEnemiesHitLeft, -1.5f, {}, {.MaxEnemiesHitLeft = -2}},
        {"ExpMul has no field", StatsType::ExpMul, 4, {.Health = 1}, {.Health = 1}},
        {"health adds", StatsType::Health, 20, {.Health = 10}, {.Health = 30}},
    };
    for (const Row& row : rows) {
        EquipmentStatBlock block;
        // A single unlocked line makes the block's total for this stat equal to the row's value.
        block.AddLine({EquipmentStatLineKind::MainStat, 0, row.kind, row.total, row.total, true});
        PlayerStats stats = row.before;
        EquipmentStatCalculator::ApplyToPlayerStats(&stats, &block);
        EXPECT_NEAR(stats.RatePunch, row.after.RatePunch, 1e-6) << row.what;
        // The interval was just compared with a tolerance. Overwriting it with the expected value
        // lets the exact comparison of the whole struct prove that no other field moved.
        stats.RatePunch = row.after.RatePunch;
        EXPECT_EQ(stats, row.after) << row.what;
    }
}

// Owner 1 an Epic head item worn at level 10, worn twice; owner 2 an amulet item worn in the ring slot.
TEST(EquipmentStatCalculatorTest, EachWornItemOfItsSlotTypeCountsOnce) {
    auto database = std::make_shared<EquipmentDatabaseSO>();
    // Both items carry the same six bonuses, so an item counted wrongly would show up as 12 or 18
    // lines in place of 6.
    database->equipmentConfigs = {
        std::make_shared<EquipmentConfigSO>(SixLineItem(EquipmentType::HeadArmor, 1)),
        std::make_shared<EquipmentConfigSO>(SixLineItem(EquipmentType::Amulet, 2))};
    PlayerData player;
    player.EquipmentOwnedList = std::vector<Nested<EquipmentItemSaveData>>{
        EquipmentItemSaveData{.OwnerId = 1, .ItemId = 1, .RarityType = RarityType::Epic},
        EquipmentItemSaveData{.OwnerId = 2, .ItemId = 2, .RarityType = RarityType::Epic}};
    // The second entry repeats owner 1 and must not add its stats again; the third is skipped
    // because an amulet doesn't belong in the ring slot.
    player.EquippedEquipmentSlotList = std::vector<Nested<EquippedEquipmentSlotSaveData>>{
        EquippedEquipmentSlotSaveData{EquipmentType::HeadArmor, 1, 10},
        EquippedEquipmentSlotSaveData{EquipmentType::HeadArmor, 1, 10},
        EquippedEquipmentSlotSaveData{EquipmentType::Ring, 2, 10}};
    const EquipmentProgressionConfigSO progression = Progression(30, 5, true);

    const PlayerStats base{.DamagePunch = 10, .RatePunch = 1, .Health = 50};
    PlayerStats stats = base;
    const EquipmentStatBlock block =
        EquipmentStatCalculator::ApplyEquippedStats(&stats, &player, database.get(), nullptr, &progression);
    EXPECT_EQ(block.Lines().size(), 6u);
    // The base 10 plus the 188.5 of an Epic main stat at level 10.
    EXPECT_NEAR(stats.DamagePunch, 198.5f, 1e-3);
    EXPECT_FLOAT_EQ(stats.Health, 56) << "sub-stats 1 to 3 of the Epic";

    const EquipmentConfigObjects configs{
        .database = database,
        .rarity = nullptr,
        .progression = std::make_shared<EquipmentProgressionConfigSO>(progression),
        .sets = nullptr};
    // The snapshot is built from the untouched base and has to reach the same stats by itself.
    // They are equal before and after the main menu upgrades, since this record has none that
    // change them.
    const auto snapshot = EquipmentRunSnapshot::Build(base, &player, configs);
    EXPECT_EQ(snapshot->StatsBeforeMainMenuUpgrades(), stats);
    EXPECT_EQ(snapshot->Stats(), stats);
    EXPECT_EQ(snapshot->EquipmentStats().Lines().size(), 6u);
    PlayerStats copy = snapshot->Stats();
    copy.Health = 1;
    EXPECT_NE(copy, snapshot->Stats()) << "every read is a fresh copy";

    // Without a player record the stats passed in stay as they were and the returned block is
    // empty.
    PlayerStats untouched = base;
    EXPECT_TRUE(
        EquipmentStatCalculator::ApplyEquippedStats(&untouched, nullptr, database.get(), nullptr, nullptr)
            .Lines()
            .empty());
    EXPECT_EQ(untouched, base);
}

}  // namespace
}  // namespace game
