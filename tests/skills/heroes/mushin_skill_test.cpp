/*
 * Checks an instant skill that raises the hero's basic attack damage for a limited time. The buff
 * is observed from the hero's side, through the combined basic attack modifier, and from the
 * logic's side, through its bonus and time left. Casting again restarts the time, and ticking the
 * logic by hand runs it down. Bonuses and upgrades sit on the runtime instance, so tests apply
 * them before the cast.
 */
#include "skills/heroes/mushin_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "skills/framework/skill_upgrade_infor.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/skill_test_hero.h"

namespace game {
namespace {

class MushinSkillTest : public testing::SkillTestHero {
protected:
    void SetUp() override {
        SkillTestHero::SetUp();
        skill->SkillCoolDown = 12;
        skill->BuffVfx.Prefab = engine::GameObject::Create("buffTemplate");
        // Attach sets the instance through its reference argument. The prefab is assigned before
        // it, as the effect is looked up before the first cast.
        logic = Attach<MushinSkillLogic>(skill, instance);
    }

    // Covers the buffs of all skills attached to the hero, and is 1 when none is active.
    float Multiplier() const { return hero->GetBasicAttackModifier().DamageMultiplier; }

    std::shared_ptr<MushinSkill> skill = std::make_shared<MushinSkill>();
    AbilityRuntimeInstance* instance = nullptr;
    MushinSkillLogic* logic = nullptr;
};

TEST_F(MushinSkillTest, ADamageUpgradeRaisesTheBonusAndTheBuffMultipliesWithOtherSkills) {
    ASSERT_NE(logic, nullptr) << "the factory makes Mushin's logic";
    SkillUpgradeInfor upgrade;
    upgrade.PercentValue = 20;
    instance->ApplyUpgrade(upgrade);
    EXPECT_FLOAT_EQ(Multiplier(), 1) << "no buff before the cast";
    instance->Trigger();
    EXPECT_FALSE(instance->IsActive) << "instant: no active phase";
    EXPECT_FLOAT_EQ(instance->CurrentCooldownTimer, 12) << "the cooldown starts at the cast";
    // The upgrade adds its 20 percent to the base bonus, 0.3 + 0.2 = 0.5. Scaling the base would
    // give only 0.36.
    EXPECT_FLOAT_EQ(logic->CurrentBonus(), 0.5f);
    EXPECT_FLOAT_EQ(Multiplier(), 1.5f);

    // A second skill doubling the attack: the two multiply.
    auto doubling = std::make_shared<MushinSkill>();
    // A bonus of 1 makes a factor of 1 + 1 = 2. With the first buff that gives 1.5 * 2 = 3, where
    // adding the bonuses would give 2.5.
    doubling->BaseDamageBonus = 1;
    AbilityRuntimeInstance* other = nullptr;
    ASSERT_NE(Attach<MushinSkillLogic>(doubling, other), nullptr);
    other->Trigger();
    EXPECT_FLOAT_EQ(Multiplier(), 3);
}

TEST_F(MushinSkillTest, TheBuffEndsWithItsTimeAndARecastRestartsIt) {
    ASSERT_NE(logic, nullptr);
    const std::shared_ptr<SkillVfxInstance> effect = logic->BuffEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->GameObject()->activeSelf());
    logic->Activate();
    EXPECT_TRUE(effect->GameObject()->activeSelf());
    logic->Tick(4);
    logic->Activate();
    // 1 s was left before the recast. The time goes back to the full 5 s and the remainder is not
    // added, which would give 6.
    EXPECT_FLOAT_EQ(logic->TimeLeft(), 5) << "restarted";
    // 0.1 s remains after this, and the next tick of 0.2 s passes the end. Without the restart the
    // buff would have ended during this tick.
    logic->Tick(4.9f);
    EXPECT_TRUE(logic->IsBuffActive());
    logic->Tick(0.2f);
    EXPECT_FALSE(logic->IsBuffActive());
    EXPECT_FALSE(effect->GameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Multiplier(), 1);
}

TEST_F(MushinSkillTest, ABuffDurationUpgradedBelowZeroEndsOnTheNextFrame) {
    ASSERT_NE(logic, nullptr);
    instance->AddSpecialStatBonus(MushinSkill::KEY_BUFF_DURATION, -6);
    // The base 5 and the bonus -6 give -1.
    EXPECT_FLOAT_EQ(skill->GetDuration(instance), -1) << "not bounded below";
    logic->Activate();
    logic->Tick(0.01f);
    EXPECT_FALSE(logic->IsBuffActive());
    // A negative duration must not leave a buff behind that never ends.
    EXPECT_FLOAT_EQ(Multiplier(), 1);
}

TEST_F(MushinSkillTest, StopEndsTheBuff) {
    ASSERT_NE(logic, nullptr);
    logic->Activate();
    logic->Stop();
    // Stop takes the bonus off the hero and hides the effect without any tick.
    EXPECT_FLOAT_EQ(Multiplier(), 1);
    EXPECT_FALSE(logic->BuffEffect()->GameObject()->activeSelf());
}

TEST(MushinSkillConfigTest, StatsAndDisplay) {
    MushinSkill skill;
    skill.SkillCoolDown = 12;
    EXPECT_EQ(skill.CastMode, SkillCastMode::Instant);
    EXPECT_FLOAT_EQ(skill.BaseDamage(), 0);
    EXPECT_FLOAT_EQ(skill.GetBaseStatValue(MushinSkill::KEY_BUFF_DURATION), 5);
    EXPECT_FLOAT_EQ(skill.GetBaseStatValue(MushinSkill::KEY_DAMAGE_BONUS), 0.3f);
    // This is the label shown to the player, not the key of the stat, so the lookup gives 0.
    EXPECT_FLOAT_EQ(skill.GetBaseStatValue("Duration"), 0);
    const std::vector<SkillDisplayStat> stats = skill.GetBaseDisplayStats();
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(stats[0].Label, "Duration");
    EXPECT_EQ(stats[1].Label, "Damage Bonus");
    // The bonus 0.3 is shown as a percentage.
    EXPECT_FLOAT_EQ(stats[1].Value, 30);
    EXPECT_EQ(stats[2].Label, "Cooldown");
    EXPECT_FLOAT_EQ(stats[2].Value, 12);
}

}  // namespace
}  // namespace game
