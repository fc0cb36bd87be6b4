/*
 * Finds what a rarity grants, from the content's definitions or, through GetOrSddDefault, from a
 * built-in row. The index stores copies, so an edit made directly to rarityDefinitions stays
 * unseen until Initialize runs again, while SetRarityDefinitions marks the index stale itself.
 */
#include "config/equipment_rarity_config_so.h"

#include <algorithm>

namespace game {

void EquipmentRarityConfigSO::Initialize() {
    BuildIndex();
}

void EquipmentRarityConfigSO::BuildIndex() const {
    definitionsByRarity_.clear();
    for (const EquipmentRarityDefinition& definition : rarityDefinitions)
        definitionsByRarity_.try_emplace(definition.Rarity, definition);
    initialized_ = true;
}

bool EquipmentRarityConfigSO::TryGet(RarityType rarity, EquipmentRarityDefinition& definition) const {
    if (!initialized_) BuildIndex();
    auto found = definitionsByRarity_.find(rarity);
    if (found == definitionsByRarity_.end()) return false;
    definition = found->second;
    return true;
}

EquipmentRarityDefinition EquipmentRarityConfigSO::GetOrSddDefault(RarityType rarity) const {
    EquipmentRarityDefinition definition;
    // TryGet fills the local definition before the conditional picks it; on a miss the local is
    // discarded.
    return TryGet(rarity, definition) ? definition : GetSddDefault(rarity);
}

EquipmentRarityDefinition EquipmentRarityConfigSO::GetSddDefault(RarityType rarity) {
    // Clamping first means an out-of-range value takes the nearest end's row. A step of 3 gives 30
    // percent and 3 sub-stats.
    const int step = std::clamp(static_cast<int>(rarity), static_cast<int>(RarityType::Common),
                                static_cast<int>(RarityType::Mythic));
    return {.Rarity = static_cast<RarityType>(step),
            .MainStatBonusPercent = 10.0f * static_cast<float>(step),
            .UnlockedSubStatCount = step};
}

void EquipmentRarityConfigSO::SetRarityDefinitions(std::vector<EquipmentRarityDefinition> definitions) {
    rarityDefinitions = std::move(definitions);
    initialized_ = false;
}

}  // namespace game
