/*
 * Fills a stat card's before and after values once, from the hero's stats or, without them, from
 * the upgrade record alone.
 */
#include "roguelike/hero_stat_card_data.h"

#include <utility>

#include "hero/combat_stats.h"

namespace game {

HeroStatCardData::HeroStatCardData(StatUpgradeInfor upgradeInfo, const CombatStats* stats)
    : upgradeInfo_(std::move(upgradeInfo)) {
    if (stats != nullptr) {
        // Read through upgradeInfo_, since the parameter has already been moved from.
        currentValue_ = stats->GetStatCurrentValue(upgradeInfo_.StatsType);
        newValue_ = stats->ComputeNewValue(upgradeInfo_);
    } else {
        newValue_ = upgradeInfo_.Value;
    }
}

}  // namespace game
