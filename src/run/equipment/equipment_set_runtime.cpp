#include "run/equipment/equipment_set_runtime.h"

#include <algorithm>
#include <cmath>

#include "core/combat/damage_info.h"
#include "core/utils/gp_utitlities.h"
#include "engine/platform/random.h"
#include "engine/platform/static_resets.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "run/equipment/equipment_run_snapshot.h"

namespace game {
namespace {

EquipmentSetEffects& Effects() {
    static EquipmentSetEffects effects;
    return effects;
}

const engine::StaticResetRegistration kEquipmentSetRuntimeReset{"EquipmentSetRuntime",
                                                                [] { Effects() = {}; }};

}  // namespace

void EquipmentSetRuntime::BeginRun(const EquipmentRunSnapshot& snapshot) {
    Effects() = snapshot.ActiveSetEffects();
}

void EquipmentSetRuntime::SetActiveEffects(const EquipmentSetEffects& effects) {
    Effects() = effects;
}

const EquipmentSetEffects& EquipmentSetRuntime::ActiveEffects() {
    return Effects();
}

void EquipmentSetRuntime::EndRun() {
    Effects() = {};
}

bool EquipmentSetRuntime::TryConsumeUndyingRevive(const CombatStats& stats, float& revivedHealth) {
    revivedHealth = 0;
    EquipmentSetEffects& effects = Effects();
    if (effects.undyingReviveUses <= 0 || !(effects.undyingRevivePercent > 0)) return false;
    const float base = stats.MaxHealth() > 0 ? stats.MaxHealth() : stats.Health();
    if (!(base > 0) || !std::isfinite(base)) return false;
    --effects.undyingReviveUses;
    revivedHealth = std::clamp(base * effects.undyingRevivePercent / 100.0f, std::min(1.0f, base), base);
    return true;
}

void EquipmentSetRuntime::OnHeroDamageDealt(const DamageInfo& info, float actualDamage) {
    const float percent = Effects().criticalHealPercent;
    if (!(actualDamage > 0) || !info.IsCritical || !(percent > 0)) return;
    if (info.Source != DamageSource::HeroBasicAttack && info.Source != DamageSource::HeroSkill) return;
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    if (PlayerGameplayStats* stats = hero != nullptr ? hero->GameplayStats() : nullptr)
        stats->RestoreHealthFromEquipmentSet(percent * actualDamage / 100.0f);
}

int EquipmentSetRuntime::RollFortuneMultiplierForEnemyKill() {
    const float chance = ActiveEffects().doubleRewardChancePercent;
    if (!(chance > 0)) return 1;
    return chance >= 100 || engine::Random::Value() < chance / 100.0f ? 2 : 1;
}

}  // namespace game
