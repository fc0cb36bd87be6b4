#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/action_sealed.h"
#include "core/reward_item.h"
#include "core/reward_type.h"

namespace game {

struct LuckySpinMilestoneConfig {
    std::string MilestoneId = {};
};

struct LuckySpinExchangeOfferConfig {
    std::string OfferId = {};
    int Cost = 0;
};

// One period's wheel as the screens read it.
struct LuckyWheelConfig {
    // The token the wheel's shop exchanges.
    RewardType ExchangeTokenType = RewardType::None;
    // Spins without a special slot after which the next one is a pity spin.
    int PityThreshold = 0;
    std::vector<LuckySpinMilestoneConfig> Milestones = {};
    std::vector<LuckySpinExchangeOfferConfig> ExchangeOffers = {};
};

struct LuckySpinSlot {
    std::string SlotId = {};
    bool IsSpecial = false;
};

struct LuckySpinResult {
    LuckySpinSlot Slot = {};
    int PityCountAfterSpin = 0;
    std::vector<RewardItem> Rewards = {};
};

// The results of one spin request (one or several spins) and the tokens it cost.
struct LuckySpinBatchResult {
    std::vector<LuckySpinResult> Results = {};
    int TokenCost = 0;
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
