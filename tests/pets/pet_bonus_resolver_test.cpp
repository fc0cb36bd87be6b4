#include "pets/pet_bonus_resolver.h"

#include <gtest/gtest.h>

#include <limits>

#include "config/config_holder.h"
#include "config/pet_database_so.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

using Percentages = PetBonusResolver::Percentages;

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

TEST(PetBonusResolverTest, WithoutValidatedPetsNoBonusApplies) {
    engine::TestHost host;
    DataManager::PlayerData.emplace();
    const PlayerStats baseline{.DamagePunch = 50};
    PlayerStats stats{.DamagePunch = 80};
    Percentages percentages;
    EXPECT_FALSE(PetBonusResolver::TryGetEquippedPercentages(percentages)) << "no catalogue";

    auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    holder->PetDatabase = std::make_shared<PetDatabaseSO>();
    EXPECT_TRUE(PetBonusResolver::TryGetEquippedPercentages(percentages)) << "no pet equipped";
    EXPECT_TRUE(percentages.empty());

    (*DataManager::PlayerData->PetData->EquippedPetIds)[1] = 4;
    EXPECT_FALSE(PetBonusResolver::TryGetEquippedPercentages(percentages)) << "the catalogue knows no pet";
    PetBonusResolver::Apply(stats, baseline);
    EXPECT_EQ(stats.DamagePunch, 80);
    DataManager::PlayerData.reset();
}

}  // namespace
}  // namespace game
