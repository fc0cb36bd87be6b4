/*
 * Answers whether a set effect applies in the current run and works out its result: health after a
 * lethal hit, healing from critical damage, or a doubled reward. Every effect is looked up through
 * TryGetActiveEffect, which relies on ActiveSnapshot to refuse a snapshot the run state no longer
 * holds. The revive count is the one value that changes during a run.
 */
#include "run/equipment/equipment_set_runtime.h"

#include <algorithm>
#include <cmath>

#include "core/combat/damage_info.h"
#include "core/utils/gp_utitlities.h"
#include "engine/platform/random.h"
#include "engine/platform/static_resets.h"
#include "equipment/equipment_run_state.h"
#include "equipment/equipment_set_resolution.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "run/equipment/equipment_run_snapshot.h"

namespace game {
namespace {

struct SetRuntimeState {
    std::shared_ptr<const EquipmentRunSnapshot> runSnapshot;
    int revivesUsed = 0;
};

SetRuntimeState& RuntimeState() {
    static SetRuntimeState state;
    return state;
}

const engine::StaticResetRegistration kEquipmentSetRuntimeReset{"EquipmentSetRuntime",
                                                                [] { RuntimeState() = {}; }};

}  // namespace

// Replaces the whole state, so the revive count starts at 0 even when EndRun was not called
// before.
void EquipmentSetRuntime::BeginRun(std::shared_ptr<const EquipmentRunSnapshot> snapshot) {
    RuntimeState() = {.runSnapshot = std::move(snapshot), .revivesUsed = 0};
}

void EquipmentSetRuntime::EndRun() {
    RuntimeState() = {};
}

// Compares pointers, not contents: BeginRun here and in EquipmentRunState must get the same
// object. A snapshot and its WithFinalStats result count as different, and no set effect would
// apply.
const EquipmentRunSnapshot* EquipmentSetRuntime::ActiveSnapshot() {
    const auto& held = RuntimeState().runSnapshot;
    return held && held == EquipmentRunState::CurrentSnapshot() ? held.get() : nullptr;
}

const EquipmentSetEffectSnapshot* EquipmentSetRuntime::TryGetActiveEffect(EquipmentSetType setType,
                                                                          EquipmentSetEffectType effectType) {
    const EquipmentRunSnapshot* snapshot = ActiveSnapshot();
    if (snapshot == nullptr) return nullptr;
    const EquipmentSetEffectSnapshot* entry = snapshot->SetResolution().TryGetActive(setType);
    // A set whose entry carries another effect type counts as having no effect.
    return entry != nullptr && entry->EffectType() == effectType ? entry : nullptr;
}

bool EquipmentSetRuntime::TryConsumeUndyingRevive(const CombatStats& stats, float& revivedHealth) {
    revivedHealth = 0;
    const EquipmentSetEffectSnapshot* undying =
        TryGetActiveEffect(EquipmentSetType::Undying, EquipmentSetEffectType::ReviveOnLethalDamage);
    if (undying == nullptr) return false;
    int& used = RuntimeState().revivesUsed;
    // Written as !(x > 0) so that a NaN percent is refused along with zero and negative ones.
    if (used >= undying->MaxRevivesPerRun() || !(undying->ReviveHealthPercent() > 0)) return false;
    const float reference = stats.MaxHealth() > 0 ? stats.MaxHealth() : stats.Health();
    if (!(reference > 0) || !std::isfinite(reference)) return false;
    // Counted only after all checks have passed, so a refused attempt costs no revive.
    ++used;
    // 30 percent of 250 gives 75. 0.5 percent of 100 gives 0.5 and is raised to 1, while 150
    // percent of 200 gives 300 and is cut to 200.
    const float share = undying->ReviveHealthPercent() * reference / 100.0f;
    revivedHealth = share < 1 ? 1.0f : std::min(share, reference);
    return true;
}

void EquipmentSetRuntime::OnHeroDamageDealt(const DamageInfo& info, float actualDamage) {
    if (!(actualDamage > 0) || !info.IsCritical) return;
    // Damage from other sources never heals, even when it is critical.
    if (info.Source != DamageSource::HeroBasicAttack && info.Source != DamageSource::HeroSkill) return;
    const EquipmentSetEffectSnapshot* bloodReaper =
        TryGetActiveEffect(EquipmentSetType::BloodReaper, EquipmentSetEffectType::HealFromCriticalDamage);
    if (bloodReaper == nullptr || !(bloodReaper->CriticalDamageHealPercent() > 0)) return;
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    PlayerGameplayStats* stats = hero != nullptr ? hero->GameplayStats() : nullptr;
    if (stats == nullptr || stats->IsDead()) return;
    // A critical hit that took 40 health at 5 percent restores 2.
    stats->RestoreHealthFromEquipmentSet(bloodReaper->CriticalDamageHealPercent() * actualDamage / 100.0f);
}

int EquipmentSetRuntime::RollFortuneMultiplierForEnemyKill() {
    const EquipmentSetEffectSnapshot* fortune =
        TryGetActiveEffect(EquipmentSetType::Fortune, EquipmentSetEffectType::DoubleRewardResources);
    if (fortune == nullptr || !(fortune->FortuneDoubleChancePercent() > 0)) return 1;
    // Drawn from [0, 1): a chance of 100 % always doubles.
    const double roll = engine::Random::Shared().NextDouble();
    // At 25 percent a roll of 0.24 gives 2 and a roll of 0.25 gives 1.
    return roll < static_cast<double>(fortune->FortuneDoubleChancePercent()) / 100.0 ? 2 : 1;
}

}  // namespace game
