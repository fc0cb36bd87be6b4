/*
 * Exercises one enemy at a time, or a pair, through the calls the game makes on it: hits, damage
 * over time, healing, scaling, knockback, attacks, pooling and cloning. EnemyRig spawns a
 * BasicEnemy from an EnemyConfigs, and Run() moves its time forward. Results are read from the
 * enemy's stats and state, and from what the rig records: damage dealt to enemies, kills and hits
 * on the hero. Tests that need the registry must call AddRegistry() before they spawn.
 */
#include "enemies/base_enemy_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/play_mode_combat_debug_settings.h"
#include "enemies/enemy_imported_animation_actions.h"
#include "enemies/states/base_enemy_attack_state.h"
#include "enemies/states/enemy_approach_states.h"
#include "enemies/states/enemy_reaction_states.h"
#include "enemy_test_rig.h"
#include "engine/scene/instantiate.h"

namespace game {
namespace {

using testing::EnemyOptions;
using testing::EnemyRig;

class BaseEnemyControlTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so recorded hits and kills start afresh.
    EnemyRig rig;
};

TEST_F(BaseEnemyControlTest, AZeroDamageHitWithDamageOverTimeOnlyStartsTheEffect) {
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(50));
    DamageInfo hit;
    hit.DotDamage = 4;
    hit.DotDuration = 2.5f;
    enemy->TakeDamage(hit);
    EXPECT_EQ(enemy->Stats().Health, 50);
    EXPECT_TRUE(enemy->IsInState(enemy->IdleState()));  // no flinch
    EXPECT_EQ(enemy->ActiveDotEffectCount(), 1u);
    EXPECT_TRUE(rig.dealtToEnemies.empty());

    // Ticks one second apart from the application; the effect ends after its duration.
    rig.heroPosition = enemy->transform()->position();
    // The clock reaches 0.95 s, then 1.05 s, then 2.55 s. Ticks of 4 fall at 1 s and 2 s, taking
    // 50 to 46 and 42; the duration of 2.5 s ends before a third.
    rig.Run(enemy, 0.95f);
    EXPECT_EQ(enemy->Stats().Health, 50);
    rig.Run(enemy, 0.1f);
    EXPECT_EQ(enemy->Stats().Health, 46);
    rig.Run(enemy, 1.5f);
    EXPECT_EQ(enemy->Stats().Health, 42);
    EXPECT_EQ(enemy->ActiveDotEffectCount(), 0u);
}

TEST_F(BaseEnemyControlTest, OneDeathPerLifeAndATickAfterDeathCountsNoKill) {
    rig.AddRegistry();
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(10));
    rig.heroPosition = enemy->transform()->position();
    DamageInfo poison;
    poison.DotDamage = 3;
    poison.DotDuration = 5;
    enemy->TakeDamage(poison);
    // The first poison is 0.7 s old when the killing hit lands, so its tick at 1 s falls 0.3 s
    // after death. The hit takes 10 to -15, and the tick of 3 makes it -18. The second effect is
    // then just 0.35 s old and has not ticked yet.
    rig.Run(enemy, 0.7f);

    DamageInfo killing;
    killing.Damage = 25;
    killing.DotDamage = 1;
    killing.DotDuration = 5;
    enemy->TakeDamage(killing);
    EXPECT_TRUE(enemy->IsDying());
    EXPECT_EQ(enemy->ActiveDotEffectCount(), 2u);  // a killing hit still appends its effect
    ASSERT_EQ(rig.dealtToEnemies.size(), 1u);
    EXPECT_EQ(rig.dealtToEnemies[0], 10);  // overkill is not counted
    EXPECT_EQ(rig.kills, 1);

    rig.Run(enemy, 0.35f);  // the first tick lands while the enemy is dying
    EXPECT_EQ(enemy->Stats().Health, -18);
    enemy->TakeDamage(killing);
    EXPECT_EQ(rig.kills, 1);

    rig.Run(enemy, 0.2f);  // half a second after death the object goes back to its pool
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    EXPECT_EQ(enemy->ActiveDotEffectCount(), 0u);
    EXPECT_EQ(rig.kills, 1);
}

TEST_F(BaseEnemyControlTest, ADisabledEnemyTakesNoDamage) {
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(10));
    enemy->gameObject()->SetActive(false);
    DamageInfo hit;
    hit.Damage = 50;
    enemy->TakeDamage(hit);
    enemy->ApplyImmediateDamage(50, false);
    EXPECT_EQ(enemy->Stats().Health, 10);
    EXPECT_FALSE(enemy->IsDying());
}

