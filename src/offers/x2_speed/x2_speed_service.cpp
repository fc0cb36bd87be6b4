#include "offers/x2_speed/x2_speed_service.h"

#include "config/config_holder.h"
#include "config/presentation/game_feel_config_so.h"
#include "config/progression_unlock/unlock_flags.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "data/records/card_type.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"
#include "offers/x2_speed/x2_speed_rules.h"
#include "progression/progression_bar_service.h"
#include "services/x2_speed_tracking.h"

namespace game {
namespace {

const engine::StaticResetRegistration kX2SpeedServiceReset{"X2SpeedService", &X2SpeedService::ResetOnPlay};

constexpr float kDefaultSpeedFactor = 2;
constexpr const char* kStarterFundSource = "unlock";

const GameFeelConfigSO* X2GameFeel() {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder && holder->GameFeelConfig ? holder->GameFeelConfig.get() : nullptr;
}

int64_t SpeedCardEndSeconds(const PlayerData& record) {
    if (!record.CardPassEndTimes) return 0;
    const int64_t* end = record.CardPassEndTimes->Find(CardType::SpeedCard);
    return end != nullptr ? *end : 0;
}

void SaveX2Fund() {
    DataManager::SavePlayerData().Forget();
}

}  // namespace

int64_t X2SpeedService::NowSeconds() {
    return TimeService::NowSeconds();
}

void X2SpeedService::Sync() {
    if (!DataManager::PlayerData) return;
    PlayerData& record = *DataManager::PlayerData;
    int64_t end = record.X2SpeedEndTimeSeconds;
    int64_t frozenSince = record.X2SpeedFrozenSinceSeconds;
    X2SpeedRules::Reconcile(end, frozenSince, NowSeconds(), SpeedCardEndSeconds(record));
    if (end == record.X2SpeedEndTimeSeconds && frozenSince == record.X2SpeedFrozenSinceSeconds) return;
    record.X2SpeedEndTimeSeconds = end;
    record.X2SpeedFrozenSinceSeconds = frozenSince;
    SaveX2Fund();
}

bool X2SpeedService::IsVip() {
    return DataManager::PlayerData && SpeedCardEndSeconds(*DataManager::PlayerData) > NowSeconds();
}

int64_t X2SpeedService::BalanceSeconds() {
    if (!DataManager::PlayerData) return 0;
    if (DataManager::PlayerData->X2SpeedStarterPending) return int64_t{StarterMinutes()} * 60;
    Sync();
    const PlayerData& record = *DataManager::PlayerData;
    return X2SpeedRules::RemainingSeconds(
        record.X2SpeedEndTimeSeconds,
        X2SpeedRules::ClockSeconds(record.X2SpeedFrozenSinceSeconds, NowSeconds()));
}

int X2SpeedService::StarterMinutes() {
    const GameFeelConfigSO* feel = X2GameFeel();
    return feel ? feel->X2StarterMinutes : X2SpeedRules::DefaultStarterMinutes;
}

int X2SpeedService::AdMinutes() {
    const GameFeelConfigSO* feel = X2GameFeel();
    return feel ? feel->X2RewardedAdMinutes : X2SpeedRules::DefaultAdMinutes;
}

bool X2SpeedService::IsStarterPending() {
    return DataManager::PlayerData && DataManager::PlayerData->X2SpeedStarterPending;
}

void X2SpeedService::StartStarterIfPending() {
    if (!IsStarterPending()) return;
    DataManager::PlayerData->X2SpeedStarterPending = false;
    const std::string source = DataManager::PlayerData->X2SpeedFundSource.value_or(kStarterFundSource);
    AddSeconds(int64_t{StarterMinutes()} * 60, source);
}

void X2SpeedService::AddSeconds(int64_t seconds, const std::string& fundSource) {
    if (seconds < 1 || !DataManager::PlayerData) return;
    Sync();
    PlayerData& record = *DataManager::PlayerData;
    record.X2SpeedEndTimeSeconds = X2SpeedRules::AddSeconds(
        record.X2SpeedEndTimeSeconds,
        X2SpeedRules::ClockSeconds(record.X2SpeedFrozenSinceSeconds, NowSeconds()), seconds);
    record.X2SpeedFundSource = fundSource;
    SaveX2Fund();
    OnChanged.Invoke();
}

bool X2SpeedService::CanUseX2() {
    // The balance first: its sync freezes the fund while the speed card runs.
    const bool hasFund = BalanceSeconds() > 0;
    return IsVip() || hasFund;
}

void X2SpeedService::ResetOnPlay() {
    OnChanged.Clear();
    capturedSpeedFactor_ = 0;
}

void X2SpeedService::CaptureRunSpeedFactor() {
    capturedSpeedFactor_ = ResolveSpeedFactor();
}

float X2SpeedService::RunSpeedFactor() {
    return capturedSpeedFactor_ > 0 ? capturedSpeedFactor_ : ResolveSpeedFactor();
}

float X2SpeedService::ResolveSpeedFactor() {
    if (engine::PlayerPrefs::GetInt("x2_speed_ab_enabled", 0) == 1) {
        const float remote = engine::PlayerPrefs::GetFloat("x2_speed_factor", 1.5f);
        if (remote >= 1 && remote <= 3) return remote;
    }
    const GameFeelConfigSO* feel = X2GameFeel();
    return feel ? feel->SpeedX2Multiplier : kDefaultSpeedFactor;
}

std::string X2SpeedService::CurrentFundSource() {
    if (IsVip()) return "vip";
    if (!DataManager::PlayerData) return kStarterFundSource;
    const Text& source = DataManager::PlayerData->X2SpeedFundSource;
    return source && !source->empty() ? *source : kStarterFundSource;
}

bool X2SpeedService::TryGrantStarter() {
    if (!DataManager::PlayerData) return false;
    PlayerData& record = *DataManager::PlayerData;
    if (record.X2SpeedStarterGranted || !ProgressionBarService::IsGameSpeedUnlocked(GameSpeedOption::X2))
        return false;
    record.X2SpeedStarterGranted = true;
    record.X2SpeedStarterPending = true;
    record.X2SpeedFundSource = kStarterFundSource;
    SaveX2Fund();
    X2SpeedTracking::Unlock(kStarterFundSource, int64_t{StarterMinutes()} * 60);
    OnChanged.Invoke();
    return true;
}

}  // namespace game
