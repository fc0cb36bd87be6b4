#include "offers/energy/heart_system.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/layer_type.h"
#include "core/text/text_utility.h"
#include "core/time/count_down_task.h"
#include "core/time/date_time_helper.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "data/energy_balance.h"
#include "offers/passes/card_pass_service.h"
#include "offers/rewarded_ad_quota.h"
#include "progression/progression_bar_service.h"
#include "services/notification_manager.h"

namespace game {
namespace {

constexpr int kDefaultRecoveryCap = 5;
constexpr int kDefaultUnlockClaimedWins = 5;
constexpr int kDefaultRecoverTime = 1800;
constexpr int kDefaultRewardedEnergyAmount = 1;
constexpr int kDefaultRewardedEnergyDailyLimit = 2;
constexpr int kDefaultRewardedEnergyCooldownHours = 4;
constexpr int kShortestRecoverTime = 60;

constexpr const char* kRewardedEnergySource = "ads_energy";
constexpr const char* kFullText = "ui_full";

static_assert(HeartSystem::FullEnergyNotificationId == NotificationManager::EnergyFullNotificationId);

RewardedAdQuota EnergyAdQuota(PlayerData& record) {
    return {record.EnergyRewardedAdCount, record.EnergyRewardedAdDateString,
            record.EnergyRewardedAdCooldownStartTimeString};
}

bool IsClockSet(engine::DateTime clock) {
    return clock > DateTimeHelper::MinDateTime();
}

// The regeneration clock, none when unset; a clock ahead of now is stored as now (`moved` tells).
std::optional<engine::DateTime> RegenerationClockNotAfterNow(engine::DateTime utcNow, bool& moved) {
    moved = false;
    const engine::DateTime clock = HeartSystem::GetLastConsumeTime();
    if (!IsClockSet(clock)) return std::nullopt;
    if (clock <= utcNow) return clock;
    HeartSystem::SetLastConsumeTime(utcNow);
    moved = true;
    return HeartSystem::GetLastConsumeTime();
}

// The regeneration clock, started now when unset; saved when it was started or moved.
engine::DateTime RunningRegenerationClock(engine::DateTime utcNow) {
    bool moved = false;
    std::optional<engine::DateTime> clock = RegenerationClockNotAfterNow(utcNow, moved);
    if (!clock) {
        HeartSystem::SetLastConsumeTime(utcNow);
        clock = HeartSystem::GetLastConsumeTime();
        moved = true;
    }
    if (moved) HeartSystem::SaveEnergyData();
    return *clock;
}

void CancelFullEnergyNotification() {
    if (const engine::Ref<NotificationManager>& notifications = NotificationManager::Instance())
        notifications->Cancel(HeartSystem::FullEnergyNotificationId);
}

}  // namespace

// ---- Lifecycle ----

void HeartSystem::Awake() {
    MonoSingleton::Awake();
    if (!IsInstance()) return;
    subscribed_ = true;
    DataManager::OnValidatePlayerData += engine::Action::Bind<&HeartSystem::OnValidatePlayerData>(this);
    CardPassService::OnCardPassChanged += engine::Action::Bind<&HeartSystem::OnCardPassChanged>(this);
    OnValidatePlayerData();
}

void HeartSystem::OnDestroy() {
    CancelCountDown();
    if (!subscribed_) return;
    subscribed_ = false;
    DataManager::OnValidatePlayerData -= engine::Action::Bind<&HeartSystem::OnValidatePlayerData>(this);
    CardPassService::OnCardPassChanged -= engine::Action::Bind<&HeartSystem::OnCardPassChanged>(this);
}

void HeartSystem::OnApplicationPause(bool paused) {
    if (!IsInstance()) return;
    if (paused) {
        ScheduleFullEnergyNotification();
        return;
    }
    CancelFullEnergyNotification();
    UpdateHeartRecover();
    UpdateCoolDownHeart();
}

void HeartSystem::OnApplicationQuit() {
    if (IsInstance()) ScheduleFullEnergyNotification();
}

void HeartSystem::OnValidatePlayerData() {
    if (!DataManager::PlayerData) return;
    CancelFullEnergyNotification();
    DataManager::ValidateMaxHeart(BaseRecoveryCap());
    DataManager::ClampEnergyToStorageCap(IsSave::No);
    PlayerData& record = *DataManager::PlayerData;
    const int migrated = EnergySystemRules::MigrateClaimedWinCount(
        record.EnergyClaimedWinCount, record.LevelProgress, EnergyUnlockClaimedWins());
    if (migrated != record.EnergyClaimedWinCount) {
        record.EnergyClaimedWinCount = migrated;
        SaveEnergyData();
    }
    if (IsLockHeartSystem()) return;
    UpdateHeartRecover();
    UpdateCoolDownHeart();
}

void HeartSystem::OnCardPassChanged() {
    if (!DataManager::PlayerData || IsLockHeartSystem()) return;
    UpdateHeartRecover();
    UpdateCoolDownHeart();
    DataManager::NotifyHeartDataChanged();
}

// ---- Caps and intervals ----

int HeartSystem::BaseRecoveryCap() const {
    return HeartConfig ? std::max(1, HeartConfig->MaxHeart) : kDefaultRecoveryCap;
}

int HeartSystem::RecoveryCap() const {
    return BaseRecoveryCap() + std::max(0, CardPassService::EnergyCapBonus());
}

int HeartSystem::BaseRecoverTime() const {
    return HeartConfig ? std::max(1, HeartConfig->RecoverTime) : kDefaultRecoverTime;
}

int HeartSystem::GetRecoverTime() const {
    return ApplyRecoverTimeDeduction(CardPassService::EnergyRecoverTimeDeduction());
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

int HeartSystem::MultiplierTierCount() const {
    return HeartConfig ? static_cast<int>(HeartConfig->EnergyMultiplierTiers.size()) : 0;
}

// ---- Lock, spending and tiers ----

bool HeartSystem::IsLockHeartSystem() {
    return !DataManager::PlayerData || !ProgressionBarService::IsLayerUnlocked(LayerType::HeartLayer);
}

bool HeartSystem::IsHeartFull() const {
    return DataManager::PlayerData && DataManager::PlayerData->CurrentHeart >= RecoveryCap();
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

const EnergyMultiplierTier* HeartSystem::GetMultiplierTier(int tierIndex) const {
    if (tierIndex < 0 || tierIndex >= MultiplierTierCount()) return nullptr;
    return &HeartConfig->EnergyMultiplierTiers[static_cast<size_t>(tierIndex)];
}

bool HeartSystem::CanSelectMultiplierTier(int tierIndex) const {
    const EnergyMultiplierTier* tier = GetMultiplierTier(tierIndex);
    if (tier == nullptr) return false;
    if (IsLockHeartSystem()) return true;
    const int balance = DataManager::PlayerData ? DataManager::PlayerData->CurrentHeart : 0;
    return balance >= EnergySystemRules::GetRequiredEnergy(tier);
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
        SaveEnergyData();
    }
    if (!CanSelectMultiplierTier(index) || !CanSpendEnergy(tier->EnergyCost)) return false;
    energyCost = tier->EnergyCost;
    rewardMultiplier = tier->RewardMultiplier;
    return true;
}

bool HeartSystem::TrySpendEnergy(int amount) {
    if (!CanSpendEnergy(amount)) return false;
    if (IsLockHeartSystem()) return true;
    PlayerData& record = *DataManager::PlayerData;
    const bool wasAtCap = record.CurrentHeart >= RecoveryCap();
    EnergyBalance::ChangeHeart(-amount, IsSave::No);
    if (wasAtCap && record.CurrentHeart < RecoveryCap()) SetLastConsumeTime(engine::DateTime::UtcNow());
    SaveEnergyData();
    UpdateCoolDownHeart();
    return true;
}

bool HeartSystem::TrySelectMultiplierTier(int tierIndex) {
    if (!DataManager::PlayerData || GetMultiplierTier(tierIndex) == nullptr) return false;
    DataManager::PlayerData->SelectedEnergyMultiplierTier = tierIndex;
    SaveEnergyData();
    return true;
}

void HeartSystem::ResetSelectedMultiplier(IsSave isSave) {
    if (!DataManager::PlayerData || DataManager::PlayerData->SelectedEnergyMultiplierTier == 0) return;
    DataManager::PlayerData->SelectedEnergyMultiplierTier = 0;
    if (isSave == IsSave::Yes) SaveEnergyData();
}

void HeartSystem::RecordCompletedRun() {
    if (!DataManager::PlayerData) return;
    PlayerData& record = *DataManager::PlayerData;
    const bool wasLocked = IsLockHeartSystem();
    record.EnergyClaimedWinCount = std::min(record.EnergyClaimedWinCount + 1, EnergyUnlockClaimedWins());
    const int unlockFill = std::max(0, BaseRecoveryCap() - record.CurrentHeart);
    if (wasLocked && !IsLockHeartSystem()) {
        SetLastConsumeTime(engine::DateTime::UtcNow());
        // Raising the balance also tells analytics and raises the heart-changed notification.
        if (unlockFill > 0) {
            EnergyBalance::ChangeHeart(unlockFill, IsSave::No);
            return;
        }
    }
    EnergyBalance::NotifyHeartDataChanged();
}

// ---- Rewarded energy ----

int HeartSystem::RewardedEnergyAmount() const {
    return HeartConfig ? std::max(1, HeartConfig->RewardedEnergyAmount) : kDefaultRewardedEnergyAmount;
}

int HeartSystem::RewardedEnergyDailyLimit() const {
    return HeartConfig ? std::max(1, HeartConfig->RewardedEnergyDailyLimit)
                       : kDefaultRewardedEnergyDailyLimit;
}

int HeartSystem::RewardedEnergyAdsCooldownHours() const {
    return HeartConfig ? std::max(1, HeartConfig->RewardedEnergyAdsCooldownHours)
                       : kDefaultRewardedEnergyCooldownHours;
}

int HeartSystem::GetRemainingRewardedEnergyAds() const {
    if (!DataManager::PlayerData) return 0;
    RewardedAdQuota quota = EnergyAdQuota(*DataManager::PlayerData);
    if (quota.RestartIfDue(RewardedEnergyAdsCooldownHours(), engine::DateTime::UtcNow(),
                           TimeService::LocalNow()))
        SaveEnergyData();
    return quota.Remaining(RewardedEnergyDailyLimit());
}

engine::TimeSpan HeartSystem::GetTimeUntilRewardedEnergyReset() const {
    if (!DataManager::PlayerData || GetRemainingRewardedEnergyAds() > 0) return engine::TimeSpan();
    const PlayerData& record = *DataManager::PlayerData;
    return RewardedAdQuota::TimeUntilRestart(record.EnergyRewardedAdCount,
                                             record.EnergyRewardedAdCooldownStartTimeString,
                                             RewardedEnergyDailyLimit(), RewardedEnergyAdsCooldownHours(),
                                             engine::DateTime::UtcNow(), TimeService::LocalNow());
}

bool HeartSystem::CanClaimRewardedEnergy() const {
    return !IsLockHeartSystem() && GetRemainingRewardedEnergyAds() > 0;
}

bool HeartSystem::TryClaimRewardedEnergy() {
    if (!CanClaimRewardedEnergy()) return false;
    EnergyAdQuota(*DataManager::PlayerData)
        .CountGrant(RewardedEnergyDailyLimit(), engine::DateTime::UtcNow(), TimeService::LocalNow());
    SaveEnergyData();
    const RewardList rewards{std::make_shared<RewardItem>(
        RewardItem{.RewardType = RewardType::Energy, .Quantity = RewardedEnergyAmount()})};
    DataManager::ClaimReward(rewards, {}, kRewardedEnergySource, RewardItemType::Other,
                             kRewardedEnergySource);
    return true;
}

// ---- Regeneration and countdown ----

engine::DateTime HeartSystem::GetLastConsumeTime() {
    if (!DataManager::PlayerData) return DateTimeHelper::MinDateTime();
    return DateTimeHelper::ToDefaultDateTime(
        DataManager::PlayerData->LastEnergyConsumeTimeString.value_or(""));
}

void HeartSystem::SetLastConsumeTime(engine::DateTime dateTime) {
    if (DataManager::PlayerData)
        DataManager::PlayerData->LastEnergyConsumeTimeString = DateTimeHelper::ToDefaultString(dateTime);
}

void HeartSystem::SaveEnergyData() {
    if (DataManager::PlayerData) DataManager::SavePlayerData().Forget();
}

int HeartSystem::CalculateHeartRecover() {
    const engine::DateTime now = engine::DateTime::UtcNow();
    bool moved = false;
    const std::optional<engine::DateTime> clock = RegenerationClockNotAfterNow(now, moved);
    if (moved) SaveEnergyData();
    if (!clock) return 0;
    const int interval = GetRecoverTime();
    const int gained = EnergySystemRules::CalculateNaturalRecovery(
        DataManager::PlayerData->CurrentHeart, RecoveryCap(),
        EnergySystemRules::ElapsedWholeSeconds(*clock, now), interval);
    if (gained > 0)
        SetLastConsumeTime(clock->AddTicks(int64_t{gained} * interval * engine::TimeSpan::TicksPerSecond));
    return gained;
}

void HeartSystem::UpdateHeartRecover() {
    if (!DataManager::PlayerData || IsLockHeartSystem() || IsHeartFull()) return;
    const int gained = CalculateHeartRecover();
    if (gained > 0) DataManager::ValidateHeartRecover(gained, IsSave::Yes);
}

void HeartSystem::UpdateCoolDownHeart() {
    CancelCountDown();
    if (!DataManager::PlayerData || IsLockHeartSystem()) return;
    // Ends: below the cap a due point is always gained, so each catch-up either fills the balance or moves
    // the clock on by whole intervals until the next point lies ahead.
    for (;;) {
        if (IsHeartFull()) {
            CancelFullEnergyNotification();
            OnHeartCoolDownAction.Invoke(TextUtility::GetI2(kFullText));
            return;
        }
        const engine::DateTime now = engine::DateTime::UtcNow();
        const engine::DateTime next = RunningRegenerationClock(now).AddSeconds(GetRecoverTime());
        if (next > now) {
            CountDownTask(next,
                          engine::Delegate<const std::string&>::Bind<&HeartSystem::RaiseCoolDownText>(this),
                          engine::Action::Bind<&HeartSystem::OnCountDownEnded>(this), countDown_->Token(),
                          TimeDisplayFormat::Compact)
                .Forget();
            return;
        }
        UpdateHeartRecover();
    }
}

void HeartSystem::RaiseCoolDownText(const std::string& text) {
    OnHeartCoolDownAction.Invoke(text);
}

void HeartSystem::OnCountDownEnded() {
    UpdateHeartRecover();
    UpdateCoolDownHeart();
}

void HeartSystem::CancelCountDown() {
    countDown_->Cancel();
    countDown_ = std::make_shared<engine::CancellationTokenSource>();
}

void HeartSystem::ScheduleFullEnergyNotification() {
    UpdateHeartRecover();
    if (!DataManager::PlayerData || IsLockHeartSystem() || IsHeartFull()) {
        CancelFullEnergyNotification();
        return;
    }
    const engine::DateTime now = engine::DateTime::UtcNow();
    const int interval = GetRecoverTime();
    const int64_t elapsed = EnergySystemRules::ElapsedWholeSeconds(RunningRegenerationClock(now), now);
    const int seconds = EnergySystemRules::CalculateSecondsUntilFull(
        DataManager::PlayerData->CurrentHeart, RecoveryCap(), interval, elapsed % interval);
    if (seconds <= 0) return;
    if (const engine::Ref<NotificationManager>& notifications = NotificationManager::Instance())
        notifications->ScheduleEnergyFullNotification(engine::TimeSpan::FromSeconds(seconds));
}

}  // namespace game
