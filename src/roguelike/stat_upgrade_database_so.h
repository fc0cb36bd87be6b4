#pragma once

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "config/sprite.h"
#include "core/rarity_type.h"
#include "equipment/stats_type.h"
#include "roguelike/stat_upgrade_infor.h"

namespace game {

class CombatStats;

// One stat upgrade of the table; a config without a record is skipped.
struct StatUpgradeConfigSO {
    std::shared_ptr<StatUpgradeInfor> statUpgradeInfo;

    const StatUpgradeInfor* StatUpgradeInfo() const { return statUpgradeInfo.get(); }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("statUpgradeInfo", self.statUpgradeInfo);
    }
};

// A card background by rarity.
struct RarityBackground {
    RarityType Rarity = RarityType::Common;
    Sprite Background;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Rarity", self.Rarity);
        v.Member("Background", self.Background);
    }
};

// The stat upgrades the level-up cards are drawn from, their backgrounds by rarity and the timings of the
// hero's level-up sequence. Read-only content; the indexes are built on the first query (or by Initialize)
// and only an explicit Initialize rebuilds them. Main thread only.
class StatUpgradeDatabaseSO {
public:
    using Config = std::shared_ptr<StatUpgradeConfigSO>;

    // The upgrades in table order; an entry may be missing.
    std::vector<Config> statUpgradeConfigs;
    std::vector<RarityBackground> rarityBackgrounds;
    std::vector<RarityBackground> rarityLabelBackgrounds;
    // Seconds the level-up animation plays before the shockwave.
    float levelUpAnimationDelay = 0.5f;
    // Seconds the shockwave takes to push the enemies out of the attack range.
    float levelUpEnemyPushDuration = 0.5f;
    // Seconds the shockwave effect lasts.
    float levelUpVfxDuration = 1.0f;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("statUpgradeConfigs", self.statUpgradeConfigs);
        v.Member("rarityBackgrounds", self.rarityBackgrounds);
        v.Member("rarityLabelBackgrounds", self.rarityLabelBackgrounds);
        v.Member("levelUpAnimationDelay", self.levelUpAnimationDelay);
        v.Member("levelUpEnemyPushDuration", self.levelUpEnemyPushDuration);
        v.Member("levelUpVfxDuration", self.levelUpVfxDuration);
    }

    // Builds the rarity, stat and (rarity, stat) indexes over the configs with a record; of two configs
    // with one pair the later is indexed under it.
    void Initialize() const;
    void EnsureInitialized() const;

    // In table order, the configs with a record that can be offered to the stats (every one without
    // stats) and whose stat is not excluded.
    std::vector<Config> GetValidConfigs(const CombatStats* stats = nullptr,
                                        const std::set<StatsType>* excluded = nullptr) const;
    // Whether a config of that stat can be offered to the stats (has a record, without stats).
    bool HasValidConfig(StatsType stat, const CombatStats* stats = nullptr) const;
    // The indexed lists; empty ones when nothing is indexed there.
    std::vector<Config> GetConfigsByRarity(RarityType rarity) const;
    std::vector<Config> GetConfigsByStatType(StatsType stat) const;
    // None when no config has that pair.
    Config GetConfig(RarityType rarity, StatsType stat) const;
    // The records of the configs that have one, in table order.
    std::vector<std::shared_ptr<const StatUpgradeInfor>> GetAllUpgradeInfos() const;
    // The first background listed for the rarity; empty when none is.
    Sprite GetBackground(RarityType rarity) const;
    Sprite GetRarityLabelBackground(RarityType rarity) const;

private:
    mutable std::map<RarityType, std::vector<Config>> rarityDict_;
    mutable std::map<StatsType, std::vector<Config>> statTypeDict_;
    mutable std::map<std::pair<RarityType, StatsType>, Config> compositeDict_;
    mutable bool isInitialized_ = false;
};

}  // namespace game
