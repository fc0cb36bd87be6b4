#include "offers/energy/heart_system.h"

#include <algorithm>
#include <memory>

#include "core/layer_type.h"
#include "core/time/date_time_helper.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "data/energy_balance.h"
#include "offers/rewarded_ad_quota.h"
#include "progression/progression_bar_service.h"

namespace game {
namespace {

constexpr int kDefaultRecoveryCap = 5;
constexpr int kDefaultUnlockClaimedWins = 5;
constexpr int kDefaultRecoverTime = 1800;
constexpr int kShortestRecoverTime = 60;

constexpr const char* kRewardedEnergySource = "ads_energy";

const HeartConfigSO& HeartConfigOrDefaults(const std::shared_ptr<HeartConfigSO>& config) {
    static const HeartConfigSO defaults;
    return config ? *config : defaults;
}

RewardedAdQuota EnergyAdQuota(PlayerData& record) {
    return {record.EnergyRewardedAdCount, record.EnergyRewardedAdDateString,
            record.EnergyRewardedAdCooldownStartTimeString};
}

void StartRegenerationClockNow(PlayerData& record) {
    record.LastEnergyConsumeTimeString = DateTimeHelper::ToDefaultString(engine::DateTime::UtcNow());
}

}  // namespace

int HeartSystem::BaseRecoveryCap() const {
    return HeartConfig ? std::max(1, HeartConfig->MaxHeart) : kDefaultRecoveryCap;
}

int HeartSystem::RecoveryCap() const {
    return BaseRecoveryCap() + std::max(0, EnergyPassBonus);
}

int HeartSystem::BaseRecoverTime() const {
    return HeartConfig ? std::max(1, HeartConfig->RecoverTime) : kDefaultRecoverTime;
}

int HeartSystem::ApplyRecoverTimeDeduction(int deductionSeconds) const {
    return std::max(kShortestRecoverTime, BaseRecoverTime() - std::max(0, deductionSeconds));
}

int HeartSystem::EnergyHardCap() const {
    if (!HeartConfig) return kDefaultHardCap;
    return std::max(HeartConfig->EnergyHardCap, RecoveryCap());
}

int HeartSystem::EnergyUnlockClaimedWins() const {
    return HeartConfig ? std::max(1, HeartConfig->EnergyUnlockClaimedWins) : kDefaultUnlockClaimedWins;
}

bool HeartSystem::IsLockHeartSystem() {
    return !DataManager::PlayerData || !ProgressionBarService::IsLayerUnlocked(LayerType::HeartLayer);
}

bool HeartSystem::CanSpendEnergy(int amount) {
    if (amount < 1 || !DataManager::PlayerData) return false;
    return IsLockHeartSystem() || DataManager::PlayerData->CurrentHeart >= amount;
}

const EnergyMultiplierTier* HeartSystem::GetSelectedMultiplierTier() const {
    if (!HeartConfig || HeartConfig->EnergyMultiplierTiers.empty()) return nullptr;
    const auto& tiers = HeartConfig->EnergyMultiplierTiers;
    const int stored = DataManager::PlayerData ? DataManager::PlayerData->SelectedEnergyMultiplierTier : 0;
    if (stored < 0) return &tiers.front();
    return &tiers[std::min(static_cast<size_t>(stored), tiers.size() - 1)];
}

bool HeartSystem::CanSelectMultiplierTier(int tierIndex) const {
    if (!HeartConfig || tierIndex < 0) return false;
    const auto& tiers = HeartConfig->EnergyMultiplierTiers;
    if (static_cast<size_t>(tierIndex) >= tiers.size()) return false;
    if (IsLockHeartSystem()) return true;
    const int balance = DataManager::PlayerData ? DataManager::PlayerData->CurrentHeart : 0;
    return balance >= EnergySystemRules::GetRequiredEnergy(&tiers[static_cast<size_t>(tierIndex)]);
}

bool HeartSystem::TryPrepareNewRun(int& energyCost, float& rewardMultiplier) const {
    energyCost = 0;
    rewardMultiplier = 1.0f;
    if (!DataManager::PlayerData) return false;
    if (IsLockHeartSystem()) return true;
    const EnergyMultiplierTier* tier = GetSelectedMultiplierTier();
    if (tier == nullptr) return false;
    const auto& tiers = HeartConfig->EnergyMultiplierTiers;
    const int index = static_cast<int>(tier - tiers.data());
    int& stored = DataManager::PlayerData->SelectedEnergyMultiplierTier;
    if (stored != index) {
        stored = index;
        DataManager::SavePlayerData().Forget();
    }
    if (!CanSelectMultiplierTier(index) || !CanSpendEnergy(tier->EnergyCost)) return false;
    energyCost = tier->EnergyCost;
    rewardMultiplier = tier->RewardMultiplier;
    return true;
}

bool HeartSystem::TrySpendEnergy(int amount) const {
    if (!CanSpendEnergy(amount)) return false;
    if (IsLockHeartSystem()) return true;
    PlayerData& record = *DataManager::PlayerData;
    const bool wasAtCap = record.CurrentHeart >= RecoveryCap();
    EnergyBalance::ChangeHeart(-amount, IsSave::No);
    if (wasAtCap && record.CurrentHeart < RecoveryCap()) StartRegenerationClockNow(record);
    DataManager::SavePlayerData().Forget();
    return true;
}

void HeartSystem::RecordCompletedRun() const {
    if (!DataManager::PlayerData) return;
    PlayerData& record = *DataManager::PlayerData;
    const bool wasLocked = IsLockHeartSystem();
    record.EnergyClaimedWinCount = std::min(record.EnergyClaimedWinCount + 1, EnergyUnlockClaimedWins());
    const int unlockFill = std::max(0, BaseRecoveryCap() - record.CurrentHeart);
    if (wasLocked && !IsLockHeartSystem()) {
        StartRegenerationClockNow(record);
        // Raising the balance also tells analytics and raises the heart-changed notification.
        if (unlockFill > 0) {
            EnergyBalance::ChangeHeart(unlockFill, IsSave::No);
            return;
        }
    }
    EnergyBalance::NotifyHeartDataChanged();
}

int HeartSystem::RewardedEnergyAmount() const {
    return std::max(1, HeartConfigOrDefaults(HeartConfig).RewardedEnergyAmount);
}

int HeartSystem::GetRemainingRewardedEnergyAds() const {
    if (!DataManager::PlayerData) return 0;
    const HeartConfigSO& config = HeartConfigOrDefaults(HeartConfig);
    RewardedAdQuota quota = EnergyAdQuota(*DataManager::PlayerData);
    if (quota.RestartIfDue(config.RewardedEnergyAdsCooldownHours, engine::DateTime::UtcNow(),
                           TimeService::LocalNow()))
        DataManager::SavePlayerData().Forget();
    return quota.Remaining(config.RewardedEnergyDailyLimit);
}

engine::TimeSpan HeartSystem::GetTimeUntilRewardedEnergyReset() const {
    if (!DataManager::PlayerData || GetRemainingRewardedEnergyAds() > 0) return engine::TimeSpan();
    const HeartConfigSO& config = HeartConfigOrDefaults(HeartConfig);
    const PlayerData& record = *DataManager::PlayerData;
    return RewardedAdQuota::TimeUntilRestart(
        record.EnergyRewardedAdCount, record.EnergyRewardedAdCooldownStartTimeString,
        config.RewardedEnergyDailyLimit, config.RewardedEnergyAdsCooldownHours, engine::DateTime::UtcNow(),
        TimeService::LocalNow());
}

bool HeartSystem::CanClaimRewardedEnergy() const {
    return !IsLockHeartSystem() && GetRemainingRewardedEnergyAds() > 0;
}

bool HeartSystem::TryClaimRewardedEnergy() const {
    if (!CanClaimRewardedEnergy()) return false;
    const HeartConfigSO& config = HeartConfigOrDefaults(HeartConfig);
    EnergyAdQuota(*DataManager::PlayerData)
        .CountGrant(config.RewardedEnergyDailyLimit, engine::DateTime::UtcNow(), TimeService::LocalNow());
    DataManager::SavePlayerData().Forget();
    const RewardList rewards{std::make_shared<RewardItem>(
        RewardItem{.RewardType = RewardType::Energy, .Quantity = RewardedEnergyAmount()})};
    DataManager::ClaimReward(rewards, {}, kRewardedEnergySource, RewardItemType::Other,
                             kRewardedEnergySource);
    return true;
}

}  // namespace game
