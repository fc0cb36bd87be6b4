#include "run/equipment/equipment_set_runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/combat/damage_info.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "hero/states/player_flow_states.h"
#include "run/gameplay_manager.h"
#include "run/recording_run_mode.h"

namespace game {
namespace {

class EquipmentSetRuntimeTest : public ::testing::Test {
protected:
    ~EquipmentSetRuntimeTest() override { EquipmentSetRuntime::EndRun(); }

    engine::TestHost host;
};

TEST_F(EquipmentSetRuntimeTest, TheUndyingReviveRestoresItsShareOfMaximumHealthOncePerUse) {
    struct Row {
        const char* what;
        float maxHealth, health, percent;
        bool revives;
        float revived;
    };
    for (const Row& row :
         {Row{"share of the maximum", 200, 0, 30, true, 60}, Row{"at least 1", 50, 0, 0.5f, true, 1},
          Row{"at most the maximum", 80, 0, 150, true, 80},
          Row{"of the health without a maximum", 0, 40, 50, true, 20},
          Row{"no health to restore", 0, 0, 50, false, 0},
          Row{"effect without percent", 100, 0, 0, false, 0}}) {
        EquipmentSetRuntime::SetActiveEffects({.undyingReviveUses = 1, .undyingRevivePercent = row.percent});
        CombatStats stats;
        stats.SetStartingValues({.Health = row.maxHealth});
        stats.SetHealth(row.health);
        float revived = -1;
        EXPECT_EQ(EquipmentSetRuntime::TryConsumeUndyingRevive(stats, revived), row.revives) << row.what;
        EXPECT_FLOAT_EQ(revived, row.revived) << row.what;
        if (!row.revives) continue;
        EXPECT_FALSE(EquipmentSetRuntime::TryConsumeUndyingRevive(stats, revived)) << "used up: " << row.what;
        EXPECT_EQ(revived, 0) << row.what;
    }
    EquipmentSetRuntime::EndRun();
    CombatStats stats;
    stats.SetStartingValues({.Health = 100});
    float revived = -1;
    EXPECT_FALSE(EquipmentSetRuntime::TryConsumeUndyingRevive(stats, revived)) << "no set active";
}

// The hero of the run: health 100 of a maximum 100, then hurt to 50.
class EquipmentSetHeroTest : public EquipmentSetRuntimeTest {
protected:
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

TEST_F(EquipmentSetHeroTest, CriticalHeroHitsHealTheHeroByTheSetsPercent) {
    struct Row {
        const char* what;
        DamageInfo hit;
        float actual;
        float healed;
    };
    const DamageInfo critical{.IsCritical = true, .Source = DamageSource::HeroBasicAttack};
    DamageInfo skill = critical;
    skill.Source = DamageSource::HeroSkill;
    DamageInfo plain = critical;
    plain.IsCritical = false;
    DamageInfo enemy = critical;
    enemy.Source = DamageSource::Unknown;
    EquipmentSetRuntime::SetActiveEffects({.criticalHealPercent = 10});
    for (const Row& row :
         {Row{"basic attack", critical, 200, 20}, Row{"skill", skill, 100, 10},
          Row{"capped at the maximum", critical, 900, 50}, Row{"not critical", plain, 200, 0},
          Row{"not the hero's", enemy, 200, 0}, Row{"no damage dealt", critical, 0, 0}}) {
        hero->Init({.RatePunch = 1, .Health = 100});
        stats->ModifyHealth(-50);
        EquipmentSetRuntime::OnHeroDamageDealt(row.hit, row.actual);
        EXPECT_FLOAT_EQ(Health(), 50 + row.healed) << row.what;
    }
    EquipmentSetRuntime::EndRun();
    hero->Init({.RatePunch = 1, .Health = 100});
    stats->ModifyHealth(-50);
    EquipmentSetRuntime::OnHeroDamageDealt(critical, 200);
    EXPECT_FLOAT_EQ(Health(), 50) << "no set active";
}

TEST_F(EquipmentSetHeroTest, ALethalHitWithTheSetsReviveLeavesTheHeroAliveInTheDieStateThenIdle) {
    EquipmentSetRuntime::SetActiveEffects({.undyingReviveUses = 1, .undyingRevivePercent = 40});
    std::vector<std::string> log;
    auto* run = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
    run->SetRunMode(std::make_unique<testing::RecordingRunMode>(&log));
    run->ChangeState(GameplayState::Ready);
    hero->TakeDamage({.Damage = 500});
    EXPECT_EQ(Health(), 0);
    EXPECT_FALSE(stats->IsDead());
    EXPECT_EQ(hero->CurrentState(), hero->DieState());
    hero->InterruptCombat(true);
    EXPECT_EQ(hero->CurrentState(), hero->DieState()) << "kept while the revive is pending";
    EXPECT_EQ(run->CurrentState(), GameplayState::Reviving);
    ASSERT_TRUE(host.StepUntil([&] { return run->CurrentState() == GameplayState::Loop; }, 600));
    EXPECT_EQ(Health(), 40) << "the run's revive sequence restores the health";
    EXPECT_EQ(hero->CurrentState(), hero->IdleState());

    hero->TakeDamage({.Damage = 500});
    EXPECT_TRUE(stats->IsDead()) << "the one use is spent";
    EXPECT_EQ(hero->CurrentState(), hero->DieState());
}

}  // namespace
}  // namespace game
