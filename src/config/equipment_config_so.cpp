/*
 * Reads an item's stat lines by position, giving nullptr for a line that is missing or left empty.
 * The completeness check is built on the same accessors, and the text getters look up the stored
 * keys.
 */
#include "config/equipment_config_so.h"

#include "core/text/text_utility.h"

namespace game {

const EquipmentStatBonus* EquipmentConfigSO::MainStat() const {
    if (StatBonuses.empty() || !StatBonuses.front()) return nullptr;
    return &*StatBonuses.front();
}

const EquipmentStatBonus* EquipmentConfigSO::GetSubStat(int subStatIndex) const {
    if (subStatIndex < 0 || subStatIndex >= kSubStatCount) return nullptr;
    const auto line = static_cast<size_t>(subStatIndex) + 1;
    if (line >= StatBonuses.size() || !StatBonuses[line]) return nullptr;
    return &*StatBonuses[line];
}

bool EquipmentConfigSO::HasCompleteStatConfiguration() const {
    // The size must match exactly, so a seventh line also makes the item incomplete.
    if (MainStat() == nullptr || StatBonuses.size() != kSubStatCount + 1) return false;
    for (int index = 0; index < kSubStatCount; ++index) {
        if (GetSubStat(index) == nullptr) return false;
    }
    return true;
}

std::string EquipmentConfigSO::LocalizedDisplayName() const {
    return TextUtility::GetI2(DisplayName);
}

std::string EquipmentConfigSO::LocalizedDescription() const {
    return TextUtility::GetI2(Description);
}

}  // namespace game
