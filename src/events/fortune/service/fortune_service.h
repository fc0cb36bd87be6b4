#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/fortune_type.h"
#include "core/iap_category.h"
#include "core/iap_product.h"
#include "core/reward_item.h"
#include "data/records/fortune_records.h"
#include "data/records/resource_data.h"
#include "data/silent_reward_grant.h"
#include "engine/delegate.h"
#include "engine/tasks/task.h"
#include "engine/text/date_time.h"
#include "events/fortune/fortune_config_so.h"
#include "events/fortune/fortune_quest_so.h"
#include "events/fortune/fortune_quest_type.h"
#include "events/fortune/model/fortune_base_logic.h"
#include "events/fortune/model/fortune_repository.h"
#include "events/fortune/model/fortune_unlock_service.h"
#include "events/fortune/service/fortune_results.h"

namespace game {

class FortuneQuestTracker;

// The Fortune event: which wheel runs now, when its session ends and what happens when it ends (settled,
// reset, the next unlocked wheel of the rotation begun), the spin tokens, spins with pity and the
// milestones. Sessions change only inside Sync, which the second tick, progression changes, Start and every
// claim and spin call. Main thread only.
class FortuneService {
public:
    // Now, in whole Unix seconds (UTC).
    using Clock = std::function<int64_t()>;
    // Uniform in [0, 1).
    using RandomValue = std::function<double()>;

    // Second ticks between start attempts while no session is current.
    static constexpr int IdleRetryTicks = 60;

    // A null clock reads the device clock; a null random source draws from the game's shared seeded one.
    // The service is unavailable when the rotation cannot be turned into logics.
    FortuneService(std::shared_ptr<const FortuneConfigSO> config, FortuneRepository repository,
                   Clock clock = {}, RandomValue random = {});
    ~FortuneService();
    FortuneService(const FortuneService&) = delete;
    FortuneService& operator=(const FortuneService&) = delete;

    // --- queries ---
    const std::shared_ptr<const FortuneConfigSO>& Config() const { return config_; }
    FortuneSaveData* SaveData() const { return repository_.GetSaveData(); }
    bool IsAvailable() const { return available_; }
    bool IsRunning() const { return running_; }
    // None without a save record or a current session.
    FortuneType CurrentType() const;
    FortuneBaseLogic* GetLogic(FortuneType type) const;
    FortuneBaseLogic* CurrentLogic() const { return GetLogic(CurrentType()); }
    const FortuneSO* GetData(FortuneType type) const;
    const FortuneSO* CurrentData() const { return GetData(CurrentType()); }
    // The current wheel's state record; null for None.
    FortuneStateSaveData* CurrentState() const;
    bool IsUnlocked(FortuneType type) const;
    // The clock plus DebugOffsetSeconds.
    engine::DateTime UtcNow() const;
    int64_t Now() const;
    // 0 without a save record, when unavailable or without a current session.
    int64_t GetRemainingSeconds() const;
    // Syncs first; then whether the type is the current wheel with time left.
    bool IsActive(FortuneType type);

    // Seconds added to the clock; 0 outside debugging.
    int64_t DebugOffsetSeconds = 0;

    // --- lifecycle ---
    // Listens to the second tick and to progression changes, then syncs; on a running service only syncs.
    void Start();
    void Stop();
    // Brings the schedule up to now; false without a save record or when unavailable.
    bool Sync();
    void OnSecondTick();

    // --- tokens ---
    int32_t GetSpinTokenAmount() const;
    // 0 for a type without a logic.
    int32_t GetExchangeTokenAmount(FortuneType type) const;
    bool AddSpinToken(int32_t amount);
    bool AddExchangeToken(FortuneType type, int32_t amount);
    bool TryConsumeSpinToken(int32_t amount);
    bool TryConsumeExchangeToken(FortuneType type, int32_t amount);

    // --- spins and milestones ---
    FortuneBatchResult Spin(FortuneType type, int32_t count, bool deferRewardNotifications);
    int32_t GetTotalSpins(FortuneType type) const;
    int32_t GetPityCount(FortuneType type) const;
    // Spins within which the special slot is certain; 0 without the wheel's configuration.
    int32_t GetGuaranteedIn(FortuneType type) const;
    bool IsMilestoneClaimed(FortuneType type, const std::string& milestoneId) const;
    bool HasClaimableMilestone(FortuneType type) const;
    // Claims every reached milestone at once; rewards gets their copies in list order, rewardChangedAction
    // the held-back notifications.
    FortuneError ClaimMilestone(FortuneType type, const std::string& milestoneId, RewardList& rewards,
                                engine::Action& rewardChangedAction);

