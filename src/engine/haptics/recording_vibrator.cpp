/*
 * Turns each request into a Call appended to calls_; a cancel has empty lists, and only a pattern
 * carries a repeat other than -1.
 */
#include "engine/haptics/recording_vibrator.h"

namespace engine {

void RecordingVibrator::DoVibrate(int64_t milliseconds, int amplitude) {
    calls_.push_back({Kind::OneShot, {milliseconds}, {amplitude}, -1});
}

void RecordingVibrator::DoVibratePattern(std::span<const int64_t> timings, std::span<const int> amplitudes,
                                         int repeat) {
    // Copied into vectors, since the spans do not own the caller's data.
    calls_.push_back(
        {Kind::Pattern, {timings.begin(), timings.end()}, {amplitudes.begin(), amplitudes.end()}, repeat});
}

void RecordingVibrator::DoCancel() {
    calls_.push_back({Kind::Cancel, {}, {}, -1});
}

}  // namespace engine
