/*
 * Front door to the vibration motor: one back-end is installed at a time, and Vibrate and
 * VibratePattern check a request before handing it to that back-end's DoVibrate or
 * DoVibratePattern, so what arrives this way is in range. With nothing installed, requests go to a
 * recorder.
 */
#include "engine/haptics/device_vibrator.h"

#include <algorithm>

#include "engine/haptics/recording_vibrator.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"

namespace engine {

namespace {

std::shared_ptr<DeviceVibrator>& Installed() {
    static std::shared_ptr<DeviceVibrator> installed = std::make_shared<RecordingVibrator>();
    return installed;
}

// Each boot runs the static resets, so a back-end installed before the Host is constructed is
// replaced; install it afterwards.
const StaticResetRegistration kDeviceVibratorReset{"DeviceVibrator",
                                                   [] { DeviceVibrator::Install(nullptr); }};

// 0 passes here as a pause, while kDefaultAmplitude (-1) does not: the device default is for
// one-shots only.
bool ValidPatternAmplitude(int amplitude) {
    return amplitude >= 0 && amplitude <= DeviceVibrator::kMaxAmplitude;
}

}  // namespace

DeviceVibrator& DeviceVibrator::Current() {
    return *Installed();
}

void DeviceVibrator::Install(std::shared_ptr<DeviceVibrator> vibrator) {
    Installed() = vibrator ? std::move(vibrator) : std::make_shared<RecordingVibrator>();
}

void DeviceVibrator::Vibrate(int64_t milliseconds, int amplitude) {
    const bool amplitudeValid =
        amplitude == kDefaultAmplitude || (amplitude >= 1 && amplitude <= kMaxAmplitude);
    if (milliseconds < 0 || !amplitudeValid) {
        Log::Warning("Vibrate refused: {} ms at amplitude {}", milliseconds, amplitude);
        return;
    }
    DoVibrate(milliseconds, amplitude);
}

void DeviceVibrator::VibratePattern(std::span<const int64_t> timings, std::span<const int> amplitudes,
                                    int repeat) {
    // The tests run left to right and stop at the first failure. With three timings, repeat may be
    // -1 to 2; 3 is refused.
    const bool valid = !timings.empty() && timings.size() == amplitudes.size() &&
                       std::all_of(timings.begin(), timings.end(), [](int64_t t) { return t >= 0; }) &&
                       std::all_of(amplitudes.begin(), amplitudes.end(), ValidPatternAmplitude) &&
                       repeat >= -1 && repeat < static_cast<int>(timings.size());
    if (!valid) {
        Log::Warning("VibratePattern refused: {} timings, {} amplitudes, repeat {}", timings.size(),
                     amplitudes.size(), repeat);
        return;
    }
    DoVibratePattern(timings, amplitudes, repeat);
}

}  // namespace engine
