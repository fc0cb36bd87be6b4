/*
 * Runs the bullet rain against a live hero and three enemies, driving its logic by hand with Tick
 * so that frame lengths are exact. A cast goes through the runtime instance, which starts the
 * logic; the logic then picks a centre, shows its effect, starts its sound and damages or slows
 * the enemies in the radius pass by pass. The tests follow that path through timing, placement,
 * slow, recast, pause and fade, and the last one checks the config's getters with no hero at all.
 */
#include "skills/heroes/bullet_rain_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "enemies/enemy_health.h"
#include "engine/fx/particle_system.h"
#include "engine/host.h"
#include "engine/scene/destroy.h"
#include "hero/combat_stats.h"
#include "run/gameplay_manager.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/skill_test_hero.h"

namespace game {
namespace {

using Kind = engine::SimulatedAudioOutput::Kind;

// A rain of radius 1 for 4 s hitting for 4 (0.4 × attack 10) every attack interval (1 s) on the hero's
// target 5 ahead, beside which a second enemy stands inside the rain and a third outside it.
class BulletRainSkillTest : public testing::SkillTestHero {
protected:
    // The effect prefab is set before Attach because the logic already owns its hidden effect
    // instance before the first cast. Measured from the target at x = 5, the other two enemies
    // stand 0.5 and 2 away, either side of the radius of 1.
    void SetUp() override {
        SkillTestHero::SetUp();
        skill->radius = 1;
        skill->SkillCoolDown = 10;
        engine::GameObject* effect = engine::GameObject::Create("rainTemplate");
        effect->AddComponent<engine::ParticleSystem>();
        skill->rainVfx.Prefab = effect;
        logic = Attach<BulletRainSkillLogic>(skill, instance);
        target = testing::SpawnTestEnemy({5, 0, 0}, {});
        inside = testing::SpawnTestEnemy({5.5f, 0, 0}, {});
        outside = testing::SpawnTestEnemy({7, 0, 0}, {});
        enemies->CompleteJobsAndSync(0.1f);
        hero->SetCurrentTarget(target);
    }

    // Triggers the skill whatever its cooldown.
    void Cast() {
        // The cooldown of 10 s would otherwise still be running when a test casts a second time.
        instance->ForceReady();
        instance->Trigger();
    }

    // Null while the logic has no effect, so a test can assert on it before using it.
    engine::ParticleSystem* Particles() const {
        const std::shared_ptr<SkillVfxInstance> effect = logic->RainEffect();
        return effect ? effect->GameObject()->GetComponent<engine::ParticleSystem>() : nullptr;
    }

