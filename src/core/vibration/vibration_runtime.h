/*
 * Two back-ends that ignore the differences between effects: one answers them with the same fixed
 * pulse, the other does nothing at all. Either can be handed to VibrationService::SetPlatform in
 * place of the default one.
 */
#pragma once

#include <cstdint>

#include "core/vibration/vibration_platform.h"
#include "engine/haptics/device_vibrator.h"

namespace game {

// A plain back-end: every effect but None is the device's default one-shot.
class VibrationRuntime final : public VibrationPlatform {
public:
    static constexpr int64_t kPlainMilliseconds = 400;

    void Selection() override { Plain(); }
    void Success() override { Plain(); }
    void Warning() override { Plain(); }
    void Failure() override { Plain(); }
    void LightImpact() override { Plain(); }
    void MediumImpact() override { Plain(); }
    void HeavyImpact() override { Plain(); }
    void RigidImpact() override { Plain(); }
    void SoftImpact() override { Plain(); }
    // Stays empty so that asking for None gives no pulse, unlike the other effects here.
    void None() override {}
    void VerySoftImpact() override { Plain(); }

private:
    // Passes a length but no strength, and lets whatever the vibrator throws reach the caller,
    // where VibrationAndroid would catch it.
    static void Plain() { engine::DeviceVibrator::Current().Vibrate(kPlainMilliseconds); }
};

// A back-end that feels nothing.
class VibrationEditor final : public VibrationPlatform {
public:
    void Selection() override {}
    void Success() override {}
    void Warning() override {}
    void Failure() override {}
    void LightImpact() override {}
    void MediumImpact() override {}
    void HeavyImpact() override {}
    void RigidImpact() override {}
    void SoftImpact() override {}
    void None() override {}
    void VerySoftImpact() override {}
};

}  // namespace game
