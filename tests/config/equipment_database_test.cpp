/*
 * Checks how the equipment tables answer: the item index and icon lists of EquipmentDatabaseSO,
 * the completeness rule of EquipmentConfigSO, and the rarity, upgrade cost and mystery shard
 * configs. Fixtures are built in code, so no content files are read. The database builds its index
 * during a lookup and SetEquipmentConfigs discards it, which makes the order of calls in that test
 * significant. Some out-parameters start with a stale value to show what a call leaves in them.
 */
#include "config/equipment_database.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/equipment_progression_config_so.h"
#include "config/equipment_rarity_config_so.h"
#include "equipment/mystery_shard_config_so.h"
#include "equipment/stats_type.h"

namespace game {
namespace {

// The icon doubles as a marker that tells two entries of the same id apart.
std::shared_ptr<EquipmentConfigSO> CatalogueItem(int id, EquipmentType type, std::string icon = "") {
    return std::make_shared<EquipmentConfigSO>(
        EquipmentConfigSO{.Id = id, .EquipmentType = type, .Icon = std::move(icon)});
}

TEST(EquipmentDatabaseSOTest, TheFirstEntryOfAnIdWinsAndIdsBelowOneAreUnreachable) {
    EquipmentDatabaseSO database;
    // Assigning the field directly bypasses the sorting done by SetEquipmentConfigs, so the
    // entries keep this order and "first" really comes before "second".
    database.equipmentConfigs = {CatalogueItem(0, EquipmentType::Ring, "zero"), nullptr,
                                 CatalogueItem(7, EquipmentType::Ring, "first"),
                                 CatalogueItem(7, EquipmentType::Boots, "second")};
    ASSERT_NE(database.GetEquipment(7), nullptr);
    EXPECT_EQ(database.GetEquipment(7)->Icon, "first");
    EXPECT_TRUE(database.IsInitialized());
    EXPECT_EQ(database.GetEquipment(0), nullptr);
    EXPECT_EQ(database.GetEquipment(8), nullptr);

    // The setter orders by id and has to cope with nulls while comparing: {null, 9, 3} becomes {3,
    // 9, null}. Item 7 is gone with the old list.
    database.SetEquipmentConfigs(
        {nullptr, CatalogueItem(9, EquipmentType::Amulet), CatalogueItem(3, EquipmentType::Boots)});
    EXPECT_FALSE(database.IsInitialized()) << "the next lookup rebuilds the index";
    ASSERT_EQ(database.EquipmentConfigs().size(), 3u);
    EXPECT_EQ(database.EquipmentConfigs()[0]->Id, 3);
    EXPECT_EQ(database.EquipmentConfigs()[1]->Id, 9);
    EXPECT_EQ(database.EquipmentConfigs()[2], nullptr) << "absent entries sort last";
    EXPECT_EQ(database.GetEquipment(7), nullptr);
    EXPECT_NE(database.GetEquipment(9), nullptr);
}

TEST(EquipmentDatabaseSOTest, SpriteLookupsTakeTheFirstMatchAndNeverFallBack) {
    EquipmentDatabaseSO database;
    // For Epic the search passes the first entry, which has only Rare, and stops at the second, so
    // "body/epic-later" is not reached.
    database.equipmentTypeIcons = {
        {EquipmentType::BodyArmor, {{RarityType::Rare, "body/rare"}}},
        {EquipmentType::BodyArmor, {{RarityType::Epic, "body/epic"}, {RarityType::Common, "body/common"}}},
        {EquipmentType::BodyArmor, {{RarityType::Epic, "body/epic-later"}}}};
    database.equipmentHeaderTagIcons = {{RarityType::Rare, "tag/rare"}, {RarityType::Rare, "tag/other"}};
    database.randomEquipmentIcons = {{RarityType::Mythic, "random/mythic"}};
    database.equipmentSetBonusIcons = {{EquipmentSetType::Fortune, "set/fortune"}};
    database.rarityBackgrounds = {{RarityType::Epic, "bg/epic"}};

    EXPECT_EQ(database.GetEquipmentTypeIcon(EquipmentType::BodyArmor, RarityType::Epic), "body/epic")
        << "a type entry without the rarity lets the search go on";
    // With no rarity given the answer is the Common icon, not the first one listed, which is Rare.
    EXPECT_EQ(database.GetEquipmentTypeIcon(EquipmentType::BodyArmor), "body/common");
    EXPECT_EQ(database.GetEquipmentTypeIcon(EquipmentType::Ring, RarityType::Epic), "");
    EXPECT_EQ(database.GetEquipmentHeaderTagIcon(RarityType::Rare), "tag/rare");
    // Rare does have a tag icon, so the empty answer shows that the two header lists are kept
    // apart.
    EXPECT_EQ(database.GetEquipmentHeaderInforBackground(RarityType::Rare), "");
    EXPECT_EQ(database.GetRandomEquipmentIcon(RarityType::Mythic), "random/mythic");
    EXPECT_EQ(database.GetRandomEquipmentIcon(RarityType::Rare), "");
    EXPECT_EQ(database.GetEquipmentSetBonusIcon(EquipmentSetType::Fortune), "set/fortune");
    EXPECT_EQ(database.GetRarityBackground(RarityType::Epic), "bg/epic");
    EXPECT_EQ(database.GetEquipmentTypeBackground(RarityType::Epic), "") << "no fall-back to another list";
}

TEST(EquipmentConfigSOTest, OnlySixPresentLinesAreAComplete) {
    // One valid line fills the slots of all cases, so only the number of lines and their presence
    // decide the outcome.
    const EquipmentStatBonus line{.StatsType = StatsType::DamagePunch, .BonusValue = 3};
    struct Case {
        const char* what;
        std::vector<std::optional<EquipmentStatBonus>> lines;
        bool complete;
    };
    const Case cases[] = {
        {"six lines", {line, line, line, line, line, line}, true},
        {"seven lines", {line, line, line, line, line, line, line}, false},
        {"fourth line empty", {line, line, line, std::nullopt, line, line}, false},
        {"five lines", {line, line, line, line, line}, false},
        {"no line", {}, false},
    };
    for (const Case& c : cases) {
        EquipmentConfigSO config;
        config.StatBonuses = c.lines;
        EXPECT_EQ(config.HasCompleteStatConfiguration(), c.complete) << c.what;
    }
    EquipmentConfigSO config;
    // Sub-stat n is line n + 1, after the main stat: index 4 reads the sixth line, while 5 would
    // reach the seventh, which exists here and is still refused. Index -1 must not slip back to
    // the main stat.
    config.StatBonuses = {line, line, line, line, line, line, line};
    EXPECT_NE(config.MainStat(), nullptr);
    EXPECT_NE(config.GetSubStat(4), nullptr);
    EXPECT_EQ(config.GetSubStat(5), nullptr) << "a seventh line is no sub-stat";
    EXPECT_EQ(config.GetSubStat(-1), nullptr);
    EXPECT_EQ(EquipmentConfigSO{}.MainStat(), nullptr);
}

TEST(EquipmentRarityConfigSOTest, DefinitionsFirstWinsElseTheClampedDefaultRow) {
    EquipmentRarityConfigSO config;
    config.SetRarityDefinitions({{RarityType::Rare, 25, 2}, {RarityType::Rare, 99, 9}});
    EquipmentRarityDefinition found;
    ASSERT_TRUE(config.TryGet(RarityType::Rare, found));
    EXPECT_EQ(found.MainStatBonusPercent, 25);
    EXPECT_FALSE(config.TryGet(RarityType::Epic, found));
    // Epic is not among the definitions set above, so its row comes from the built-in defaults.
    EXPECT_EQ(config.GetOrSddDefault(RarityType::Epic), (EquipmentRarityDefinition{RarityType::Epic, 30, 3}));

    // A rarity outside the range takes the nearest end, and the returned row names that end: 9
    // gives the Mythic row and -3 the Common one.
    EXPECT_EQ(EquipmentRarityConfigSO::GetSddDefault(static_cast<RarityType>(9)),
              (EquipmentRarityDefinition{RarityType::Mythic, 50, 5}));
    EXPECT_EQ(EquipmentRarityConfigSO::GetSddDefault(static_cast<RarityType>(-3)),
              (EquipmentRarityDefinition{RarityType::Common, 0, 0}));
}

TEST(EquipmentProgressionConfigSOTest, UpgradeCostsPerLevelAndRounding) {
    struct Case {
        EquipmentCostRounding rounding;
        std::vector<int> costs;
    };
    // Level 1 costs the base of 100 under both roundings. Later raw costs fall between whole
    // numbers, so the two lists differ by 1 from level 2 on, as with 109 and 108.
    const Case cases[] = {{EquipmentCostRounding::Ceiling, {100, 109, 118, 128, 139, 151}},
                          {EquipmentCostRounding::Floor, {100, 108, 117, 127, 138, 150}}};
    for (const Case& c : cases) {
        EquipmentProgressionConfigSO config;
        config.MaxSlotLevel = 7;
        config.BaseUpgradeCost = 100;
        config.CostRounding = c.rounding;
        ASSERT_TRUE(config.IsConfigured());
        // Seven levels allow six upgrades, the last one from 6 to 7, so the cost for a level sits
        // at index level - 1.
        for (int level = 1; level <= 6; ++level) {
            int cost = -1;
            EXPECT_TRUE(config.TryGetUpgradeCost(level, cost)) << level;
            EXPECT_EQ(cost, c.costs[static_cast<size_t>(level - 1)]) << "level " << level;
        }
        int cost = -1;
        EXPECT_FALSE(config.TryGetUpgradeCost(0, cost));
        // A failed call replaces the -1 with 0, so a caller cannot mistake an old value for a
        // price.
        EXPECT_EQ(cost, 0);
        EXPECT_FALSE(config.TryGetUpgradeCost(7, cost)) << "MaxSlotLevel has no upgrade";
    }
}

TEST(EquipmentProgressionConfigSOTest, CostsThatRoundBelowOneOrOverflowAreUnavailable) {
    EquipmentProgressionConfigSO config;
    config.MaxSlotLevel = 40;
    // The same 0.4 gives no cost under Floor and a cost of 1 under Ceiling, so the minimum of 1
    // applies to the rounded value.
    config.BaseUpgradeCost = 0.4f;
    config.CostRounding = EquipmentCostRounding::Floor;
    int cost = -1;
    EXPECT_FALSE(config.TryGetUpgradeCost(1, cost)) << "the floor of 0.4 is 0";
    config.CostRounding = EquipmentCostRounding::Ceiling;
    EXPECT_TRUE(config.TryGetUpgradeCost(1, cost));
    EXPECT_EQ(cost, 1);

    // Growth is applied level - 1 times: level 1 costs 1e9, which fits a 32-bit int, and level 3
    // costs 1e9 * 10 * 10.
    config.BaseUpgradeCost = 1e9f;
    config.UpgradeCostGrowth = 10;
    EXPECT_TRUE(config.TryGetUpgradeCost(1, cost));
    EXPECT_FALSE(config.TryGetUpgradeCost(3, cost)) << "1e11 does not fit";
    EXPECT_EQ(cost, 0);

    EXPECT_FALSE(EquipmentProgressionConfigSO{}.IsConfigured()) << "no rounding chosen";
}

TEST(MysteryShardConfigSOTest, DefaultWeightsPickByTheCumulativeLine) {
    const MysteryShardConfigSO config;
    struct Case {
        double roll;
        int rarity;
    };
    // Each share includes its lower bound and excludes its upper one, so 0.4999 is still rarity 0
    // and 0.5 is already 1. Valid rolls lie in [0, 1). NaN fails every ordered comparison, so a
    // check that only looks for roll < 0 or roll >= 1 would let it through.
    const Case cases[] = {
        {0.0, 0},   {0.4999, 0}, {0.5, 1},  {0.75, 2},  {0.97, 4},
        {0.995, 5}, {0.9999, 5}, {1.0, -1}, {-0.1, -1}, {std::numeric_limits<double>::quiet_NaN(), -1}};
    for (const Case& c : cases) EXPECT_EQ(config.PickRarity(c.roll), c.rarity) << c.roll;
    // Success has to clear the text left by an earlier call.
    std::string error = "stale";
    EXPECT_TRUE(config.TryValidate(error));
    EXPECT_EQ(error, "");
}

TEST(MysteryShardConfigSOTest, OnlyPositiveWeightsOfValidRaritiesCount) {
    MysteryShardConfigSO config;
    // Three ways to add nothing: a negative weight, a zero weight, and rarity 6, which is one past
    // the last index of the six-element result and must not be written there.
    config.Weights = {{RarityType::Common, -5}, {RarityType::Rare, 0}, {static_cast<RarityType>(6), 40}};
    const std::array<float, 6> none{};
    EXPECT_EQ(config.GetRarityWeights(), none);
    std::string error;
    EXPECT_FALSE(config.TryValidate(error));
    EXPECT_EQ(error, "MysteryShardConfig: Mystery Shard needs at least one rarity with a positive weight.");
    EXPECT_EQ(config.PickRarity(0.3), -1);

    config.Weights = {{RarityType::Epic, 1}, {RarityType::Epic, 2}};
    // The index 3 is Epic, while the expected 3 is the sum 1 + 2. As the only weight it covers the
    // whole line, so even a roll of 0.999 picks it.
    EXPECT_EQ(config.GetRarityWeights()[3], 3) << "entries of one rarity add up";
    EXPECT_EQ(config.PickRarity(0.999), 3);
}

}  // namespace
}  // namespace game
