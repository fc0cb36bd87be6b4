#include "services/user_behavior_tracker.h"

#include "engine/platform/static_resets.h"
#include "engine/services/outside_services.h"

namespace game {
namespace {

UserBehaviorTracker::ChallengeUnlockSink& Sink() {
    static UserBehaviorTracker::ChallengeUnlockSink sink;
    return sink;
}

const engine::StaticResetRegistration kReset{"UserBehaviorTracker", [] { Sink() = nullptr; }};

}  // namespace

void UserBehaviorTracker::SendUnlockChallengeTracking(ChallengeType challengeType) {
    if (Sink()) Sink()(challengeType);
}

void UserBehaviorTracker::SendLoginTracking() {
    engine::OutsideServices::Analytics()->LogEvent("login", {});
}

void UserBehaviorTracker::SendLoginLoadStepTracking(const std::string& stepName, int statusCode) {
    engine::OutsideServices::Analytics()->LogEvent(
        "login_loading_step", {{"step_name", stepName}, {"status_code", std::to_string(statusCode)}});
}

void UserBehaviorTracker::SendNewAccountTracking() {
    engine::OutsideServices::Analytics()->LogEvent("new_account", {});
}

void UserBehaviorTracker::SetChallengeUnlockSink(ChallengeUnlockSink sink) {
    Sink() = std::move(sink);
}

}  // namespace game
