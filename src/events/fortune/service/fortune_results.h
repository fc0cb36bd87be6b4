#pragma once

#include <cstdint>
#include <vector>

#include "core/reward_item.h"
#include "engine/delegate.h"
#include "events/fortune/fortune_so.h"

namespace game {

// The result of the Fortune service's claim and purchase operations. The numbers are stable.
enum class FortuneError : int32_t {
    None = 0,
    // Not returned by the service.
    FeatureUnavailable = 1,
    NotActive = 2,
    InvalidConfig = 3,
    InvalidSpinCount = 4,
    NotEnoughToken = 5,
    MilestoneNotFound = 6,
    MilestoneNotReady = 7,
    MilestoneAlreadyClaimed = 8,
    ExchangeOfferNotFound = 9,
    NotEnoughExchangeToken = 10,
    QuestNotFound = 11,
    QuestNotReady = 12,
    QuestAlreadyClaimed = 13,
    DailyLimitReached = 14,
    DailyFreeRequired = 15,
    NotEnoughGem = 16,
};

// The member's name.
const char* FortuneErrorName(FortuneError error);

// One drawn slot.
struct FortuneSpinResult {
    // Position of the slot in the wheel's slots.
    int32_t SlotIndex = 0;
    // Into the configuration; lives as long as it does.
    const FortuneSlotConfig* Slot = nullptr;
    // The granted copies of the slot's rewards (shard rewards as resolved).
    RewardList Rewards = {};
    int32_t PityCountAfterSpin = 0;
    // The draw was forced by pity.
    bool IsPity = false;
};

// One spin request.
struct FortuneBatchResult {
    bool Success = false;
    FortuneError Error = FortuneError::None;
    // Spin tokens spent.
    int32_t TokenCost = 0;
    // In draw order.
    std::vector<FortuneSpinResult> Results = {};
    // The held-back reward notifications; empty when none were held back.
    engine::Action RewardChangedAction = {};
};

}  // namespace game
