#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/iap_category.h"
#include "core/reward_item.h"
#include "data/records/lucky_spin_records.h"
#include "data/silent_reward_grant.h"
#include "engine/delegate.h"
#include "events/lucky_spin/lucky_spin_config_so.h"
#include "events/lucky_spin/service/lucky_spin_repository.h"
#include "events/lucky_spin/service/lucky_spin_results.h"

namespace game {

// All rules of the Lucky Spin event over its configuration and the save: back-to-back sessions on a fixed
// grid (each on the next wheel of the rotation), spins with pity, milestones, session quests, the token
// sources with the store packages and the exchange shop, and the debug operations. Nothing runs on a timer:
// every operation first brings the session up to now. Main thread only.
class LuckySpinService {
public:
    // Now, in whole Unix seconds (UTC).
    using Clock = std::function<int64_t()>;
    // Uniform in [0, 1).
    using RandomValue = std::function<double()>;

    // A null clock reads the device clock; a null random source draws from the game's shared seeded one.
    LuckySpinService(std::shared_ptr<const LuckySpinConfigSO> config, LuckySpinRepository repository,
                     Clock clock = {}, RandomValue random = {});

    const std::shared_ptr<const LuckySpinConfigSO>& Config() const { return config_; }
    LuckySpinSaveData* SaveData() const { return repository_.GetSaveData(); }
    const LuckySpinRepository& Repository() const { return repository_; }
    bool IsAvailable() const;
    LuckySpinWheelPtr CurrentWheel() const;

    // Sessions and schedule.
    // Brings the session state up to now; false when the event is unavailable.
    bool EnsureCurrentSession(bool saveRequested);
    int64_t GetRemainingSeconds();
    RewardList GetPendingSessionRewards() const;
    // Hands the pending session rewards out: shown gets every pending entry, granted those the grant gave,
    // action the held-back notifications. InvalidConfig, with nothing changed, when the reward path cannot
    // take them (a full equipment inventory); FeatureUnavailable without a save.
    LuckySpinError ClaimPendingSessionRewards(RewardList& shown, engine::Action& action, RewardList& granted);

    // Spinning.
    LuckySpinBatchResult Spin(int32_t count, bool deferRewardNotifications);
    LuckySpinBatchResult SpinOne() { return Spin(1, false); }
    LuckySpinBatchResult SpinMulti();
    // The wheel's miss count (the current wheel's for an empty id); creates a missing entry, unsaved.
    int32_t GetPityCount(const std::string& wheelId = {});
    // Spins within which the special slot is certain; 0 without a current wheel.
    int32_t GetGuaranteedIn();

    // Milestones and quests.
    LuckySpinError ClaimMilestone(const std::string& milestoneId, RewardList& rewards);
    LuckySpinError ClaimMilestone(const std::string& milestoneId, RewardList& rewards,
                                  engine::Action& action);
    // The session's claims hold the milestone's id.
    static bool IsMilestoneClaimed(const LuckySpinSessionSaveData& session, const std::string& milestoneId);
    std::vector<const LuckySpinQuestConfig*> SessionQuests() const;
    bool HasClaimableQuest();
    LuckySpinError ClaimQuest(const std::string& questId, RewardList& rewards);
    LuckySpinError ClaimQuest(const std::string& questId, RewardList& rewards, engine::Action& action);
    bool UpdateQuestProgress(LuckySpinQuestType type, int32_t amount);
    LuckySpinQuestProgressSaveData& GetOrCreateQuestProgress(const std::string& questId);

