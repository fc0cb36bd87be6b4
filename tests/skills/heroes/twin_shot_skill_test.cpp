/*
 * Checks how a configured count and an instance's bonus become a whole number of triggers: they
 * are summed, rounded half to even and held between 1 and kMaxSkillCount.
 */
#include "skills/heroes/twin_shot_skill.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/host.h"
#include "engine/scene/game_object.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/skill_count_limit.h"

namespace game {
namespace {

TEST(TwinShotSkillTest, TriggerCountRoundsHalfToEvenAndIsAtLeastOne) {
    struct Case {
        float configured;
        float bonus;  // the instance's special-stat bonus; 0: none
        int expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // For example, 2 + 2.5 = 4.5 rounds to 4, and 5 - 8 = -3 is raised to 1. NaN also gives 1, and
    // sums too large for an int stop at the maximum.
    const std::vector<Case> cases = {{2.5f, 0, 2},
                                     {3.5f, 0, 4},
                                     {0.4f, 0, 1},
                                     {nan, 0, 1},
                                     {2, 2.5f, 4},
                                     {5, -8, 1},
                                     {1e12f, 0, kMaxSkillCount},
                                     {2, 1e9f, kMaxSkillCount}};
    engine::Host host;
    engine::GameObject* owner = engine::GameObject::Create("hero");
    for (const Case& c : cases) {
        TwinShotSkill skill;
        skill.TriggerCount = c.configured;
        // A new instance for each case keeps bonuses from adding up.
        AbilityRuntimeInstance instance(nullptr, owner);
        instance.AddSpecialStatBonus(TwinShotSkill::KeyTriggerCount, c.bonus);
        EXPECT_EQ(skill.GetTriggerCount(&instance), c.expected) << c.configured << " " << c.bonus;
        if (c.bonus == 0) {
            // Without an instance the configured value alone counts, so only cases without a bonus
            // can be compared.
            EXPECT_EQ(skill.GetTriggerCount(nullptr), c.expected);
        }
    }
}

}  // namespace
}  // namespace game
