#pragma once

#include <string>

#include "config/sprite.h"
#include "core/rarity_type.h"
#include "equipment/stats_type.h"
#include "hero/stat_formula_type.h"

namespace game {

// One hero stat upgrade a level-up card can offer.
struct StatUpgradeInfor {
    std::string Name;
    Sprite IconDes;
    game::RarityType RarityType = game::RarityType::Common;
    game::StatsType StatsType = game::StatsType::Health;
    StatFormulaType FormulaType = StatFormulaType::MultiplyPercentIncrease;
    std::string Description;
    Sprite IconStat;
    // Percent for the percent formulas, points or units for the additive ones.
    float Value = 0;
    // How many upgrades of this stat a run may take while this record is offered; 0 or less: no limit.
    int MaxUpgradeLevel = 0;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Name", self.Name);
        v.Member("IconDes", self.IconDes);
        v.Member("RarityType", self.RarityType);
        v.Member("StatsType", self.StatsType);
        v.Member("FormulaType", self.FormulaType);
        v.Member("Description", self.Description);
        v.Member("IconStat", self.IconStat);
        v.Member("Value", self.Value);
        v.Member("MaxUpgradeLevel", self.MaxUpgradeLevel);
    }
};

}  // namespace game
