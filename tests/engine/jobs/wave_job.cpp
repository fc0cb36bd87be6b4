/*
 * Advances one position per call, shrinking it slightly and adding a sine term.
 */
#include "engine/jobs/wave_job.h"

#include <cmath>

namespace engine::jobs {

void WaveJob::Execute(int index) {
    const float speed = speeds[index];
    positions[index] = positions[index] * 0.999f + std::sin(positions[index] * speed) * speed * deltaTime;
}

}  // namespace engine::jobs
