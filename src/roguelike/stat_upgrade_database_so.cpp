/*
 * Answers which stat upgrades exist for a rarity, a stat or a pair of both, and which of them can
 * be offered to a hero. The queries by key read three maps that are filled together from
 * statUpgradeConfigs on first use, while the filtered list and the record list walk the vector
 * itself. A change to the vector after the first query therefore shows in those walks at once, but
 * in the maps only after Initialize runs again.
 */
#include "roguelike/stat_upgrade_database_so.h"

#include <algorithm>

#include "hero/combat_stats.h"

namespace game {
namespace {

// Folds the two ways an entry can be empty, a null config and a config without a record, into one
// null result, so callers need a single test.
const StatUpgradeInfor* RecordOfStatConfig(const StatUpgradeDatabaseSO::Config& config) {
    return config ? config->StatUpgradeInfo() : nullptr;
}

Sprite FirstBackgroundOfRarity(const std::vector<RarityBackground>& backgrounds, RarityType rarity) {
    const auto found = std::ranges::find(backgrounds, rarity, &RarityBackground::Rarity);
    return found != backgrounds.end() ? found->Background : Sprite();
}

}  // namespace

// Clearing first keeps a second call from appending the configs to the lists again. The maps are
// mutable, which is what lets the const queries fill them.
void StatUpgradeDatabaseSO::Initialize() const {
    rarityDict_.clear();
    statTypeDict_.clear();
    compositeDict_.clear();
    for (const Config& config : statUpgradeConfigs) {
        const StatUpgradeInfor* info = RecordOfStatConfig(config);
        if (info == nullptr) continue;
        rarityDict_[info->RarityType].push_back(config);
        statTypeDict_[info->StatsType].push_back(config);
        // Assignment overwrites: of two Common Health configs the lists above keep both, this map
        // the later one.
        compositeDict_[{info->RarityType, info->StatsType}] = config;
    }
    isInitialized_ = true;
}

void StatUpgradeDatabaseSO::EnsureInitialized() const {
    if (!isInitialized_) Initialize();
}

std::vector<StatUpgradeDatabaseSO::Config> StatUpgradeDatabaseSO::GetValidConfigs(
    const CombatStats* stats, const std::set<StatsType>* excluded) const {
    EnsureInitialized();
    std::vector<Config> valid;
    for (const Config& config : statUpgradeConfigs) {
        const StatUpgradeInfor* info = RecordOfStatConfig(config);
        if (info == nullptr) continue;
        if (stats != nullptr && !stats->CanOfferStatUpgrade(info)) continue;
        if (excluded != nullptr && excluded->contains(info->StatsType)) continue;
        valid.push_back(config);
    }
    return valid;
}

bool StatUpgradeDatabaseSO::HasValidConfig(StatsType stat, const CombatStats* stats) const {
    EnsureInitialized();
    const auto found = statTypeDict_.find(stat);
    if (found == statTypeDict_.end()) return false;
    // The map shares the configs with the table, so a record removed after the build shows up here
    // as null and has to be tested again.
    return std::ranges::any_of(found->second, [stats](const Config& config) {
        const StatUpgradeInfor* info = RecordOfStatConfig(config);
        return info != nullptr && (stats == nullptr || stats->CanOfferStatUpgrade(info));
    });
}

std::vector<StatUpgradeDatabaseSO::Config> StatUpgradeDatabaseSO::GetConfigsByRarity(
    RarityType rarity) const {
    EnsureInitialized();
    const auto found = rarityDict_.find(rarity);
    return found != rarityDict_.end() ? found->second : std::vector<Config>();
}

std::vector<StatUpgradeDatabaseSO::Config> StatUpgradeDatabaseSO::GetConfigsByStatType(StatsType stat) const {
    EnsureInitialized();
    const auto found = statTypeDict_.find(stat);
    return found != statTypeDict_.end() ? found->second : std::vector<Config>();
}

StatUpgradeDatabaseSO::Config StatUpgradeDatabaseSO::GetConfig(RarityType rarity, StatsType stat) const {
    EnsureInitialized();
    const auto found = compositeDict_.find({rarity, stat});
    return found != compositeDict_.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<const StatUpgradeInfor>> StatUpgradeDatabaseSO::GetAllUpgradeInfos() const {
    std::vector<std::shared_ptr<const StatUpgradeInfor>> infos;
    for (const Config& config : statUpgradeConfigs) {
        // The pushed pointer shares ownership, so a record outlives the database for as long as
        // the caller holds the list.
        if (config && config->statUpgradeInfo) infos.push_back(config->statUpgradeInfo);
    }
    return infos;
}

Sprite StatUpgradeDatabaseSO::GetBackground(RarityType rarity) const {
    return FirstBackgroundOfRarity(rarityBackgrounds, rarity);
}

Sprite StatUpgradeDatabaseSO::GetRarityLabelBackground(RarityType rarity) const {
    return FirstBackgroundOfRarity(rarityLabelBackgrounds, rarity);
}

}  // namespace game
