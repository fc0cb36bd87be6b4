/*
 * Finds a set's definition by type and, within it, the effect row of a level. The index points
 * into objects owned by setDefinitions, so a pointer from TryGet lasts only while its definition
 * is kept alive, and direct edits to the list need a new Initialize.
 */
#include "config/equipment_set_config_so.h"

namespace game {

bool EquipmentSetDefinition::TryGetLevelEffect(int setLevel, EquipmentSetLevelEffect& effect) const {
    for (const EquipmentSetLevelEffect& row : LevelEffects) {
        if (row.SetLevel != setLevel) continue;
        effect = row;
        return true;
    }
    // The caller's effect is left as it was, unlike the pointer in EquipmentSetConfigSO::TryGet,
    // which a miss sets to null.
    return false;
}

void EquipmentSetConfigSO::Initialize() {
    BuildIndex();
}

void EquipmentSetConfigSO::BuildIndex() const {
    definitionsBySet_.clear();
    for (const auto& definition : setDefinitions) {
        if (definition && definition->SetType != EquipmentSetType::None)
            definitionsBySet_.try_emplace(definition->SetType, definition.get());
    }
    isInitialized_ = true;
}

bool EquipmentSetConfigSO::TryGet(EquipmentSetType setType, const EquipmentSetDefinition*& definition) const {
    if (!isInitialized_) BuildIndex();
    const auto found = definitionsBySet_.find(setType);
    definition = found != definitionsBySet_.end() ? found->second : nullptr;
    return definition != nullptr;
}

void EquipmentSetConfigSO::SetSetDefinitions(
    std::vector<std::shared_ptr<EquipmentSetDefinition>> definitions) {
    setDefinitions = std::move(definitions);
    isInitialized_ = false;
}

}  // namespace game
