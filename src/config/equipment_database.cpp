/*
 * Answers lookups of equipment configurations by id and of pictures by type, rarity or set. The id
 * index is built lazily: SetEquipmentConfigs only marks it stale, and the next GetEquipment
 * rebuilds it. The index holds raw pointers owned by equipmentConfigs, so code that edits that
 * public list directly must call Initialize before the next GetEquipment. Picture lookups scan
 * their lists on every call.
 */
#include "config/equipment_database.h"

#include <algorithm>

namespace game {
namespace {

// The member pointers choose the field compared and the field returned, so one scan serves several
// entry types. The first match ends the scan even when its sprite is empty.
template <typename Entry, typename Key, typename Field>
Sprite FirstSpriteOfKey(const std::vector<Entry>& list, Key Entry::*key, Key wanted, Field Entry::*sprite) {
    for (const Entry& entry : list) {
        if (entry.*key == wanted) return entry.*sprite;
    }
    return {};
}

}  // namespace

void EquipmentDatabaseSO::Initialize() {
    BuildLookup();
}

void EquipmentDatabaseSO::BuildLookup() const {
    byId_.clear();
    for (const auto& config : equipmentConfigs) {
        if (config && config->Id >= 1) byId_.emplace(config->Id, config.get());
    }
    initialized_ = true;
}

const EquipmentConfigSO* EquipmentDatabaseSO::GetEquipment(int id) const {
    if (!initialized_) BuildLookup();
    auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

void EquipmentDatabaseSO::SetEquipmentConfigs(std::vector<std::shared_ptr<EquipmentConfigSO>> configs) {
    // Stable, so entries sharing an id keep their given order and the first one given is the one
    // BuildLookup indexes.
    std::stable_sort(configs.begin(), configs.end(), [](const auto& a, const auto& b) {
        // Settles absent entries before an Id is read; two absent ones compare as equal, which
        // keeps the ordering strict.
        if (!a || !b) return a && !b;
        return a->Id < b->Id;
    });
    equipmentConfigs = std::move(configs);
    // The old index may now point at destroyed entries, so it must not be read before a rebuild.
    initialized_ = false;
}

Sprite EquipmentDatabaseSO::GetEquipmentTypeIcon(game::EquipmentType type, RarityType rarity) const {
    for (const EquipmentTypeIconConfig& entry : equipmentTypeIcons) {
        if (entry.EquipmentType != type) continue;
        Sprite icon = FirstSpriteOfKey(entry.RarityIcons, &EquipmentTypeRarityIconConfig::Rarity, rarity,
                                       &EquipmentTypeRarityIconConfig::Icon);
        // Only the first row of the rarity counts within an entry: if its icon is empty, the
        // search moves to the next entry of the type, not to later rows.
        if (!icon.empty()) return icon;
    }
    return {};
}

Sprite EquipmentDatabaseSO::GetEquipmentTypeIcon(game::EquipmentType type) const {
    return GetEquipmentTypeIcon(type, RarityType::Common);
}

Sprite EquipmentDatabaseSO::GetEquipmentTypeBackground(RarityType rarity) const {
    return FirstSpriteOfKey(equipmentTypeBackgrounds, &EquipmentTypeBackgroundConfig::Rarity, rarity,
                            &EquipmentTypeBackgroundConfig::Background);
}

Sprite EquipmentDatabaseSO::GetRarityBackground(RarityType rarity) const {
    return FirstSpriteOfKey(rarityBackgrounds, &EquipmentRarityBackgroundConfig::Rarity, rarity,
                            &EquipmentRarityBackgroundConfig::Background);
}

Sprite EquipmentDatabaseSO::GetRaritySprite(const std::vector<EquipmentRaritySpriteConfig>& list,
                                            RarityType rarity) {
    return FirstSpriteOfKey(list, &EquipmentRaritySpriteConfig::Rarity, rarity,
                            &EquipmentRaritySpriteConfig::Sprite);
}

Sprite EquipmentDatabaseSO::GetEquipmentHeaderInforBackground(RarityType rarity) const {
    return GetRaritySprite(equipmentHeaderInforBackgrounds, rarity);
}

Sprite EquipmentDatabaseSO::GetEquipmentHeaderTagIcon(RarityType rarity) const {
    return GetRaritySprite(equipmentHeaderTagIcons, rarity);
}

Sprite EquipmentDatabaseSO::GetRandomEquipmentIcon(RarityType rarity) const {
    return GetRaritySprite(randomEquipmentIcons, rarity);
}

Sprite EquipmentDatabaseSO::GetEquipmentSetBonusIcon(EquipmentSetType setType) const {
    return FirstSpriteOfKey(equipmentSetBonusIcons, &EquipmentSetBonusIconConfig::SetType, setType,
                            &EquipmentSetBonusIconConfig::Icon);
}

}  // namespace game