    // Token sources, store packages and the exchange shop. The claims' out rewards start empty and the out
    // action empty; on success they hold what was granted and its held-back notifications.
    LuckySpinError ClaimDailyFree(RewardList& rewards, engine::Action& action);
    // DailyFreeRequired until the day's free claims are used.
    LuckySpinError CanClaimRewardedAd();
    // After the ad was watched to the end.
    LuckySpinError GrantRewardedAd(RewardList& rewards, engine::Action& action);
    LuckySpinError CanBuyGemTokens();
    // The gems are taken at once; the action also raises OnGemChange.
    LuckySpinError BuyGemTokens(RewardList& rewards, engine::Action& action);
    // The package of the category may still be bought in this session.
    bool CanPurchase(IAPCategory category);
    // Counts one purchase of the category's package in the session, whatever its limit.
    void RecordIapPurchase(IAPCategory category);
    // The spin-token balance moved by amount (never below 0 nor past the largest int32).
    void AddToken(int32_t amount, bool save);
    static bool IsExchangeToken(RewardType type) {
        return type == RewardType::EquipmentToken || type == RewardType::PetToken;
    }
    int32_t GetExchangeTokenAmount(RewardType type) const;
    int32_t GetExchangePurchaseCount(const std::string& offerId) const;
    // Purchases of the category's package in the session; 0 without a record.
    int32_t GetIapPurchaseCount(IAPCategory category) const;
    LuckySpinError CanExchange(const std::string& wheelId, const std::string& offerId);
    // InvalidConfig, keeping the tokens, when the reward path cannot take the offer's rewards.
    LuckySpinError Exchange(const std::string& wheelId, const std::string& offerId, RewardList& rewards,
                            engine::Action& action);

    // Debug operations: each sets reason to "" first, and to a fixed English text when it refuses.
    bool TrySetRemainingSecondsForDebug(int64_t remainingSeconds, std::string& reason);
    bool TryAddTokensForDebug(RewardType type, int32_t amount, std::string& reason);
    bool TryForcePityForDebug(std::string& reason);
    bool TrySetSessionSpinsForDebug(int32_t count, std::string& reason);
    bool TryResetQuestsForDebug(std::string& reason);
    bool TryResetShopForDebug(std::string& reason);

    // The session id: sequence, wheel id and start joined by ':'.
    static std::string MakeSessionId(int64_t sequence, const std::string& wheelId, int64_t start);
    // The UTC date of the Unix second, "yyyyMMdd".
    static std::string DayKeyOf(int64_t unixSeconds);
    static bool ValidateWheelRuntime(const LuckySpinWheelSO* wheel);
    // The slot a spin lands on after `miss` misses for a uniform value in [0, 1): the special slot from
    // PityThreshold - 1 misses, else by weight. The wheel must pass ValidateWheelRuntime.
    static int32_t ChooseSlot(const LuckySpinWheelSO& wheel, int32_t miss, double value);

private:
    using Grant = SilentRewardGrant;

    int64_t Now() const;
    void InitializeFirstSession(LuckySpinSaveData& data, int64_t now);
    bool ApplyScheduleMigration(LuckySpinSaveData& data, int64_t now);
    bool PullFarFutureSessionBack(LuckySpinSaveData& data, int64_t now);
    void SettleExpiredSession(LuckySpinSaveData& data, const LuckySpinWheelSO* wheel);
    void AdvanceSession(LuckySpinSaveData& data);
    void CreateCurrentSession(LuckySpinSaveData& data);
    bool RefreshDailyShop(LuckySpinSaveData& data, int64_t now);
    // Grants the spin tokens of a token source, held back; undo puts the source's counters back when the
    // reward path refuses.
    LuckySpinError GrantSourceTokens(int32_t quantity, const char* source, RewardList& rewards,
                                     engine::Action& action, const std::function<void()>& undo);
    bool EnsureSessionQuests(LuckySpinSaveData& data);
    int32_t ResolveSlotIndex(const LuckySpinWheelSO& wheel, int32_t miss);
    static RewardList CloneRewards(const RewardList& rewards) { return CloneRewardList(rewards); }
    static Grant GrantRewards(RewardList& rewards, const std::string& source, bool holdBack) {
        return GrantRewardsSilently(rewards, source, "LuckySpin", holdBack);
    }
    static bool CanGrant(const RewardList& rewards);
    void RaiseDataChanged() const;

    std::shared_ptr<const LuckySpinConfigSO> config_;
    LuckySpinRepository repository_;
    Clock clock_;
    RandomValue random_;
    bool updating_ = false;
};

}  // namespace game
