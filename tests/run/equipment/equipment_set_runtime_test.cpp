/*
 * Runs the Undying, Fortune and BloodReaper set effects against bare combat stats and then against
 * a full hero. BeginRunWithSet starts a run whose snapshot carries one set effect, and the runtime
 * applies it only while EquipmentRunState holds that same snapshot. The later tests follow the
 * effects through the hero's damage report and through the gameplay states of a revive. Run state
 * is static, so the fixture ends the run after each test.
 */
#include "run/equipment/equipment_set_runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/combat/damage_info.h"
#include "enemies/enemy_hero_links.h"
#include "engine/platform/random.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "hero/states/player_flow_states.h"
#include "run/equipment/set_effect_run.h"
#include "run/gameplay_manager.h"
#include "run/recording_run_mode.h"

namespace game {
namespace {

using testing::BeginRunWithSet;
using testing::EndRunWithSet;

class EquipmentSetRuntimeTest : public ::testing::Test {
protected:
    ~EquipmentSetRuntimeTest() override { EndRunWithSet(); }

    // Starting a run also renews the revive count, so each call gives the full number of revives
    // again.
    static void BeginUndyingRun(float percent, int revives) {
        BeginRunWithSet(EquipmentSetType::Undying, EquipmentSetEffectType::ReviveOnLethalDamage,
                        {.ReviveHealthPercent = percent, .MaxRevivesPerRun = revives});
    }

