/*
 * Holds the outcome of a set calculation as bounded, read-only values. Each snapshot limits its
 * numbers while being built, and the resolution then keeps all snapshots plus a second list of
 * those with a usable effect. Lookups search the full list and return pointers into it, valid only
 * while the resolution lives.
 */
#include "equipment/equipment_set_resolution.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr int kHighestSetLevel = 6;

// NaN is caught first because it compares false with both bounds and clamp would pass it on.
// Otherwise 130 becomes 100 and -5 becomes 0.
float SetRowPercent(float value) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 100.0f);
}

}  // namespace

EquipmentSetEffectSnapshot::EquipmentSetEffectSnapshot(
    EquipmentSetType setType, int equippedPieceCount, int requiredPieceCount, int setLevel, bool isActive,
    EquipmentSetEffectType effectType, const std::optional<EquipmentSetLevelEffect>& levelEffect)
    : setType_(setType),
      equippedPieceCount_(std::max(0, equippedPieceCount)),
      requiredPieceCount_(std::max(1, requiredPieceCount)),
      setLevel_(std::clamp(setLevel, 0, kHighestSetLevel)),
      isActive_(isActive),
      effectType_(effectType) {
    if (!levelEffect) return;
    reviveHealthPercent_ = SetRowPercent(levelEffect->ReviveHealthPercent);
    criticalDamageHealPercent_ = SetRowPercent(levelEffect->CriticalDamageHealPercent);
    fortuneDoubleChancePercent_ = SetRowPercent(levelEffect->FortuneDoubleChancePercent);
    maxRevivesPerRun_ = std::max(0, levelEffect->MaxRevivesPerRun);
}

EquipmentSetResolution::EquipmentSetResolution(std::vector<EquipmentSetEffectSnapshot> entries)
    : entries_(std::move(entries)) {
    // Stores copies in entry order, so a copied resolution never refers to another one's entries.
    for (const EquipmentSetEffectSnapshot& entry : entries_)
        if (entry.IsEffectUsable()) activeEffects_.push_back(entry);
}

const std::shared_ptr<const EquipmentSetResolution>& EquipmentSetResolution::Empty() {
    static const std::shared_ptr<const EquipmentSetResolution> empty =
        std::make_shared<const EquipmentSetResolution>();
    return empty;
}

const EquipmentSetEffectSnapshot* EquipmentSetResolution::TryGet(EquipmentSetType setType) const {
    const auto found = std::ranges::find_if(
        entries_, [setType](const EquipmentSetEffectSnapshot& entry) { return entry.SetType() == setType; });
    return found != entries_.end() ? &*found : nullptr;
}

// Only the first entry of the set is considered; a later usable duplicate would not be found.
const EquipmentSetEffectSnapshot* EquipmentSetResolution::TryGetActive(EquipmentSetType setType) const {
    const EquipmentSetEffectSnapshot* entry = TryGet(setType);
    return entry != nullptr && entry->IsEffectUsable() ? entry : nullptr;
}

}  // namespace game
