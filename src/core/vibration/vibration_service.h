#pragma once

#include <memory>

#include "core/vibration/haptic_type.h"
#include "core/vibration/vibration_platform.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace game {

// The game's haptics: each effect is sent to the back-end only while the player's vibration setting
// is on, checked before every pulse. At most one pattern runs; a new one cancels it.
class VibrationService {
public:
    VibrationService() = delete;

    // Seconds between the pulses of a continuous pattern.
    static constexpr float kContinuousPulseSeconds = 0.15f;
    // The tail pulse comes this much before the end of a head-and-tail pattern.
    static constexpr float kTailLeadSeconds = 0.1f;

    static bool IsEnabled();
    // Made with VibrationPlatform::Create on first use and kept for the boot.
    static VibrationPlatform& Platform();
    // Replaces the back-end (nullptr: made again on next use).
    static void SetPlatform(std::unique_ptr<VibrationPlatform> platform);

    static void Selection();
    static void Success();
    static void Warning();
    static void Failure();
    static void LightImpact();
    static void MediumImpact();
    static void HeavyImpact();
    static void RigidImpact();
    static void SoftImpact();
    static void None();
    static void VerySoftImpact();

    // The effect named by type; nothing for a value outside the enumeration.
    static void Haptic(HapticType type);
    // Once, as pulses every 0.15 s of game time for duration seconds, or as two pulses duration - 0.1 s
    // apart. Nothing while vibration is off.
    static void HapticAdvance(HapticType type, HapticStyle style, float duration);
    // Ends the running pattern, if any.
    static void CancelHaptic();

    // Back to a fresh boot: no pattern, no back-end.
    static void Reset();

private:
    static engine::Task<> HapticContinuous(HapticType type, float duration, engine::CancellationToken token);
    static engine::Task<> HapticHeadAndTail(HapticType type, float duration, engine::CancellationToken token);
    static engine::CancellationToken StartPattern();
};

}  // namespace game
