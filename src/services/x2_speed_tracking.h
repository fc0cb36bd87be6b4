#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace game {

class TrackingEvent;

// What the analytics need of the running run; the run floor provides it.
struct X2SpeedRunContext {
    std::string PlayId;
    std::string PlayType;
    int StagePlayNumber = 0;
};

// The double-speed analytics: the starter's unlock, one session from switching on to switching off, and
// the ad offers of a run. Main thread only.
class X2SpeedTracking {
public:
    X2SpeedTracking() = delete;

    using RunContextSource = std::function<std::optional<X2SpeedRunContext>()>;
    // None from the source: no run orchestration.
    static void SetRunContextSource(RunContextSource source);

    static void Unlock(const std::string& source, int64_t grantedSeconds);
    // Opens a session and sends "x2_speed_on"; nothing while one is open.
    static void SpeedOn(const std::string& trigger);
    // Sends "x2_speed_off" and closes the session; nothing without one.
    static void SpeedOff(const std::string& reason);
    // Sends "x2_speed_ad_offer" while a run has a play id.
    static void AdOffer(const std::string& status);
    static bool HasActiveSession();
    // "play_id", the last stage's context, the game mode's, "loop_number", "play_type" and
    // "stage_play_number" of the run (home and the tracker's stage play number without one).
    static void AddRunContext(TrackingEvent& event);
    // Clamped to 0 .. the largest 32-bit value.
    static int32_t ToSeconds(int64_t seconds);

    static void ResetOnPlay();
};

}  // namespace game
