#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/sprite.h"
#include "core/rarity_type.h"
#include "skills/framework/skill_stat_type.h"

namespace game {

class BaseAbilities;

// One upgrade a level-up card gives a skill. Read-only content.
struct SkillUpgradeInfor {
    std::string Summary;
    std::string Name;
    std::string Description;
    Sprite IconCard;
    Sprite StatIcon;
    game::RarityType RarityType = game::RarityType::Common;
    game::SkillStatType SkillStatType = game::SkillStatType::Damage;
    // Seconds for Cooldown, stat units for Special; ignored for Damage.
    float FlatValue = 0;
    // + raises damage or a special stat, + shortens the cooldown.
    float PercentValue = 0;
    SkillSpecialStat SpecialStat = SkillSpecialStat::None;
    game::RarityType MinRarityRequired = game::RarityType::Common;
    float Weight = 35;
    // Below 1: no limit.
    int MaxUpgradeLevel = 0;

    float Flat() const { return SkillStatType == SkillStatType::Damage ? 0 : FlatValue; }
    float Percent() const { return PercentValue; }
    // PercentValue when not 0, else FlatValue for types other than Damage, else 0.
    float DisplayValue() const;
    std::string_view SpecialStatKey() const { return game::SpecialStatKey(SpecialStat); }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Summary", self.Summary);
        v.Member("Name", self.Name);
        v.Member("Description", self.Description);
        v.Member("IconCard", self.IconCard);
        v.Member("StatIcon", self.StatIcon);
        v.Member("RarityType", self.RarityType);
        v.Member("SkillStatType", self.SkillStatType);
        v.Member("FlatValue", self.FlatValue);
        v.Member("PercentValue", self.PercentValue);
        v.Member("SpecialStat", self.SpecialStat);
        v.Member("MinRarityRequired", self.MinRarityRequired);
        v.Member("Weight", self.Weight);
        v.Member("MaxUpgradeLevel", self.MaxUpgradeLevel);
    }

    // For the configuration editor: "<stat> | <rarity> | <values>" ("Cooldown | Rare | -2s -10%").
    std::string BuildSummary() const;
    // For the configuration editor: the first rule the record breaks, as a literal message; none when valid.
    std::optional<std::string> Validate() const;
};

// The upgrades of one skill, as the skill-upgrade database groups them.
struct SkillUpgradeGroup {
    std::string Label;
    std::shared_ptr<BaseAbilities> Skill;
    std::vector<SkillUpgradeInfor> Upgrades;
};

// One upgrade paired with its skill.
class SkillUpgradeEntry {
public:
    SkillUpgradeEntry(std::shared_ptr<BaseAbilities> targetSkill, SkillUpgradeInfor upgradeInfo)
        : targetSkill_(std::move(targetSkill)), upgradeInfo_(std::move(upgradeInfo)) {}

    const std::shared_ptr<BaseAbilities>& TargetSkill() const { return targetSkill_; }
    const SkillUpgradeInfor& UpgradeInfo() const { return upgradeInfo_; }

private:
    std::shared_ptr<BaseAbilities> targetSkill_;
    SkillUpgradeInfor upgradeInfo_;
};

}  // namespace game
