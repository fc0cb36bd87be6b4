/*
 * Checks how the percentages of equipped pets become player stats. Two table tests call
 * ApplyPercentages directly with hand-made stats; the fixture tests go the longer way, from the
 * saved pets and the catalogue through Apply, TryGetEquippedPercentages and Describe. Those share
 * the player's pet data, the catalogue and a global slot-unlock hook, which the fixture sets up
 * before each test. Both halves hold the same rule: the bonuses are applied whole or not at all.
 */
#include "pets/pet_bonus_resolver.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "config/config_holder.h"
#include "config/pet_database_so.h"
#include "config/progression_unlock/progression_unlock_links.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "pets/pet_system_fixture.h"

namespace game {
namespace {

using Percentages = PetBonusResolver::Percentages;

// A share is taken of the baseline and added to the destination: 50 × 20 % on top of 80 gives 90,
// where 20 % of the destination would give 96. RatePunch is an interval, so its share is
// subtracted: 0.4 − 0.5 × 0.9 would be −0.05 and is held at 0.05. Critical chance would reach 95 +
// 10 = 105 and stops at 100. Half of 3 hits is 1.5, cut to 1, so 2 becomes 3.
TEST(PetBonusResolverTest, PercentagesAreTakenOfTheBaselineWithinEachStatsBounds) {
    struct Row {
        const char* what;
        PlayerStats destination;
        PlayerStats baseline;
        Percentages percentages;
        PlayerStats expected;
    };
    const Row rows[] = {
        {"damage 80 + 50 × 20 %",
         {.DamagePunch = 80},
         {.DamagePunch = 50},
         {{StatsType::DamagePunch, 20}},
         {.DamagePunch = 90}},
        {"interval 0.4 − 0.5 × 30 %",
         {.RatePunch = 0.4f},
         {.RatePunch = 0.5f},
         {{StatsType::RatePunch, 30}},
         {.RatePunch = 0.25f}},
        {"interval floors at 0.05",
         {.RatePunch = 0.4f},
         {.RatePunch = 0.5f},
         {{StatsType::RatePunch, 90}},
         {.RatePunch = 0.05f}},
        {"critical chance stops at 100",
         {.CriticalChange = 95},
         {.CriticalChange = 20},
         {{StatsType::CriticalChange, 50}},
         {.CriticalChange = 100}},
        {"hit counts add the rounded-down share",
         {.MaxEnemiesHitLeft = 2},
         {.MaxEnemiesHitLeft = 3},
         {{StatsType::MaxEnemiesHitLeft, 50}},
         {.MaxEnemiesHitLeft = 3}},
    };
    for (const Row& row : rows) {
        PlayerStats stats = row.destination;
        EXPECT_TRUE(PetBonusResolver::ApplyPercentages(stats, row.baseline, row.percentages)) << row.what;
        // Fields a row leaves out have the same defaults in the destination and in the expected
        // stats, so comparing all four also catches a share that lands on the wrong stat.
        EXPECT_FLOAT_EQ(stats.DamagePunch, row.expected.DamagePunch) << row.what;
        EXPECT_FLOAT_EQ(stats.RatePunch, row.expected.RatePunch) << row.what;
        EXPECT_FLOAT_EQ(stats.CriticalChange, row.expected.CriticalChange) << row.what;
        EXPECT_EQ(stats.MaxEnemiesHitLeft, row.expected.MaxEnemiesHitLeft) << row.what;
    }
}

TEST(PetBonusResolverTest, AnyRefusalLeavesEveryStatAsItWas) {
    struct Row {
        const char* what;
        float health;
        StatsType second;
    };
    const PlayerStats baseline{.DamagePunch = 50, .Health = 100};
    // DamagePunch 10 alone would be accepted and give 60 + 5 = 65. Each row pairs it with an entry
    // that must be refused, so the damage may not keep a half-done change.
    for (const Row& row :
         {Row{"a health that is not finite", std::numeric_limits<float>::infinity(), StatsType::Health},
          Row{"a stat without a field", 100, StatsType::ExpMul}}) {
        PlayerStats stats{.DamagePunch = 60, .Health = row.health};
        EXPECT_FALSE(PetBonusResolver::ApplyPercentages(stats, baseline,
                                                        {{StatsType::DamagePunch, 10}, {row.second, 10}}))
            << row.what;
        EXPECT_EQ(stats.DamagePunch, 60) << "not even the damage changes: " << row.what;
    }
}

// Pets 1 and 2 each give DamagePunch +10 % while equipped; pet 1 also +5 % Health from level 10.
class PetBonusResolverPetsTest : public testing::PetSystemTest {
protected:
    // Pet 1 starts at level 9, one short of its last bonus, so a test can cross the threshold by
    // raising a single level. The 0 in the third slot stands for an empty slot.
    PetBonusResolverPetsTest() {
        ProgressionUnlockLinks::Get().IsPetSlotUnlocked = [](int) { return true; };
        for (size_t index : {0u, 1u}) Catalogue().Pets[index]->EquippedBonus->Percent = 10;
        PetBonusDefinition& levelTen = *Catalogue().Pets[0]->Bonuses->back();
        levelTen.Stat = StatsType::Health;
        levelTen.Percent = 5;
        Own(1, 9);
        Own(2, 1);
        State().EquippedPetIds = std::vector<int32_t>{1, 2, 0};
    }
    // The hook lives in a global object; left set, it would open the pet slots for the tests that
    // run afterwards.
    ~PetBonusResolverPetsTest() override { ProgressionUnlockLinks::Get().IsPetSlotUnlocked = nullptr; }

