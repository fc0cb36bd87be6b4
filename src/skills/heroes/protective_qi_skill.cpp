/*
 * A barrier with its own health soaks up direct damage and ends in an explosion around the hero.
 * Activate sets the health and the clock; ModifyIncomingDamage drains the first and Tick the
 * second, and whichever reaches zero first calls Burst. Stop takes the barrier down without the
 * explosion. The barrierUp_ flag guards all of these paths, so one barrier bursts at most once.
 */
#include "skills/heroes/protective_qi_skill.h"

#include <algorithm>

#include "core/pool/list_pool.h"
#include "core/sound/sound_manager.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/skill_area_gizmo.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/attack_range_ratio.h"
#include "skills/heroes/upgraded_stat.h"
#include "skills/heroes/vfx_radius_scale.h"

namespace game {

float ProtectiveQiSkill::GetDuration(const AbilityRuntimeInstance* runtime) const {
    return std::max(0.01f, UpgradedStat(runtime, KeyDuration, duration));
}

float ProtectiveQiSkill::GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const {
    // Upgrades scale the explosion's share: 2 with a factor of 1.5 gives 3.
    return explosionDamagePercent * UpgradeMultiplier(runtime);
}

float ProtectiveQiSkill::GetBarrierHealthPercent(const AbilityRuntimeInstance* runtime) const {
    // A negative share is cut to 0, which Activate then treats as no barrier at all.
    return std::max(0.0f, UpgradedStat(runtime, KeyBarrierPercent, barrierHealthPercent));
}

float ProtectiveQiSkill::GetExplosionRadius(const AbilityRuntimeInstance* runtime, float attackRange) const {
    return UpgradedRangeFromRatio(runtime, KeyRangeRatio, explosionRangeRatio, attackRange);
}

float ProtectiveQiSkill::GetBaseStatValue(std::string_view key) const {
    if (key == KeyBarrierPercent) return barrierHealthPercent;
    if (key == KeyDuration) return duration;
    if (key == KeyRangeRatio) return explosionRangeRatio;
    return 0;
}

std::vector<SkillDisplayStat> ProtectiveQiSkill::GetBaseDisplayStats() const {
    return {SkillDisplayStat("Barrier", barrierHealthPercent * 100.0f, "% HP"),
            SkillDisplayStat("Damage", explosionDamagePercent * 100.0f, "%"),
            SkillDisplayStat("Duration", duration, "s"), SkillDisplayStat("Cooldown", SkillCoolDown, "s")};
}

float ProtectiveQiSkill::GetSpecialStatDisplayValue(std::string_view key, float value,
                                                    const AbilityRuntimeInstance* runtime) const {
    const PlayerControl* player = runtime != nullptr ? runtime->OwnerPlayer() : nullptr;
    const CombatStats* stats = player != nullptr ? player->GetCombatStats() : nullptr;
    // Without an owner and its stats there is nothing to convert against, so the raw ratio is
    // returned.
    if (stats == nullptr) return value;
    // The share becomes health points: 0.2 of 500 maximum health shows as 100.
    if (key == KeyBarrierPercent) return stats->MaxHealth() * value;
    if (key == KeyRangeRatio) return AttackRangeRatioInMetres(runtime, value);
    return value;
}

std::string ProtectiveQiSkill::GetSpecialStatDisplayUnit(std::string_view key) const {
    return key == KeyRangeRatio ? "m" : "";
}

bool ProtectiveQiSkillLogic::CanSelect() const {
    const ProtectiveQiSkill* config = Config();
    const PlayerControl* player = Player();
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    if (barrierUp_ || config == nullptr || player == nullptr || !enemies) return false;
    ListPool<BaseEnemyControl*>::Lease found;
    enemies->GetEnemiesInRange(player->transform()->position(), config->ActivationRange(), *found);
    // One living, active enemy within the activation range is enough; the explosion radius plays
    // no part here.
    return std::any_of(found->begin(), found->end(), [](const BaseEnemyControl* enemy) {
        return engine::IsAlive(enemy) && enemy->IsActiveState();
    });
}

void ProtectiveQiSkillLogic::OnBind() {
    const ProtectiveQiSkill* config = Config();
    if (config == nullptr) return;
    if (SkillVfxInstance* effect = SpawnVfx(config->BarrierVfx())) {
        barrierEffect_ = effect->weak_from_this();
        effect->SetActive(false);
    }
}

void ProtectiveQiSkillLogic::Activate() {
    const ProtectiveQiSkill* config = Config();
    const CombatStats* stats = GetCombatStats();
    if (barrierUp_ || config == nullptr || stats == nullptr) return;
    barrierHealth_ = stats->MaxHealth() * config->GetBarrierHealthPercent(Runtime());
    timeLeft_ = config->GetDuration(Runtime());
    // With no maximum health or a zero share the flag stays down, and the cast ends without sound
    // or effect.
    barrierUp_ = barrierHealth_ > 0;
    if (!barrierUp_) return;
    SoundManager::PlayOnce(config->ActivateSound());
    if (const std::shared_ptr<SkillVfxInstance> effect = barrierEffect_.lock()) {
        effect->SetOffset(config->BarrierVfx().Offset);
        // The effect gets the same time as the barrier; if the health runs out first, DropBarrier
        // hides it early.
        effect->PlayForDuration(timeLeft_);
    }
}

void ProtectiveQiSkillLogic::Tick(float deltaTime) {
    if (!barrierUp_) return;
    timeLeft_ -= deltaTime;
    if (timeLeft_ <= 0) Burst();
}

DamageInfo ProtectiveQiSkillLogic::ModifyIncomingDamage(DamageInfo info) {
    // Hits without direct damage pass through untouched, and DotDamage is not absorbed in any
    // case.
    if (!barrierUp_ || !(info.Damage > 0)) return info;
    // A barrier of 30 against a hit of 50 absorbs 30, lets 20 through and bursts; against a hit of
    // 20 it absorbs everything and keeps 10.
    const float absorbed = std::min(barrierHealth_, info.Damage);
    barrierHealth_ -= absorbed;
    info.Damage -= absorbed;
    // The explosion happens while the hit is still being processed, before the remaining damage is
    // returned to the caller.
    if (barrierHealth_ <= 0) Burst();
    return info;
}

void ProtectiveQiSkillLogic::Stop() {
    DropBarrier();
}

void ProtectiveQiSkillLogic::DropBarrier() {
    barrierUp_ = false;
    barrierHealth_ = 0;
    timeLeft_ = 0;
    if (const std::shared_ptr<SkillVfxInstance> effect = barrierEffect_.lock()) effect->SetActive(false);
}

void ProtectiveQiSkillLogic::Burst() {
    if (!barrierUp_) return;
    // The barrier goes down before anything else, so if a later call leads back into Burst or
    // ModifyIncomingDamage, the cleared flag makes it return at once.
    DropBarrier();
    // The health can run out before the time does, so the active phase is ended here and not left
    // to run its course.
    if (AbilityRuntimeInstance* runtime = Runtime()) runtime->EndActivePhase();
    const ProtectiveQiSkill* config = Config();
    const CombatStats* stats = GetCombatStats();
    const PlayerControl* player = Player();
    // Checked after the drop: the barrier is gone even when the explosion cannot be worked out.
    if (config == nullptr || stats == nullptr || player == nullptr) return;
    // Position and radius are taken at the burst, not at the cast, so the explosion happens where
    // the hero stands now and with the current attack range.
    const engine::Vector3 center = player->transform()->position();
    const float radius = config->GetExplosionRadius(Runtime(), EffectiveAttackRange());
    if (config->DrawDebugArea()) {
        if (SkillAreaGizmo* gizmo = SkillAreaGizmo::CreateCircle(kExplosionGizmoName, center, radius,
                                                                 engine::Vector4(0.0f, 1.0f, 1.0f, 1.0f)))
            engine::Destroy(gizmo->gameObject(), kExplosionGizmoSeconds);
    }
    if (const engine::GameObject* prefab = config->ExplosionVfxPrefab()) {
        // The effect is scaled from the radius it was authored for, so that its size follows the
        // upgraded radius.
        SpawnTimedVfx(prefab, center, config->ExplosionVfxLifetime(),
                      VfxRadiusScale(radius, config->ExplosionVfxAuthoredRadius()),
                      config->ExplosionVfxRenderOnTop());
    }
    SoundManager::PlayOnce(config->ExplosionSound());
    DamageInfo hit{};
    hit.Damage = config->GetHitDamage(stats, Runtime());
    hit.KnockbackDistance = stats->KnockBack();
    hit.AttackerPosition = center;
    hit.Source = DamageSource::HeroSkill;
    // Uses the same centre and radius as the gizmo and the effect, so all three describe one area.
    DamageEnemiesInRange(center, radius, hit, true);
}

}  // namespace game
