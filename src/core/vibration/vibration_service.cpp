/*
 * Sends haptic effects to one shared back-end and times the patterns made of several pulses. The
 * named effects go through Send, which checks the setting and then calls the back-end.
 * HapticAdvance cancels the previous pattern and starts a coroutine that comes back to Haptic for
 * each pulse, so the setting also applies in the middle of a pattern. The back-end and the
 * cancellation source live in a single static state, which Reset empties.
 */
#include "core/vibration/vibration_service.h"

#include <optional>

#include "core/game_setting_data.h"
#include "engine/platform/static_resets.h"
#include "engine/tasks/frame_waits.h"

namespace game {
namespace {

struct ServiceState {
    std::unique_ptr<VibrationPlatform> platform;
    // Stays set after a pattern has run out by itself, so a value here does not prove that one is
    // still running.
    std::optional<engine::CancellationTokenSource> pattern;
};

ServiceState& State() {
    // Built on the first call, so the state is ready even for code that runs during static
    // initialization.
    static ServiceState state;
    return state;
}

const engine::StaticResetRegistration kVibrationServiceReset{"VibrationService", &VibrationService::Reset};

// The member pointer still dispatches virtually, so the current back-end's override runs. While
// vibration is off Platform is not called, and no back-end gets created.
void Send(void (VibrationPlatform::*effect)()) {
    if (VibrationService::IsEnabled()) (VibrationService::Platform().*effect)();
}

}  // namespace

bool VibrationService::IsEnabled() {
    return GameSettingData::IsPlayVibration;
}

// The reference holds only until SetPlatform or Reset drops the back-end, so fetch it anew for
// each effect instead of keeping it.
VibrationPlatform& VibrationService::Platform() {
    auto& platform = State().platform;
    if (!platform) platform = VibrationPlatform::Create();
    return *platform;
}

void VibrationService::SetPlatform(std::unique_ptr<VibrationPlatform> platform) {
    State().platform = std::move(platform);
}

void VibrationService::Selection() {
    Send(&VibrationPlatform::Selection);
}
void VibrationService::Success() {
    Send(&VibrationPlatform::Success);
}
void VibrationService::Warning() {
    Send(&VibrationPlatform::Warning);
}
void VibrationService::Failure() {
    Send(&VibrationPlatform::Failure);
}
void VibrationService::LightImpact() {
    Send(&VibrationPlatform::LightImpact);
}
void VibrationService::MediumImpact() {
    Send(&VibrationPlatform::MediumImpact);
}
void VibrationService::HeavyImpact() {
    Send(&VibrationPlatform::HeavyImpact);
}
void VibrationService::RigidImpact() {
    Send(&VibrationPlatform::RigidImpact);
}
void VibrationService::SoftImpact() {
    Send(&VibrationPlatform::SoftImpact);
}
void VibrationService::None() {
    Send(&VibrationPlatform::None);
}
void VibrationService::VerySoftImpact() {
    Send(&VibrationPlatform::VerySoftImpact);
}

void VibrationService::Haptic(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return Selection();
        case HapticType::Success:
            return Success();
        case HapticType::Warning:
            return Warning();
        case HapticType::Failure:
            return Failure();
        case HapticType::LightImpact:
            return LightImpact();
        case HapticType::MediumImpact:
            return MediumImpact();
        case HapticType::HeavyImpact:
            return HeavyImpact();
        case HapticType::RigidImpact:
            return RigidImpact();
        case HapticType::SoftImpact:
            return SoftImpact();
        case HapticType::None:
            return None();
        case HapticType::VerySoftImpact:
            return VerySoftImpact();
    }
}

void VibrationService::HapticAdvance(HapticType type, HapticStyle style, float duration) {
    // Leaving here does not cancel a pattern already running; its pulses are dropped in Send for
    // as long as the setting is off.
    if (!IsEnabled()) return;
    // Comes before the switch so that a single effect ends a running pattern too.
    CancelHaptic();
    switch (style) {
        case HapticStyle::Single:
            Haptic(type);
            return;
        case HapticStyle::Continuous:
            HapticContinuous(type, duration, StartPattern()).Forget();
            return;
        case HapticStyle::HeadAndTail:
            HapticHeadAndTail(type, duration, StartPattern()).Forget();
            return;
    }
}

engine::CancellationToken VibrationService::StartPattern() {
    // emplace replaces an earlier source without calling Cancel on it, so CancelHaptic has to run
    // first, as it does in HapticAdvance.
    return State().pattern.emplace().Token();
}

void VibrationService::CancelHaptic() {
    auto& pattern = State().pattern;
    if (!pattern) return;
    pattern->Cancel();
    pattern.reset();
}

void VibrationService::Reset() {
    // Cancelling comes first because a pattern left waiting would call Platform at its next pulse
    // and create a back-end again.
    CancelHaptic();
    State().platform.reset();
}

engine::Task<> VibrationService::HapticContinuous(HapticType type, float duration,
                                                  engine::CancellationToken tokenArgument) {
    const engine::CancellationToken token = std::move(tokenArgument);
    // The first pulse comes at once. A duration of 0.5 runs with 0.5, 0.35, 0.2 and 0.05 left,
    // which makes four pulses; zero or less makes none.
    for (float timer = duration; timer > 0.0f; timer -= kContinuousPulseSeconds) {
        Haptic(type);
        const bool waited = co_await engine::Delay(kContinuousPulseSeconds, engine::DelayType::Scaled, token)
                                .SuppressCancellation();
        // A cancelled wait arrives as false rather than as an exception, and the pattern ends
        // without another pulse.
        if (!waited) co_return;
    }
}

engine::Task<> VibrationService::HapticHeadAndTail(HapticType type, float duration,
                                                   engine::CancellationToken tokenArgument) {
    const engine::CancellationToken token = std::move(tokenArgument);
    Haptic(type);
    // Too short for a tail, so only the head is played. A duration of 0.5 puts the tail 0.4
    // seconds after the head.
    if (duration < kTailLeadSeconds) co_return;
    const bool waited = co_await engine::Delay(duration - kTailLeadSeconds, engine::DelayType::Scaled, token)
                            .SuppressCancellation();
    if (!waited) co_return;
    Haptic(type);
}

}  // namespace game
