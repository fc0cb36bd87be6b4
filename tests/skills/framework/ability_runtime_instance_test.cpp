/*
 * Checks how a skill instance passes from ready through active to cooling, and how upgrades change
 * its cooldown, damage and special values. Tests usually build a configuration with TimedSkillWith
 * and wrap it with the fixture's Make, which swaps in a logic that counts activations. They then
 * drive the instance by hand with Trigger and Update, so the seconds passed to Update are the
 * clock. Upgrade records are previewed or applied on the same instance, and the order in which
 * they are applied matters for the expected numbers.
 */
#include "skills/framework/ability_runtime_instance.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/host.h"
#include "engine/scene/game_object.h"
#include "hero/combat_stats.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_upgrade_infor.h"

namespace game {
namespace {

// A skill with a cooldown, an optional active time and a damage ratio read through the runtime.
struct TimedSkill : BaseAbilities {
    // At 0 there is no active phase and the cooldown begins with the trigger itself.
    float activeTime = 0;
    float SkillActiveTime() const override { return activeTime; }
    // With no ratio of its own, the skill returns just the factor made by damage upgrades, 1
    // without any.
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override {
        return UpgradeMultiplier(runtime);
    }
};

// A refused trigger shows as an unchanged count, because Activate does nothing else.
struct CountingLogic : SkillBaseLogic {
    CountingLogic() : SkillBaseLogic(SkillType::BulletRain) {}
    void Activate() override { ++activated; }
    int activated = 0;
};

std::shared_ptr<TimedSkill> TimedSkillWith(float cooldown, float activeTime = 0) {
    auto skill = std::make_shared<TimedSkill>();
    skill->SkillType = SkillType::BulletRain;
    skill->SkillCoolDown = cooldown;
    skill->activeTime = activeTime;
    return skill;
}

// Flat and percent are separate inputs; the tests for cooldown and special values set one and
// leave the other at 0 to see each effect alone.
SkillUpgradeInfor Upgrade(SkillStatType type, float flat, float percent,
                          SkillSpecialStat stat = SkillSpecialStat::None) {
    SkillUpgradeInfor info;
    info.SkillStatType = type;
    info.FlatValue = flat;
    info.PercentValue = percent;
    info.SpecialStat = stat;
    return info;
}

class AbilityRuntimeInstanceTest : public ::testing::Test {
protected:
    // An instance of the skill with a counting logic in place of the factory's.
    std::unique_ptr<AbilityRuntimeInstance> Make(std::shared_ptr<BaseAbilities> skill) {
        auto instance = std::make_unique<AbilityRuntimeInstance>(std::move(skill), owner);
        auto logic = std::make_shared<CountingLogic>();
        // Follows the logic of the latest Make only, and is valid as long as something still holds
        // that logic.
        counting = logic.get();
        instance->SetLogic(logic);
        return instance;
    }

