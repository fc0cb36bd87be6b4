/*
 * Holds the requested frame rate, sync count and fixed-step mark as process-wide values, and
 * ignores out-of-range requests so that the last accepted value stays.
 */
#include "engine/frame_rate.h"

#include "engine/platform/static_resets.h"

namespace engine {
namespace {

int targetFrameRate = FrameRate::kDefaultTargetFrameRate;
int vSyncCount = FrameRate::kDefaultVSyncCount;
bool fixedStep = false;

// The reset leaves fixedStep alone, so a mark set before a boot survives it, while the rate
// returns to 60 and the sync count to 0.
const StaticResetRegistration kFrameRateReset{"FrameRate", [] {
                                                  targetFrameRate = FrameRate::kDefaultTargetFrameRate;
                                                  vSyncCount = FrameRate::kDefaultVSyncCount;
                                              }};

}  // namespace

int FrameRate::TargetFrameRate() {
    return targetFrameRate;
}

void FrameRate::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond >= 1) targetFrameRate = framesPerSecond;
}

int FrameRate::VSyncCount() {
    return vSyncCount;
}

void FrameRate::SetVSyncCount(int count) {
    if (count >= 0) vSyncCount = count;
}

bool FrameRate::IsFixedStep() {
    return fixedStep;
}

void FrameRate::SetFixedStep(bool value) {
    fixedStep = value;
}

}  // namespace engine
