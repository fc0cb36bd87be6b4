#pragma once

#include <memory>

#include "core/action_sealed.h"
#include "core/reward_type.h"

namespace game {

// One period's wheel as the screens read it.
struct LuckyWheelConfig {
    // The token the wheel's shop exchanges.
    RewardType ExchangeTokenType = RewardType::None;
};

// The lucky spin event's state.
class LuckySpinService {
public:
    LuckySpinService() = delete;

    // The wheel of the current period; null between periods or before the event is set up.
    static inline std::shared_ptr<const LuckyWheelConfig> CurrentWheel;
    // Raised with the token type after a token balance changed.
    static inline ActionSealed<RewardType> OnTokenAmountChanged;
};

}  // namespace game