    engine::TestHost host;
};

TEST_F(EquipmentSetRuntimeTest, TheUndyingReviveRestoresItsShareOfTheMaximumAsOftenAsTheRowAllows) {
    struct Row {
        const char* what;
        float maxHealth, health, percent;
        int revives;
        bool revived;
        float healthAfter;
    };
    // The restored health is worked out as 200 * 30 % = 60; 200 * 0.2 % = 0.4, raised to 1; 80 *
    // 150 %, held at 80; and 40 * 50 % = 20, taken from the current health because the maximum is
    // 0.
    for (const Row& row :
         {Row{"share of the maximum", 200, 0, 30, 1, true, 60}, Row{"at least 1", 200, 0, 0.2f, 1, true, 1},
          Row{"a row above 100 % counts as 100 %", 80, 0, 150, 1, true, 80},
          Row{"of the health without a maximum", 0, 40, 50, 1, true, 20},
          Row{"no health to restore", 0, 0, 50, 1, false, 0}, Row{"no percent", 100, 0, 0, 1, false, 0},
          Row{"negative revive count never revives", 100, 0, 50, -2, false, 0}}) {
        BeginUndyingRun(row.percent, row.revives);
        CombatStats stats;
        stats.SetStartingValues({.Health = row.maxHealth});
        stats.SetHealth(row.health);
        // Starts at a value no row expects, so a refused revive has to write the 0 itself.
        float revived = -1;
        EXPECT_EQ(EquipmentSetRuntime::TryConsumeUndyingRevive(stats, revived), row.revived) << row.what;
        EXPECT_FLOAT_EQ(revived, row.healthAfter) << row.what;
        if (!row.revived) continue;
        // The rows that revive allow it once, so the second try must fail and also overwrite the
        // amount left by the first.
        EXPECT_FALSE(EquipmentSetRuntime::TryConsumeUndyingRevive(stats, revived)) << "used up: " << row.what;
        EXPECT_EQ(revived, 0) << row.what;
    }
}

TEST_F(EquipmentSetRuntimeTest, NoEffectAppliesOnceTheRunStateLetTheSnapshotGo) {
    // Three revives are allowed and one is used, so the refusal further down cannot come from a
    // spent count.
    BeginUndyingRun(50, 3);
    CombatStats stats;
    stats.SetStartingValues({.Health = 100});
    float revived = 0;
    ASSERT_TRUE(EquipmentSetRuntime::TryConsumeUndyingRevive(stats, revived));

    EquipmentRunState::EndRun();
    EXPECT_EQ(EquipmentSetRuntime::ActiveSnapshot(), nullptr) << "before the runtime's own end";
    EXPECT_FALSE(EquipmentSetRuntime::TryConsumeUndyingRevive(stats, revived));

    // The run state moved on to another snapshot than the runtime's.
    const auto runtimeSnapshot =
        BeginRunWithSet(EquipmentSetType::Fortune, EquipmentSetEffectType::DoubleRewardResources,
                        {.FortuneDoubleChancePercent = 100});
    EquipmentRunState::EndRun();
    // This snapshot is valid but not the runtime's, so the 100 % chance must not apply. Putting
    // the first one back brings the effect to life again without a new start of the runtime, which
    // shows that the two are compared by identity.
    EquipmentRunState::BeginRun(EquipmentRunSnapshot::Build({}, nullptr, {}));
    EXPECT_EQ(EquipmentSetRuntime::RollFortuneMultiplierForEnemyKill(), 1);
    EquipmentRunState::EndRun();
    EquipmentRunState::BeginRun(runtimeSnapshot);
    EXPECT_EQ(EquipmentSetRuntime::RollFortuneMultiplierForEnemyKill(), 2) << "the very snapshot again";
}

TEST_F(EquipmentSetRuntimeTest, AnEffectOfAnotherTypeThanTheSetsDoesNothing) {
    // The chance is 100 %, so a multiplier of 1 can only mean that the effect was not found: set
    // type and effect type both have to match.
    BeginRunWithSet(EquipmentSetType::Fortune, EquipmentSetEffectType::ReviveOnLethalDamage,
                    {.FortuneDoubleChancePercent = 100});
    EXPECT_EQ(EquipmentSetRuntime::RollFortuneMultiplierForEnemyKill(), 1);
    EXPECT_EQ(EquipmentSetRuntime::TryGetActiveEffect(EquipmentSetType::Fortune,
                                                      EquipmentSetEffectType::DoubleRewardResources),
              nullptr);
}

TEST_F(EquipmentSetRuntimeTest, FortuneDoublesWithItsChanceDrawnFromZeroToBelowOne) {
    struct Row {
        float percent;
        int expectedDoubles;  // of 10,000 kills; -1 for "about the chance"
    };
    constexpr int kKills = 10'000;
    // At 100 % no draw may miss, which holds because draws stay below one. The others expect 2,500
    // and 6,000 doubles, give or take 100.
    for (const Row& row : {Row{100, kKills}, Row{25, -1}, Row{60, -1}}) {
        BeginRunWithSet(EquipmentSetType::Fortune, EquipmentSetEffectType::DoubleRewardResources,
                        {.FortuneDoubleChancePercent = row.percent});
        // A fixed seed makes the counts repeatable, so the tolerance cannot fail by chance.
        engine::Random::Seed(7);
        int doubles = 0;
        for (int kill = 0; kill < kKills; ++kill)
            doubles += EquipmentSetRuntime::RollFortuneMultiplierForEnemyKill() == 2 ? 1 : 0;
        if (row.expectedDoubles >= 0) {
            EXPECT_EQ(doubles, row.expectedDoubles) << row.percent;
        } else {
            EXPECT_NEAR(doubles, kKills * row.percent / 100, kKills / 100) << row.percent;
        }
    }

    BeginRunWithSet(EquipmentSetType::Fortune, EquipmentSetEffectType::DoubleRewardResources,
                    {.FortuneDoubleChancePercent = 0});
    // Copies the state of the shared generator. If the roll draws nothing, the copy and the shared
    // generator still produce the same next number.
    const engine::RandomSource before = engine::Random::Shared();
    EXPECT_EQ(EquipmentSetRuntime::RollFortuneMultiplierForEnemyKill(), 1);
    engine::RandomSource expected = before;
    EXPECT_EQ(engine::Random::Shared().NextUInt64(), expected.NextUInt64()) << "0 % draws nothing";
}

// The hero of the run: health 100 of a maximum 100.
class EquipmentSetHeroTest : public EquipmentSetRuntimeTest {
protected:
    // The test host belongs to the base class and is therefore running before these objects are
    // created.
    EquipmentSetHeroTest() {
        engine::GameObject* object = engine::GameObject::Create("hero");
        stats = object->AddComponent<PlayerGameplayStats>();
        hero = object->AddComponent<PlayerControl>();
        hero->Init({.RatePunch = 1, .Health = 100});
    }
    float Health() const { return stats->GetCombatStats()->Health(); }

