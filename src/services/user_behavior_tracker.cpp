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

void UserBehaviorTracker::SendResourceUseTracking(const std::string& resourceType,
                                                  const std::string& resourceName, int amount, int balance,
                                                  const std::string& source, const std::string& placement) {
    if (amount <= 0) return;
    engine::EventParameters parameters{{"resource_type", resourceType},
                                       {"resource_name", resourceName},
                                       {"resource_amount", std::to_string(amount)},
                                       {"resource_balance", std::to_string(balance)},
                                       {"placement", placement.empty() ? "unknown" : placement}};
    if (!source.empty()) parameters.emplace("source", source);
    engine::OutsideServices::Analytics()->LogEvent("resource_use", parameters);
}

void UserBehaviorTracker::SetChallengeUnlockSink(ChallengeUnlockSink sink) {
    Sink() = std::move(sink);
}

}  // namespace game
