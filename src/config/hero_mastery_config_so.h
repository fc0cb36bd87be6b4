#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/hero_mastery_upgrade_type.h"
#include "config/sprite.h"

namespace game {

class BaseAbilities;

// One mastery step of a hero.
struct HeroMasteryLevelConfig {
    // The mastery level this step brings the hero to; heroes start at level 1.
    int32_t MasterLevel = 2;
    // A designer's label; no logic reads it.
    std::string Name{};
    // Localisation key of the effect text.
    std::string Description{};
    Sprite Icon{};
    int32_t DiamondCost = 0;
    HeroMasteryUpgradeType UpgradeType = HeroMasteryUpgradeType::Health;
    // Added to the stat; may be negative (a shorter RatePunch).
    float Value = 0;
    // The skill type an UnlockSkill step unlocks, as content gives it; UnlockSkill is its configuration,
    // resolved through the skill database when the table is loaded (none when the database lacks it).
    int32_t UnlockSkillType = 0;
    std::shared_ptr<BaseAbilities> UnlockSkill{};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("MasterLevel", self.MasterLevel);
        v.Member("Name", self.Name);
        v.Member("Description", self.Description);
        v.Member("Icon", self.Icon);
        v.Member("DiamondCost", self.DiamondCost);
        v.Member("UpgradeType", self.UpgradeType);
        v.Member("Value", self.Value);
        v.Member("UnlockSkill", self.UnlockSkillType);
    }
};

// One hero's mastery table. Content, read on the main thread.
class HeroMasteryConfigSO {
public:
    // Informational: the hero the table was made for.
    int32_t HeroID = 0;
    // In display order; a missing entry is skipped by every lookup.
    std::vector<std::shared_ptr<HeroMasteryLevelConfig>> MasteryLevels;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("HeroID", self.HeroID);
        v.Member("MasteryLevels", self.MasteryLevels);
    }

    // The first step of that mastery level, in list order; none when the table has none.
    const HeroMasteryLevelConfig* TryGetLevel(int32_t masteryLevel) const;
};

}  // namespace game