    // --- token shop, exchange and packages ---
    // The wheel's shop, or its first record; null without them.
    const FortuneShopSO* GetShopData(FortuneType type) const;
    const FortuneShopData* Shop(FortuneType type) const;
    bool HasShop(FortuneType type) const { return Shop(type) != nullptr; }
    // The wheel's counters of today's UTC day; they restart only when today is a later day than the stored
    // one, so a clock set back reopens nothing. The restart is saved with the next save. Null for None or
    // without a save record.
    FortuneDailyShopSaveData* GetDailyShop(FortuneType type);
    // 00:00 UTC of the day after UtcNow.
    engine::DateTime GetNextDailyReset() const;
    // A missing shop counts as limit 0.
    int32_t GetFreeRemaining(FortuneType type);
    int32_t GetRewardedAdRemaining(FortuneType type);
    int32_t GetGemPurchaseRemaining(FortuneType type);
    bool HasFreeShopClaim(FortuneType type);
    // On any refusal nothing changes, rewards is empty and rewardChangedAction unset.
    FortuneError ClaimDailyFree(FortuneType type, RewardList& rewards, engine::Action& rewardChangedAction);
    // The day's free claims come first.
    FortuneError CanClaimRewardedAd(FortuneType type);
    // Called once the ad has rewarded the player.
    FortuneError GrantRewardedAd(FortuneType type, RewardList& rewards, engine::Action& rewardChangedAction);
    FortuneError CanBuyGemTokens(FortuneType type);
    // rewardChangedAction also announces the gem change.
    FortuneError BuyGemTokens(FortuneType type, RewardList& rewards, engine::Action& rewardChangedAction);
    int32_t GetExchangePurchaseCount(FortuneType type, const std::string& offerId) const;
    // Purchases of an offer are counted, not limited.
    FortuneError CanExchange(FortuneType type, const std::string& offerId);
    FortuneError Exchange(FortuneType type, const std::string& offerId, RewardList& rewards,
                          engine::Action& rewardChangedAction);
    const LuckySpinIapPackageConfig* GetIapPackage(FortuneType type, IAPCategory category) const;
    // This session's purchases of the category.
    int32_t GetIapPurchaseCount(FortuneType type, IAPCategory category) const;
    // A limit below 1 sells without end.
    bool CanPurchase(FortuneType type, IAPCategory category);
    // Counts a purchase of a package of the current wheel's shop. Runs inside the purchase's grant, whose
    // save stores the count with the purchase.
    void HandlePurchaseSuccess(const IAPProduct* product);
    bool HasOpenedBanner(FortuneType type) const;
    // Saves only the first time in a session.
    void MarkBannerOpened(FortuneType type);
    // Something waits to be taken: enough spin tokens for a spin (whichever wheel runs), a reached
    // milestone or the day's free claim.
    bool HasClaimableReward(FortuneType type);
    // Saves and announces the data change.
    void CommitShop();
    static RewardItemPtr SpinTokenReward(int32_t amount);

    // --- debug operations (development tool) ---
    void DebugAddSpins(FortuneType type, int32_t amount);
    void DebugAddDays(int32_t days);
    void DebugExpireNow();
    void DebugResetClock();
    bool DebugSwitchTo(FortuneType type);
    // Resets the type's state as a session end does, without settlement.
    void DebugResetFortune(FortuneType type);
    void DebugCommitData();
    std::string DebugStatus() const;

    // --- shared helpers ---
    static RewardList CloneRewards(const RewardList& rewards) { return CloneRewardList(rewards); }
    // Shards resolved, then one grant through the reward path; defer hands the notifications back.
    static SilentRewardGrant GrantRewards(RewardList& rewards, const std::string& sourceTag, bool defer);
    // Data, slots, exactly one special slot, every slot set with a positive weight and rewards.
    static bool ValidateData(const FortuneSO* wheel);
    // The slot of the next draw after `pity` misses: the special one from PityThreshold - 1 on (nothing
    // drawn), else by weight. The wheel must pass ValidateData.
    int32_t ResolveSlotIndex(const FortuneSO& wheel, int32_t pity);

private:
    bool BuildLogics();
    bool IsCurrentLocked(const FortuneSaveData& data) const;
    bool Begin(FortuneSaveData& data, int64_t now);
    void Rollover(FortuneSaveData& data, int64_t now);
    void SkipFullCycles(FortuneSaveData& data, int64_t now);
    void Advance(FortuneSaveData& data);
    void EndCurrent(FortuneSaveData& data);
    // Saves, announces the unlock and the ended sessions, then the current wheel.
    void CommitChange();
    bool PullFarFutureSessionBack(FortuneSaveData& data, int64_t now);
    void SafeSync();
    void HandleProgressionChanged();
    const FortuneScheduleEntry* CurrentEntry(const FortuneSaveData& data) const;
    FortuneStateSaveData* ExistingState(FortuneType type) const;
    bool ChangeToken(ResourceTypes resource, int32_t amount);
    bool TryConsumeToken(ResourceTypes resource, int32_t amount);
    void TrackSpin(const FortuneSO& wheel, const std::vector<FortuneSpinResult>& draws, int32_t oldTotal,
                   int32_t newTotal) const;
    void SettleMilestones(FortuneSaveData& data, FortuneType type);
    void RaiseDataChanged() const;

