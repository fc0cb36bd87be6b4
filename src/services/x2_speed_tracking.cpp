#include "services/x2_speed_tracking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/platform/guid.h"
#include "engine/platform/static_resets.h"
#include "engine/services/outside_services.h"
#include "engine/time.h"
#include "offers/x2_speed/x2_speed_service.h"
#include "services/user_behavior_tracker.h"

namespace game {
namespace {

struct X2SpeedSession {
    std::string id;
    double startTime = 0;
    engine::EventParameters runContext;
};

struct X2SpeedTrackingState {
    X2SpeedTracking::RunContextSource runContext;
    std::optional<X2SpeedSession> session;
};

X2SpeedTrackingState& X2TrackingState() {
    static X2SpeedTrackingState state;
    return state;
}

const engine::StaticResetRegistration kX2SpeedTrackingReset{"X2SpeedTracking", &X2SpeedTracking::ResetOnPlay};

std::optional<X2SpeedRunContext> CurrentX2RunContext() {
    const auto& source = X2TrackingState().runContext;
    return source ? source() : std::nullopt;
}

std::string X2SecondsText(int64_t seconds) {
    return std::to_string(X2SpeedTracking::ToSeconds(seconds));
}

}  // namespace

void X2SpeedTracking::SetRunContextSource(RunContextSource source) {
    X2TrackingState().runContext = std::move(source);
}

void X2SpeedTracking::AddRunContext(engine::EventParameters& parameters) {
    const std::optional<X2SpeedRunContext> run = CurrentX2RunContext();
    parameters["play_id"] = run ? run->PlayId : "";
    UserBehaviorTracker::AddLastStageContext(parameters);
    UserBehaviorTracker::AddGameModeContext(parameters);
    parameters["play_type"] = run ? run->PlayType : "home";
    parameters["stage_play_number"] =
        std::to_string(run ? run->StagePlayNumber : UserBehaviorTracker::TrackingStagePlayNumber());
}

void X2SpeedTracking::Unlock(const std::string& source, int64_t grantedSeconds) {
    engine::EventParameters parameters;
    UserBehaviorTracker::AddLastStageContext(parameters);
    parameters["stage_play_number"] = std::to_string(UserBehaviorTracker::TrackingStagePlayNumber());
    parameters["source"] = source;
    parameters["ingame_remain"] = X2SecondsText(grantedSeconds);
    engine::OutsideServices::Analytics()->LogEvent("x2_speed_unlock", parameters);
}

void X2SpeedTracking::SpeedOn(const std::string& trigger) {
    X2SpeedTrackingState& state = X2TrackingState();
    if (state.session) return;
    X2SpeedSession session{.id = engine::Guid::NewGuid().ToString(),
                           .startTime = engine::Time::realtimeSinceStartup(),
                           .runContext = {}};
    AddRunContext(session.runContext);
    engine::EventParameters parameters = session.runContext;
    parameters["x2_speed_session_id"] = session.id;
    parameters["ingame_remain"] = X2SecondsText(X2SpeedService::BalanceSeconds());
    parameters["trigger"] = trigger;
    parameters["source"] = X2SpeedService::CurrentFundSource();
    state.session = std::move(session);
    engine::OutsideServices::Analytics()->LogEvent("x2_speed_on", parameters);
}

void X2SpeedTracking::SpeedOff(const std::string& reason) {
    X2SpeedTrackingState& state = X2TrackingState();
    if (!state.session) return;
    engine::EventParameters parameters = state.session->runContext;
    parameters["x2_speed_session_id"] = state.session->id;
    const double duration = std::nearbyint(engine::Time::realtimeSinceStartup() - state.session->startTime);
    const bool usable = std::isfinite(duration) && duration >= 0 &&
                        duration <= static_cast<double>(std::numeric_limits<int32_t>::max());
    parameters["ingame_duration"] = std::to_string(usable ? static_cast<int32_t>(duration) : 0);
    parameters["ingame_remain"] = X2SecondsText(X2SpeedService::BalanceSeconds());
    parameters["reason"] = reason;
    state.session.reset();
    engine::OutsideServices::Analytics()->LogEvent("x2_speed_off", parameters);
}

void X2SpeedTracking::AdOffer(const std::string& status) {
    const std::optional<X2SpeedRunContext> run = CurrentX2RunContext();
    if (!run || run->PlayId.empty()) return;
    engine::EventParameters parameters{{"play_id", run->PlayId}};
    UserBehaviorTracker::AddLastStageContext(parameters);
    UserBehaviorTracker::AddGameModeContext(parameters);
    parameters["stage_play_number"] = std::to_string(run->StagePlayNumber);
    parameters["status"] = status;
    engine::OutsideServices::Analytics()->LogEvent("x2_speed_ad_offer", parameters);
}

bool X2SpeedTracking::HasActiveSession() {
    return X2TrackingState().session.has_value();
}

int32_t X2SpeedTracking::ToSeconds(int64_t seconds) {
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<int32_t>::max()));
}

void X2SpeedTracking::ResetOnPlay() {
    X2TrackingState().session.reset();
}

}  // namespace game
