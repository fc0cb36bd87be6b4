// The Lucky Spin service's spin: the wheel check, the weighted slot choice with the pity guarantee and the
// bookkeeping of a batch.
#include <cctype>
#include <cstdint>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "events/lucky_spin/service/lucky_spin_service.h"

namespace game {
namespace {

// Checks the wheel, picks a slot for each spin of a batch and books the outcome. Spin works in two
// halves: the first draws the slots against a local miss count and asks whether the rewards can be
// taken, the second charges the tokens, stores the pity count, grants and saves. A refusal in the
// first half therefore leaves the token balance and the miss count as they were. The miss count,
// kept per wheel id, links Spin with the pity getters.
constexpr size_t kWheelSlotCount = 8;

// True for an empty text too, so an empty wheel id fails the wheel check. The cast matters because
// std::isspace is undefined for the negative values a plain char may hold.
bool IsBlank(const std::string& text) {
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

// Takes the batch by value and changes just the two outcome fields, so each refusal in Spin is a
// single return.
LuckySpinBatchResult Fail(LuckySpinBatchResult batch, LuckySpinError error) {
    batch.Success = false;
    batch.Error = error;
    return batch;
}

}  // namespace

// The switch has no default; a value outside the listed ones falls through to "Unknown" instead of
// a null pointer.
const char* LuckySpinErrorName(LuckySpinError error) {
    switch (error) {
        case LuckySpinError::None:
            return "None";
        case LuckySpinError::FeatureUnavailable:
            return "FeatureUnavailable";
        case LuckySpinError::InvalidConfig:
            return "InvalidConfig";
        case LuckySpinError::InvalidSpinCount:
            return "InvalidSpinCount";
        case LuckySpinError::NotEnoughToken:
            return "NotEnoughToken";
        case LuckySpinError::MilestoneNotFound:
            return "MilestoneNotFound";
        case LuckySpinError::MilestoneNotReady:
            return "MilestoneNotReady";
        case LuckySpinError::MilestoneAlreadyClaimed:
            return "MilestoneAlreadyClaimed";
        case LuckySpinError::QuestNotFound:
            return "QuestNotFound";
        case LuckySpinError::QuestNotReady:
            return "QuestNotReady";
        case LuckySpinError::QuestAlreadyClaimed:
            return "QuestAlreadyClaimed";
        case LuckySpinError::DailyLimitReached:
            return "DailyLimitReached";
        case LuckySpinError::CooldownActive:
            return "CooldownActive";
        case LuckySpinError::IapLimitReached:
            return "IapLimitReached";
        case LuckySpinError::ExchangeShopUnavailable:
            return "ExchangeShopUnavailable";
        case LuckySpinError::ExchangeOfferNotFound:
            return "ExchangeOfferNotFound";
        case LuckySpinError::NotEnoughExchangeToken:
            return "NotEnoughExchangeToken";
        case LuckySpinError::ExchangeLimitReached:
            return "ExchangeLimitReached";
        case LuckySpinError::DailyFreeRequired:
            return "DailyFreeRequired";
        case LuckySpinError::NotEnoughGem:
            return "NotEnoughGem";
    }
    return "Unknown";
}

// Spin dereferences the slots and divides the odds by weight without further checks, so what they
// rely on is settled here: eight filled slots, positive weights, rewards in each and exactly one
// special slot for the pity guarantee to land on.
bool LuckySpinService::ValidateWheelRuntime(const LuckySpinWheelSO* wheel) {
    if (wheel == nullptr || IsBlank(wheel->WheelId) || wheel->PityThreshold <= 0) return false;
    if (wheel->Slots.size() != kWheelSlotCount) return false;
    int specials = 0;
    for (const std::optional<LuckySpinSlotConfig>& slot : wheel->Slots) {
        // Written as a negated comparison so that a NaN weight is refused along with zero and
        // negative ones.
        if (!slot || !(slot->Weight > 0.0f) || slot->Rewards.empty()) return false;
        if (slot->IsSpecial) ++specials;
    }
    return specials == 1;
}

int32_t LuckySpinService::ResolveSlotIndex(const LuckySpinWheelSO& wheel, int32_t miss) {
    // No value is drawn for a pity spin.
    if (miss >= wheel.PityThreshold - 1) return wheel.GetSpecialSlotIndex();
    return ChooseSlot(wheel, miss, random_());
}

// Repeats the pity test so the guarantee also holds when it is called directly with a value. With
// eight weights of 1 and a value of 0.5 the roll is 4; the running sum first passes it at 5,
// giving index 4.
int32_t LuckySpinService::ChooseSlot(const LuckySpinWheelSO& wheel, int32_t miss, double value) {
    if (miss >= wheel.PityThreshold - 1) return wheel.GetSpecialSlotIndex();
    double total = 0.0;
    for (const std::optional<LuckySpinSlotConfig>& slot : wheel.Slots)
        total += static_cast<double>(slot->Weight);
    const double roll = value * total;
    double running = 0.0;
    for (size_t i = 0; i < wheel.Slots.size(); ++i) {
        running += static_cast<double>(wheel.Slots[i]->Weight);
        // Strictly greater, so a roll of exactly 4 belongs to the slot that starts there, not the
        // one that ends there.
        if (running > roll) return static_cast<int32_t>(i);
    }
    // Reached when no sum passes the roll, as with a value of 1 or a rounding loss; the last slot
    // then takes it.
    return static_cast<int32_t>(wheel.Slots.size()) - 1;
}

LuckySpinBatchResult LuckySpinService::Spin(int32_t count, bool deferRewardNotifications) {
    LuckySpinBatchResult batch;
    if (!EnsureCurrentSession(false)) return Fail(std::move(batch), LuckySpinError::FeatureUnavailable);
    if (count < 1) return Fail(std::move(batch), LuckySpinError::InvalidSpinCount);
    const LuckySpinWheelPtr wheel = CurrentWheel();
    if (!ValidateWheelRuntime(wheel.get())) return Fail(std::move(batch), LuckySpinError::InvalidConfig);
    LuckySpinSaveData& data = *SaveData();
    // In 64 bits: a price past the 32-bit range is more than any balance holds.
    const int64_t cost = static_cast<int64_t>(count) * config_->SingleSpinCost;
    // Having passed this test, the cost fits 32 bits and the balance, so the later casts and the
    // subtraction cannot overflow or go below zero.
    if (cost > INT32_MAX || data.TokenAmount < cost)
        return Fail(std::move(batch), LuckySpinError::NotEnoughToken);

    LuckySpinWheelPitySaveData* pity = repository_.GetOrCreatePity(wheel->WheelId);
    // A working copy: the stored count moves only after the batch is accepted.
    int32_t miss = pity->ConsecutiveMissCount;
    std::vector<LuckySpinResult> results;
    results.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        LuckySpinResult result;
        result.SlotIndex = ResolveSlotIndex(*wheel, miss);
        result.Slot = *wheel->Slots[static_cast<size_t>(result.SlotIndex)];
        result.Rewards = CloneRewards(result.Slot.Rewards);
        // A special slot clears the count whether it was drawn or forced. With a threshold of 10,
        // nine misses in a row make the tenth spin the forced one.
        miss = result.Slot.IsSpecial ? 0 : miss + 1;
        result.PityCountAfterSpin = miss;
        results.push_back(std::move(result));
    }
    // Nothing is spent on rewards the reward path cannot take (an equipment it refuses, a pet change under
    // way).
    RewardList owed;
    for (const LuckySpinResult& result : results)
        owed.insert(owed.end(), result.Rewards.begin(), result.Rewards.end());
    if (!CanGrant(owed)) return Fail(std::move(batch), LuckySpinError::InvalidConfig);

