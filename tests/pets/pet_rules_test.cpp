/*
 * Checks the arithmetic behind pets by calling PetRules directly and comparing the results with
 * tables of worked values: upgrade costs, attack, summon level, rarity and pet draws, and offer
 * period keys. The plain tests use a default PetDatabaseSO, so their expected numbers rest on its
 * default settings and change with them. The fixture tests use ValidPetCatalogue and a PetSaveData
 * whose capped pets steer the draw. Rolls are passed in as plain numbers, so no outcome here
 * depends on chance.
 */
#include "pets/pet_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "config/pet_database_so.h"
#include "data/records/pet_records.h"
#include "pets/pet_test_catalogue.h"

namespace game {
namespace {

TEST(PetRulesTest, FoodCostGrowsFromThreeAndStopsAtTheCap) {
    const PetDatabaseSO database;
    // Level 0 and the cap of 100 both cost 0, since neither has an upgrade to pay for. Rounding
    // makes neighbours equal at the low end: levels 1 and 2 both cost 3.
    const std::pair<int, int> rows[] = {{0, 0},  {1, 3},   {2, 3},    {3, 4},     {5, 4},      {10, 6},
                                        {11, 7}, {20, 15}, {50, 179}, {98, 9804}, {99, 10657}, {100, 0}};
    for (const auto& [level, cost] : rows) EXPECT_EQ(PetRules::FoodCost(level, &database), cost) << level;
    EXPECT_EQ(PetRules::FoodCost(5, nullptr), 0);
    PetDatabaseSO steep;
    steep.FoodGrowth = 1.5f;
    EXPECT_EQ(PetRules::FoodCost(99, &steep), 0) << "beyond the int range: 0, not a wrapped value";
}

TEST(PetRulesTest, ShardCostRisesTwoEveryTenLevels) {
    const PetDatabaseSO database;
    // The nonzero rows fit 1 + 2 * ((level - 1) / 10) in whole numbers: level 10 gives 1, level 11
    // gives 3 and level 91 gives 19.
    const std::pair<int, int> rows[] = {{0, 0},  {1, 1},   {10, 1},  {11, 3}, {20, 3},
                                        {21, 5}, {91, 19}, {99, 19}, {100, 0}};
    for (const auto& [level, cost] : rows) EXPECT_EQ(PetRules::ShardCost(level, &database), cost) << level;
}

TEST(PetRulesTest, AttackGrowsLinearlyFromLevelOne) {
    const PetDatabaseSO database;
    PetDefinitionSO pet;
    pet.BaseAttack = 10;
    // Each level above 1 adds 5% of BaseAttack, here 0.5, so level 100 gives 10 + 99 * 0.5 = 59.5.
    // Levels below 1 count as level 1.
    const std::pair<int, float> rows[] = {{-5, 10}, {0, 10}, {1, 10}, {2, 10.5f}, {10, 14.5f}, {100, 59.5f}};
    for (const auto& [level, attack] : rows)
        EXPECT_FLOAT_EQ(PetRules::Attack(&pet, level, &database), attack) << level;
    EXPECT_EQ(PetRules::Attack(nullptr, 3, &database), 0);
}

TEST(PetRulesTest, SummonLevelPassesEachRequirementReached) {
    const PetDatabaseSO database;
    struct Row {
        int64_t totalXp;
        int level;
        int64_t levelXp;
    };
    // Each requirement passed is subtracted, and levelXp is what remains. 29 passes the first 10
    // and leaves 19 at level 2; 30 also passes the next 20 and leaves 0 at level 3. Level 10 is
    // the last, so further XP just piles up: 1000000 - 5110 = 994890.
    const Row rows[] = {{-40, 1, 0},          {0, 1, 0},    {9, 1, 9},   {10, 2, 0},      {29, 2, 19},
                        {30, 3, 0},           {149, 4, 79}, {150, 5, 0}, {5109, 9, 2559}, {5110, 10, 0},
                        {1000000, 10, 994890}};
    for (const Row& row : rows) {
        // Starts at a value that no row expects, so a call that left it unwritten would show.
        int64_t levelXp = -1;
        EXPECT_EQ(PetRules::SummonLevel(row.totalXp, database.LevelXpRequirements, levelXp), row.level)
            << row.totalXp;
        EXPECT_EQ(levelXp, row.levelXp) << row.totalXp;
    }
    int64_t levelXp = 0;
    EXPECT_EQ(PetRules::SummonLevel(500, std::vector<int32_t>{10, 0, 40}, levelXp), 2)
        << "a 0 requirement stops";
    EXPECT_EQ(levelXp, 490);
    EXPECT_EQ(PetRules::SummonLevel(500, std::nullopt, levelXp), 1);
}

TEST(PetRulesTest, PickRarityLaysTheWeightsOutCommonFirst) {
    const std::array<float, 6> halves = {50, 50, 0, 0, 0, 0};
    const std::array<float, 6> rareOnly = {0, 0, 100, 0, 0, 0};
    const std::array<float, 6> none = {};
    const std::array<float, 5> five = {20, 20, 20, 20, 20};
    // A roll is scaled by the weight total: 0.4999 falls at 49.99, inside the first 50, while 0.5
    // falls at 50 and belongs to the next rarity.
    EXPECT_EQ(PetRules::PickRarity(halves, 0.4999), 0);
    EXPECT_EQ(PetRules::PickRarity(halves, 0.5), 1);
    // Roll 0.0 must pass over the leading zero weights instead of stopping at Common.
    for (double roll : {0.0, 0.5, 0.999999}) EXPECT_EQ(PetRules::PickRarity(rareOnly, roll), 2) << roll;
    EXPECT_EQ(PetRules::PickRarity(rareOnly, 1.0), -1);
    EXPECT_EQ(PetRules::PickRarity(rareOnly, -0.1), -1);
    EXPECT_EQ(PetRules::PickRarity(rareOnly, std::numeric_limits<double>::quiet_NaN()), -1);
    EXPECT_EQ(PetRules::PickRarity(none, 0.3), -1);
    EXPECT_EQ(PetRules::PickRarity(five, 0.3), -1);
}

// Pets 1 to 6 of rarities Common to Mythic; owned ones at the level cap as each row says.
class PetRulesPickTest : public ::testing::Test {
protected:
    // Adds to the pets already in the state, so successive calls within a test build up.
    void AtCap(std::initializer_list<int32_t> ids) {
        for (int32_t id : ids) state.Pets->push_back(PetProgressData{id, 0, true, 100, false});
    }
    const PetDefinitionSO* Pick(int rarity, double roll) {
        return PetRules::PickPet(&database, rarity, roll, [this](const PetDefinitionSO& pet) {
            return PetRules::IsMaxLevel(&state, pet.Id, &database);
        });
    }

