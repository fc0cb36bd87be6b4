#pragma once

#include "roguelike/roguelike_card_type.h"
#include "roguelike/stat_upgrade_infor.h"

namespace game {

class CombatStats;

// A level-up card for one hero stat upgrade, with the stat's value before and after it taken when the
// card is drawn.
class HeroStatCardData {
public:
    static constexpr RoguelikeCardType CardType = RoguelikeCardType::HeroStat;

    // Without stats the current value is 0 and the new one the record's Value.
    HeroStatCardData(StatUpgradeInfor upgradeInfo, const CombatStats* stats);

    const StatUpgradeInfor& UpgradeInfo() const { return upgradeInfo_; }
    float CurrentValue() const { return currentValue_; }
    float NewValue() const { return newValue_; }

private:
    StatUpgradeInfor upgradeInfo_;
    float currentValue_ = 0;
    float newValue_ = 0;
};

}  // namespace game
