/*
 * Checks that triggering a healing passive raises a wounded hero's health by the configured
 * amount.
 */
#include "skills/framework/healing_passive_skill.h"

#include <gtest/gtest.h>

#include <memory>

#include "hero/player_gameplay_stats.h"
#include "skills/heroes/skill_test_hero.h"

namespace game {
namespace {

using HealingPassiveSkillTest = testing::SkillTestHero;

TEST_F(HealingPassiveSkillTest, EachTriggerHealsTheHeroByTheHealingValue) {
    const auto skill = std::make_shared<HealingPassiveSkill>();
    skill->HealingValue = 10;
    AbilityRuntimeInstance* instance = nullptr;
    ASSERT_NE(Attach<HealingPassiveSkillLogic>(skill, instance), nullptr);
    // The wound takes the hero from 1000 to 900 first, leaving room for the heal of 10 to show.
    hero->gameObject()->GetComponent<PlayerGameplayStats>()->ModifyHealth(-100);
    ASSERT_FLOAT_EQ(HeroHealth(), 900);
    instance->Trigger();
    EXPECT_FLOAT_EQ(HeroHealth(), 910);
}

}  // namespace
}  // namespace game
