#pragma once

namespace game {

class CombatStats;
class EquipmentRunSnapshot;
struct DamageInfo;

// The equipment-set effects active in the current run; all off by default.
struct EquipmentSetEffects {
    // Revive on lethal damage: uses left and the share of the maximum health restored, in percent.
    int undyingReviveUses = 0;
    float undyingRevivePercent = 0;
    // Percent of the actual damage of a critical hero hit that heals the hero.
    float criticalHealPercent = 0;
    // Percent chance that a killed enemy's drops count double.
    float doubleRewardChancePercent = 0;
};

// The set effects of the run, class-wide. The run's equipment snapshot sets them at its start and clears
// them at its end. Main thread only.
class EquipmentSetRuntime {
public:
    EquipmentSetRuntime() = delete;

    // The run's set effects: those of its snapshot.
    static void BeginRun(const EquipmentRunSnapshot& snapshot);
    static void SetActiveEffects(const EquipmentSetEffects& effects);
    static const EquipmentSetEffects& ActiveEffects();
    // Ends every effect.
    static void EndRun();

    // With an undying revive left: uses one and answers true with the health to restore, the effect's
    // percent of MaxHealth (of Health when MaxHealth is not positive), at least 1 and at most that value.
    // False with 0 otherwise, and when that value is not positive (a revive to no health would be none).
    static bool TryConsumeUndyingRevive(const CombatStats& stats, float& revivedHealth);
    // A critical basic-attack or skill hit of the hero that dealt damage heals the run's hero by the
    // critical-heal percent of actualDamage; nothing when that effect is off.
    static void OnHeroDamageDealt(const DamageInfo& info, float actualDamage);
    // 2 with the double-reward chance, else 1; 1 without drawing a random number when that effect is off.
    static int RollFortuneMultiplierForEnemyKill();
};

}  // namespace game
