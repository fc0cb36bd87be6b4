/*
 * Starts and clears a group of particle systems as one effect. Play and Stop collect the systems
 * afresh before acting, while PlayParticles and StopAndClearParticles work on the list as it
 * stands.
 */
#include "engine/ui/ui_particle.h"

#include "engine/scene/game_object.h"

namespace engine {

void UIParticle::Play() {
    if (!isActiveAndEnabled() || playing_) return;
    RefreshParticles();
    playing_ = true;
    for (const Ref<ParticleSystem>& system : particles_) {
        // Exclude, because the list already holds the nested systems and each gets its own call.
        if (system) system->Play(ParticleChildren::Exclude);
    }
}

void UIParticle::Stop() {
    if (!playing_) return;
    // Collected again so that systems added since Play are cleared too.
    RefreshParticles();
    StopAndClearParticles(ParticleChildren::Exclude);
}

void UIParticle::RefreshParticles() {
    particles_.clear();
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        particles_.emplace_back(system);
    }
}

void UIParticle::StopAndClearParticles(ParticleChildren children) {
    playing_ = false;
    for (const Ref<ParticleSystem>& system : particles_) {
        if (system) system->Stop(children, ParticleStopBehavior::StopEmittingAndClear);
    }
}

void UIParticle::PlayParticles() {
    if (!isActiveAndEnabled()) return;
    playing_ = true;
    for (const Ref<ParticleSystem>& system : particles_) {
        if (system && system->gameObject()->activeInHierarchy()) system->Play(ParticleChildren::Exclude);
    }
}

void UIParticle::OnCloned(const CloneMap& clones) {
    // Points the copy's list at the copy's own systems, using the clone map.
    for (Ref<ParticleSystem>& system : particles_) system = clones.Remap(system);
}

}  // namespace engine
