/*
 * Spawns copies of effect templates and restarts their particles, with removal left to a delayed
 * destroy, so callers such as the sapling's blast need not keep the returned object.
 */
#include "enemies/unique/unique_enemy_effects.h"

#include "engine/fx/particle_system.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "run/gameplay_particle_speed.h"

namespace game {

void UniqueEnemyEffects::RestartParticles(engine::GameObject& effect) {
    for (engine::ParticleSystem* system : effect.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        GameplayParticleSpeed::Register(system);
        // The loop already visits the nested systems, so each call leaves children out; otherwise
        // a nested system would be cleared and restarted once more for each parent.
        system->Clear(engine::ParticleChildren::Exclude);
        system->Play(engine::ParticleChildren::Exclude);
    }
}

engine::GameObject* UniqueEnemyEffects::Spawn(const engine::GameObject* effectTemplate,
                                              engine::Vector3 position, engine::Quaternion rotation,
                                              float lifetime) {
    if (effectTemplate == nullptr) return nullptr;
    engine::GameObject* effect = engine::Instantiate(*effectTemplate, position, rotation);
    if (effect == nullptr) return nullptr;
    effect->SetActive(true);
    RestartParticles(*effect);
    // A lifetime of 0 is still scheduled for removal; only a negative one leaves the effect to the
    // caller.
    if (lifetime >= 0) engine::Destroy(effect, lifetime);
    return effect;
}

}  // namespace game