    // Declared before owner, so the host exists when the hero object is created.
    engine::Host host;
    engine::GameObject* owner = engine::GameObject::Create("hero");
    CountingLogic* counting = nullptr;
};

TEST_F(AbilityRuntimeInstanceTest, TriggerIsRefusedWhileActiveOrCoolingAndTakenAtExactlyZero) {
    auto instance = Make(TimedSkillWith(10, 3));
    instance->Trigger();
    ASSERT_TRUE(instance->IsActive);
    instance->Trigger();
    EXPECT_EQ(counting->activated, 1) << "refused while active";
    // Exactly the active time passes: the skill ends and the cooldown starts at its full 10, with
    // nothing taken off yet.
    instance->Update(3);
    EXPECT_FALSE(instance->IsActive);
    EXPECT_FLOAT_EQ(instance->CurrentCooldownTimer, 10);
    instance->Trigger();
    EXPECT_EQ(counting->activated, 1) << "refused while cooling";
    // Written directly to land on the boundary, which summed float steps might miss.
    instance->CurrentCooldownTimer = 0;
    instance->Trigger();
    EXPECT_EQ(counting->activated, 2) << "taken at exactly 0";
}

TEST_F(AbilityRuntimeInstanceTest, TheCooldownStartsAtTheTriggerOrAfterTheActiveTime) {
    struct Case {
        float activeTime, cooldownAtTrigger, cooldownAfter3s;
    };
    // Without an active time the timer reads 10 at the trigger and 10 - 3 = 7 after the update.
    // With 3 active seconds it stays 0 at the trigger and is 10 once they have run out.
    for (const Case c : {Case{0, 10, 7}, Case{3, 0, 10}}) {
        auto instance = Make(TimedSkillWith(10, c.activeTime));
        instance->Trigger();
        EXPECT_FLOAT_EQ(instance->CurrentCooldownTimer, c.cooldownAtTrigger) << c.activeTime;
        EXPECT_EQ(instance->IsActive, c.activeTime > 0);
        instance->Update(3);
        EXPECT_FLOAT_EQ(instance->CurrentCooldownTimer, c.cooldownAfter3s) << c.activeTime;
    }
}

TEST_F(AbilityRuntimeInstanceTest, CooldownUpgradesShrinkTheCooldownToATenthAtMost) {
    auto instance = Make(TimedSkillWith(10));
    std::vector<float> cooldowns;
    // The upgrades add up on one instance: flat 2 takes 10 to 8, then 50% takes 8 to 4. A further
    // 90% would fall below the floor, a tenth of the configured 10, so the result stops at 1.
    for (const SkillUpgradeInfor& info :
         {Upgrade(SkillStatType::Cooldown, 2, 0), Upgrade(SkillStatType::Cooldown, 0, 50),
          Upgrade(SkillStatType::Cooldown, 0, 90)}) {
        // Has to be read before ApplyUpgrade, since it answers for the state before the upgrade.
        const float preview = instance->PreviewCooldown(info);
        EXPECT_EQ(instance->ApplyUpgrade(info), "Cooldown");
        EXPECT_FLOAT_EQ(instance->EffectiveCooldown(), preview) << "the preview foretells the upgrade";
        cooldowns.push_back(instance->EffectiveCooldown());
    }
    ASSERT_EQ(cooldowns.size(), 3u);
    EXPECT_FLOAT_EQ(cooldowns[0], 8);
    EXPECT_FLOAT_EQ(cooldowns[1], 4);
    EXPECT_FLOAT_EQ(cooldowns[2], 1);
    // Levels are kept under the key that ApplyUpgrade returns, so three cooldown upgrades leave
    // "Damage" at 0.
    EXPECT_EQ(instance->GetUpgradeLevel("Cooldown"), 3);
    EXPECT_EQ(instance->GetUpgradeLevel("Damage"), 0);
}

TEST_F(AbilityRuntimeInstanceTest, DamageAndSpecialUpgradesCombineAsTheCardsPreviewThem) {
    auto instance = Make(TimedSkillWith(10));
    // -150% would take the factor from 1 to -0.5; it is held at 0.
    instance->ApplyUpgrade(Upgrade(SkillStatType::Damage, 5, -150));
    EXPECT_EQ(instance->GetDamageMultiplier(), 0) << "the factor never goes negative";

    auto special = Make(TimedSkillWith(10));
    const SkillUpgradeInfor flat = Upgrade(SkillStatType::Special, 1, 0, SkillSpecialStat::Radius);
    const SkillUpgradeInfor percent = Upgrade(SkillStatType::Special, 0, 100, SkillSpecialStat::Radius);
    EXPECT_EQ(special->ApplyUpgrade(flat), "Radius");
    EXPECT_FLOAT_EQ(special->GetSpecialStat("Radius", 2), 3);
    // The flat part is added before the percent is applied: (2 + 1) * 2 = 6, whereas the other
    // order would give 2 * 2 + 1 = 5.
    EXPECT_FLOAT_EQ(special->PreviewSpecialStat(percent, 2), 6);
    special->ApplyUpgrade(percent);
    EXPECT_FLOAT_EQ(special->GetSpecialStat("Radius", 2), 6);
    EXPECT_EQ(special->GetUpgradeLevel("Radius"), 2);
    EXPECT_FLOAT_EQ(special->GetSpecialStat("Duration", 2), 2) << "a key never upgraded";

    CombatStats stats;
    stats.SetDamagePunch(10);
    const SkillUpgradeInfor damage = Upgrade(SkillStatType::Damage, 0, 20);
    // The trial 20% is seen by the skill's own GetDamageMultiplier, giving 10 * 1.2 = 12.
    EXPECT_FLOAT_EQ(special->PreviewHitDamage(damage, &stats), 12);
    EXPECT_FLOAT_EQ(special->GetDamageMultiplier(), 1) << "the preview restores the factor";
}

TEST_F(AbilityRuntimeInstanceTest, CooldownPercentIsZeroWhileActiveAndOneRightAfterATrigger) {
    auto active = Make(TimedSkillWith(10, 2));
    active->Trigger();
    // The cooldown has not begun during the active phase, so its share is 0 while the active share
    // is still full.
    EXPECT_EQ(active->CooldownPercent(), 0);
    EXPECT_FLOAT_EQ(active->ActivePercent(), 1);
    auto instant = Make(TimedSkillWith(10));
    instant->Trigger();
    EXPECT_FLOAT_EQ(instant->CooldownPercent(), 1);
    const AbilitySlotViewData view = instant->BuildViewData();
    EXPECT_TRUE(view.HasAbility);
    EXPECT_FALSE(view.IsReady);
    EXPECT_FLOAT_EQ(view.CooldownRemaining, 10);
}

TEST_F(AbilityRuntimeInstanceTest, ALogiclessInstanceStillCoolsDown) {
    std::shared_ptr<TimedSkill> skill = TimedSkillWith(2);
    skill->SkillType = SkillType::None;  // every hero skill type has its logic class
    // The type is set before this line because the instance gets its logic during construction.
    AbilityRuntimeInstance instance(skill, owner);
    ASSERT_EQ(instance.Logic(), nullptr) << "no logic class for the type";
    // With no logic to activate, the trigger still starts the timer.
    instance.Trigger();
    EXPECT_FLOAT_EQ(instance.CurrentCooldownTimer, 2);
    instance.Update(2);
    EXPECT_TRUE(instance.IsReady());
    // A null skill is accepted and gives no logic.
    EXPECT_EQ(AbilityRuntimeInstance::CreateLogic(nullptr, nullptr, nullptr), nullptr);
}

}  // namespace
}  // namespace game
