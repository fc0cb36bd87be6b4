#pragma once

#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"

namespace engine {

// A particle effect drawn inside a canvas (sparkles on a widget). It drives the particle systems on its
// object and below: Play starts them, Stop ends the emission and removes what was emitted, as a UI effect
// must not linger over the screen it decorated. Disabling it stops it. It keeps the list of the systems it
// draws, collected when it wakes and again by RefreshParticles (after its content changed). Main thread
// only.
class UIParticle final : public Behaviour {
public:
    // Nothing while the effect's object is not live; playing again goes on unchanged.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

    // The systems as last collected; a destroyed one reads as null.
    const std::vector<Ref<ParticleSystem>>& particles() const { return particles_; }
    // Collects the systems on its object and below again, hidden ones included.
    void RefreshParticles();
    // Each collected system stops and loses its particles (with Include, the systems below it too), whether
    // or not the effect was playing.
    void StopAndClearParticles(ParticleChildren children);
    // Each collected system whose object is live starts, alone (the systems below it are collected ones of
    // their own). Nothing while the effect is not live.
    void PlayParticles();

    void Awake() override { RefreshParticles(); }
    void OnDisable() override { Stop(); }
    void OnCloned(const CloneMap& clones) override;

private:
    bool playing_ = false;
    std::vector<Ref<ParticleSystem>> particles_;
};

}  // namespace engine
