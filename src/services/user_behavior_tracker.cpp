#include "services/user_behavior_tracker.h"

#include "engine/platform/static_resets.h"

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

void UserBehaviorTracker::SetChallengeUnlockSink(ChallengeUnlockSink sink) {
    Sink() = std::move(sink);
}

}  // namespace game