TEST_F(BaseEnemyControlTest, BlockedEnemyDamageChangesNothing) {
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(10));
    // The switch is static and outlives this test, so it is turned off again right after the call;
    // left on, it would block damage in later tests.
    PlayModeCombatDebugSettings::BlockEnemyDamage = true;
    enemy->ApplyImmediateDamage(50, false);
    PlayModeCombatDebugSettings::BlockEnemyDamage = false;
    EXPECT_EQ(enemy->Stats().Health, 10);
    EXPECT_TRUE(enemy->IsInState(enemy->IdleState()));
}

TEST_F(BaseEnemyControlTest, ATemplateWithoutColliderIsNeverRegisteredAndSurvivesItsCalls) {
    rig.AddRegistry();
    EnemyOptions options;
    options.collider = false;
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(10), options);
    // Without a collider the enemy stays uninitialised and has no current state, so each call
    // below has to cope with a null state. Stun and knock-up report false.
    EXPECT_FALSE(enemy->IsInitialized());
    EXPECT_FALSE(rig.registry->IsEnemyRegistered(enemy));
    EXPECT_EQ(enemy->CurrentState(), nullptr);

    DamageInfo hit;
    hit.Damage = 50;
    hit.KnockbackDistance = 1;
    enemy->TakeDamage(hit);
    enemy->OnUpdate(0.1f, rig.heroPosition);
    enemy->FreezeCombatForPlayerDeath();
    EXPECT_FALSE(enemy->ApplyStun(1));
    EXPECT_FALSE(enemy->TryApplyKnockUp(1, 1));
    EXPECT_FALSE(rig.registry->IsEnemyRegistered(enemy));

    // An enemy with its collider does get registered, which shows that the registry works and the
    // refusals above are due to the missing collider.
    BasicEnemy* whole = rig.Spawn(EnemyRig::Config(10));
    EXPECT_TRUE(rig.registry->IsEnemyRegistered(whole));
}

TEST_F(BaseEnemyControlTest, AReusedInstanceTakesItsNewConfiguration) {
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(10, 1, 1.5f));
    EnemyConfigs other = EnemyRig::Config(80, 2, 4);
    other.ID = 2;
    other.Damage = 3;
    other.EconomyDrops = {EnemyEconomyDrop{EconomyType::Gold, 5, 100}};
    other.AttackStatusEffect.Enabled = true;
    other.AttackStatusEffect.Effect = PlayerStatusEffectType::Burning;
    // The range passed here, 1.5, gives way to the 4 of the configuration. The second argument
    // counts when the configuration is null, as the 2.5 further down shows.
    enemy->Init(&other, 1.5f);
    enemy->ResetToBase();
    EXPECT_EQ(enemy->Stats(), (EnemyStats{80, 3, 2, 2, 0, 4}));
    EXPECT_EQ(enemy->AttackDistance(), 4);
    EXPECT_EQ(enemy->MaxHealth(), 80);
    EXPECT_EQ(enemy->EconomyDrops(), other.EconomyDrops);
    ASSERT_TRUE(enemy->AttackStatusEffect.has_value());
    EXPECT_EQ(enemy->AttackStatusEffect->Effect, PlayerStatusEffectType::Burning);

    enemy->Init(nullptr, 2.5f);  // no configuration: 1, 1, 1, 1, 0 and the stage's range
    EXPECT_EQ(enemy->Stats(), (EnemyStats{1, 1, 1, 1, 0, 2.5f}));
    EXPECT_TRUE(enemy->EconomyDrops().empty());
    EXPECT_FALSE(enemy->AttackStatusEffect.has_value());
}

TEST_F(BaseEnemyControlTest, ExtrasNeverTakeMoreThanNinetyPercentAndSpeedStopsAtZero) {
    struct Row {
        float health;
        float healthExtra;
        float speedExtra;
        float health_after;
        float speed_after;
    };
    // Row 1 keeps a tenth of 50, which is 5. A tenth of 5 would be 0.5, but row 2 ends at 1, the
    // lowest health allowed. Row 3 simply adds: 50 + 20 and 2 + 1.5. Damage loses a million in
    // each row and stays at a tenth of 7, so the minimum of 1 does not apply to it.
    const Row rows[] = {
        {50, -1'000'000, -1'000'000, 5, 0},
        {5, -1'000'000, 0, 1, 2},
        {50, 20, 1.5f, 70, 3.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.health);
        BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(row.health));
        const EnemyStatsExtra extra{row.healthExtra, -1'000'000, row.speedExtra, 0};
        enemy->ApplyStatsExtra(&extra);
        EXPECT_EQ(enemy->Stats().Health, row.health_after);
        EXPECT_EQ(enemy->MaxHealth(), row.health_after);
        EXPECT_FLOAT_EQ(enemy->Stats().Damage, 0.7f);
        EXPECT_EQ(enemy->Stats().MovementSpeed, row.speed_after);
    }
}

