/*
 * Plays each effect on the device vibrator as either a single pulse or a waveform built from the
 * constant tables here. Both paths first ask IsAvailable, then call the vibrator inside their own
 * try block, because the device can still throw after a successful check.
 */
#include "core/vibration/vibration_android.h"

#include <array>
#include <exception>

#include "engine/haptics/device_vibrator.h"

namespace game {
namespace {

// Timings and amplitudes pair up by index, so both tables of an effect need the same length.
// Success is a pulse of 10 at strength 150, a pause of 200 at strength 0, then 10 at strength 200.
constexpr std::array<int64_t, 4> kSuccessTimings{0, 10, 200, 10};
constexpr std::array<int, 4> kSuccessAmplitudes{0, 150, 0, 200};
constexpr std::array<int64_t, 4> kWarningTimings{0, 10, 250, 10};
constexpr std::array<int, 4> kWarningAmplitudes{0, 150, 0, 100};
constexpr std::array<int64_t, 8> kFailureTimings{0, 10, 100, 10, 100, 10, 100, 15};
constexpr std::array<int, 8> kFailureAmplitudes{0, 100, 0, 100, 0, 150, 0, 100};

}  // namespace

void VibrationAndroid::Success() {
    Waveform(kSuccessTimings, kSuccessAmplitudes);
}
void VibrationAndroid::Warning() {
    Waveform(kWarningTimings, kWarningAmplitudes);
}
void VibrationAndroid::Failure() {
    Waveform(kFailureTimings, kFailureAmplitudes);
}

bool VibrationAndroid::IsAvailable() const {
    try {
        // The level is compared first, so below 26 the vibrator is not even queried.
        return sdkInt_ >= kFirstApiLevelWithEffects && engine::DeviceVibrator::Current().HasVibrator();
    } catch (const std::exception&) {
        return false;
    }
}

void VibrationAndroid::OneShot(int64_t milliseconds, int amplitude) const {
    if (!IsAvailable()) return;
    try {
        engine::DeviceVibrator::Current().Vibrate(milliseconds, amplitude);
    } catch (const std::exception&) {
    }
}

void VibrationAndroid::Waveform(std::span<const int64_t> timings, std::span<const int> amplitudes) const {
    if (!IsAvailable()) return;
    try {
        engine::DeviceVibrator::Current().VibratePattern(timings, amplitudes, -1);
    } catch (const std::exception&) {
    }
}

}  // namespace game
