#pragma once

#include "engine/jobs/fixed_array.h"
#include "engine/platform/math.h"

namespace bench {

// Walkers closing in on the origin: the arithmetic of a movement step, as a job and as a bare loop over
// plain arrays, both in ring_walk_job.cpp so they are built alike.
struct RingWalkJob {
    engine::jobs::FixedArray<engine::Vector3>& positions;
    engine::jobs::FixedArray<float>& speeds;
    engine::jobs::FixedArray<float>& distancesSq;
    float deltaTime;

    void Execute(int index);
};

void BareRingWalk(engine::Vector3* positions, const float* speeds, float* distancesSq, int count,
                  float deltaTime);

}  // namespace bench
