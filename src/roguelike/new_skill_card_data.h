#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/sprite.h"
#include "core/rarity_type.h"
#include "roguelike/roguelike_card_type.h"
#include "skills/framework/skill_display_stat.h"

namespace game {

class BaseAbilities;

// A level-up card that adds a skill to an empty skill slot. The skill's base display stats are asked for
// once, when the card is made.
class NewSkillCardData {
public:
    static constexpr RoguelikeCardType CardType = RoguelikeCardType::NewSkill;

    NewSkillCardData(std::shared_ptr<BaseAbilities> skill, int targetSlotIndex, RarityType rarity);

    const std::shared_ptr<BaseAbilities>& SkillConfig() const { return skill_; }
    RarityType Rarity() const { return rarity_; }
    const std::vector<SkillDisplayStat>& BaseStats() const { return baseStats_; }
    // The empty skill slot the skill will take.
    int TargetSlotIndex() const { return targetSlotIndex_; }

    // Empty without a skill.
    std::string SkillName() const;
    // The skill's RoguelikeIcon, else its Icon.
    Sprite SkillIcon() const;
    std::string SkillDescription() const;

private:
    std::shared_ptr<BaseAbilities> skill_;
    int targetSlotIndex_ = 0;
    RarityType rarity_ = RarityType::Common;
    std::vector<SkillDisplayStat> baseStats_;
};

}  // namespace game
