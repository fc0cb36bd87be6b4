/*
 * Reading or setting the target goes through EnsureUnlockTarget, which reuses the stored object
 * while its kind matches UnlockTargetType and otherwise builds one from the legacy fields. The
 * setters write the legacy field before asking for the target, so a newly built one starts from
 * the new value. LegacyStringId combines the target's key with the stage and wave.
 */
#include "config/progression_unlock/progression_milestone_config.h"

#include <algorithm>
#include <cctype>

#include "config/progression_unlock/progression_unlock_target_factory.h"
#include "config/progression_unlock/wave_match.h"

namespace game {

// Although const, it may replace the mutable target, so even a query can change this object.
// unlockTarget owns the returned pointer; do not keep it across a change of UnlockTargetType,
// because the next call replaces the object.
ProgressionUnlockTargetBase* ProgressionMilestoneConfig::EnsureUnlockTarget() const {
    if (unlockTarget && unlockTarget->TargetType() == UnlockTargetType) {
        if (const auto* layer = dynamic_cast<const LayerProgressionUnlockConfig*>(unlockTarget.get()))
            legacyTargetLayerType = layer->TargetLayerType;
        if (const auto* slot = dynamic_cast<const PetEquipSlotProgressionUnlockConfig*>(unlockTarget.get()))
            legacyTargetPetSlotIndex = slot->TargetPetSlotIndex;
        return unlockTarget.get();
    }
    std::shared_ptr<ProgressionUnlockTargetBase> made = ProgressionUnlockTargetFactory::Get(UnlockTargetType);
    if (made) made->InitializeFromLegacy(legacyTargetLayerType, legacyTargetPetSlotIndex);
    unlockTarget = std::move(made);
    return unlockTarget.get();
}

bool ProgressionMilestoneConfig::HasValidUnlockTarget() const {
    const ProgressionUnlockTargetBase* target = UnlockTarget();
    return target != nullptr && target->IsValid();
}

LayerType ProgressionMilestoneConfig::TargetLayerType() const {
    const auto* layer = GetUnlockTarget<LayerProgressionUnlockConfig>();
    return layer ? layer->TargetLayerType : LayerType::None;
}

void ProgressionMilestoneConfig::SetTargetLayerType(LayerType layer) {
    legacyTargetLayerType = layer;
    // None leaves the kind alone, so clearing the layer of a pet-slot milestone does not make it a
    // layer milestone.
    if (layer != LayerType::None) UnlockTargetType = ProgressionUnlockTargetType::Layer;
    if (auto* target = GetUnlockTarget<LayerProgressionUnlockConfig>()) target->TargetLayerType = layer;
}

int32_t ProgressionMilestoneConfig::TargetPetSlotIndex() const {
    const auto* slot = GetUnlockTarget<PetEquipSlotProgressionUnlockConfig>();
    return slot ? slot->TargetPetSlotIndex : legacyTargetPetSlotIndex;
}

// The kind stays as it is: on a layer milestone only the legacy index takes the value, and
// TargetPetSlotIndex returns it from there.
void ProgressionMilestoneConfig::SetTargetPetSlotIndex(int32_t slotIndex) {
    legacyTargetPetSlotIndex = slotIndex;
    if (auto* slot = GetUnlockTarget<PetEquipSlotProgressionUnlockConfig>())
        slot->TargetPetSlotIndex = slotIndex;
}

std::string ProgressionMilestoneConfig::StableId() const {
    return std::to_string(MilestoneId);
}

std::string ProgressionMilestoneConfig::LegacyStringId() const {
    const ProgressionUnlockTargetBase* target = UnlockTarget();
    std::string key = target ? target->LegacyTargetKey() : "unknown";
    // Only the key is lowered; a wave id keeps its case.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string wave;
    if (IsBlankText(TargetWaveId)) {
        wave = std::to_string(TargetWaveNumber);
    } else {
        // The id is not blank here, so both searches find a character: "  W3 " gives first 2 and
        // last 3, hence "W3".
        const auto first = TargetWaveId.find_first_not_of(" \t\r\n\f\v");
        const auto last = TargetWaveId.find_last_not_of(" \t\r\n\f\v");
        wave = TargetWaveId.substr(first, last - first + 1);
    }
    // Rewarded actions 3 at stage 2, wave number 5 give
    // "unlock-roguelike-action-3-stage-2-wave-5".
    std::string id = "unlock-";
    id += key;
    id += "-stage-";
    id += std::to_string(TargetStageId);
    id += "-wave-";
    id += wave;
    return id;
}

}  // namespace game
