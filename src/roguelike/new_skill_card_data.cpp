/*
 * Keeps one skill for an empty slot and reads its name, icon and description on request, while the
 * display stats are a copy taken at construction; a null skill gives empty answers.
 */
#include "roguelike/new_skill_card_data.h"

#include <utility>

#include "skills/framework/base_abilities.h"

namespace game {

NewSkillCardData::NewSkillCardData(std::shared_ptr<BaseAbilities> skill, int targetSlotIndex,
                                   RarityType rarity)
    : skill_(std::move(skill)), targetSlotIndex_(targetSlotIndex), rarity_(rarity) {
    // Tests the member, because the parameter is already moved from here.
    if (skill_) baseStats_ = skill_->GetBaseDisplayStats();
}

std::string NewSkillCardData::SkillName() const {
    return skill_ ? skill_->Name : std::string();
}

Sprite NewSkillCardData::SkillIcon() const {
    if (!skill_) return Sprite();
    return !skill_->RoguelikeIcon.empty() ? skill_->RoguelikeIcon : skill_->Icon;
}

std::string NewSkillCardData::SkillDescription() const {
    return skill_ ? skill_->Description : std::string();
}

}  // namespace game
