#pragma once

#include <functional>
#include <memory>

#include "config/economy/heart_config_so.h"
#include "core/mono_singleton.h"
#include "core/time/energy_system_rules.h"
#include "engine/text/time_span.h"

namespace game {

// The energy system: what a run costs, the reward-multiplier tiers, and the lock that keeps energy out of
// play until the player unlocks it (while locked, runs are free). The balance lives in the save record.
// Main thread only.
class HeartSystem : public MonoSingleton<HeartSystem> {
public:
    static constexpr int kDefaultHardCap = EnergySystemRules::DefaultEnergyHardCap;

    std::shared_ptr<HeartConfigSO> HeartConfig;
    // Extra recovery cap of an active energy pass; a negative value adds nothing.
    int EnergyPassBonus = 0;

    // Told how much energy a grant actually added.
    static inline std::function<void(int)> OnEnergyReceivedAction;

    // max(1, MaxHeart); 5 without a configuration.
    int BaseRecoveryCap() const;
    // The base recovery cap plus the pass bonus.
    int RecoveryCap() const;
    // Seconds per regained point before pass deductions: max(1, RecoverTime); 1800 without a configuration.
    int BaseRecoverTime() const;
    // The interval a pass deduction of that many seconds would give: never below 60, a negative deduction
    // taking nothing off.
    int ApplyRecoverTimeDeduction(int deductionSeconds) const;
    // 999 without a configuration; otherwise the larger of the configured cap and the recovery cap.
    int EnergyHardCap() const;
    // max(1, the configured count); 5 without a configuration.
    int EnergyUnlockClaimedWins() const;

    // Without a save record, or until the progression unlocks the energy screen.
    static bool IsLockHeartSystem();
    // amount ≥ 1, a save record, and locked or holding at least amount.
    static bool CanSpendEnergy(int amount);
    // None without a configuration or tiers; the first tier for a negative stored index, else the tier at
    // min(index, count − 1).
    const EnergyMultiplierTier* GetSelectedMultiplierTier() const;
    // The tier exists and (locked or the balance reaches its required energy).
    bool CanSelectMultiplierTier(int tierIndex) const;

    // What the next run costs and multiplies, without spending: cost 0 and ×1 while locked; false without
    // a save record, without a selected tier, or when the player cannot choose or pay the tier. A stored
    // tier index outside the tiers is clamped and saved.
    bool TryPrepareNewRun(int& energyCost, float& rewardMultiplier) const;
    // Spends the amount and saves; while locked it succeeds without spending. A spend that takes the
    // balance from the recovery cap below it starts the regeneration clock.
    bool TrySpendEnergy(int amount) const;
    // A finished run counts toward the unlock (up to EnergyUnlockClaimedWins); the run that unlocks energy
    // fills the balance to the base recovery cap and starts the clock. Callers save.
    void RecordCompletedRun() const;

    // Energy for rewarded ads: a quota of RewardedEnergyDailyLimit grants that restarts on a new local day,
    // or once used up, when its cool-down of RewardedEnergyAdsCooldownHours has run out.
    // Energy of one ad grant, at least 1.
    int RewardedEnergyAmount() const;
    // Grants left after a possible quota restart (which saves), not below 0; 0 without a save record.
    int GetRemainingRewardedEnergyAds() const;
    // Zero while grants remain; else the time to the next local midnight or to the end of the cool-down.
    engine::TimeSpan GetTimeUntilRewardedEnergyReset() const;
    // Not locked and grants remain.
    bool CanClaimRewardedEnergy() const;
    // When it can: counts the grant, saves, then grants the energy with source and placement "ads_energy"
    // (the reward popup shows it). Answers whether it granted.
    bool TryClaimRewardedEnergy() const;
};

}  // namespace game
