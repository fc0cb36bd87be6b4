/*
 * Plays the bullet spin through the hero's skill-cast state and counts frames of 0.0625 s to pin
 * down its timing. The start clip leads to the trigger, which starts the spin and sets the loop
 * bool; at the duration the spin asks for the loop's end, yet goes on hitting until the closing
 * state. Other tests end the spin early, by leaving the cast or by Stop, and check how the radius
 * is chosen and scales the effect.
 */
#include "skills/heroes/bullet_spin_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/transform.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/skill_cast_test_hero.h"

namespace game {
namespace {

// The gunner's spin cast through his skill-cast state: a start clip of 0.5 s, a closing clip of 0.5 s and
// the loop bool; a spin of 0.75 s hitting for 5 every second within 3 of the hero.
class BulletSpinSkillTest : public testing::SkillCastTestHero {
protected:
    void SetUp() override {
        WithSound();
        MakeHero({.states = {{{"name", "Hero_Gunner_Skill3_Bullet_Spin_Start"}, {"length", 0.5}},
                             {{"name", "Hero_Gunner_Skill3_Bullet_Spin_End"}, {"length", 0.5}}},
                  .parameters = {{{"name", "Spin_Loop"}, {"type", "bool"}, {"default", false}}}});
        skill->SkillCoolDown = 100;  // cast once
        skill->duration = 0.75f;
        skill->CastAnimationState = "Hero_Gunner_Skill3_Bullet_Spin_Start";
        skill->spinVfx.Prefab = engine::GameObject::Create("spinTemplate");
        // A scale other than 1 lets the radius test tell a return to the authored scale from a
        // reset to 1.
        skill->spinVfx.Prefab->transform()->SetLocalScale(engine::Vector3(2.0f));
    }
    bool LoopBool() const { return animator->GetBool("Spin_Loop"); }