    // Destination and baseline differ on purpose, so the result shows which of them the share was
    // taken from.
    static PlayerStats Applied() {
        PlayerStats stats{.DamagePunch = 80, .Health = 200};
        PetBonusResolver::Apply(stats, PlayerStats{.DamagePunch = 50, .Health = 100});
        return stats;
    }
};

TEST_F(PetBonusResolverPetsTest, EquippedPetsAddTheirBonusesOfTheBaseline) {
    EXPECT_FLOAT_EQ(Applied().DamagePunch, 90) << "80 + 50 × 0.2";
    EXPECT_FLOAT_EQ(Applied().Health, 200) << "the level-10 bonus is not reached at level 9";
    // Only the saved level changes between the calls, so Apply has to read it anew each time: 200
    // + 100 × 0.05 = 205.
    PetSystem::Find(1)->Level = 10;
    EXPECT_FLOAT_EQ(Applied().Health, 205);
}

// The other pet is still valid in each row and alone would give 80 + 5 = 85; the expected 80 shows
// that its bonus is dropped too.
TEST_F(PetBonusResolverPetsTest, OneInconsistentPetDropsEveryBonus) {
    struct Row {
        const char* what;
        std::function<void()> spoil;
    };
    const Row rows[] = {
        {"one pet in two slots", [] { (*State().EquippedPetIds)[1] = 1; }},
        {"a pet not owned", [] { PetSystem::Find(2)->Owned = false; }},
        {"a pet of level 0", [] { PetSystem::Find(2)->Level = 0; }},
        {"a pet the catalogue lacks",
         [] {
             // The pet is owned first, so that the refusal comes from the catalogue and not from a
             // missing record.
             Own(9);
             (*State().EquippedPetIds)[1] = 9;
         }},
    };
    for (const Row& row : rows) {
        // The previous row's spoil has damaged the records, so each row rebuilds the pet data.
        // References taken into the old data end here.
        DataManager::PlayerData->PetData.emplace();
        Own(1, 9);
        Own(2, 1);
        State().EquippedPetIds = std::vector<int32_t>{1, 2, 0};
        row.spoil();
        Percentages percentages;
        EXPECT_FALSE(PetBonusResolver::TryGetEquippedPercentages(percentages)) << row.what;
        EXPECT_FLOAT_EQ(Applied().DamagePunch, 80) << row.what;
    }
}

// The equipped bonus comes first, then the level bonuses reached, one to a line with no line break
// at the end. A reached bonus of 0 % is still listed, and a null pet gives an empty text.
TEST_F(PetBonusResolverPetsTest, DescribeListsTheBonusesReached) {
    const PetDefinitionSO* pet = Catalogue().GetPet(1);
    EXPECT_EQ(PetBonusResolver::Describe(pet, 9), "DamagePunch: +10%\nDamagePunch: +0%");
    EXPECT_EQ(PetBonusResolver::Describe(pet, 10), "DamagePunch: +10%\nDamagePunch: +0%\nHealth: +5%");
    EXPECT_EQ(PetBonusResolver::Describe(nullptr, 10), "");
}

}  // namespace
}  // namespace game
