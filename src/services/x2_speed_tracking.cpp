/*
 * Builds the double-speed analytics events and keeps the one open session that ties an "on" event
 * to its "off" event. Both share one static state holding the run context source and the optional
 * session. SpeedOn stores an id, a start time and a copy of the run's parameters; SpeedOff sends
 * that copy back with the duration, then forgets the session. Details of the run come from the
 * installed source, with UserBehaviorTracker filling in when no run is reported.
 */
#include "services/x2_speed_tracking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/platform/guid.h"
#include "engine/platform/static_resets.h"
#include "engine/time.h"
#include "offers/x2_speed/x2_speed_service.h"
#include "services/tracking_event.h"
#include "services/user_behavior_tracker.h"

namespace game {
namespace {

struct X2SpeedSession {
    std::string id;
    double startTime = 0;
    // The run's parameters as they were at switching on. The off event reuses them, so both events
    // describe the same run even if it has ended or changed in between.
    std::vector<TrackingParameter> runContext;
};

struct X2SpeedTrackingState {
    X2SpeedTracking::RunContextSource runContext;
    std::optional<X2SpeedSession> session;
};

X2SpeedTrackingState& X2TrackingState() {
    // Built on first use, so a caller running during static initialisation still finds it
    // constructed.
    static X2SpeedTrackingState state;
    return state;
}

const engine::StaticResetRegistration kX2SpeedTrackingReset{"X2SpeedTracking", &X2SpeedTracking::ResetOnPlay};

std::optional<X2SpeedRunContext> CurrentX2RunContext() {
    const auto& source = X2TrackingState().runContext;
    // An unset source counts as no run; calling an empty std::function would throw.
    return source ? source() : std::nullopt;
}

void AddX2Seconds(TrackingEvent& event, const std::string& name, int64_t seconds) {
    event.AddParameter(name, X2SpeedTracking::ToSeconds(seconds));
}

}  // namespace

void X2SpeedTracking::SetRunContextSource(RunContextSource source) {
    X2TrackingState().runContext = std::move(source);
}

void X2SpeedTracking::AddRunContext(TrackingEvent& event) {
    const std::optional<X2SpeedRunContext> run = CurrentX2RunContext();
    event.AddParameter("play_id", run ? run->PlayId : std::string());
    UserBehaviorTracker::AddLastStageContext(event);
    UserBehaviorTracker::AddGameModeContext(event);
    event.AddParameter("loop_number", static_cast<int32_t>(UserBehaviorTracker::TrackingLoopNumber()));
    event.AddParameter("play_type", run ? run->PlayType : std::string("home"));
    event.AddParameter(
        "stage_play_number",
        static_cast<int32_t>(run ? run->StagePlayNumber : UserBehaviorTracker::TrackingStagePlayNumber()));
}

void X2SpeedTracking::Unlock(const std::string& source, int64_t grantedSeconds) {
    TrackingEvent event("x2_speed_unlock");
    UserBehaviorTracker::AddLastStageContext(event);
    event.AddParameter("stage_play_number",
                       static_cast<int32_t>(UserBehaviorTracker::TrackingStagePlayNumber()));
    event.AddParameter("source", source);
    AddX2Seconds(event, "ingame_remain", grantedSeconds);
    event.TrackEventAnalytics();
}

void X2SpeedTracking::SpeedOn(const std::string& trigger) {
    X2SpeedTrackingState& state = X2TrackingState();
    if (state.session) return;
    TrackingEvent event("x2_speed_on");
    AddRunContext(event);
    // The parameters are copied here, before the session id and the balance are added, so SpeedOff
    // can add its own values without sending those names twice.
    X2SpeedSession session{.id = engine::Guid::NewGuid().ToString(),
                           .startTime = engine::Time::realtimeSinceStartup(),
                           .runContext = event.Parameters};
    event.AddParameter("x2_speed_session_id", session.id);
    AddX2Seconds(event, "ingame_remain", X2SpeedService::BalanceSeconds());
    event.AddParameter("trigger", trigger);
    event.AddParameter("source", X2SpeedService::CurrentFundSource());
    state.session = std::move(session);
    event.TrackEventAnalytics();
}

void X2SpeedTracking::SpeedOff(const std::string& reason) {
    X2SpeedTrackingState& state = X2TrackingState();
    if (!state.session) return;
    TrackingEvent event("x2_speed_off");
    event.Parameters = state.session->runContext;
    event.AddParameter("x2_speed_session_id", state.session->id);
    // Rounds to whole seconds; in the default rounding mode a half goes to the even number, so
    // 12.5 becomes 12 and 13.5 becomes 14.
    const double duration = std::nearbyint(engine::Time::realtimeSinceStartup() - state.session->startTime);
    // Converting a double outside the 32-bit range, or one that isn't finite, to an integer is
    // undefined behaviour, so such a duration is sent as 0.
    const bool usable = std::isfinite(duration) && duration >= 0 &&
                        duration <= static_cast<double>(std::numeric_limits<int32_t>::max());
    event.AddParameter("ingame_duration", usable ? static_cast<int32_t>(duration) : 0);
    AddX2Seconds(event, "ingame_remain", X2SpeedService::BalanceSeconds());
    event.AddParameter("reason", reason);
    state.session.reset();
    event.TrackEventAnalytics();
}

void X2SpeedTracking::AdOffer(const std::string& status) {
    const std::optional<X2SpeedRunContext> run = CurrentX2RunContext();
    // Unlike the on event, an offer has no home fallback: without a run or with an empty play id
    // nothing is sent.
    if (!run || run->PlayId.empty()) return;
    TrackingEvent event("x2_speed_ad_offer");
    event.AddParameter("play_id", run->PlayId);
    UserBehaviorTracker::AddLastStageContext(event);
    UserBehaviorTracker::AddGameModeContext(event);
    event.AddParameter("stage_play_number", static_cast<int32_t>(run->StagePlayNumber));
    event.AddParameter("status", status);
    event.TrackEventAnalytics();
}

bool X2SpeedTracking::HasActiveSession() {
    return X2TrackingState().session.has_value();
}

int32_t X2SpeedTracking::ToSeconds(int64_t seconds) {
    // The clamp runs in 64 bits before narrowing, so 3000000000 becomes 2147483647 instead of
    // wrapping, and -5 becomes 0.
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<int32_t>::max()));
}

void X2SpeedTracking::ResetOnPlay() {
    // Drops an open session without sending its off event; the run context source stays installed.
    X2TrackingState().session.reset();
}

}  // namespace game
