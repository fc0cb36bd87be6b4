#pragma once

#include <functional>
#include <string>

#include "events/carnival/challenge_type.h"

namespace game {

// The game's behaviour analytics events. The analytics service installs where they go; without one
// they go nowhere.
class UserBehaviorTracker {
public:
    using ChallengeUnlockSink = std::function<void(ChallengeType)>;

    static void SendUnlockChallengeTracking(ChallengeType challengeType);
    // "login", without parameters.
    static void SendLoginTracking();
    // "login_loading_step" with "step_name" and "status_code" (decimal text).
    static void SendLoginLoadStepTracking(const std::string& stepName, int statusCode);
    // "new_account", without parameters.
    static void SendNewAccountTracking();
    // "resource_use": "resource_type", "resource_name", "resource_amount", "resource_balance", "source" (left
    // out when empty) and "placement" ("unknown" when empty). Nothing for an amount of 0 or less.
    static void SendResourceUseTracking(const std::string& resourceType, const std::string& resourceName,
                                        int amount, int balance, const std::string& source,
                                        const std::string& placement);
    static void SetChallengeUnlockSink(ChallengeUnlockSink sink);
};

}  // namespace game