TEST_F(BaseEnemyControlTest, ScalingIsUndoneByTheNextReset) {
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(10));
    // A negative factor gives 0 damage, not a negative value.
    enemy->ApplyStatScaling(3, -1);
    EXPECT_EQ(enemy->Stats().Health, 30);
    EXPECT_EQ(enemy->Stats().Damage, 0);
    // The third argument replaces the base health, so 100 times 2 is 200; the 0 for damage keeps
    // the configured 7, giving 14. Both start from base values, not from the 30 and 0 of the
    // previous call, so scalings do not pile up.
    enemy->ApplyStatScaling(2, 2, 100, 0);
    EXPECT_EQ(enemy->Stats().Health, 200);
    EXPECT_EQ(enemy->Stats().Damage, 14);
    enemy->ResetToBase();
    EXPECT_EQ(enemy->Stats().Health, 10);
    EXPECT_EQ(enemy->Stats().Damage, 7);
}

TEST_F(BaseEnemyControlTest, BossAndEliteNamesAnywhereUpTheHierarchyDecideTheHitRules) {
    struct Row {
        const char* parent;
        bool knockedBack;
        bool knockedUp;
        bool flinches;
    };
    // The words are found inside longer names and in any mix of upper and lower case. An elite is
    // still pushed and launched but does not flinch; a boss resists all three.
    const Row rows[] = {
        {"Wave", true, true, true},
        {"wave_eLiTe_3", true, true, false},
        {"MiniBOSS", false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.parent);
        engine::GameObject* parent = engine::GameObject::Create(row.parent);
        BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(100));
        enemy->gameObject()->SetParent(parent);
        DamageInfo hit;
        hit.Damage = 1;
        hit.KnockbackDistance = 2;
        hit.AttackerPosition = engine::Vector3(0, 0, -1);
        enemy->TakeDamage(hit);
        // The attacker stands behind on the z axis, so a push of 2 goes towards positive z. The
        // limit of 1.5 tells it apart from no push.
        EXPECT_EQ(enemy->transform()->position().z > 1.5f, row.knockedBack);
        EXPECT_EQ(enemy->IsInState(enemy->TakeDamageState()), row.flinches);
        EXPECT_EQ(enemy->TryApplyKnockUp(1, 1), row.knockedUp);
    }

    // Names are read again after a parent change.
    engine::GameObject* boss = engine::GameObject::Create("Boss");
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(100));
    EXPECT_FALSE(enemy->IsBossByName());
    enemy->gameObject()->SetParent(boss);
    EXPECT_TRUE(enemy->IsBossByName());
    enemy->gameObject()->SetParent(nullptr);
    EXPECT_FALSE(enemy->IsBossByName());
    EXPECT_TRUE(enemy->CanReceiveKnockbackByRules());
}

TEST_F(BaseEnemyControlTest, KnockbackFromAnAttackerOnTheEnemyPushesAlongItsForward) {
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(100));
    // Attacker and enemy share one position, which gives no direction to push in. Turned 90
    // degrees about y, the enemy's forward is the x axis, so it ends at x = 3.
    enemy->transform()->SetRotation(glm::angleAxis(glm::radians(90.0f), engine::Vector3(0, 1, 0)));
    enemy->ApplyKnockback(enemy->transform()->position(), 3);
    const engine::Vector3 position = enemy->transform()->position();
    EXPECT_NEAR(position.x, 3, 1e-5);
    EXPECT_NEAR(position.z, 0, 1e-5);
}