    std::shared_ptr<const FortuneConfigSO> config_;
    FortuneRepository repository_;
    Clock clock_;
    std::map<FortuneType, std::unique_ptr<FortuneBaseLogic>> logics_;
    std::vector<FortuneType> endedTypes_;
    std::optional<FortuneUnlockService> unlockService_;
    bool running_ = false;
    int idleTicks_ = 0;
    bool available_ = false;
    bool forced_ = false;
    RandomValue random_;

    // --- quests and pending rewards (fortune_service_quests.cpp) ---
public:
    // Told of every quest advanced by play: its id, its new progress and its target.
    static inline std::function<void(const std::string& questId, int32_t progress, int32_t target)>
        OnQuestProgressed;
    // Told of the ended sessions' rewards, merged, as they are granted (before the grant's save).
    static inline std::function<void(const RewardList& rewards)> OnPendingRewardsGranted;

    // None of the queries checks that the wheel runs.
    const FortuneQuestSO* GetQuestData(FortuneType type) const;
    // Null without the wheel's quest list.
    const std::vector<std::optional<FortuneQuestConfig>>* GetQuests(FortuneType type) const;
    // At least 1.
    static int32_t GetQuestTarget(const FortuneQuestConfig& quest);
    // The stored progress capped at the target; 0 without a state, a quest, an id or progress.
    int32_t GetQuestProgress(FortuneType type, const FortuneQuestConfig* quest) const;
    bool IsQuestCompleted(FortuneType type, const FortuneQuestConfig* quest) const;
    bool IsQuestClaimed(FortuneType type, const std::string& questId) const;
    bool HasClaimableQuest(FortuneType type) const;
    bool HasPendingQuestRewards() const;

    // Advances every unclaimed, unfinished quest of the kind on the running wheel while its time lasts
    // (the schedule is not synced here), each capped at its target; true when any progress changed. Only a
    // completion raises the data event; the tracker saves.
    bool AddQuestProgress(FortuneQuestType questType, int32_t amount);
    // The finished quest's rewards granted, the notifications held back in rewardChangedAction; a claim
    // the reward path would refuse marks nothing (InvalidConfig).
    FortuneError ClaimQuest(FortuneType type, const std::string& questId, RewardList& rewards,
                            engine::Action& rewardChangedAction);
    // Every finished, unclaimed quest in one grant; QuestNotReady when there is none.
    FortuneError ClaimAllQuests(FortuneType type, RewardList& rewards, engine::Action& rewardChangedAction);
    // The first `count` pending rewards of the loaded record merged (equipment never merges) and removed
    // from the list, without a save of their own: the grant they go to saves the shorter list with them.
    static RewardList TakePendingQuestRewards(size_t count = std::numeric_limits<size_t>::max());
    // Hands the ended sessions' rewards out in one reward popup; true once they are granted (the popup
    // closed), false for none or when the reward path refuses them (the list then stays whole).
    engine::Task<bool> ClaimPendingQuestRewardsAsync();
    // Writes the tracker's pending save now (the application is paused).
    void FlushQuestProgress();
    // Null before the first start and after a stop.
    const FortuneQuestTracker* QuestTracker() const { return questTracker_.get(); }
    // Every unclaimed quest of the wheel set to its target; no analytics.
    void DebugCompleteQuests(FortuneType type);

private:
    // The ending wheel's finished, unclaimed quests appended to the pending rewards.
    void SettleQuests(FortuneSaveData& data, FortuneType type);
    // Makes the tracker when missing and binds it to the running wheel.
    void RebindQuestTracker();
    // Stops the tracker listening, writes its pending save and drops it.
    void StopQuestTracker();
    // Marks the quests claimed and grants their rewards in one grant; nothing marked when refused.
    FortuneError ClaimQuestList(FortuneType type, const std::vector<const FortuneQuestConfig*>& quests,
                                RewardList& rewards, engine::Action& rewardChangedAction);

    std::unique_ptr<FortuneQuestTracker> questTracker_;
};

}  // namespace game
