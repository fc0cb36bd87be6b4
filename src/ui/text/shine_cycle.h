#pragma once

#include <vector>

#include "engine/platform/math.h"

namespace game {

// Maps sweep time (0 to 1) to progress through keys with flat tangents; without keys it is the identity.
// The default is an ease-in-out from (0, 0) to (1, 1).
struct ShineCurve {
    std::vector<engine::Vector2> keys{{0.0f, 0.0f}, {1.0f, 1.0f}};

    float Evaluate(float t) const;
};

// The timing of a shine band that sweeps across a graphic: a start delay, then sweeps of `duration`
// separated by `interval`, repeated when looping. Plain state; its owner ticks it every frame.
class ShineCycle {
public:
    struct Timing {
        bool loop = true;
        float startDelay = 0.0f;
        float duration = 0.6f;
        float interval = 1.5f;
        const ShineCurve* curve = nullptr;
    };

    // Starts from the start delay; progress 0.
    void Play(const Timing& timing);
    void Stop();
    // Advances by dt; returns true when progress() is to be written (always once playing and past the
    // delay). Not looping, the cycle stops after one sweep and rests at progress 0.
    bool Tick(float dt, const Timing& timing);

    bool playing() const { return playing_; }
    bool sweeping() const { return sweeping_; }
    float progress() const { return progress_; }

private:
    bool playing_ = false;
    bool sweeping_ = false;
    float timer_ = 0.0f;
    float progress_ = 0.0f;
};

}  // namespace game