TEST_F(BaseEnemyControlTest, HealingStopsAtTheMaximumAndIsRefusedToTheDead) {
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(20));
    // From 12, the first heal gives the full 5 and the second just the 3 left up to 20. Heal()
    // returns what was really added, and 0 for a negative amount.
    enemy->ApplyImmediateDamage(8, false);
    EXPECT_EQ(enemy->Heal(5), 5);
    EXPECT_EQ(enemy->Heal(5), 3);
    EXPECT_EQ(enemy->Heal(-1), 0);
    EXPECT_EQ(enemy->Stats().Health, 20);
    enemy->ApplyImmediateDamage(30, false);
    EXPECT_EQ(enemy->Heal(50), 0);
    EXPECT_EQ(enemy->Stats().Health, -10);
}

TEST_F(BaseEnemyControlTest, TheAttackHitsTheHeroWithTheEnemysDamageAndStatus) {
    EnemyConfigs config = EnemyRig::Config(20);
    config.AttackStatusEffect.Enabled = true;
    config.AttackStatusEffect.Effect = PlayerStatusEffectType::Poison;
    config.AttackStatusEffect.Duration = 3;
    BasicEnemy* enemy = rig.Spawn(config);
    enemy->transform()->SetPosition(engine::Vector3(2, 0, 0));
    // Called directly, the attack lands without the attack state; the animation event below does
    // need that state and so adds no second hit.
    enemy->PerformAttack();
    ASSERT_EQ(rig.heroHits.size(), 1u);
    EXPECT_EQ(rig.heroHits[0].Damage, 7);
    EXPECT_EQ(rig.heroHits[0].Source, DamageSource::EnemyAttack);
    EXPECT_EQ(rig.heroHits[0].AttackerPosition, engine::Vector3(2, 0, 0));
    EXPECT_EQ(rig.heroHits[0].StatusEffect, PlayerStatusEffectType::Poison);

    // The hit frame lands only during the attack state.
    enemy->OnNormalAttackDamageAnimationEvent();
    EXPECT_EQ(rig.heroHits.size(), 1u);
}

TEST_F(BaseEnemyControlTest, EnabledEnemiesAreListedAndPetsSeeEachReuse) {
    BasicEnemy* first = rig.Spawn(EnemyRig::Config(5));
    BasicEnemy* second = rig.Spawn(EnemyRig::Config(5));
    // Starts with an entry already in it, to show that CopyActiveTo() replaces the contents and
    // does not append.
    std::vector<BaseEnemyControl*> active{second};
    BaseEnemyControl::CopyActiveTo(active);
    EXPECT_EQ(active, (std::vector<BaseEnemyControl*>{first, second}));
    // Read while the enemy is enabled; one round of disabling and enabling raises it by exactly
    // one.
    const int version = first->PetLifetimeVersion;
    first->gameObject()->SetActive(false);
    BaseEnemyControl::CopyActiveTo(active);
    EXPECT_EQ(active, (std::vector<BaseEnemyControl*>{second}));
    first->gameObject()->SetActive(true);
    EXPECT_EQ(first->PetLifetimeVersion, version + 1);
}

TEST_F(BaseEnemyControlTest, AClonePointsIntoItselfAndStartsUninitialised) {
    BasicEnemy* original = rig.Spawn(EnemyRig::Config(30));
    // A setting is carried over to the clone, while the running state is not: the clone needs its
    // own Init() and ResetToBase() before use.
    original->normalAttackStateName = "Slam";
    engine::GameObject* copy = engine::Instantiate(*original->gameObject());
    auto* clone = copy->GetComponent<BasicEnemy>();
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->IsInitialized());
    EXPECT_EQ(clone->CurrentState(), nullptr);
    EXPECT_EQ(clone->normalAttackStateName, "Slam");
    ASSERT_NE(clone->GetEnemyAnimator(), nullptr);
    EXPECT_TRUE(clone->GetEnemyAnimator()->transform()->IsChildOf(copy->transform()));
    EXPECT_TRUE(clone->customCollider->transform()->IsChildOf(copy->transform()));

    const EnemyConfigs config = EnemyRig::Config(12);
    clone->Init(&config, 1.5f);
    clone->ResetToBase();
    // The damage event counts during the attack state, so the clone must enter it before the relay
    // is triggered.
    clone->ChangeState(clone->AttackState());
    clone->GetEnemyAnimator()
        ->gameObject()
        ->GetComponent<EnemyImportedAnimationActions>()
        ->ReceiveAnimationEvent("OnEnemyNormalAttackDamage");
    EXPECT_EQ(rig.heroHits.size(), 1u);  // the clone's relay hits for the clone, not the original
    EXPECT_EQ(original->Stats().Health, 30);
    EXPECT_EQ(clone->Stats().Health, 12);
}

}  // namespace
}  // namespace game
