/*
 * Exercises the id lookups of EnemyDatabaseSO and the way an EnemyAttackStatusEffect writes itself
 * into a DamageInfo. The lookup tests fill the public lists by hand, call Initialize and then
 * change the lists, which makes the difference between a list and the lookup built from it
 * visible. The effect test compares whole DamageInfo values, so a field written by mistake fails
 * it just as a missing one does. The last test loads the shipped content and checks its enemy
 * records.
 */
#include "config/enemy_config.h"

#include <gtest/gtest.h>

#include "config/builtin/builtin_content.h"

namespace game {
namespace {

std::shared_ptr<EnemyConfigs> Enemy(int32_t id, float health) {
    auto enemy = std::make_shared<EnemyConfigs>();
    enemy->ID = id;
    enemy->Health = health;
    return enemy;
}

TEST(EnemyDatabaseSOTest, ALaterDuplicateWinsAndAnEntryAddedAfterInitializeIsFound) {
    EnemyDatabaseSO database;
    // The null between the two records of id 1 has to be skipped without hiding the record behind
    // it.
    database.Enemies = {Enemy(1, 10), nullptr, Enemy(1, 20)};
    database.EnemyPrefabs = {{1, "Enemy_A"}, {1, "Enemy_B"}, {2, ""}};
    database.Initialize();
    ASSERT_TRUE(database.GetEnemyConfig(1));
    EXPECT_EQ(database.GetEnemyConfig(1)->Health, 20);
    EXPECT_EQ(database.GetEnemyPrefab(1), "Enemy_B");
    EXPECT_EQ(database.GetEnemyPrefab(2), std::nullopt) << "an unset template is no template";

    // Both lists grow without a second Initialize, so id 5 can only be found if a miss goes back
    // to the list.
    database.Enemies.push_back(Enemy(5, 50));
    database.EnemyPrefabs.push_back({5, "Enemy_E"});
    ASSERT_TRUE(database.GetEnemyConfig(5));
    EXPECT_EQ(database.GetEnemyConfig(5)->Health, 50);
    EXPECT_EQ(database.GetEnemyPrefab(5), "Enemy_E");
    EXPECT_EQ(database.GetEnemyConfig(6), nullptr);
}

TEST(EnemyDatabaseSOTest, AShortenedTemplateListNeverLeavesALookupPastItsEnd) {
    EnemyDatabaseSO database;
    database.EnemyPrefabs = {{1, "Enemy_A"}, {2, "Enemy_B"}};
    database.Initialize();
    // A swap with an empty temporary releases the buffer, which clear() would keep, so a lookup
    // holding views into the list would read freed memory below.
    std::vector<EnemyPrefabConfig>().swap(database.EnemyPrefabs);  // frees the list's storage
    // Answered from the lookup built last, which owns its names.
    EXPECT_EQ(database.GetEnemyPrefab(2), "Enemy_B");
    // The order of these queries matters: asking for 3 misses and rebuilds from the now empty
    // list, so 2, found one line earlier, is gone afterwards.
    EXPECT_EQ(database.GetEnemyPrefab(3), std::nullopt);
    EXPECT_EQ(database.GetEnemyPrefab(2), std::nullopt) << "the miss rebuilt the lookup from the list";
}

// Gives the status a non-zero value for each number it may carry, so anything ApplyTo copies for
// the wrong effect shows up in the comparison. Damage is set beforehand to show that it survives.
DamageInfo HitWith(PlayerStatusEffectType effect, bool enabled = true) {
    EnemyAttackStatusEffect status;
    status.Enabled = enabled;
    status.Effect = effect;
    status.Duration = 4;
    status.DotDamagePerSecond = 3;
    status.AttackSpeedReductionPercent = 25;
    status.HealReductionPercent = 40;
    status.UsePoisonPalette = true;
    DamageInfo info;
    info.Damage = 7;
    status.ApplyTo(info);
    return info;
}

TEST(EnemyAttackStatusEffectTest, ApplyToWritesOnlyWhatEachEffectCarries) {
    DamageInfo plain;
    plain.Damage = 7;
    EXPECT_EQ(HitWith(PlayerStatusEffectType::Poison, false), plain) << "disabled";
    EXPECT_EQ(HitWith(PlayerStatusEffectType::None), plain) << "enabled without an effect";

    DamageInfo frozen = plain;
    frozen.StatusEffect = PlayerStatusEffectType::Frozen;
    frozen.StatusDuration = 4;
    frozen.AttackSpeedReductionPercent = 25;
    EXPECT_EQ(HitWith(PlayerStatusEffectType::Frozen), frozen) << "no damage over time";

    DamageInfo overTime = plain;
    // The one Duration of 4 ends up in both StatusDuration and DotDuration.
    overTime.StatusDuration = 4;
    overTime.DotDamage = 3;
    overTime.DotDuration = 4;
    for (PlayerStatusEffectType effect : {PlayerStatusEffectType::Bleeding, PlayerStatusEffectType::Wilted}) {
        overTime.StatusEffect = effect;
        EXPECT_EQ(HitWith(effect), overTime) << static_cast<int>(effect);
    }

    DamageInfo burning = overTime;
    burning.StatusEffect = PlayerStatusEffectType::Burning;
    burning.HealReductionPercent = 40;
    EXPECT_EQ(HitWith(PlayerStatusEffectType::Burning), burning);

    // HitWith leaves the colours alone, so a fresh status supplies the expected ones.
    const EnemyAttackStatusEffect defaults;
    DamageInfo poison = overTime;
    poison.StatusEffect = PlayerStatusEffectType::Poison;
    poison.HasPoisonPalette = true;
    poison.PoisonColor = defaults.PoisonColor;
    poison.PoisonDeepColor = defaults.PoisonDeepColor;
    EXPECT_EQ(HitWith(PlayerStatusEffectType::Poison), poison);
}

TEST(EnemyDatabaseSOTest, TheShippedRecordsCarryTheirAttacks) {
    const BuiltInContent content = BuiltInContent::Load(OSTIV_CONTENT_DIR);
    ASSERT_TRUE(content.EnemyDatabase);
    EnemyDatabaseSO& database = *content.EnemyDatabase;
    int ranged = 0, withEffect = 0;
    for (const auto& enemy : database.Enemies) {
        ASSERT_TRUE(enemy);
        SCOPED_TRACE(enemy->name);
        EXPECT_TRUE(database.GetEnemyPrefab(enemy->ID));
        if (enemy->ProjectileAttackDefinition.Enabled) {
            ++ranged;
            EXPECT_GT(enemy->AttackRange, 0) << "a ranged attacker stands off";
            // Speed times lifetime is the distance flown: 10 for 2 seconds covers 20, so a range
            // of 20 or more would fail.
            EXPECT_GT(enemy->ProjectileAttackDefinition.Speed * enemy->ProjectileAttackDefinition.Lifetime,
                      enemy->AttackRange)
                << "its projectile reaches the hero";
        }
        if (enemy->AttackStatusEffect.IsActive()) ++withEffect;
    }
    // Without these minimums the loop would also pass on content that has no such enemies.
    EXPECT_GE(ranged, 1);
    EXPECT_GE(withEffect, 1);
}

}  // namespace
}  // namespace game
