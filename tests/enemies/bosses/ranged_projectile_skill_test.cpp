#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "boss_test_rig.h"
#include "enemies/bosses/ranged_projectile_skill.h"

namespace game {
namespace {

using testing::EnemyController;
using testing::SkillKindRig;

// Nothing can be fired (no shot, no hero of a run): the launches are counted all the same.
std::shared_ptr<RangedProjectileSkillConfig> VolleyConfig(int launchCount) {
    auto config = std::make_shared<RangedProjectileSkillConfig>();
    config->launchCount = launchCount;
    return config;
}

// Three launches allowed, two launch events in the clip: two launches, and no timed one on top.
TEST(RangedProjectileTest, LaunchEventsLaunchAndTheTimedLaunchWaitsForNone) {
    SkillKindRig rig({.controller = EnemyController(1.5f)});
    RangedProjectileSkill& skill = rig.Make<RangedProjectileSkill>(VolleyConfig(3));
    rig.Run(skill, 0.2f);
    skill.OnAnimationEvent(BossAnimEvent::AttackHit);
    rig.Run(skill, 0.2f);
    skill.OnAnimationEvent(BossAnimEvent::NormalDamage);
    EXPECT_GT(rig.RunToEnd(skill), 0);
    EXPECT_EQ(skill.LaunchesDone(), 2);
    skill.Cancel();
    skill.OnAnimationEvent(BossAnimEvent::AttackHit);
    EXPECT_EQ(skill.LaunchesDone(), 2) << "nothing after the end";
}

// One launch allowed: a second event launches nothing.
TEST(RangedProjectileTest, AnEmptyLaunchUsesUpItsLaunch) {
    SkillKindRig rig;
    RangedProjectileSkill& skill = rig.Make<RangedProjectileSkill>(VolleyConfig(0));
    skill.OnAnimationEvent(BossAnimEvent::NormalDamage);
    skill.OnAnimationEvent(BossAnimEvent::NormalDamage);
    EXPECT_EQ(skill.LaunchesDone(), 1);
}

struct TimedLaunchCase {
    const char* name;
    bool animator;
    float launchAt;  // seconds after Begin
    float ends;
};

class RangedTimedLaunchTest : public ::testing::TestWithParam<TimedLaunchCase> {};

// With its 1.5 s normal attack clip in sight the skill takes the clip's length and launches at
// 0.43333 + 0.05 / 1.5 of it; without an animator at 0.43333 of the fall-back second, ending with it.
TEST_P(RangedTimedLaunchTest, LaunchesAtTheClipsFraction) {
    const TimedLaunchCase& c = GetParam();
    SkillKindRig rig({.animator = c.animator, .controller = EnemyController(1.5f)});
    RangedProjectileSkill& skill = rig.Make<RangedProjectileSkill>(VolleyConfig(1));
    float launchAt = -1;
    float ends = -1;
    for (const float start = rig.time; ends < 0 && rig.time - start < 5;) {
        if (rig.Tick(skill) == BossSkillStatus::Completed) ends = rig.time - start;
        if (launchAt < 0 && skill.LaunchesDone() == 1) launchAt = rig.time - start;
    }
    EXPECT_NEAR(launchAt, c.launchAt, 0.051f);
    EXPECT_NEAR(ends, c.ends, 0.051f);
    if (c.animator) {
        EXPECT_FLOAT_EQ(skill.Duration(), 1.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Timed, RangedTimedLaunchTest,
                         ::testing::Values(TimedLaunchCase{"ClipInSight", true, 0.05f + 0.46667f * 1.5f,
                                                           0.05f + 1.5f},
                                           TimedLaunchCase{"NoAnimator", false, 0.43333f, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

// An end event counts once the normal attack clip is 0.7667 s in.
TEST(RangedProjectileTest, AnEndEventCountsLateInTheClip) {
    SkillKindRig rig({.controller = EnemyController(1.5f)});
    RangedProjectileSkill& skill = rig.Make<RangedProjectileSkill>(VolleyConfig(1));
    rig.Run(skill, 0.5f);
    skill.OnAnimationEvent(BossAnimEvent::AttackEnd);
    EXPECT_EQ(rig.Tick(skill), BossSkillStatus::Running) << "too early";
    rig.Run(skill, 0.4f);
    skill.OnAnimationEvent(BossAnimEvent::AttackEnd);
    EXPECT_EQ(rig.Tick(skill), BossSkillStatus::Completed);
}

}  // namespace
}  // namespace game
