#pragma once

#include <cstdint>
#include <string>

#include "core/multicast_delegate.h"

namespace game {

// The double-speed fund: an end time in the save on the fund's own clock (X2SpeedClock), frozen while the
// speed card runs, a one-time starter grant that starts counting on first use, and the run's speed factor.
// Without a save every query reads 0 or false and every command does nothing. Main thread only.
class X2SpeedService {
public:
    X2SpeedService() = delete;

    // Raised after the fund or the starter changed.
    static inline MulticastDelegate<> OnChanged;

    static int64_t NowSeconds();
    // Freezes or restarts the fund by the speed card; saves only when something changed.
    static void Sync();
    // The speed card is active.
    static bool IsVip();
    // The starter's full length while it is pending; otherwise what is left, at least 0.
    static int64_t BalanceSeconds();
    static int StarterMinutes();
    // Minutes one rewarded video adds.
    static int AdMinutes();
    static bool IsStarterPending();
    // A pending starter becomes running fund time now.
    static void StartStarterIfPending();
    // Extends the fund from max(now, end) and records where the time came from; nothing below 1 second.
    static void AddSeconds(int64_t seconds, const std::string& fundSource);
    static bool CanUseX2();
    // Fixes the factor for the run; RunSpeedFactor reads it (resolving it now when none was fixed).
    static void CaptureRunSpeedFactor();
    static float RunSpeedFactor();
    // "vip" while the speed card runs, else the stored source ("unlock" when none).
    static std::string CurrentFundSource();
    // Once per player, when double speed is unlocked: the starter is granted and pending, its source
    // "legacy" for an account created before the release date, else "unlock".
    static bool TryGrantStarter();
    // The fund's clock was set by a time source: Sync, then OnChanged.
    static void NotifyClockChanged();
    // Once the first scene has loaded: the clock's tick and Sync on the one-second tick, Sync on every
    // pass change (never twice), then a clock refresh.
    static void RegisterSync();

    // Forgets the captured factor and the listeners.
    static void ResetOnPlay();

private:
    static float ResolveSpeedFactor();

    static inline float capturedSpeedFactor_ = 0;
};

}  // namespace game
