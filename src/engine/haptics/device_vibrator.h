#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace engine {

// The device's vibration motor. Requests are checked here, once for every back-end: a negative
// duration, a pattern whose timings and amplitudes differ in length, a negative timing, an amplitude
// outside 0..255 (or, for one-shots, 1..255 or kDefaultAmplitude) or a repeat index outside the
// pattern is refused with a warning and nothing reaches the back-end.
class DeviceVibrator {
public:
    static constexpr int kDefaultAmplitude = -1;
    static constexpr int kMaxAmplitude = 255;

    virtual ~DeviceVibrator() = default;

    // The installed vibrator (a RecordingVibrator until one is installed; a fresh one at every boot).
    static DeviceVibrator& Current();
    // Installs a back-end; nullptr goes back to a fresh RecordingVibrator.
    static void Install(std::shared_ptr<DeviceVibrator> vibrator);

    virtual bool HasVibrator() const = 0;

    // One pulse of `milliseconds` at `amplitude` (1..255, or the device default).
    void Vibrate(int64_t milliseconds, int amplitude = kDefaultAmplitude);
    // amplitudes[i] is held for timings[i] ms (0 is a pause); repeat is the index to loop back to, or
    // -1 for once.
    void VibratePattern(std::span<const int64_t> timings, std::span<const int> amplitudes, int repeat = -1);
    void Cancel() { DoCancel(); }

protected:
    virtual void DoVibrate(int64_t milliseconds, int amplitude) = 0;
    virtual void DoVibratePattern(std::span<const int64_t> timings, std::span<const int> amplitudes,
                                  int repeat) = 0;
    virtual void DoCancel() = 0;
};

}  // namespace engine
