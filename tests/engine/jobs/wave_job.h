#pragma once

#include "engine/jobs/fixed_array.h"

namespace engine::jobs {

// A float-heavy job for the tests: each index integrates its own entry; the arithmetic lives in
// wave_job.cpp, built like every job source.
struct WaveJob {
    FixedArray<float>& positions;
    FixedArray<float>& speeds;
    float deltaTime;

    void Execute(int index);
};

}  // namespace engine::jobs
