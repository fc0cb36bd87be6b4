#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "boss_test_rig.h"
#include "enemies/bosses/melee_attack_skill.h"

namespace game {
namespace {

using testing::SkillKindRig;

struct MeleeTimingCase {
    const char* name;
    bool animator;
    float duration;
    float ratePunch;
    float ends;  // seconds after Begin
};

class MeleeTimingTest : public ::testing::TestWithParam<MeleeTimingCase> {};

// The skill runs its time, then as long as its 0.8 s clip stands in its state below 1.5 play-throughs.
TEST_P(MeleeTimingTest, EndsAfterItsTimeAndItsClip) {
    const MeleeTimingCase& c = GetParam();
    SkillKindRig rig({.animator = c.animator, .ratePunch = c.ratePunch});
    auto config = std::make_shared<MeleeAttackSkillConfig>();
    config->duration = c.duration;
    MeleeAttackSkill& skill = rig.Make<MeleeAttackSkill>(config);
    EXPECT_NEAR(rig.RunToEnd(skill), c.ends, 0.051f);
}

INSTANTIATE_TEST_SUITE_P(Timing, MeleeTimingTest,
                         ::testing::Values(MeleeTimingCase{"NoClipNoTimeNoRate", false, 0, 0, 0.1f},
                                           MeleeTimingCase{"NoClipTakesTheRate", false, 0, 0.7f, 0.7f},
                                           MeleeTimingCase{"ClipOutlastsTheMinimum", true, 0, 0, 0.8f * 1.5f},
                                           MeleeTimingCase{"TimeOutlastsTheClip", true, 2, 0, 2}),
                         [](const auto& param) { return std::string(param.param.name); });

// A beam skill: the first hit 0.4 + 0.25 s after BeamStart, then one every 0.25 s worth 0.25 × 0.6 of the
// boss's damage; none while the hero is untargetable, none after BeamStop, and damage events do nothing.
TEST(MeleeSustainedTest, HurtsOnlyWhileTheBeamIsOnAndTheHeroTargetable) {
    SkillKindRig rig;
    auto config = std::make_shared<MeleeAttackSkillConfig>();
    config->duration = 5;
    config->sustainedDamage = true;
    config->damagePerSecondMultiplier = 0.6f;
    MeleeAttackSkill& skill = rig.Make<MeleeAttackSkill>(config);
    rig.Run(skill, 0.2f);
    skill.OnAnimationEvent(BossAnimEvent::NormalDamage);
    skill.OnAnimationEvent(BossAnimEvent::BeamStart);
    const float beamStart = rig.time;
    while (rig.heroHits.empty() && rig.time - beamStart < 2) rig.Tick(skill);
    ASSERT_EQ(rig.heroHits.size(), 1u);
    EXPECT_NEAR(rig.time - beamStart, 0.65f, 0.051f);
    EXPECT_FLOAT_EQ(rig.heroHits[0].Damage, 0.25f * 0.6f * rig.config.Damage);
    rig.Run(skill, 0.5f);
    EXPECT_EQ(rig.heroHits.size(), 3u);

    rig.heroUntargetable = true;
    rig.Run(skill, 0.5f);
    EXPECT_EQ(rig.heroHits.size(), 3u) << "untargetable";
    rig.heroUntargetable = false;
    rig.Run(skill, 0.25f);
    EXPECT_EQ(rig.heroHits.size(), 4u);

    skill.OnAnimationEvent(BossAnimEvent::BeamStop);
    EXPECT_FALSE(skill.IsSustainedActive());
    rig.Run(skill, 1);
    EXPECT_EQ(rig.heroHits.size(), 4u) << "after the beam";

    skill.OnAnimationEvent(BossAnimEvent::BeamStart);
    skill.Cancel();
    rig.Run(skill, 1);
    EXPECT_EQ(rig.heroHits.size(), 4u) << "after a cancel";
}

// Without a beam, each damage event is one hit of the multiplier; the beam's events do nothing.
TEST(MeleeSustainedTest, APlainSkillHitsOnDamageEventsOnly) {
    SkillKindRig rig;
    auto config = std::make_shared<MeleeAttackSkillConfig>();
    config->damageMultiplier = 1.5f;
    MeleeAttackSkill& skill = rig.Make<MeleeAttackSkill>(config);
    skill.OnAnimationEvent(BossAnimEvent::BeamStart);
    rig.Run(skill, 1);
    EXPECT_TRUE(rig.heroHits.empty());
    skill.OnAnimationEvent(BossAnimEvent::NormalDamage);
    ASSERT_EQ(rig.heroHits.size(), 1u);
    EXPECT_FLOAT_EQ(rig.heroHits[0].Damage, 1.5f * rig.config.Damage);
}

}  // namespace
}  // namespace game