    PlayerGameplayStats* stats = nullptr;
    PlayerControl* hero = nullptr;
};

TEST_F(EquipmentSetHeroTest, CriticalHeroHitsHealTheHeroByTheSetsShareOfTheDamageDealt) {
    struct Row {
        const char* what;
        DamageInfo hit;
        float actual;
        float healed;
    };
    // The other hits are copies of this one with a single field changed, so a row that heals
    // nothing has just one cause.
    const DamageInfo critical{.IsCritical = true, .Source = DamageSource::HeroBasicAttack};
    DamageInfo skill = critical;
    skill.Source = DamageSource::HeroSkill;
    DamageInfo plain = critical;
    plain.IsCritical = false;
    DamageInfo pet = critical;
    pet.Source = DamageSource::Pet;
    DamageInfo unknown = critical;
    unknown.Source = DamageSource::Unknown;
    BeginRunWithSet(EquipmentSetType::BloodReaper, EquipmentSetEffectType::HealFromCriticalDamage,
                    {.CriticalDamageHealPercent = 10});
    // The hero starts each row at 50 of 100. Ten percent of 200 gives 20 and of 100 gives 10,
    // while 900 would give 90 but only 50 fit below the maximum.
    for (const Row& row :
         {Row{"basic attack", critical, 200, 20}, Row{"skill", skill, 100, 10},
          Row{"capped at the maximum", critical, 900, 50}, Row{"not critical", plain, 200, 0},
          Row{"a pet's", pet, 200, 0}, Row{"without a source", unknown, 200, 0},
          Row{"no damage dealt", critical, 0, 0}}) {
        hero->Init({.RatePunch = 1, .Health = 100});
        stats->ModifyHealth(-50);
        EquipmentSetRuntime::OnHeroDamageDealt(row.hit, row.actual);
        EXPECT_FLOAT_EQ(Health(), 50 + row.healed) << row.what;
    }
    // Only the run state ends here, not the runtime, and that alone must stop the healing.
    EquipmentRunState::EndRun();
    hero->Init({.RatePunch = 1, .Health = 100});
    stats->ModifyHealth(-50);
    EquipmentSetRuntime::OnHeroDamageDealt(critical, 200);
    EXPECT_FLOAT_EQ(Health(), 50) << "the run state has ended";
}

TEST_F(EquipmentSetHeroTest, AnEnemysHitReportsTheHealthItReallyLost) {
    BeginRunWithSet(EquipmentSetType::BloodReaper, EquipmentSetEffectType::HealFromCriticalDamage,
                    {.CriticalDamageHealPercent = 10});
    // Leaves 20 health and room for 80 more, so the cap cannot hide a wrong amount. Ten percent of
    // the 120 really lost is 12, giving 32; counting the full 500 would give 70.
    stats->ModifyHealth(-80);
    const auto& report = EnemyHeroLinks::Get().HeroDamageDealt;
    ASSERT_TRUE(report) << "the run hero listens to the enemies' hits";
    // A critical 500 on an enemy with 120 health left: the enemy reports 120.
    report(120, {.Damage = 500, .IsCritical = true, .Source = DamageSource::HeroBasicAttack});
    EXPECT_FLOAT_EQ(Health(), 32);
}

TEST_F(EquipmentSetHeroTest, EachRunRevivesOnceThroughTheRevivingState) {
    std::vector<std::string> log;
    auto* run = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
    run->SetRunMode(std::make_unique<testing::RecordingRunMode>(&log));
    // The second pass shows that the spent revive does not carry over into a new run.
    for (int runIndex = 0; runIndex < 2; ++runIndex) {
        BeginUndyingRun(40, 1);
        hero->Init({.RatePunch = 1, .Health = 100});
        run->ChangeState(GameplayState::Ready);
        hero->TakeDamage({.Damage = 500});
        // Health is 0 and the hero is in his die state, yet he does not count as dead, because the
        // revive is already granted and the run waits in Reviving.
        EXPECT_EQ(Health(), 0) << runIndex;
        EXPECT_FALSE(stats->IsDead()) << runIndex;
        EXPECT_EQ(hero->CurrentState(), hero->DieState());
        EXPECT_EQ(run->CurrentState(), GameplayState::Reviving) << runIndex;
        // Steps until the run is back in Loop, giving up after 600 steps so that a stuck revive
        // fails here instead of hanging.
        ASSERT_TRUE(host.StepUntil([&] { return run->CurrentState() == GameplayState::Loop; }, 600));
        EXPECT_EQ(Health(), 40) << "the granted health, run " << runIndex;
        EXPECT_EQ(hero->CurrentState(), hero->IdleState());

        // A second lethal hit in the same run, with no revive left, is what finally counts as
        // death.
        hero->TakeDamage({.Damage = 500});
        EXPECT_TRUE(stats->IsDead()) << "the one revive of run " << runIndex << " is spent";
        EXPECT_EQ(hero->CurrentState(), hero->DieState());
        run->ChangeState(GameplayState::MainMenu);
        EXPECT_EQ(EquipmentSetRuntime::ActiveSnapshot(), nullptr) << "the menu ends the run's sets";
    }
}

}  // namespace
}  // namespace game
