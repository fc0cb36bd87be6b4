#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

// A particle effect drawn inside a canvas (sparkles on a widget). It drives the particle systems on its
// object and below: Play starts them, Stop ends the emission and removes what was emitted, as a UI effect
// must not linger over the screen it decorated. Disabling it stops it. Main thread only.
class UIParticle final : public Behaviour {
public:
    // Nothing while the effect's object is not live; playing again goes on unchanged.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

    void OnDisable() override { Stop(); }

private:
    bool playing_ = false;
};

}  // namespace engine
