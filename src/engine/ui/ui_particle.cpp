#include "engine/ui/ui_particle.h"

#include "engine/fx/particle_system.h"
#include "engine/scene/game_object.h"

namespace engine {

void UIParticle::Play() {
    if (!isActiveAndEnabled() || playing_) return;
    playing_ = true;
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        system->Play(ParticleChildren::Exclude);
    }
}

void UIParticle::Stop() {
    if (!playing_) return;
    playing_ = false;
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        system->Stop(ParticleChildren::Exclude, ParticleStopBehavior::StopEmittingAndClear);
    }
}

}  // namespace engine
