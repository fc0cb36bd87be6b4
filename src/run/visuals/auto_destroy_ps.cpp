/*
 * Reads the effect's timing once on waking and schedules the object's destruction; without a
 * particle system the object stays.
 */
#include "run/visuals/auto_destroy_ps.h"

#include "engine/fx/particle_system.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"

namespace game {

void AutoDestroyPS::Awake() {
    const engine::ParticleSystem* particles = gameObject()->GetComponent<engine::ParticleSystem>();
    if (particles == nullptr) return;
    // A 2 second cycle with 0.5 second particles gives 2.5 seconds.
    lifetime_ = particles->duration + particles->startLifetime;
    engine::Destroy(gameObject(), lifetime_);
}

}  // namespace game
