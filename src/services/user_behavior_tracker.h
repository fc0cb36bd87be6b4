#pragma once

#include <functional>

#include "events/carnival/challenge_type.h"

namespace game {

// The game's behaviour analytics events. The analytics service installs where they go; without one
// they go nowhere.
class UserBehaviorTracker {
public:
    using ChallengeUnlockSink = std::function<void(ChallengeType)>;

    static void SendUnlockChallengeTracking(ChallengeType challengeType);
    static void SetChallengeUnlockSink(ChallengeUnlockSink sink);
};

}  // namespace game
