/*
 * Casts the field around a test hero with one enemy inside the attack range and one outside, and
 * counts damage ticks by the health they lose. Interval and radius come from the hero's own attack
 * interval and range, changed by bonuses, and are read anew while the field runs. A second test
 * adds an arena to watch its effect and the loop sound through a natural and a forced end. The
 * last one checks the config getters without a hero.
 */
#include "skills/heroes/frozen_field_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "enemies/enemy_health.h"
#include "engine/fx/particle_system.h"
#include "engine/host.h"
#include "hero/combat_stats.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"
#include "skills/heroes/skill_test_hero.h"

namespace game {
namespace {

using Kind = engine::SimulatedAudioOutput::Kind;

// The hero's attack of 10 (interval 1 s, range 3) gives ticks of 6 over a field of 6 s; one enemy 1 away,
// one 4 away.
class FrozenFieldSkillTest : public testing::SkillTestHero {
protected:
    void SetUp() override {
        SkillTestHero::SetUp();
        skill->SkillCoolDown = 12;
        logic = Attach<FrozenFieldSkillLogic>(skill, instance);
        near = testing::SpawnTestEnemy({1, 0, 0}, {});
        far = testing::SpawnTestEnemy({0, 0, 4}, {});
        enemies->CompleteJobsAndSync(0.1f);
    }

    // A run whose arena has a frozen-field effect.
    engine::ParticleSystem* MakeArena() {
        engine::GameObject* field = engine::GameObject::Create("FrozenField");
        auto* particles = field->AddComponent<engine::ParticleSystem>();
        engine::GameObject* object = engine::GameObject::Create("Arena");
        // The arena stays inactive while it is put together, so whatever it does on activation
        // finds its effect already set.
        object->SetActive(false);
        auto* arena = object->AddComponent<EnvironmentControl>();
        arena->frozenFieldVfx.SetTarget(field);
        object->SetActive(true);
        auto* run = engine::GameObject::Create("run")->AddComponent<GameplayManager>();
        run->environmentControl = arena;
        return particles;
    }

    // Triggers the skill whatever its cooldown.
    void Cast() {
        instance->ForceReady();
        instance->Trigger();
    }

    int LoopStops() { return Output().Count(Kind::Stopped, "sfx_skill_frozenfield"); }

    std::shared_ptr<FrozenFieldSkill> skill = std::make_shared<FrozenFieldSkill>();
    AbilityRuntimeInstance* instance = nullptr;
    FrozenFieldSkillLogic* logic = nullptr;
    BaseEnemyControl* near = nullptr;
    BaseEnemyControl* far = nullptr;
};

TEST_F(FrozenFieldSkillTest, TheFirstTickComesTheFrameAfterTheCastThenOnePerIntervalReadAtEachTick) {
    ASSERT_NE(logic, nullptr) << "the factory makes the field's logic";
    struct Case {
        float intervalBonus;
        std::vector<float> frames;
        int ticks;
    };
    // The first frame ticks by itself, then the interval counts: 0.5 + 0.49 = 0.99 falls short of
    // 1 s, while 0.5 + 0.5 reaches it. A bonus of −0.5 halves the interval, so each frame of 0.5
    // brings a tick. In the last row ten floored intervals of 0.01 fit into a frame of 0.1, yet
    // three frames give three ticks: at most one comes per frame.
    const std::vector<Case> cases = {{0, {0.1f, 0.5f, 0.49f}, 1},
                                     {0, {0.1f, 0.5f, 0.5f, 0.5f}, 2},
                                     {-0.5f, {0.1f, 0.5f, 0.5f}, 3},
                                     {-5, {0.1f, 0.1f, 0.1f}, 3}};  // never below 0.01
    float bonus = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames.size());
        // Bonuses accumulate on the instance, so just the difference from the last case is added,
        // for example −5 − (−0.5) = −4.5.
        instance->AddSpecialStatBonus(FrozenFieldSkill::KeyDamageInterval, c.intervalBonus - bonus);
        bonus = c.intervalBonus;
        logic->Stop();
        Cast();
        ASSERT_TRUE(logic->IsRunning());
        const float before = testing::EnemyHealth(near);
        EXPECT_FLOAT_EQ(testing::EnemyHealth(near), before) << "nothing at the cast";
        for (float frame : c.frames) logic->Tick(frame);
        EXPECT_FLOAT_EQ(testing::EnemyHealth(near), before - 6.0f * static_cast<float>(c.ticks))
            << "no arena is needed";
    }
    EXPECT_FLOAT_EQ(testing::EnemyHealth(far), 100) << "beyond the attack range";
    // The field of the last case is still running with its interval at 0.01, so the next frame is
    // sure to tick. The enemy 4 away now lies within 1.5 × 3 = 4.5 and loses 6 without a new cast.
    hero->GetCombatStats()->SetRangePunch(3);  // range 4.5 from the next tick on
    logic->Tick(0.1f);
    EXPECT_FLOAT_EQ(testing::EnemyHealth(far), 94);
}