    data.TokenAmount -= static_cast<int32_t>(cost);
    pity->ConsecutiveMissCount = miss;
    data.CurrentSessionData->TotalSuccessfulSpins += count;
    data.CurrentSessionData->LastResultSlotId = results.back().Slot.SlotId;

    // When deferred, the event goes out before the grants below, so a listener sees the balance
    // with the price just taken; otherwise it waits until after the save.
    if (deferRewardNotifications) GameEventBus::OnLuckySpinTokenChanged.Invoke();
    for (LuckySpinResult& result : results) {
        batch.RewardChangedAction =
            ChainActions(batch.RewardChangedAction,
                         GrantRewards(result.Rewards, "lucky_spin", deferRewardNotifications).action);
    }
    batch.Results = std::move(results);
    batch.Success = true;
    batch.TokenCost = static_cast<int32_t>(cost);
    repository_.Save();
    if (!deferRewardNotifications) GameEventBus::OnLuckySpinTokenChanged.Invoke();
    RaiseDataChanged();
    return batch;
}

LuckySpinBatchResult LuckySpinService::SpinMulti() {
    return Spin(config_ ? config_->MultiSpinCount : 10, false);
}

int32_t LuckySpinService::GetPityCount(const std::string& wheelId) {
    std::string id = wheelId;
    if (id.empty()) {
        const LuckySpinWheelPtr wheel = CurrentWheel();
        if (!wheel) return 0;
        id = wheel->WheelId;
    }
    const LuckySpinWheelPitySaveData* pity = repository_.GetOrCreatePity(id);
    return pity != nullptr ? pity->ConsecutiveMissCount : 0;
}

int32_t LuckySpinService::GetGuaranteedIn() {
    const LuckySpinWheelPtr wheel = CurrentWheel();
    if (!wheel) return 0;
    // Agrees with the test in ChooseSlot: at a threshold of 10, no misses give 10 and nine misses
    // give 1, the spin about to be forced. The floor of 1 covers a stored count above the
    // threshold.
    return std::max(1, wheel->PityThreshold - GetPityCount(wheel->WheelId));
}

bool LuckySpinService::CanGrant(const RewardList& rewards) {
    return rewards.empty() || DataManager::CanClaimRewards(rewards);
}

}  // namespace game
