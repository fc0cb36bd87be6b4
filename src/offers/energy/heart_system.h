#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/economy/heart_config_so.h"
#include "core/mono_singleton.h"
#include "core/multicast_delegate.h"
#include "core/time/energy_system_rules.h"
#include "data/change_flags.h"
#include "engine/tasks/cancellation.h"
#include "engine/text/date_time.h"
#include "engine/text/time_span.h"

namespace game {

// The energy system: the caps (the energy pass's bonus included), regeneration in whole intervals with
// catch-up after the game was closed, what a run costs and multiplies, energy for rewarded ads, the
// countdown the energy bar shows, and the lock that keeps energy out of play until the progression unlocks
// it (while locked, runs are free). The balance lives in the save record; a regeneration clock stored ahead
// of now (a clock set back) counts as now. Main thread only.
class HeartSystem : public MonoSingleton<HeartSystem> {
public:
    static constexpr int kDefaultHardCap = EnergySystemRules::DefaultEnergyHardCap;
    // The device notification of the full-energy reminder.
    static constexpr int FullEnergyNotificationId = 21001;

    std::shared_ptr<HeartConfigSO> HeartConfig;

    // Told how much energy a grant actually added.
    static inline std::function<void(int)> OnEnergyReceivedAction;
    // The countdown to the next point once a second, "00:00" when it is due, or the text of "ui_full" at the
    // recovery cap.
    static inline MulticastDelegate<const std::string&> OnHeartCoolDownAction;

    // Registers, follows the save record's validation and the passes' changes, and validates once.
    void Awake() override;
    void OnDestroy() override;
    // Paused: the full-energy reminder; resumed: catch-up and a new countdown.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // max(1, MaxHeart); 5 without a configuration.
    int BaseRecoveryCap() const;
    // The base recovery cap plus the running passes' cap bonus.
    int RecoveryCap() const;
    // Seconds per regained point before pass deductions: max(1, RecoverTime); 1800 without a configuration.
    int BaseRecoverTime() const;
    // The interval with the running passes' deduction: never below 60 s.
    int GetRecoverTime() const;
    // The interval a pass deduction of that many seconds would give: never below 60, a negative deduction
    // taking nothing off.
    int ApplyRecoverTimeDeduction(int deductionSeconds) const;
    // 999 without a configuration; otherwise the larger of the configured cap and the recovery cap.
    int EnergyHardCap() const;
    // max(1, the configured count); 5 without a configuration.
    int EnergyUnlockClaimedWins() const;
    // 0 without a configuration.
    int MultiplierTierCount() const;
    static constexpr bool IsMultiRewardEnabled() { return true; }

    // Without a save record, or until the progression unlocks the energy screen.
    static bool IsLockHeartSystem();
    // The balance is at or above the recovery cap; false without a save record.
    bool IsHeartFull() const;
    // amount ≥ 1, a save record, and locked or holding at least amount.
    static bool CanSpendEnergy(int amount);
    // None without a configuration or tiers; the first tier for a negative stored index, else the tier at
    // min(index, count − 1).
    const EnergyMultiplierTier* GetSelectedMultiplierTier() const;
    // None for an index outside the tiers.
    const EnergyMultiplierTier* GetMultiplierTier(int tierIndex) const;
    // The tier exists and (locked or the balance reaches its required energy).
    bool CanSelectMultiplierTier(int tierIndex) const;
    // The regeneration clock (UTC) as stored; DateTimeHelper::MinDateTime when unset or unreadable.
    static engine::DateTime GetLastConsumeTime();

    // What the next run costs and multiplies, without spending: cost 0 and ×1 while locked; false without
    // a save record, without a selected tier, or when the player cannot choose or pay the tier. A stored
    // tier index outside the tiers is clamped and saved, even when the run is then refused.
    bool TryPrepareNewRun(int& energyCost, float& rewardMultiplier) const;
    // Spends the amount, saves and restarts the countdown; while locked it succeeds without spending. A spend
    // that takes the balance from the recovery cap below it starts the regeneration clock.
    bool TrySpendEnergy(int amount);
    bool ConsumeHeart() { return TrySpendEnergy(1); }
    // Stores the index and saves when the tier exists; affordability is CanSelectMultiplierTier's.
    bool TrySelectMultiplierTier(int tierIndex);
    // Back to the first tier.
    void ResetSelectedMultiplier(IsSave isSave);
    // A finished run counts toward the unlock (up to EnergyUnlockClaimedWins); the run that unlocks energy
    // fills the balance to the base recovery cap and starts the clock. Callers save.
    void RecordCompletedRun();
    void RecordClaimedStageWin() { RecordCompletedRun(); }

    // Energy for rewarded ads: a quota of RewardedEnergyDailyLimit grants that restarts on a later local
    // day, or once used up, when its cool-down of RewardedEnergyAdsCooldownHours has run out.
    // Energy of one ad grant, at least 1; 1 without a configuration.
    int RewardedEnergyAmount() const;
    // At least 1; 2 without a configuration.
    int RewardedEnergyDailyLimit() const;
    // At least 1; 4 without a configuration.
    int RewardedEnergyAdsCooldownHours() const;
    // Grants left after a possible quota restart (which saves), not below 0; 0 without a save record.
    int GetRemainingRewardedEnergyAds() const;
    // Zero while grants remain; else the time to the next local midnight or to the end of the cool-down.
    engine::TimeSpan GetTimeUntilRewardedEnergyReset() const;
    // Not locked and grants remain.
    bool CanClaimRewardedEnergy() const;
    // When it can: counts the grant, saves, then grants the energy with source and placement "ads_energy"
    // (the reward popup shows it; the balance may pass the recovery cap). Answers whether it granted.
    bool TryClaimRewardedEnergy();

    // Saves the record when there is one.
    static void SaveEnergyData();
    // Stores the regeneration clock (UTC, whole seconds).
    static void SetLastConsumeTime(engine::DateTime dateTime);
    // Below the recovery cap: adds the whole intervals elapsed since the clock (up to the cap), moves the
    // clock on by them, and saves.
    void UpdateHeartRecover();
    // Cancels the running countdown and, unlocked, starts the next one (the clock started now when unset),
    // or tells "ui_full" at the cap. When a countdown ends the point is added and the next one starts.
    void UpdateCoolDownHeart();
    // Hands the time until full to the notification service, or cancels the reminder when locked or full.
    void ScheduleFullEnergyNotification();
    // After a load or repair of the save record: the caps, the stored balance and the run counter are
    // repaired, then regeneration and the countdown are brought up to date.
    void OnValidatePlayerData();

private:
    void OnCardPassChanged();
    // Regenerated points since the clock; the clock moves on by whole intervals.
    int CalculateHeartRecover();
    void RaiseCoolDownText(const std::string& text);
    void OnCountDownEnded();
    void CancelCountDown();

    bool subscribed_ = false;
    // The running countdown's; one at a time.
    std::shared_ptr<engine::CancellationTokenSource> countDown_ =
        std::make_shared<engine::CancellationTokenSource>();
};

}  // namespace game
