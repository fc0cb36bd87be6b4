/*
 * Checks the text key of each card kind, by which an offer recognises cards that upgrade the same
 * thing. Stat cards are keyed by stat name and skill cards by skill ID with a suffix for what they
 * change.
 */
#include "roguelike/roguelike_offer_keys.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/base_abilities.h"

namespace game {
namespace {

// The percentage is the same throughout and appears in none of the expected keys.
SkillUpgradeInfor KeyedSkillUpgrade(SkillStatType type, SkillSpecialStat special) {
    SkillUpgradeInfor info;
    info.SkillStatType = type;
    info.SpecialStat = special;
    info.PercentValue = 10;
    return info;
}

TEST(OfferKeyTest, EachCardKindHasTheKeyOfTheThingItUpgrades) {
    engine::TestHost host;
    auto* manager = engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
    auto skill = std::make_shared<BaseAbilities>();
    // The ID is what shows up in the keys below, not the skill's name.
    skill->ID = 12;
    // Upgrade cards take a runtime instance by reference, so one must be registered, and checked
    // for null, before the table is built.
    AbilityRuntimeInstance* runtime = manager->RegisterAbility(skill, engine::GameObject::Create("owner"));
    ASSERT_NE(runtime, nullptr);
    StatUpgradeInfor critical;
    critical.StatsType = StatsType::CriticalChange;

    struct Case {
        RoguelikeCard card;
        const char* key;
    };
    // A null skill gives an empty key. Special upgrades add their special stat, or Radius and
    // Duration of one skill would count as the same card.
    const Case cases[] = {
        {HeroStatCardData(critical, nullptr), "stat_CriticalChange"},
        {NewSkillCardData(skill, 0, RarityType::Rare), "skill_12_new"},
        {NewSkillCardData(nullptr, 0, RarityType::Rare), ""},
        {SkillUpgradeCardData(
             SkillUpgradeEntry(skill, KeyedSkillUpgrade(SkillStatType::Damage, SkillSpecialStat::None)),
             *runtime),
         "skill_12_Damage"},
        {SkillUpgradeCardData(
             SkillUpgradeEntry(skill, KeyedSkillUpgrade(SkillStatType::Cooldown, SkillSpecialStat::None)),
             *runtime),
         "skill_12_Cooldown"},
        {SkillUpgradeCardData(
             SkillUpgradeEntry(skill, KeyedSkillUpgrade(SkillStatType::Special, SkillSpecialStat::Radius)),
             *runtime),
         "skill_12_Special_Radius"},
    };
    for (const Case& c : cases) EXPECT_EQ(OfferKey(c.card), c.key);
}

}  // namespace
}  // namespace game
