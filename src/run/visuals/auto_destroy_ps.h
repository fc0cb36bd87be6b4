#pragma once

#include "engine/scene/behaviour.h"

namespace game {

// Destroys a one-shot particle effect once it has played out: after its emission cycle plus its particles'
// lifetime, counted from when it woke. Main thread only.
class AutoDestroyPS final : public engine::Behaviour {
public:
    // Seconds from waking to destruction; 0 until woken (or without a particle system).
    float lifetime() const { return lifetime_; }

    void Awake() override;

private:
    float lifetime_ = 0.0f;
};

}  // namespace game
