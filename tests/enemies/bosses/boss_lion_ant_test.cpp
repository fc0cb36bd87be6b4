/*
 * Follows a burrowing boss through the phases of his move, Start, Loop and End, and checks how
 * long he rests before attacking. The tests steer him by setting the hero's position in or out of
 * his reach and advance time frame by frame through the rig. In each phase they read whether he
 * can be targeted and can move, and which effects played. Spawn has to run before moving is used,
 * because it fills that pointer.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "boss_test_rig.h"
#include "enemies/bosses/enemy_boss_lion_ant.h"
#include "enemies/bosses/enemy_boss_lion_ant_states.h"
#include "enemies/states/base_enemy_attack_state.h"
#include "engine/anim/animator.h"
#include "ui/widgets/animation_lib_hash.h"

namespace game {
namespace {

using testing::BossRig;
using Phase = EnemyBossLionAntMovingState::Phase;

// Builds the controller from JSON in memory, so these tests need no animation content on disk.
engine::anim::AnimatorControllerPtr LionAntController() {
    nlohmann::json states = nlohmann::json::array();
    // Only "Move" loops. The name is wrapped in std::string so that the text is compared and not
    // the pointer.
    for (const char* name :
         {"Movement", "Idle", "StartMove", "Move", "StopMove", "Attack", "Take Damage", "Die"})
        states.push_back({{"name", name}, {"length", 1.0}, {"loop", std::string(name) == "Move"}});
    return engine::anim::AnimatorController::Read(
        nlohmann::json{{"name", "lionant"},
                       {"parameters", {{{"name", "vel"}, {"type", "float"}, {"default", 0}}}},
                       {"states", states}});
}

// The key doubles as the object's name, and the particle system records the calls that AppearPlays
// counts.
BossVfxBinding Binding(const char* key) {
    engine::GameObject* effect = engine::GameObject::Create(key);
    effect->AddComponent<engine::ParticleSystem>();
    BossVfxBinding binding;
    binding.key = key;
    binding.vfx.SetTarget(effect);
    return binding;
}

// A burrowing boss with its two effects and a skill of 10 s; its reach is 1.5.
class BossLionAntTest : public ::testing::Test {
protected:
    EnemyBossLionAnt* Spawn(float ratePunch) {
        rig.AddSkill("B")->duration = 10;
        config = BossRig::BossConfig({"B"});
        config.RatePunch = ratePunch;
        BossRig::BossOptions options;
        options.vfx = {Binding("appear"), Binding("dust_trail")};
        options.controller = LionAntController();
        EnemyBossLionAnt* boss = rig.SpawnBoss<EnemyBossLionAnt>(config, options);
        // Null if the boss's moving state is of another class; the first test asserts that it is
        // not.
        moving = dynamic_cast<EnemyBossLionAntMovingState*>(boss->MovingState());
        return boss;
    }
    // Counts every Play since the effect was created, so a test compares with a total or with a
    // count taken earlier.
    int AppearPlays(const EnemyBossLionAnt* boss) const {
        int plays = 0;
        for (const engine::ParticleCall& call :
             boss->GetVfx("appear")->GetComponent<engine::ParticleSystem>()->Calls())
            plays += call.kind == engine::ParticleCall::Kind::Play;
        return plays;
    }
    static bool DustTrailOn(const EnemyBossLionAnt* boss) { return boss->GetVfx("dust_trail")->activeSelf(); }

    BossRig rig;
    EnemyConfigs config;
    EnemyBossLionAntMovingState* moving = nullptr;
};

// The hero steps into reach during the dig-in: the dig-in still lasts its second, one frame of travel
// follows (untargetable, movable, trailing dust), then the dig-out (still untargetable, not movable), then
// the attack.
TEST_F(BossLionAntTest, DigsInForItsDurationTravelsOneFrameThenDigsOut) {
    // Far beyond the reach of 1.5, so the boss has to start moving; the later step to a distance
    // of 1 brings the hero within it.
    rig.heroPosition = {0, 0, 10};
    EnemyBossLionAnt* boss = Spawn(1);
    ASSERT_NE(moving, nullptr);
    EXPECT_FALSE(boss->CanMove()) << "never moves outside travel";
    rig.Frame(boss);
    ASSERT_TRUE(boss->IsInState(moving));
    EXPECT_EQ(AppearPlays(boss), 1);
    rig.heroPosition = {0, 0, 1};
    const float digInStart = rig.time;
    ASSERT_TRUE(rig.RunUntil(
        boss, [&] { return moving->CurrentPhase() != Phase::Start; }, 2));
    // Phase changes are seen only between frames, so the measured second may be off by up to one
    // and a half frames.
    EXPECT_NEAR(rig.time - digInStart, 1.0f, 1.5f * rig.host.frameSeconds());
    EXPECT_EQ(moving->CurrentPhase(), Phase::Loop);
    EXPECT_FALSE(boss->IsTargetable());
    EXPECT_FALSE(boss->IsAvailableForProjectileTargeting());
    EXPECT_TRUE(boss->CanMove());
    EXPECT_TRUE(DustTrailOn(boss));

    // The hero is already in reach, so the single frame of travel ends here and the effect plays a
    // second time, for the dig-out.
    rig.Frame(boss);
    EXPECT_EQ(moving->CurrentPhase(), Phase::End);
    EXPECT_FALSE(boss->IsTargetable());
    EXPECT_FALSE(boss->CanMove());
    EXPECT_FALSE(DustTrailOn(boss));
    EXPECT_EQ(AppearPlays(boss), 2);
    ASSERT_TRUE(rig.RunUntil(
        boss, [&] { return boss->IsInState(boss->AttackState()); }, 1.5f));
    EXPECT_TRUE(boss->IsTargetable());
    EXPECT_FALSE(boss->CanMove());
}

// Left while travelling (killed) or while digging out (stunned), the boss is targetable and still again;
// leaving before the dig-out plays it.
TEST_F(BossLionAntTest, LeavingTheMoveSurfacesTheBoss) {
    // The hero stays out of reach here, so the boss is still travelling when the damage lands.
    rig.heroPosition = {0, 0, 10};
    EnemyBossLionAnt* boss = Spawn(1);
    ASSERT_TRUE(rig.RunUntil(
        boss, [&] { return moving->CurrentPhase() == Phase::Loop; }, 2));
    // Taken before the kill, so the check below sees just the one play that leaving the move adds.
    const int appearBefore = AppearPlays(boss);
    boss->TakeDamage({.Damage = 1000});
    ASSERT_TRUE(boss->IsDying());
    EXPECT_TRUE(boss->IsTargetable());
    EXPECT_FALSE(boss->CanMove());
    EXPECT_EQ(AppearPlays(boss), appearBefore + 1) << "the dig-out plays";
    EXPECT_FALSE(DustTrailOn(boss));
}

TEST_F(BossLionAntTest, AStunDuringTheDigOutLeavesTheBossTargetable) {
    rig.heroPosition = {0, 0, 10};
    EnemyBossLionAnt* boss = Spawn(1);
    ASSERT_TRUE(rig.RunUntil(
        boss, [&] { return moving->CurrentPhase() == Phase::Loop; }, 2));
    // With the hero in reach, one frame is enough to go from travelling to digging out, the phase
    // in which the stun must land.
    rig.heroPosition = {0, 0, 1};
    rig.Frame(boss);
    ASSERT_EQ(moving->CurrentPhase(), Phase::End);
    ASSERT_TRUE(boss->ApplyStun(0.5f));
    EXPECT_FALSE(boss->IsInState(moving));
    EXPECT_TRUE(boss->IsTargetable());
}

struct IdleWaitCase {
    const char* name;
    float ratePunch;
    float attackAfter;  // seconds in reach before the attack starts
};

class BossLionAntIdleTest : public BossLionAntTest, public ::testing::WithParamInterface<IdleWaitCase> {};

// The rest waits RatePunch less the last attack's duration, with no fall-back: 0 attacks at once.
TEST_P(BossLionAntIdleTest, WaitsItsIntervalWithoutFallBack) {
    rig.heroPosition = {0, 0, 1};
    EnemyBossLionAnt* boss = Spawn(GetParam().ratePunch);
    // The wait is measured from here, so the boss must already be resting, with the hero in reach
    // from the start.
    ASSERT_TRUE(boss->IsInState(boss->IdleState()));
    const float start = rig.time;
    ASSERT_TRUE(rig.RunUntil(
        boss, [&] { return boss->IsInState(boss->AttackState()); }, 2));
    // No attack has been made yet, so nothing is subtracted: an interval of 0.5 waits the full 0.5
    // s, and 0 attacks within a frame or so.
    EXPECT_NEAR(rig.time - start, GetParam().attackAfter, 1.5f * rig.host.frameSeconds());
}

INSTANTIATE_TEST_SUITE_P(Rates, BossLionAntIdleTest,
                         ::testing::Values(IdleWaitCase{"Zero", 0, 0.0f}, IdleWaitCase{"Half", 0.5f, 0.5f}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace game
