/*
 * Checks that a new-skill card keeps the slot and rarity it was given, queries the skill's display
 * stats a single time and tolerates a null skill.
 */
#include "roguelike/new_skill_card_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "skills/framework/base_abilities.h"

namespace game {
namespace {

// Counts the queries for display stats, which tells a kept list from one fetched again on each
// read.
class CountingDisplaySkill : public BaseAbilities {
public:
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override {
        ++asked;
        return {{"Damage", 120, "%"}};
    }
    // Mutable because the counted method is const.
    mutable int asked = 0;
};

TEST(NewSkillCardDataTest, StoresItsSlotAndRarityAsksTheStatsOnceAndFallsBackToTheOrdinaryIcon) {
    auto skill = std::make_shared<CountingDisplaySkill>();
    skill->Name = "Engetsu";
    skill->Description = "A crescent cut";
    skill->Icon = "Skills/Skill_Engetsu";
    const NewSkillCardData card(skill, 2, RarityType::Epic);
    EXPECT_EQ(NewSkillCardData::CardType, RoguelikeCardType::NewSkill);
    EXPECT_EQ(card.TargetSlotIndex(), 2);
    EXPECT_EQ(card.Rarity(), RarityType::Epic);
    ASSERT_EQ(card.BaseStats().size(), 1u);
    EXPECT_EQ(card.BaseStats()[0].Label, "Damage");
    (void)card.BaseStats();
    // The three reads of BaseStats above cost one query.
    EXPECT_EQ(skill->asked, 1);
    EXPECT_EQ(card.SkillName(), "Engetsu");
    EXPECT_EQ(card.SkillDescription(), "A crescent cut");
    EXPECT_EQ(card.SkillIcon(), "Skills/Skill_Engetsu") << "no roguelike icon";
    skill->RoguelikeIcon = "Skills/Card_Engetsu";
    // The icon is looked up on each call, so one set after the card was built replaces the
    // ordinary Icon.
    EXPECT_EQ(card.SkillIcon(), "Skills/Card_Engetsu");

    const NewSkillCardData empty(nullptr, 0, RarityType::Common);
    EXPECT_TRUE(empty.BaseStats().empty());
    EXPECT_EQ(empty.SkillIcon(), "");
}

}  // namespace
}  // namespace game
