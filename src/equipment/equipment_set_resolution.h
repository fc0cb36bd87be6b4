#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "config/equipment_set_config_so.h"
#include "config/equipment_set_type.h"

namespace game {

// One set as a loadout wears it: its pieces, its level and the values of that level's row (carried even when
// the set is not active, so that the screens can show what it would give).
class EquipmentSetEffectSnapshot {
public:
    // Bounds: count at least 0, required at least 1, level 0..6, percents 0..100, revives at least 0; a
    // missing row gives every value 0.
    EquipmentSetEffectSnapshot(EquipmentSetType setType, int equippedPieceCount, int requiredPieceCount,
                               int setLevel, bool isActive, EquipmentSetEffectType effectType,
                               const std::optional<EquipmentSetLevelEffect>& levelEffect);

    EquipmentSetType SetType() const { return setType_; }
    int EquippedPieceCount() const { return equippedPieceCount_; }
    int RequiredPieceCount() const { return requiredPieceCount_; }
    int SetLevel() const { return setLevel_; }
    bool IsActive() const { return isActive_; }
    EquipmentSetEffectType EffectType() const { return effectType_; }
    float ReviveHealthPercent() const { return reviveHealthPercent_; }
    float CriticalDamageHealPercent() const { return criticalDamageHealPercent_; }
    float FortuneDoubleChancePercent() const { return fortuneDoubleChancePercent_; }
    int MaxRevivesPerRun() const { return maxRevivesPerRun_; }
    bool IsEffectUsable() const { return isActive_ && effectType_ != EquipmentSetEffectType::None; }

private:
    EquipmentSetType setType_;
    int equippedPieceCount_;
    int requiredPieceCount_;
    int setLevel_;
    bool isActive_;
    EquipmentSetEffectType effectType_;
    float reviveHealthPercent_ = 0;
    float criticalDamageHealPercent_ = 0;
    float fortuneDoubleChancePercent_ = 0;
    int maxRevivesPerRun_ = 0;
};

// The sets of a loadout, fixed at construction; ActiveEffects are the entries whose effect is usable.
class EquipmentSetResolution {
public:
    explicit EquipmentSetResolution(std::vector<EquipmentSetEffectSnapshot> entries = {});

    // One shared resolution without entries.
    static const std::shared_ptr<const EquipmentSetResolution>& Empty();

    std::span<const EquipmentSetEffectSnapshot> Entries() const { return entries_; }
    std::span<const EquipmentSetEffectSnapshot> ActiveEffects() const { return activeEffects_; }
    // The first entry of the set; none without one.
    const EquipmentSetEffectSnapshot* TryGet(EquipmentSetType setType) const;
    // The entry of the set, answered only when its effect is usable.
    const EquipmentSetEffectSnapshot* TryGetActive(EquipmentSetType setType) const;

private:
    std::vector<EquipmentSetEffectSnapshot> entries_;
    std::vector<EquipmentSetEffectSnapshot> activeEffects_;
};

}  // namespace game