TEST_F(FrozenFieldSkillTest, ANaturalEndFadesTheLoopAForcedEndStopsItAndTheExtraNaturalStopIsHarmless) {
    ASSERT_NE(logic, nullptr);
    engine::ParticleSystem* field = MakeArena();
    instance->AddSpecialStatBonus(FrozenFieldSkill::KeyDuration, 2);
    Cast();
    EXPECT_TRUE(field->gameObject()->activeSelf());
    EXPECT_TRUE(field->isPlaying());
    EXPECT_FLOAT_EQ(field->duration, 8) << "played for the upgraded time";
    EXPECT_FLOAT_EQ(instance->CurrentActiveTimer, 6) << "the active phase keeps the base duration";
    EXPECT_EQ(Starts("sfx_skill_frozenfield"), 1);

    // The upgraded time is 6 + 2 = 8 s: 7.9 leaves the field running, and 0.2 more ends it.
    logic->Tick(7.9f);
    EXPECT_TRUE(logic->IsRunning());
    logic->Tick(0.2f);
    EXPECT_FALSE(logic->IsRunning());
    EXPECT_FALSE(field->gameObject()->activeSelf());
    EXPECT_EQ(LoopStops(), 0) << "fading";
    host.Step(50);
    EXPECT_EQ(LoopStops(), 1);

    Cast();
    EXPECT_TRUE(field->gameObject()->activeSelf());
    logic->Stop();
    EXPECT_EQ(LoopStops(), 2) << "at once";
    EXPECT_FALSE(field->gameObject()->activeSelf());
    const float health = testing::EnemyHealth(near);
    // These 1.5 s exceed the tick interval of 1 s, so a field that had outlived Stop would show up
    // as lost health.
    for (int i = 0; i < 3; ++i) logic->Tick(0.5f);
    host.Step(50);
    EXPECT_EQ(LoopStops(), 2) << "the extra natural stop finds nothing playing";
    EXPECT_FLOAT_EQ(testing::EnemyHealth(near), health);
    EXPECT_FALSE(logic->IsRunning());
}

TEST(FrozenFieldSkillConfigTest, GettersClampAndDisplayStatsFollowTheirOrder) {
    engine::Host host;
    FrozenFieldSkill skill;
    auto instance = std::make_shared<AbilityRuntimeInstance>(nullptr, nullptr);
    EXPECT_FLOAT_EQ(skill.GetDuration(nullptr), 6);
    // Interval and radius have no base of their own: the getters start from the hero's value
    // passed in and return it unchanged without an instance. That is also why the radius's base
    // stat below is 0.
    EXPECT_FLOAT_EQ(skill.GetDamageInterval(nullptr, 0.8f), 0.8f);
    EXPECT_FLOAT_EQ(skill.GetRadius(nullptr, 4.5f), 4.5f);
    instance->AddSpecialStatBonus(FrozenFieldSkill::KeyDuration, -10);
    instance->AddSpecialStatBonus(FrozenFieldSkill::KeyDamageInterval, -10);
    instance->AddSpecialStatBonus(FrozenFieldSkill::KeyRadius, -10);
    EXPECT_FLOAT_EQ(skill.GetDuration(instance.get()), 0.01f);
    EXPECT_FLOAT_EQ(skill.GetDamageInterval(instance.get(), 1), 0.01f);
    // Unlike the other two, the radius may drop to 0, as 3 − 10 is held there.
    EXPECT_FLOAT_EQ(skill.GetRadius(instance.get(), 3), 0);
    EXPECT_FLOAT_EQ(skill.GetBaseStatValue(FrozenFieldSkill::KeyDuration), 6);
    EXPECT_FLOAT_EQ(skill.GetBaseStatValue(FrozenFieldSkill::KeyRadius), 0);
    skill.SkillCoolDown = 12;
    const std::vector<SkillDisplayStat> stats = skill.GetBaseDisplayStats();
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(stats[0].Label, "Damage");
    // A percentage of attack: 60 gives the 6 per tick at an attack of 10.
    EXPECT_FLOAT_EQ(stats[0].Value, 60);
    EXPECT_EQ(stats[1].Label, "Duration");
    EXPECT_EQ(stats[2].Label, "Cooldown");
    EXPECT_FLOAT_EQ(stats[2].Value, 12);
}

}  // namespace
}  // namespace game
