/*
 * Adds a charge-based shield on top of the common enemy. TakeDamage spends a charge instead of
 * passing a damaging hit to the base class, and RefreshShieldVfx then matches the effect to
 * whether charges are left. Once the effect is switched on, OnUpdate polls its particle systems
 * until each one that should be held has been stopped at its hold time. The lists shieldParticles,
 * holdTimes and heldFlags share one index and must grow together.
 */
#include "enemies/unique/enemy_elite_cryogor.h"

#include <algorithm>
#include <span>

#include "core/sound/sound_manager.h"
#include "enemies/unique/enemy_mimic_bot.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/game_object.h"
#include "run/gameplay_particle_speed.h"

namespace game {

void EnemyEliteCryogor::OnCloned(const engine::CloneMap& clones) {
    BaseEnemyControl::OnCloned(clones);
    shieldFullVfx.Remap(clones);
}

void EnemyEliteCryogor::Awake() {
    BaseEnemyControl::Awake();
    // With no effect linked the lists stay empty, and the charges work without any display.
    if (!shieldFullVfx) return;
    for (engine::ParticleSystem* system :
         shieldFullVfx->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        system->looping = false;
        const float lifetime = system->startLifetime;
        // The run has to last long enough to reach the hold time: a duration of 1 with a lifetime
        // of 4 is stretched to 4, and the hold falls at 3.
        system->duration = std::max(system->duration, lifetime);
        shieldParticles.emplace_back(system);
        // Zero marks a system that is never held: by default a lifetime of 4 holds at 3, while a
        // lifetime of 1 is left to play out.
        holdTimes.push_back(lifetime >= holdMinLifetime ? lifetime * holdAtLifetimeFraction : 0.0f);
        heldFlags.push_back(false);
    }
}

void EnemyEliteCryogor::Init(const EnemyConfigs* config, float stageAttackDistance) {
    // Negative counts become zero, meaning no shield. Without a configuration the previous count
    // stays, which is 3 at first.
    if (config != nullptr) configuredShieldCharges = std::max(config->ShieldCharges, 0);
    BaseEnemyControl::Init(config, stageAttackDistance);
}

void EnemyEliteCryogor::ResetToBase() {
    BaseEnemyControl::ResetToBase();
    shieldCharges = configuredShieldCharges;
    blockCount = 0;
    RefreshShieldVfx();
}

void EnemyEliteCryogor::OnUpdate(float deltaTime, engine::Vector3 playerPosition) {
    BaseEnemyControl::OnUpdate(deltaTime, playerPosition);
    if (holdingShieldVfx) UpdateShieldHold();
}

void EnemyEliteCryogor::TakeDamage(DamageInfo info) {
    // Switched off it is out of the fight: a late hit spends no charge.
    if (!isActiveField) return;
    // Hits that fail any of these tests go to the base class and leave the charges as they are.
    if (shieldCharges > 0 && enemyStats.Health > 0 && EnemyMimicBot::IsDamagingHit(info) && IsActiveState()) {
        AbsorbHit();
        return;
    }
    BaseEnemyControl::TakeDamage(info);
}

void EnemyEliteCryogor::AbsorbHit() {
    shieldCharges -= 1;
    blockCount += 1;
    if (enemyHealthBar) enemyHealthBar->ShowBlock();
    if (engine::Ref<SoundManager> sound = SoundManager::Instance())
        sound->PlayOneShot(AudioClipName::sfx_enemy_hit);
    RefreshShieldVfx();
}

bool EnemyEliteCryogor::CanBeTargetedByProjectile() const {
    // Every hit is swallowed while shielded, so reserved damage says nothing.
    return shieldCharges > 0 ? IsAvailableForProjectileTargeting()
                             : BaseEnemyControl::CanBeTargetedByProjectile();
}

void EnemyEliteCryogor::PlayDeathVfx() {
    // An enemy can die with charges left, so they are cleared here to take the shield down with
    // it.
    shieldCharges = 0;
    RefreshShieldVfx();
    BaseEnemyControl::PlayDeathVfx();
}

void EnemyEliteCryogor::RefreshShieldVfx() {
    if (!shieldFullVfx) return;
    const bool show = shieldCharges > 0;
    // Going from 3 charges to 2 changes nothing on show, so the held effect is not restarted by
    // each block.
    if (shieldFullVfx->activeSelf() == show) return;
    shieldFullVfx->SetActive(show);
    if (!show) {
        // Ends the polling at once, even if some systems had not reached their hold time.
        holdingShieldVfx = false;
        return;
    }
    // Flags left from the last showing would make UpdateShieldHold skip these systems, and they
    // would never be held again.
    std::fill(heldFlags.begin(), heldFlags.end(), false);
    for (const engine::Ref<engine::ParticleSystem>& system : shieldParticles) {
        if (!system) continue;
        // Back to the run's speed from the hold of the last life, then from the start.
        engine::ParticleSystem* raw = system.Get();
        GameplayParticleSpeed::SetRelativeScale(std::span(&raw, 1), 1.0f);
        system->Play(engine::ParticleChildren::Include);
    }
    holdingShieldVfx = true;
}

void EnemyEliteCryogor::UpdateShieldHold() {
    bool stillHolding = false;
    for (size_t i = 0; i < shieldParticles.size(); ++i) {
        engine::ParticleSystem* system = shieldParticles[i].Get();
        // Missing systems, those already held and those with no hold time do not keep the polling
        // alive.
        if (system == nullptr || heldFlags[i] || holdTimes[i] <= 0) continue;
        if (system->time() >= holdTimes[i]) {
            // Held still where it stands: the shield stays grown while charges are left.
            system->SetSimulationSpeed(0);
            heldFlags[i] = true;
        } else {
            stillHolding = true;
        }
    }
    // Turns false once nothing is left to wait for, and OnUpdate then stops calling this until the
    // shield is shown again.
    holdingShieldVfx = stillHolding;
}

}  // namespace game
