#pragma once

#include <cstdint>
#include <span>

#include "core/vibration/vibration_platform.h"

namespace game {

// The phone back-end: fixed one-shots and waveforms on the device vibrator, sent only from API level
// 26 on and when the device has a vibrator. Failures are swallowed.
class VibrationAndroid final : public VibrationPlatform {
public:
    static constexpr int kFirstApiLevelWithEffects = 26;

    // The platform's API level; values below 1 count as unknown, which sends nothing.
    explicit VibrationAndroid(int sdkInt = kFirstApiLevelWithEffects) : sdkInt_(sdkInt) {}

    void Selection() override { OneShot(20, 30); }
    void Success() override;
    void Warning() override;
    void Failure() override;
    void LightImpact() override { OneShot(30, 50); }
    void MediumImpact() override { OneShot(40, 100); }
    void HeavyImpact() override { OneShot(60, 150); }
    void RigidImpact() override { OneShot(40, 100); }
    void SoftImpact() override { OneShot(30, 50); }
    void None() override {}
    void VerySoftImpact() override { OneShot(20, 20); }

private:
    bool IsAvailable() const;
    void OneShot(int64_t milliseconds, int amplitude) const;
    void Waveform(std::span<const int64_t> timings, std::span<const int> amplitudes) const;

    int sdkInt_;
};

}  // namespace game