    std::shared_ptr<BulletRainSkill> skill = std::make_shared<BulletRainSkill>();
    AbilityRuntimeInstance* instance = nullptr;
    BulletRainSkillLogic* logic = nullptr;
    BaseEnemyControl* target = nullptr;
    BaseEnemyControl* inside = nullptr;
    BaseEnemyControl* outside = nullptr;
};

TEST_F(BulletRainSkillTest, TheFirstPassComesTheFrameAfterTheCastThenOneEveryAttackInterval) {
    ASSERT_NE(logic, nullptr) << "the factory makes the rain's logic";
    ASSERT_NE(Particles(), nullptr);
    EXPECT_FALSE(logic->RainEffect()->GameObject()->activeSelf()) << "hidden until cast";
    struct Case {
        float attackInterval;
        std::vector<float> frames;
        int passes;
    };
    // Passes are counted from the first one, which lands on the 0.1 s frame. With an interval of 1
    // s, 0.5 + 0.49 falls just short of the second pass and 0.5 + 0.5 reaches it; with 0.5 s the
    // same frames give passes at 0.1, 0.6 and 1.1. In the last case the passes come at 0.1, 1.1,
    // 2.1, 3.1 and at the end, and the two frames left over add none.
    const std::vector<Case> cases = {{1, {0.1f}, 1},
                                     {1, {0.1f, 0.5f, 0.49f}, 1},
                                     {1, {0.1f, 0.5f, 0.5f}, 2},
                                     {0.5f, {0.1f, 0.5f, 0.5f}, 3},
                                     {1, {0.1f, 1, 1, 1, 1, 1, 1}, 5}};  // the last pass as the 4 s end
    // Health carries over from case to case, so each compares with the value read before its own
    // cast. The 12 passes of all cases take 48 of the target's 100 health, which keeps it alive to
    // the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames.size());
        hero->GetCombatStats()->SetRatePunch(c.attackInterval);
        const float before = testing::EnemyHealth(target);
        const float beside = testing::EnemyHealth(inside);
        Cast();
        ASSERT_TRUE(logic->IsRaining());
        EXPECT_FLOAT_EQ(testing::EnemyHealth(target), before) << "nothing at the cast";
        for (float frame : c.frames) logic->Tick(frame);
        EXPECT_FLOAT_EQ(testing::EnemyHealth(target), before - 4.0f * static_cast<float>(c.passes));
        EXPECT_FLOAT_EQ(testing::EnemyHealth(inside), beside - 4.0f * static_cast<float>(c.passes));
        // Ends a rain that still has time left, so that the next case begins with a fresh cast and
        // not a recast.
        logic->Stop();
    }
    EXPECT_FLOAT_EQ(testing::EnemyHealth(outside), 100) << "beyond the radius";
    // One start for each cast, however many passes the rain made.
    EXPECT_EQ(Starts("sfx_skill_bulletrain"), static_cast<int>(cases.size()));
}

TEST_F(BulletRainSkillTest, TheRainFallsOnAnActiveTargetElseAheadAtTheHerosHeight) {
    ASSERT_NE(logic, nullptr);
    hero->transform()->SetPosition({0, 0.5f, 0});
    struct Case {
        const char* what;
        bool hasTarget;
        bool targetActive;
        engine::Vector3 center;
    };
    // The height is the hero's 0.5 in every case, even over a target standing at 0. Without a
    // usable target the centre lies 3 ahead of him along z.
    const std::vector<Case> cases = {{"an active target", true, true, {5, 0.5f, 0}},
                                     {"no target", false, false, {0, 0.5f, 3}},
                                     {"an inactive target", true, false, {0, 0.5f, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // In the last case the hero is still handed the target, but its object is switched off, so
        // having a target is not enough to place the rain on it.
        target->gameObject()->SetActive(c.targetActive);
        hero->SetCurrentTarget(c.hasTarget ? target : nullptr);
        Cast();
        EXPECT_EQ(logic->Center(), c.center);
        EXPECT_EQ(logic->RainEffect()->Transform()->position(), c.center);
        EXPECT_TRUE(logic->RainEffect()->GameObject()->activeSelf());
        EXPECT_TRUE(Particles()->isPlaying());
        logic->Stop();
        EXPECT_FALSE(logic->RainEffect()->GameObject()->activeSelf());
    }
}

TEST_F(BulletRainSkillTest, ASlowAbove100AppliesAs100ForTheIntervalAndAMarginAndSparesInactiveEnemies) {
    ASSERT_NE(logic, nullptr);
    // The base slow of 50 plus 80 makes 130. Applied unclamped to a speed of 1 it would give -0.3,
    // a negative speed, where the clamp gives 0.
    instance->AddSpecialStatBonus(BulletRainSkill::KeySlowPercent, 80);  // 130
    // This enemy is only 0.5 from the centre, so nothing but being inactive can spare it.
    inside->gameObject()->SetActive(false);
    Cast();
    logic->Tick(0.1f);
    EXPECT_FLOAT_EQ(target->Stats().MovementSpeed, 0);
    EXPECT_FLOAT_EQ(testing::EnemyHealth(target), 96);
    // The two updates straddle the slow's 1.05 s: it holds after 1.04 s and is over after 1.06 s,
    // when the speed returns to 1.
    target->UpdateMovementSlow(1.04f);
    EXPECT_TRUE(target->IsSlowed()) << "for the interval + 0.05 s";
    target->UpdateMovementSlow(0.02f);
    EXPECT_FALSE(target->IsSlowed());
    EXPECT_FLOAT_EQ(target->Stats().MovementSpeed, 1);
    EXPECT_FALSE(inside->IsSlowed());
    EXPECT_FLOAT_EQ(testing::EnemyHealth(inside), 100);
}

TEST_F(BulletRainSkillTest, ARecastRestartsWithoutFadeTheEndFadesAndAPauseFreezesTheRain) {
    ASSERT_NE(logic, nullptr);
    Cast();
    logic->Tick(0.1f);
    // Leaves the first rain 0.5 s into its interval. Had the recast kept that timer, its 0.1 s
    // frame would reach only 0.6 s and hit nobody.
    logic->Tick(0.5f);
    target->transform()->SetPosition({5, 0, 2});
    enemies->CompleteJobsAndSync(0.01f);
    // Activates the logic directly while it is raining, past the instance and its cooldown. The
    // centre is chosen anew from the target's moved position and the time left returns to the full
    // 4 s.
    logic->Activate();
    EXPECT_EQ(Output().Count(Kind::Stopped, "sfx_skill_bulletrain"), 1) << "stopped at once";
    EXPECT_EQ(logic->Center(), engine::Vector3(5, 0, 2));
    EXPECT_FLOAT_EQ(logic->TimeLeft(), 4);
    const float before = testing::EnemyHealth(target);
    logic->Tick(0.1f);
    EXPECT_FLOAT_EQ(testing::EnemyHealth(target), before - 4)
        << "the first pass of the new rain comes at once";

    // A run that does not loop holds the rain; the hero's paused presentation pauses its effect.
    auto* run = engine::GameObject::Create("run")->AddComponent<GameplayManager>();
    hero->SetSkillPresentationPaused(true);
    // These 6 s would outlast the 3.9 s left, so an unchanged time shows that the rain is held and
    // not merely slowed.
    for (int i = 0; i < 3; ++i) hero->OnUpdate(2);
    EXPECT_FLOAT_EQ(logic->TimeLeft(), 3.9f);
    EXPECT_FLOAT_EQ(testing::EnemyHealth(target), before - 4);
    EXPECT_TRUE(Particles()->isPaused());
    engine::DestroyImmediate(run->gameObject());
    hero->SetSkillPresentationPaused(false);
    EXPECT_FALSE(Particles()->isPaused());

    // More than the 3.9 s left, so the rain ends by itself within this tick. Unlike the recast,
    // this end lets the sound fade, and its stop is counted only after the host has stepped
    // through the fade.
    logic->Tick(4);
    EXPECT_FALSE(logic->IsRaining());
    EXPECT_EQ(Output().Count(Kind::Stopped, "sfx_skill_bulletrain"), 1) << "fading";
    host.Step(50);
    EXPECT_EQ(Output().Count(Kind::Stopped, "sfx_skill_bulletrain"), 2);
    // A tick after the end must not stop the sound again.
    logic->Tick(1);
    EXPECT_EQ(Output().Count(Kind::Stopped, "sfx_skill_bulletrain"), 2) << "ended once";
}

TEST(BulletRainSkillConfigTest, GettersClampAndDisplayStatsFollowTheirOrder) {
    engine::Host host;
    BulletRainSkill skill;
    // The getters need only the stored bonuses, so the instance has neither an ability nor a hero.
    auto instance = std::make_shared<AbilityRuntimeInstance>(nullptr, nullptr);
    instance->AddSpecialStatBonus(BulletRainSkill::KeyDuration, -10);
    instance->AddSpecialStatBonus(BulletRainSkill::KeyRadius, -10);
    instance->AddSpecialStatBonus(BulletRainSkill::KeySlowPercent, -100);
    // The duration comes to 4 - 10 = -6 and is raised to 0.01, as is the radius. The slow comes to
    // 50 - 100 = -50 and stops at 0, since no slow at all is a valid value.
    EXPECT_FLOAT_EQ(skill.GetDuration(instance.get()), 0.01f);
    EXPECT_FLOAT_EQ(skill.GetRadius(instance.get()), 0.01f);
    EXPECT_FLOAT_EQ(skill.GetSlowPercent(instance.get()), 0);
    EXPECT_FLOAT_EQ(skill.GetDuration(nullptr), 4);
    EXPECT_FLOAT_EQ(skill.SkillActiveTime(), 4);
    const std::vector<SkillDisplayStat> stats = skill.GetBaseDisplayStats();
    ASSERT_EQ(stats.size(), 5u);
    const char* const labels[] = {"Damage", "Duration", "Radius", "Slow", "Cooldown"};
    for (size_t i = 0; i < stats.size(); ++i) EXPECT_EQ(stats[i].Label, labels[i]);
    // The damage factor of 0.4 shown as a percentage of the attack.
    EXPECT_FLOAT_EQ(stats[0].Value, 40);
    EXPECT_EQ(stats[0].Unit, "% / hit");
}

}  // namespace
}  // namespace game
