#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "boss_test_rig.h"
#include "enemies/bosses/forward_strike_skill.h"

namespace game {
namespace {

using testing::SkillKindRig;

std::shared_ptr<ForwardStrikeSkillConfig> StrikeConfig() {
    auto config = std::make_shared<ForwardStrikeSkillConfig>();
    config->hit.shape = BossHitShape::Always;
    config->fallbackDuration = 3;
    return config;
}

struct StrikeHitCase {
    const char* name;
    float hitEventAt;
    float hitFallbackTime;
    float hitAt;
};

class ForwardStrikeHitTest : public ::testing::TestWithParam<StrikeHitCase> {};

// One hit at most: from the hit event or the fall-back time, whichever comes first.
TEST_P(ForwardStrikeHitTest, TriesOnceWhicheverComesFirst) {
    const StrikeHitCase& c = GetParam();
    SkillKindRig rig;
    auto config = StrikeConfig();
    config->hitFallbackTime = c.hitFallbackTime;
    ForwardStrikeSkill& skill = rig.Make<ForwardStrikeSkill>(config);
    float hitAt = -1;
    bool evented = false;
    while (rig.time < 2) {
        rig.Tick(skill);
        if (!evented && rig.time >= c.hitEventAt - 1e-4f) {
            evented = true;
            skill.OnAnimationEvent(BossAnimEvent::NormalDamage);
        }
        if (hitAt < 0 && !rig.heroHits.empty()) hitAt = rig.time;
    }
    EXPECT_EQ(skill.HitCount(), 1);
    EXPECT_EQ(rig.heroHits.size(), 1u);
    EXPECT_NEAR(hitAt, c.hitAt, 0.051f);
}

INSTANTIATE_TEST_SUITE_P(Hits, ForwardStrikeHitTest,
                         ::testing::Values(StrikeHitCase{"EventFirst", 0.2f, 0.6f, 0.2f},
                                           StrikeHitCase{"FallbackFirst", 0.8f, 0.4f, 0.4f}),
                         [](const auto& param) { return std::string(param.param.name); });

// A try that may not land (the boss is out of its attack state) still uses up the one hit.
TEST(ForwardStrikeTest, ATryThatCannotLandStillCounts) {
    SkillKindRig rig;
    ForwardStrikeSkill& skill = rig.Make<ForwardStrikeSkill>(StrikeConfig());
    rig.boss->ChangeState(rig.boss->IdleState());
    skill.OnAnimationEvent(BossAnimEvent::NormalDamage);
    rig.boss->ChangeState(rig.boss->AttackState());
    skill.OnAnimationEvent(BossAnimEvent::NormalDamage);
    EXPECT_EQ(skill.HitCount(), 1);
    EXPECT_TRUE(rig.heroHits.empty());
}

struct StrikeEndCase {
    const char* name;
    bool startFirst;
    float endEventAt;
    bool ends;
};

class ForwardStrikeEndTest : public ::testing::TestWithParam<StrikeEndCase> {};

// An end event counts after the start event, or without one from minEndEventTime (0.5) on.
TEST_P(ForwardStrikeEndTest, AnEarlyEndEventIsIgnored) {
    const StrikeEndCase& c = GetParam();
    SkillKindRig rig;
    auto config = StrikeConfig();
    config->minEndEventTime = 0.5f;
    ForwardStrikeSkill& skill = rig.Make<ForwardStrikeSkill>(config);
    if (c.startFirst) skill.OnAnimationEvent(BossAnimEvent::AttackStart);
    rig.Run(skill, c.endEventAt);
    skill.OnAnimationEvent(BossAnimEvent::AttackEnd);
    EXPECT_EQ(rig.Tick(skill) == BossSkillStatus::Completed, c.ends);
}

INSTANTIATE_TEST_SUITE_P(Ends, ForwardStrikeEndTest,
                         ::testing::Values(StrikeEndCase{"BeforeStartAndMinimum", false, 0.2f, false},
                                           StrikeEndCase{"AfterStart", true, 0.2f, true},
                                           StrikeEndCase{"AfterMinimum", false, 0.6f, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// A tracked 0.8 s state at RatePunch 2: seen, it books 2 × 0.8 s as the attack's duration, and the strike
// ends once the state has played through, before both that and the fall-back.
TEST(ForwardStrikeTest, TheTrackedStateDecidesTheEnd) {
    SkillKindRig rig({.ratePunch = 2});
    auto config = StrikeConfig();
    config->animState = "Attack";
    config->trackState = "Attack";
    ForwardStrikeSkill& skill = rig.Make<ForwardStrikeSkill>(config);
    EXPECT_FLOAT_EQ(rig.boss->LastAttackDuration(), 3) << "the fall-back until the state shows";
    EXPECT_NEAR(rig.RunToEnd(skill), 0.8f, 0.051f);
    EXPECT_FLOAT_EQ(rig.boss->LastAttackDuration(), 1.6f);
}

// The start effect plays at begin when no event starts the strike, else on the first start event only.
TEST(ForwardStrikeTest, TheStartEffectPlaysOncePerUse) {
    SkillKindRig rig({.vfxKeys = {"charge"}});
    auto config = StrikeConfig();
    config->startVfx.key = "charge";
    ForwardStrikeSkill& skill = rig.Make<ForwardStrikeSkill>(config);
    EXPECT_FALSE(rig.boss->IsVfxPlaying("charge"));
    skill.OnAnimationEvent(BossAnimEvent::AttackStart);
    EXPECT_TRUE(rig.boss->IsVfxPlaying("charge"));
    rig.boss->StopVfx("charge");
    skill.OnAnimationEvent(BossAnimEvent::AttackStart);
    EXPECT_FALSE(rig.boss->IsVfxPlaying("charge")) << "a second start event";

    auto eventless = StrikeConfig();
    eventless->startVfx.key = "charge";
    eventless->startEvents.clear();
    rig.Make<ForwardStrikeSkill>(eventless);
    EXPECT_TRUE(rig.boss->IsVfxPlaying("charge"));
}

}  // namespace
}  // namespace game