    PetDatabaseSO database = testing::ValidPetCatalogue();
    PetSaveData state;
};

TEST_F(PetRulesPickTest, ACappedRarityFallsBackToTheNearestLowerFirst) {
    AtCap({4});
    ASSERT_NE(Pick(3, 0.5), nullptr);
    EXPECT_EQ(Pick(3, 0.5)->Id, 3) << "Rare and Legendary are as near: Rare wins";
    // With pets 4 and 3 capped, Legendary is one step from Epic and UnCommon two, so the nearer
    // one wins although it is higher.
    AtCap({3});
    EXPECT_EQ(Pick(3, 0.5)->Id, 5);
    AtCap({1, 2, 5, 6});
    EXPECT_EQ(Pick(3, 0.5)->Id, 4) << "every pet at the cap: the asked rarity, capped";
    EXPECT_TRUE(PetRules::IsMaxLevel(&state, 4, &database));
    state.Pets->push_back(PetProgressData{9, 10, false, 100, false});
    EXPECT_FALSE(PetRules::IsMaxLevel(&state, 9, &database)) << "not owned: never at the cap";
}

TEST_F(PetRulesPickTest, DrawsByDropWeightAndNeverAnUnbalancedPet) {
    database.Pets.push_back(testing::BalancedPet(7, RarityType::Rare));
    database.Pets.back()->DropWeight = 3;
    auto unbalanced = testing::BalancedPet(8, RarityType::Rare);
    unbalanced->BalanceConfigured = false;
    // Counted by mistake, this weight would take nearly the whole range from pets 3 and 7, whose
    // weights of 1 and 3 put the border at 0.25.
    unbalanced->DropWeight = 1000;
    database.Pets.push_back(unbalanced);
    EXPECT_EQ(Pick(2, 0.0)->Id, 3);
    EXPECT_EQ(Pick(2, 0.2499)->Id, 3);
    EXPECT_EQ(Pick(2, 0.25)->Id, 7);
    EXPECT_EQ(Pick(2, 0.9999)->Id, 7);
    EXPECT_EQ(Pick(2, 1.0), nullptr);
    EXPECT_EQ(Pick(6, 0.5), nullptr);
    EXPECT_EQ(PetRules::PickPet(&database, 2, 0.5, nullptr)->Id, 7);
}

TEST(PetRulesTest, PeriodKeysNameTheDayTheMondayOrTheFirst) {
    const engine::DateTime sunday(2024, 6, 9, 23, 30);
    // Five minutes into Monday and late on Sunday are the two ends of one week, so both must give
    // the key 2024-06-03.
    const engine::DateTime monday(2024, 6, 3, 0, 5);
    EXPECT_EQ(PetRules::PeriodKey(PetOfferPeriod::Daily, sunday), "2024-06-09");
    EXPECT_EQ(PetRules::PeriodKey(PetOfferPeriod::Weekly, sunday), "2024-06-03");
    EXPECT_EQ(PetRules::PeriodKey(PetOfferPeriod::Weekly, monday), "2024-06-03");
    EXPECT_EQ(PetRules::PeriodKey(PetOfferPeriod::Monthly, sunday), "2024-06-01");
    EXPECT_EQ(PetRules::PeriodKey(PetOfferPeriod::Monthly, engine::DateTime(2024, 3, 1)), "2024-03-01");
    // A value outside the enum falls back to the daily key.
    EXPECT_EQ(PetRules::PeriodKey(static_cast<PetOfferPeriod>(7), sunday), "2024-06-09");
}

}  // namespace
}  // namespace game
