/*
 * Exercises single ability instances and the manager that holds them per owner. Instances are
 * triggered and ticked by hand to check the path from ready through an optional active time to
 * cooldown and back, and skills are asked directly for their trigger count and hit damage. The
 * manager tests then check lookup, release and reset, and let host frames drive the timers instead
 * of manual ticks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "hero/combat_stats.h"
#include "skills/abilities_manager.h"
#include "skills/ability_runtime_instance.h"
#include "skills/base_abilities.h"
#include "skills/skill_base_logic.h"
#include "skills/skill_logic_factory.h"
#include "skills/twin_shot_skill.h"

namespace game {
namespace {

// Counts what its instance asks of it.
struct CountingLogic : SkillBaseLogic {
    CountingLogic() : SkillBaseLogic(SkillType::BulletRain) {}
    void Activate() override { ++activated; }
    void Stop() override {
        if (stops != nullptr) ++*stops;
    }
    int activated = 0;
    // Outlives the logic, which dies with its released instance.
    int* stops = nullptr;
};

// An active duration of 0 means no active phase, so Trigger goes straight to the cooldown.
std::shared_ptr<BaseAbilities> Skill(float cooldown, float activeDuration = 0) {
    auto skill = std::make_shared<BaseAbilities>();
    skill->SkillType = SkillType::BulletRain;
    skill->Cooldown = cooldown;
    skill->ActiveDuration = activeDuration;
    return skill;
}

class AbilitiesTest : public ::testing::Test {
protected:
    // Members are built in this order, so the host exists before the objects below are created and
    // is destroyed after the other members. A frame lasts 0.5 s, which makes a cooldown of 1 s
    // take exactly two steps.
    engine::TestHost host{{.frameSeconds = 0.5f}};
    engine::GameObject* hero = engine::GameObject::Create("hero");
    engine::GameObject* other = engine::GameObject::Create("other");
    AbilitiesManager* manager = engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
};

// The factor is applied before the flat reduction, and the result is held at a tenth of the
// configured cooldown: 10 * 0.5 - 3 = 2, while 10 * 0.05 = 0.5 and 10 - 20 = -10 both end at 1.
TEST_F(AbilitiesTest, TriggerStartsTheReducedCooldownNeverBelowATenth) {
    struct Case {
        float cooldown, factor, flat, expected;
    };
    for (const Case c :
         {Case{10, 1, 0, 10}, Case{10, 0.5f, 3, 2}, Case{10, 0.05f, 0, 1}, Case{10, 1, 20, 1}}) {
        AbilityRuntimeInstance instance(Skill(c.cooldown), hero);
        instance.CooldownFactor = c.factor;
        instance.CooldownFlatReduction = c.flat;
        auto logic = std::make_unique<CountingLogic>();
        // Taken before the move, since the instance owns the logic from SetLogic on; the pointer
        // is good only while the instance keeps that logic.
        CountingLogic* counting = logic.get();
        instance.SetLogic(std::move(logic));
        instance.Trigger();
        EXPECT_FLOAT_EQ(instance.CurrentCooldownTimer, c.expected) << c.factor << " " << c.flat;
        instance.Trigger();
        EXPECT_EQ(counting->activated, 1) << "a cooling skill does not trigger";
        instance.Tick(c.expected);
        EXPECT_TRUE(instance.IsReady());
    }
}

TEST_F(AbilitiesTest, AnActiveTimeComesBeforeTheCooldown) {
    AbilityRuntimeInstance instance(Skill(4, 2), hero);
    instance.Trigger();
    EXPECT_FALSE(instance.IsReady());
    EXPECT_EQ(instance.CurrentCooldownTimer, 0);
    // A Trigger during the active time must neither extend it nor start the cooldown early. The
    // ticks of 1.5 and 0.5 add up to exactly the 2 s of active time, and both are exact in binary,
    // so the phase ends on the second one.
    instance.Trigger();
    instance.Tick(1.5f);
    EXPECT_TRUE(instance.IsActive());
    instance.Tick(0.5f);
    EXPECT_FALSE(instance.IsActive());
    EXPECT_FLOAT_EQ(instance.CurrentCooldownTimer, 4) << "the cooldown follows the active time";
}

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A special stat replaces the
// configured count instead of adding to it: 2 with a stat of 4.5 gives 4, where a sum would give
// 6. NaN and results below one give 1, and 1e12 is held at 2147483520, the largest float that
// still fits a 32-bit int.
TEST_F(AbilitiesTest, TwinShotTriggerCountRoundsHalfToEvenAndIsAtLeastOne) {
    struct Case {
        float configured;
        bool withStat;
        float stat;
        int expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases = {{2.5f, false, 0, 2},          {3.5f, false, 0, 4}, {0.4f, false, 0, 1},
                                     {nan, false, 0, 1},           {2, true, 4.5f, 4},  {5, true, -3, 1},
                                     {1e12f, false, 0, 2147483520}};
    for (const Case& c : cases) {
        TwinShotSkill skill;
        skill.TriggerCount = c.configured;
        AbilityRuntimeInstance instance(nullptr, hero);
        if (c.withStat) instance.SetSpecialStat(TwinShotSkill::kTriggerCountStat, c.stat);
        EXPECT_EQ(skill.GetTriggerCount(&instance), c.expected) << c.configured << " " << c.stat;
        if (!c.withStat) {
            // Without an instance there are no special stats, so the configured count alone
            // decides.
            EXPECT_EQ(skill.GetTriggerCount(nullptr), c.expected);
        }
    }
}

// The bonus is a percentage and counts only when the skill opts in: 10 * 2 = 20 without it, 20 *
// 1.5 = 30 with it. Missing stats and a NaN multiplier both give 0, so no NaN gets into the
// damage.
TEST_F(AbilitiesTest, HitDamageScalesDamagePunchAndTheSkillBonus) {
    CombatStats stats;
    stats.DamagePunch = 10;
    stats.SkillDamageBonus = 50;
    BaseAbilities skill;
    skill.DamageMultiplier = 2;
    EXPECT_EQ(skill.GetHitDamage(nullptr, nullptr), 0);
    EXPECT_EQ(skill.GetHitDamage(&stats, nullptr), 20);
    skill.UsesSkillDamageBonus = true;
    EXPECT_EQ(skill.GetHitDamage(&stats, nullptr), 30);
    skill.DamageMultiplier = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(skill.GetHitDamage(&stats, nullptr), 0);
}

TEST_F(AbilitiesTest, NoSkillTypeHasALogicYet) {
    EXPECT_FALSE(SkillLogicFactory::Has(SkillType::BulletRain));
    // Null is a normal result here, both for a skill type the factory does not know and for a
    // missing skill, so callers have to cope with an instance that has no logic.
    EXPECT_EQ(AbilityRuntimeInstance::CreateLogic(Skill(1), nullptr, nullptr), nullptr);
    EXPECT_EQ(AbilityRuntimeInstance::CreateLogic(nullptr, nullptr, nullptr), nullptr);
}

TEST_F(AbilitiesTest, TheManagerFindsReleasesAndResetsInstancesPerOwner) {
    const auto first = Skill(1);
    const auto second = Skill(1);
    AbilityRuntimeInstance* a = manager->RegisterStartingAbility(first, hero, nullptr);
    AbilityRuntimeInstance* b = manager->RegisterAbility(second, hero, nullptr);
    manager->RegisterAbility(first, other, nullptr);
    EXPECT_EQ(manager->RegisterAbility(nullptr, hero, nullptr), nullptr);
    int stops = 0;
    auto logic = std::make_unique<CountingLogic>();
    // Attached to the ability that is not a starting one and is never triggered, so the count of 1
    // after the reset shows that release calls Stop even on a logic that was not activated.
    logic->stops = &stops;
    b->SetLogic(std::move(logic));

    EXPECT_EQ(manager->GetRuntimeInstances(hero), (std::vector<AbilityRuntimeInstance*>{a, b}));
    std::vector<AbilityRuntimeInstance*> reused{nullptr, nullptr, nullptr};
    manager->GetRuntimeInstances(other, reused);
    EXPECT_EQ(reused.size(), 1u) << "the output list is cleared first";
    EXPECT_TRUE(manager->GetRuntimeInstances(nullptr).empty());
    EXPECT_EQ(manager->GetRuntimeInstance(second.get(), hero), b);
    EXPECT_EQ(manager->GetRuntimeInstance(second.get(), other), nullptr);

    // Puts the starting ability on cooldown before the reset, so that finding it ready afterwards
    // proves its runtime state was renewed. From the reset on, the earlier pointers must not be
    // used; the test fetches the list again.
    a->Trigger();
    manager->ResetAbilities();
    EXPECT_EQ(stops, 1) << "a released instance stops its logic";
    const std::vector<AbilityRuntimeInstance*> reset = manager->GetRuntimeInstances(hero);
    ASSERT_EQ(reset.size(), 1u) << "only the starting skill comes back";
    EXPECT_EQ(reset[0]->Config(), first);
    EXPECT_TRUE(reset[0]->IsReady());
    EXPECT_TRUE(manager->GetRuntimeInstances(other).empty());

    // Unregistering an owner also forgets its starting abilities; otherwise the next reset would
    // bring the first one back.
    manager->UnregisterAllAbilities(hero);
    manager->ResetAbilities();
    EXPECT_TRUE(manager->GetRuntimeInstances(hero).empty()) << "an unregistered owner has no starting skills";
}

TEST_F(AbilitiesTest, TheManagerRunsCooldownsOnGameplayTime) {
    AbilityRuntimeInstance* instance = manager->RegisterAbility(Skill(1), hero, nullptr);
    ASSERT_NE(instance, nullptr);
    instance->Trigger();
    host.Step();
    EXPECT_FLOAT_EQ(instance->CurrentCooldownTimer, 0.5f);
    host.Step();
    EXPECT_TRUE(instance->IsReady());
}

}  // namespace
}  // namespace game
