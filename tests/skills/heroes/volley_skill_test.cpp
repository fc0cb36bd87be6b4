/*
 * Checks three separate rules of a fan of arrows: the angles it is spread over, the one hit an
 * enemy takes from a volley, and how damage upgrades add up.
 */
#include "skills/heroes/volley_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "enemies/registry_test_enemies.h"
#include "engine/host.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/skill_upgrade_infor.h"

namespace game {
namespace {

TEST(VolleySkillTest, ArrowsFanSymmetricallyAboutTheAimAndALoneArrowFliesAlongIt) {
    struct Case {
        int count;
        float spread;
        std::vector<float> angles;
    };
    // The outer arrows sit at half the spread on either side: 7 arrows over 60 degrees start at
    // -30 and step by 60 / 6 = 10. Counts of 1 and below give one arrow at 0, where dividing by
    // count - 1 would fail.
    const std::vector<Case> cases = {{7, 60, {-30, -20, -10, 0, 10, 20, 30}},
                                     {2, 40, {-20, 20}},
                                     {1, 60, {0}},
                                     {0, 60, {0}},
                                     {-3, 90, {0}}};
    for (const Case& c : cases) {
        const std::vector<float> angles = VolleySkillLogic::ArrowAngles(c.count, c.spread);
        ASSERT_EQ(angles.size(), c.angles.size()) << c.count;
        for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], c.angles[i], 1e-4f) << c.count;
    }
}

TEST(VolleySkillTest, AnEnemyIsHitOncePerVolleyAndAgainByTheNext) {
    engine::TestHost host;
    const BaseEnemyControl* enemy = testing::SpawnTestEnemy({0, 0, 1}, {});
    const BaseEnemyControl* other = testing::SpawnTestEnemy({0, 0, 2}, {});
    // The record of hits belongs to one VolleyCast, so a new volley starts with none.
    VolleyCast first;
    EXPECT_TRUE(first.CanHit(enemy));
    first.MarkHit(enemy);
    EXPECT_FALSE(first.CanHit(enemy)) << "the other arrows of the volley pass through";
    EXPECT_TRUE(first.CanHit(other));
    VolleyCast next;
    EXPECT_TRUE(next.CanHit(enemy)) << "the next volley may hit it again";
}

TEST(VolleySkillTest, DamageUpgradesAddToTheBaseAndTheSkillBonusNeverApplies) {
    engine::Host host;
    VolleySkill skill;
    AbilityRuntimeInstance instance(nullptr, engine::GameObject::Create("hero"));
    SkillUpgradeInfor upgrade;
    upgrade.PercentValue = 20;
    instance.ApplyUpgrade(upgrade);
    instance.ApplyUpgrade(upgrade);
    // Each 20 % upgrade adds 0.2 to a base of 1.24; compounding them would give about 1.79.
    EXPECT_FLOAT_EQ(skill.GetDamageMultiplier(&instance), 1.64f);
    EXPECT_FALSE(skill.UsesSkillDamageBonus());
    const std::vector<SkillDisplayStat> stats = skill.GetBaseDisplayStats();
    // The size is asserted first because the lines below index into the list, which also fixes the
    // order of its entries.
    ASSERT_EQ(stats.size(), 4u);
    EXPECT_EQ(stats[2].Label, "Arrows");
    EXPECT_FLOAT_EQ(stats[3].Value, 60);
}

}  // namespace
}  // namespace game