    std::shared_ptr<BulletSpinSkill> skill = std::make_shared<BulletSpinSkill>();
};

TEST_F(BulletSpinSkillTest, TheLoopEndIsAskedAtTheDurationAndHitsGoOnUntilTheClosingState) {
    BulletSpinSkillLogic* spin = AddSkill<BulletSpinSkillLogic>(skill);
    ASSERT_NE(spin, nullptr) << "the factory makes the spin's logic";
    BaseEnemyControl* near = Spawn({0, 0, 2.9f});
    BaseEnemyControl* far = Spawn({0, 0, 3.2f});
    hero->SetCurrentTarget(near);
    Cast();
    EXPECT_EQ(FramesUntil([&] { return spin->IsSpinning(); }), 8)
        << "the start clip's 0.5 s, then the trigger";
    EXPECT_TRUE(LoopBool());
    EXPECT_FLOAT_EQ(Health(near), 95) << "the first hit on the trigger's frame";
    // The 0.75 s are 12 frames, and the trigger's own frame was the first of them, so 11 remain.
    EXPECT_EQ(FramesUntil([&] { return spin->IsLoopEndRequested(); }), 11) << "0.75 s of spin";
    EXPECT_FALSE(LoopBool()) << "cleared with the request";
    EXPECT_TRUE(spin->IsSpinning());
    EXPECT_EQ(FramesUntil([&] { return !spin->IsSpinning(); }), 8) << "the closing state 0.5 s later";
    // The second hit falls 16 frames after the first, between the request at 11 and the closing
    // state at 11 + 8 = 19. A third would need 32.
    EXPECT_FLOAT_EQ(Health(near), 90) << "the hit 1 s after the first came before the closing state";
    EXPECT_FLOAT_EQ(Health(far), 100);
    EXPECT_TRUE(Casting()) << "the closing state plays out";
    // 0.95 s is 15.2 frames, so the cast is over on the 16th.
    EXPECT_EQ(FramesUntil([&] { return !Casting(); }), 16) << "0.95 s: nothing moves the model into it";
    // 20 frames are 1.25 s, longer than the hit interval, so a spin still running would show.
    Frame(20);
    EXPECT_FLOAT_EQ(Health(near), 90) << "no hit once ended";
}

TEST_F(BulletSpinSkillTest, LeavingTheCastFadesTheLoopSoundAndStopCutsIt) {
    BulletSpinSkillLogic* spin = AddSkill<BulletSpinSkillLogic>(skill);
    ASSERT_NE(spin, nullptr);
    hero->SetCurrentTarget(Spawn({0, 0, 2}));
    Cast();
    FramesUntil([&] { return spin->IsSpinning(); });
    ASSERT_TRUE(spin->IsSpinning());
    // Stops are compared with this count, since the sound may have been stopped before.
    const int stoppedBefore = sounds.Stops("sfx_skill_bulletspin");
    hero->ChangeState(hero->IdleState());
    EXPECT_FALSE(spin->IsSpinning()) << "leaving the cast ends the spin";
    EXPECT_EQ(sounds.Stops("sfx_skill_bulletspin"), stoppedBefore) << "still fading";
    // 10 frames are 0.625 s, enough for the fade of 0.4 s to finish.
    Frame(10);
    const int stoppedAfterFade = sounds.Stops("sfx_skill_bulletspin");
    EXPECT_GT(stoppedAfterFade, stoppedBefore) << "faded out within 0.4 s";

    // Triggering the instance directly skips the cast state and its start clip, so the spin is on
    // at once. ForceReady is needed because the first cast started a cooldown of 100 s.
    instance->ForceReady();
    instance->Trigger();
    ASSERT_TRUE(spin->IsSpinning());
    spin->Stop();
    EXPECT_FALSE(spin->IsSpinning());
    EXPECT_EQ(sounds.Stops("sfx_skill_bulletspin"), stoppedAfterFade + 1) << "cut at once";
}

TEST_F(BulletSpinSkillTest, TheRadiusFollowsTheOverrideOrTheAttackRangeAndScalesTheEffectUntilTheEnd) {
    struct Case {
        float radiusOverride;
        float radiusBonus;
        float radius;
    };
    // An override of 0 or below means none: the radius is then the attack range of 3 and the bonus
    // is ignored. The bonus counts only on top of an override, as in 4.5 + 1.5 = 6.
    const std::vector<Case> cases = {{0, 0, 3}, {0, 1.5f, 3}, {4.5f, 0, 4.5f}, {4.5f, 1.5f, 6}, {-1, 0, 3}};
    BulletSpinSkillLogic* spin = AddSkill<BulletSpinSkillLogic>(skill);
    ASSERT_NE(spin, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        skill->radiusOverride = c.radiusOverride;
        instance->AddSpecialStatBonus(BulletSpinSkill::KeyRadius, c.radiusBonus);
        EXPECT_FLOAT_EQ(skill->GetRadius(instance, hero->EffectiveAttackRange()), c.radius);
        // The two enemies stand 0.1 either side of the expected radius, so one tick shows where it
        // ends.
        BaseEnemyControl* inside = Spawn({0, 0, c.radius - 0.1f});
        BaseEnemyControl* outside = Spawn({0, 0, c.radius + 0.1f});
        instance->ForceReady();
        instance->Trigger();
        const std::shared_ptr<SkillVfxInstance> effect = spin->SpinEffect();
        ASSERT_TRUE(effect);
        EXPECT_TRUE(effect->GameObject()->activeSelf());
        EXPECT_FLOAT_EQ(effect->Transform()->localScale().x, 2 * c.radius / 6) << "authored at 6";
        spin->Tick(kFrame);
        EXPECT_LT(Health(inside), 100);
        EXPECT_FLOAT_EQ(Health(outside), 100);
        spin->Stop();
        // Without this reset, a later cast scaling from the current size would shrink or grow the
        // effect each time.
        EXPECT_FLOAT_EQ(effect->Transform()->localScale().x, 2) << "back to its authored scale";
        EXPECT_FALSE(effect->GameObject()->activeSelf());
        // An enemy left from a smaller radius would stand inside a later, larger one.
        inside->gameObject()->SetActive(false);
        outside->gameObject()->SetActive(false);
        // Bonuses add up on the shared instance. Left in place, the second case's 1.5 would turn
        // the third case's radius of 4.5 into 6.
        instance->AddSpecialStatBonus(BulletSpinSkill::KeyRadius, -c.radiusBonus);
    }
}

}  // namespace
}  // namespace game
