#pragma once

#include <memory>

#include "config/equipment_set_config_so.h"
#include "config/equipment_set_type.h"

namespace game {

class CombatStats;
class EquipmentRunSnapshot;
class EquipmentSetEffectSnapshot;
struct DamageInfo;

// The set effects of the current run, class-wide: the hero, enemy and drop code ask it when an effect may
// apply. Effects come only from the run's snapshot, and only while the run state still holds that very
// snapshot. Main thread only.
class EquipmentSetRuntime {
public:
    EquipmentSetRuntime() = delete;

    // Holds the run's snapshot; no revive used yet.
    static void BeginRun(std::shared_ptr<const EquipmentRunSnapshot> snapshot);
    static void EndRun();

    // The held snapshot while the run state holds the same one; none otherwise.
    static const EquipmentRunSnapshot* ActiveSnapshot();
    // The run's usable entry of the set when its effect is `effectType`; none otherwise.
    static const EquipmentSetEffectSnapshot* TryGetActiveEffect(EquipmentSetType setType,
                                                                EquipmentSetEffectType effectType);

    // With an Undying revive left this run: uses one and answers true with the health to restore, the row's
    // percent of MaxHealth (of Health when MaxHealth is not positive), at least 1 and at most that value.
    static bool TryConsumeUndyingRevive(const CombatStats& stats, float& revivedHealth);
    // A critical basic-attack or skill hit of the hero that took health heals the living run hero by the
    // BloodReaper percent of `actualDamage` (the health the enemy really lost).
    static void OnHeroDamageDealt(const DamageInfo& info, float actualDamage);
    // 2 with the Fortune chance, else 1; 1 without drawing when Fortune does not apply.
    static int RollFortuneMultiplierForEnemyKill();
};

}  // namespace game
