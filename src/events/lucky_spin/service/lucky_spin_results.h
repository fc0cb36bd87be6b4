#pragma once

#include <cstdint>
#include <vector>

#include "core/reward_item.h"
#include "engine/delegate.h"
#include "events/lucky_spin/lucky_spin_config_so.h"

namespace game {

// The result of every operation of the Lucky Spin service. Screens show a failing member by its name, so the
// names reach players.
enum class LuckySpinError : int32_t {
    None = 0,
    FeatureUnavailable = 1,
    InvalidConfig = 2,
    InvalidSpinCount = 3,
    NotEnoughToken = 4,
    MilestoneNotFound = 5,
    MilestoneNotReady = 6,
    MilestoneAlreadyClaimed = 7,
    QuestNotFound = 8,
    QuestNotReady = 9,
    QuestAlreadyClaimed = 10,
    DailyLimitReached = 11,
    CooldownActive = 12,
    IapLimitReached = 13,
    ExchangeShopUnavailable = 14,
    ExchangeOfferNotFound = 15,
    NotEnoughExchangeToken = 16,
    ExchangeLimitReached = 17,
    DailyFreeRequired = 18,
    NotEnoughGem = 19,
};

// The member's name, as screens show it.
const char* LuckySpinErrorName(LuckySpinError error);

// One spin.
struct LuckySpinResult {
    // Position of the slot in the wheel's slots.
    int32_t SlotIndex = 0;
    LuckySpinSlotConfig Slot = {};
    // Copies of the slot's rewards.
    RewardList Rewards = {};
    // The wheel's miss count after this spin.
    int32_t PityCountAfterSpin = 0;
};

// One call of Spin.
struct LuckySpinBatchResult {
    bool Success = false;
    LuckySpinError Error = LuckySpinError::None;
    int32_t TokenCost = 0;
    std::vector<LuckySpinResult> Results = {};
    // The held-back reward notifications of all results; empty when none were held back.
    engine::Action RewardChangedAction = {};
};

}  // namespace game
