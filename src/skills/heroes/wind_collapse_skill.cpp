/*
 * Runs the collapse as a charge and a burst around the hero's current position. OnCastStart sets
 * charging_ and takes hold of the charge effect and the debug circle; Tick moves both with the
 * hero and lets Pull stun and draw in the enemies; Activate closes the charge, deals the burst and
 * has ThrowOut push the survivors. charging_ gates both Tick and Activate, and StopCharge clears
 * it together with the effect and the circle, so every ending goes through there. Enemies are not
 * moved directly: each shift is queued with EnemiesController as a knockback.
 */
#include "skills/heroes/wind_collapse_skill.h"

#include <algorithm>

#include "core/pool/list_pool.h"
#include "core/sound/sound_manager.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "run/camera/camera_control.h"
#include "skills/framework/skill_area_gizmo.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/upgraded_stat.h"

namespace game {
float WindCollapseSkill::GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const {
    return damagePercent * UpgradeMultiplier(runtime);
}

float WindCollapseSkill::GetBaseStatValue(std::string_view key) const {
    return key == KeyChargeDuration ? chargeDuration : 0.0f;
}

std::vector<SkillDisplayStat> WindCollapseSkill::GetBaseDisplayStats() const {
    return {SkillDisplayStat("Damage", damagePercent * 100.0f, "%"),
            SkillDisplayStat("Charge", chargeDuration, "s"),
            SkillDisplayStat("Cooldown", SkillCoolDown, "s")};
}

float WindCollapseSkill::GetChargeDuration(const AbilityRuntimeInstance* runtime) const {
    return std::max(UpgradedStat(runtime, KeyChargeDuration, chargeDuration), 0.05f);
}

float WindCollapseSkill::GetVfxScale(float attackRange) const {
    // With vfxScale 1 and a reference range of 6, an attack range of 9 gives 1.5.
    return vfxReferenceRange > 0 ? vfxScale * (attackRange / vfxReferenceRange) : vfxScale;
}

float WindCollapseSkillLogic::CastWindupDuration() const {
    const WindCollapseSkill* config = Config();
    return config != nullptr ? config->GetChargeDuration(Runtime()) : 0.0f;
}

// Config() must not be null here; OnCastStart and Activate both check it before calling.
std::shared_ptr<SkillVfxInstance> WindCollapseSkillLogic::SpawnScaledVfx(const engine::GameObject* prefab,
                                                                         engine::Vector3 center,
                                                                         std::optional<float> lifetime,
                                                                         bool renderOnTop) const {
    const WindCollapseSkill* config = Config();
    const engine::Vector3 position = center + config->VfxOffset();
    const float scale = config->GetVfxScale(EffectiveAttackRange());
    if (!lifetime) return SpawnPooledVfx(prefab, position, scale, renderOnTop);
    return SpawnTimedVfx(prefab, position, *lifetime, scale, renderOnTop);
}

// Leaves both handles empty, so a repeated call has nothing to end: an OnCastEnd that follows
// Activate does not cut short the fade begun there.
void WindCollapseSkillLogic::StopCharge(bool fade) {
    charging_ = false;
    if (chargeEffect_) {
        const WindCollapseSkill* config = Config();
        if (fade && config != nullptr)
            chargeEffect_->StopEmittingAndDestroy(config->ChargeVfxFadeOutTime());
        else
            chargeEffect_->Destroy();
        chargeEffect_.reset();
    }
    if (SkillAreaGizmo* gizmo = gizmo_.Get()) engine::Destroy(gizmo->gameObject());
    gizmo_ = {};
}

void WindCollapseSkillLogic::OnCastStart() {
    // Comes before the checks, so an earlier charge is cleared even when a new one cannot start.
    StopCharge(false);
    const WindCollapseSkill* config = Config();
    const PlayerControl* player = Player();
    if (config == nullptr || player == nullptr) return;
    charging_ = true;
    SoundManager::PlayOnce(config->PullSound());
    const engine::Vector3 center = player->transform()->position();
    chargeEffect_ =
        SpawnScaledVfx(config->ChargeVfxPrefab(), center, std::nullopt, config->ChargeVfxRenderOnTop());
    if (config->DrawDebugArea()) {
        // The circle keeps the range it was created with: Tick moves it without resizing, while
        // Pull reads the range anew each time.
        gizmo_ = engine::Ref<SkillAreaGizmo>(SkillAreaGizmo::CreateCircle(
            kAreaGizmoName, center, EffectiveAttackRange(), {0.0f, 1.0f, 1.0f, 1.0f}));
    }
}

void WindCollapseSkillLogic::Tick(float deltaTime) {
    const PlayerControl* player = Player();
    if (!charging_ || player == nullptr || !EnemiesController::Instance()) return;
    const engine::Vector3 center = player->transform()->position();
    const WindCollapseSkill* config = Config();
    if (chargeEffect_ && chargeEffect_->Transform() != nullptr && config != nullptr)
        chargeEffect_->Transform()->SetPosition(center + config->VfxOffset());
    if (SkillAreaGizmo* gizmo = gizmo_.Get()) gizmo->transform()->SetPosition(center);
    Pull(center, deltaTime);
}

void WindCollapseSkillLogic::Pull(engine::Vector3 center, float deltaTime) const {
    const WindCollapseSkill* config = Config();
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    if (config == nullptr || !enemies) return;
    // Positive angles about up turn clockwise seen from above: the negative turn swirls counter-clockwise.
    const engine::Quaternion swirl =
        engine::VectorMath::AngleAxis(-config->SwirlDegreesPerSecond() * deltaTime, engine::VectorMath::Up);
    ListPool<BaseEnemyControl*>::Lease found;
    enemies->GetEnemiesInRange(center, EffectiveAttackRange(), *found);
    for (BaseEnemyControl* enemy : *found) {
        if (!engine::IsAlive(enemy) || !enemy->IsActiveState()) continue;
        // Nothing here lifts the stun. It is given again on each tick for StunLinger and runs out
        // by itself once the charge stops.
        TryStun(enemy, config->StunLinger(), StunTarget::EnemyOnly);
        const engine::Vector3 offset = engine::VectorMath::Flat(enemy->transform()->position() - center);
        const float distance = glm::length(offset);
        // An enemy exactly at the centre has no direction, and dividing by its distance would give
        // NaN.
        if (distance <= 0.0f) continue;
        // Closes in by the frame's pull but not past the minimum, and an enemy already nearer
        // keeps its distance rather than being pushed out. With speed 3, minimum 0.6 and a 0.1 s
        // frame, 2.0 becomes 1.7, 0.7 becomes 0.6 and 0.4 stays 0.4.
        const float pulled = std::max(std::min(distance, config->MinPullDistance()),
                                      distance - config->PullSpeed() * deltaTime);
        // At 120 degrees per second, a 0.02 s frame turns the direction by 2.4 degrees.
        const engine::Vector3 direction = swirl * (offset / distance);
        // The knockback is the difference between the new offset and the present one, spread over
        // the frame; the lower bound keeps its duration positive when deltaTime is 0.
        enemies->QueueKnockback(enemy, direction * pulled - offset, std::max(deltaTime, 0.01f));
    }
}

void WindCollapseSkillLogic::Activate() {
    const WindCollapseSkill* config = Config();
    PlayerControl* player = Player();
    // StopCharge below clears charging_, so one charge gives at most one burst and a second call
    // returns here.
    if (!charging_ || config == nullptr || player == nullptr) return;
    const engine::Vector3 center = player->transform()->position();
    StopCharge(true);
    SoundManager::PlayOnce(config->ReleaseSound());
    SpawnScaledVfx(config->BurstVfxPrefab(), center, config->BurstVfxLifetime(),
                   config->BurstVfxRenderOnTop());
    if (config->ShakeMagnitude() > 0 && config->ShakeDuration() > 0)
        CameraControl::ShakeCam(config->ShakeMagnitude(), config->ShakeDuration());

    const CombatStats* stats = GetCombatStats();
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    // Sound, effect and shake have already started: without stats or the controller the burst is
    // shown but hits nobody.
    if (stats == nullptr || !enemies) return;
    // One roll serves the whole burst, so each enemy hit is given the same damage and critical
    // flag.
    const bool critical = RollCrit();
    DamageInfo info{};
    info.Damage = config->GetHitDamage(stats, Runtime()) * CritMultiplier(critical);
    info.AttackerPosition = center;
    info.IsCritical = critical;
    info.Source = DamageSource::HeroSkill;
    const float range = EffectiveAttackRange();
    ListPool<BaseEnemyControl*>::Lease found;
    enemies->GetEnemiesInRange(center, range, *found);
    for (BaseEnemyControl* enemy : *found) {
        if (!engine::IsAlive(enemy) || !enemy->IsActiveState()) continue;
        enemy->TakeDamage(info);
        // Checked again because the hit may have killed the enemy; only one still active is
        // thrown.
        if (engine::IsAlive(enemy) && enemy->IsActiveState())
            ThrowOut(enemy, center, range + config->PushMargin());
    }
}

void WindCollapseSkillLogic::ThrowOut(BaseEnemyControl* enemy, engine::Vector3 center, float distance) const {
    const WindCollapseSkill* config = Config();
    PlayerControl* player = Player();
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    const engine::Vector3 offset = engine::VectorMath::Flat(enemy->transform()->position() - center);
    const float current = glm::length(offset);
    // An enemy already at or beyond the target distance is left alone, never drawn back.
    if (current >= distance || player == nullptr || !enemies) return;
    // At the exact centre there is no outward direction, so the hero's attack direction is used
    // instead.
    const engine::Vector3 direction = current > 0.0f ? offset / current : player->GetLockedAttackDirection();
    // Only the missing distance is pushed, which brings the survivors to the same ring: with range
    // 6 and margin 0.5, an enemy at 2 moves 4.5 and one at 6 moves 0.5.
    enemies->QueueKnockback(enemy, direction * (distance - current), config->PushDuration());
}

}  // namespace game
