#pragma once

#include <string>

#include "config/sprite.h"
#include "core/rarity_type.h"
#include "engine/object.h"
#include "roguelike/roguelike_card_type.h"
#include "skills/framework/skill_upgrade_infor.h"

namespace game {

class AbilityRuntimeInstance;

// A level-up card for one skill upgrade, with the value before and after it. The values are worked out
// once, when the card is made. Main thread only.
class SkillUpgradeCardData {
public:
    static constexpr RoguelikeCardType CardType = RoguelikeCardType::SkillUpgrade;

    SkillUpgradeCardData(SkillUpgradeEntry config, AbilityRuntimeInstance& runtime);

    const SkillUpgradeEntry& UpgradeConfig() const { return config_; }
    // Null once the instance is gone.
    AbilityRuntimeInstance* RuntimeInstance() const { return runtime_.Get(); }
    const std::string& StatLabel() const { return statLabel_; }
    float CurrentValue() const { return currentValue_; }
    float NewValue() const { return newValue_; }
    const std::string& Unit() const { return unit_; }

    std::string SkillName() const;
    // The skill's RoguelikeIcon, else the upgrade's IconCard, else the skill's Icon.
    Sprite SkillIcon() const;
    RarityType Rarity() const { return config_.UpgradeInfo().RarityType; }
    const std::string& Description() const { return config_.UpgradeInfo().Description; }

private:
    SkillUpgradeEntry config_;
    engine::Ref<AbilityRuntimeInstance> runtime_;
    std::string statLabel_;
    float currentValue_ = 0;
    float newValue_ = 0;
    std::string unit_;
};

}  // namespace game
