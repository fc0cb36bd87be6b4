#pragma once

#include <vector>

namespace game {

// One run multiplier: what a run costs and what it multiplies.
struct EnergyMultiplierTier {
    int EnergyCost = 1;
    float RewardMultiplier = 1.0f;
    // Energy the player must hold to pick the tier.
    int RequiredEnergy = 0;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("EnergyCost", self.EnergyCost);
        v.Member("RewardMultiplier", self.RewardMultiplier);
        v.Member("RequiredEnergy", self.RequiredEnergy);
    }
};

// Energy (hearts) configuration.
struct HeartConfigSO {
    // Base cap of natural recovery.
    int MaxHeart = 5;
    // Seconds per energy point regained.
    int RecoverTime = 1800;
    // Absolute cap of stored energy.
    int EnergyHardCap = 999;
    // Claimed stage wins after which the energy system unlocks.
    int EnergyUnlockClaimedWins = 5;
    int RewardedEnergyAmount = 1;
    int RewardedEnergyDailyLimit = 2;
    int RewardedEnergyAdsCooldownHours = 4;
    std::vector<EnergyMultiplierTier> EnergyMultiplierTiers = {
        {1, 1.0f, 0}, {2, 2.5f, 5}, {3, 4.0f, 15}, {5, 10.0f, 30}, {10, 25.0f, 80}};

    // A tier that costs less than 1 could never be paid (a spend of 0 is refused): each is logged as an
    // error and costs 1. Run once the configuration is read.
    void RejectUnpayableTierCosts();

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("MaxHeart", self.MaxHeart);
        v.Member("RecoverTime", self.RecoverTime);
        v.Member("EnergyHardCap", self.EnergyHardCap);
        v.Member("EnergyUnlockClaimedWins", self.EnergyUnlockClaimedWins);
        v.Member("RewardedEnergyAmount", self.RewardedEnergyAmount);
        v.Member("RewardedEnergyDailyLimit", self.RewardedEnergyDailyLimit);
        v.Member("RewardedEnergyAdsCooldownHours", self.RewardedEnergyAdsCooldownHours);
        v.Member("EnergyMultiplierTiers", self.EnergyMultiplierTiers);
    }
};

}  // namespace game
