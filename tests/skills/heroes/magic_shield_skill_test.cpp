/*
 * Checks a shield that takes a share of incoming damage, both direct and over time, for a limited
 * time. The fixture attaches the skill to a test hero, and the tests cast through the runtime
 * instance or call the logic directly. Time is moved by ticking the logic by hand. Duration and
 * reduction are fixed at the cast, so bonuses have to be added before it to count.
 */
#include "skills/heroes/magic_shield_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/skill_test_hero.h"

namespace game {
namespace {

class MagicShieldSkillTest : public testing::SkillTestHero {
protected:
    void SetUp() override {
        SkillTestHero::SetUp();
        skill->SkillCoolDown = 8;
        skill->shieldVfx.Prefab = engine::GameObject::Create("shieldTemplate");
        // Attach fills the instance through its reference argument and returns the logic. The
        // cooldown and prefab are set first so that they are in place when the logic is made.
        logic = Attach<MagicShieldSkillLogic>(skill, instance);
    }

    static DamageInfo Hit(float damage, float dot) {
        DamageInfo info{};
        info.Damage = damage;
        info.DotDamage = dot;
        info.DotDuration = 2;
        return info;
    }

    std::shared_ptr<MagicShieldSkill> skill = std::make_shared<MagicShieldSkill>();
    AbilityRuntimeInstance* instance = nullptr;
    MagicShieldSkillLogic* logic = nullptr;
};

TEST_F(MagicShieldSkillTest, TheShieldTakesItsShareOfDirectAndOverTimeDamageWithinZeroAndOne) {
    ASSERT_NE(logic, nullptr) << "the factory makes the shield's logic";
    struct Case {
        float reductionBonus;
        float damage;
        float dot;
    };
    // The base share 0.3 plus the bonus is held between 0 and 1. No bonus lets 70 of 100 and 14 of
    // 20 through, 2.3 becomes 1 and lets nothing through, and -0.7 becomes 0 and lets all of it
    // through.
    for (const Case& c : std::vector<Case>{{0, 70, 14}, {2, 0, 0}, {-1, 100, 20}}) {
        SCOPED_TRACE(c.reductionBonus);
        // A shield that is still up would ignore the new cast and keep its old reduction, so it is
        // dropped and the instance made ready before the bonus changes.
        logic->Stop();
        instance->ForceReady();
        instance->AddSpecialStatBonus(MagicShieldSkill::KeyDamageReduction, c.reductionBonus);
        instance->Trigger();
        const DamageInfo out = logic->ModifyIncomingDamage(Hit(100, 20));
        EXPECT_FLOAT_EQ(out.Damage, c.damage);
        EXPECT_FLOAT_EQ(out.DotDamage, c.dot);
        // Bonuses add up on the instance, so this one is taken back before the next case.
        instance->AddSpecialStatBonus(MagicShieldSkill::KeyDamageReduction, -c.reductionBonus);
    }
}

TEST_F(MagicShieldSkillTest, TheHerosHitsPassTheShieldWhileItLasts) {
    ASSERT_NE(logic, nullptr);
    const std::shared_ptr<SkillVfxInstance> effect = logic->ShieldEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->GameObject()->activeSelf()) << "hidden until cast";
    instance->AddSpecialStatBonus(MagicShieldSkill::KeyDuration, 2);  // 6 s; the active phase stays 4 s
    instance->Trigger();
    // Two clocks run here: the instance's active phase ignores the duration bonus, while the
    // shield's own time is 4 + 2 = 6.
    EXPECT_FLOAT_EQ(instance->CurrentActiveTimer, 4);
    EXPECT_FLOAT_EQ(logic->ShieldTimeLeft(), 6);
    EXPECT_TRUE(effect->GameObject()->activeSelf());
    EXPECT_EQ(Starts("sfx_skill_magicshield"), 1);

    hero->TakeDamage(Hit(100, 0));
    // The hero starts at 1000 and 70 of the 100 arrives.
    EXPECT_FLOAT_EQ(HeroHealth(), 930);
    logic->Tick(5.9f);
    hero->TakeDamage(Hit(100, 0));
    EXPECT_FLOAT_EQ(HeroHealth(), 860) << "still up just before its end";
    // Only 0.1 s was left, so this passes the end by 0.1 s. The time left reads 0, not a negative
    // number.
    logic->Tick(0.2f);
    EXPECT_FLOAT_EQ(logic->ShieldTimeLeft(), 0);
    EXPECT_FLOAT_EQ(logic->CurrentReduction(), 0);
    EXPECT_FALSE(effect->GameObject()->activeSelf());
    hero->TakeDamage(Hit(100, 0));
    // The full 100 arrives again, 860 - 100.
    EXPECT_FLOAT_EQ(HeroHealth(), 760);
}

TEST_F(MagicShieldSkillTest, ACastWhileTheShieldIsUpChangesNothing) {
    ASSERT_NE(logic, nullptr);
    instance->Trigger();
    logic->Tick(1);
    instance->AddSpecialStatBonus(MagicShieldSkill::KeyDamageReduction, 0.5f);
    instance->AddSpecialStatBonus(MagicShieldSkill::KeyDuration, 5);
    logic->Activate();
    // 4 - 1 = 3 s remain. A restart with the new bonus would show 9 s, and the reduction would be
    // 0.8.
    EXPECT_FLOAT_EQ(logic->ShieldTimeLeft(), 3);
    EXPECT_FLOAT_EQ(logic->CurrentReduction(), 0.3f);
    EXPECT_EQ(Starts("sfx_skill_magicshield"), 1) << "the loop is not restarted";
}

TEST_F(MagicShieldSkillTest, StopDropsTheShieldAtOnce) {
    ASSERT_NE(logic, nullptr);
    instance->Trigger();
    logic->Stop();
    EXPECT_FLOAT_EQ(logic->ModifyIncomingDamage(Hit(100, 20)).Damage, 100);
    EXPECT_FALSE(logic->ShieldEffect()->GameObject()->activeSelf());
}

TEST(MagicShieldSkillConfigTest, StatsAndDisplay) {
    MagicShieldSkill skill;
    skill.SkillCoolDown = 8;
    EXPECT_FLOAT_EQ(skill.GetBaseStatValue(MagicShieldSkill::KeyDuration), 4);
    EXPECT_FLOAT_EQ(skill.GetBaseStatValue(MagicShieldSkill::KeyDamageReduction), 0.3f);
    // A key the skill does not know gives 0.
    EXPECT_FLOAT_EQ(skill.GetBaseStatValue("Radius"), 0);
    EXPECT_FLOAT_EQ(skill.GetDamageMultiplier(nullptr), 0) << "the shield deals no damage";
    const std::vector<SkillDisplayStat> stats = skill.GetBaseDisplayStats();
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(stats[0].Label, "Damage Reduction");
    // The fraction 0.3 is shown as a percentage.
    EXPECT_FLOAT_EQ(stats[0].Value, 30);
    EXPECT_EQ(stats[0].Unit, "%");
    EXPECT_EQ(stats[1].Label, "Duration");
    EXPECT_EQ(stats[2].Label, "Cooldown");
    EXPECT_FLOAT_EQ(stats[2].Value, 8);
}

}  // namespace
}  // namespace game
