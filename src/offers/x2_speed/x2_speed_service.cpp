/*
 * Keeps the double-speed fund in the player's save and answers how much is left, who may use it
 * and how fast the run goes. Queries and additions first go through Sync, which loads the end time
 * and freeze moment, lets X2SpeedRules reconcile them with the speed card and writes back a
 * difference. A granted starter is only a flag until StartStarterIfPending turns it into fund
 * time. The speed factor is separate state that lives in memory and not in the save.
 */
#include "offers/x2_speed/x2_speed_service.h"

#include <limits>
#include <optional>

#include "config/config_holder.h"
#include "config/presentation/game_feel_config_so.h"
#include "config/progression_unlock/unlock_flags.h"
#include "config/remote_data/remote_config_datas.h"
#include "config/remote_data/user_segment.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "data/records/card_type.h"
#include "engine/platform/static_resets.h"
#include "offers/passes/card_pass_service.h"
#include "offers/x2_speed/x2_speed_clock.h"
#include "offers/x2_speed/x2_speed_rules.h"
#include "progression/progression_bar_service.h"
#include "services/x2_speed_tracking.h"

namespace game {
namespace {

const engine::StaticResetRegistration kX2SpeedServiceReset{"X2SpeedService", &X2SpeedService::ResetOnPlay};

constexpr float kDefaultSpeedFactor = 2;
constexpr const char* kStarterFundSource = "unlock";
constexpr const char* kLegacyFundSource = "legacy";

const GameFeelConfigSO* X2GameFeel() {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder && holder->GameFeelConfig ? holder->GameFeelConfig.get() : nullptr;
}

// The speed card's end on the fund's clock: the card service keeps it on the device's.
int64_t SpeedCardEndOnFundClock(int64_t fundNow) {
    // The two clocks can disagree, so the end is moved by their difference. With the fund's clock
    // at 1000, the card's at 900 and a card end of 960, the result is 1060: 60 seconds left on
    // either clock.
    const int64_t end = CardPassService::GetEndTimeSeconds(CardType::SpeedCard);
    if (end < 1) return 0;
    const int64_t offset = fundNow - CardPassService::NowSeconds();
    int64_t shifted = 0;
    // The end is at least 1 here, so the sum can only overflow upwards and the maximum is the
    // right limit.
    if (__builtin_add_overflow(end, offset, &shifted)) return std::numeric_limits<int64_t>::max();
    return shifted;
}

// "legacy" for an account created before the release date (the remote one, else the configured one).
std::string StarterFundSource(const PlayerData& record) {
    engine::DateTime release;
    bool hasRelease = RemoteConfigDatas::TryGetX2TimedReleaseDate(release);
    if (!hasRelease) {
        const GameFeelConfigSO* feel = X2GameFeel();
        const std::optional<engine::DateTime> configured =
            feel ? feel->X2TimedReleaseDate.TryGetDate() : std::nullopt;
        hasRelease = configured.has_value();
        if (configured) release = *configured;
    }
    const std::optional<engine::DateTime> created =
        UserSegmentConfig::TryParseCreateTime(record.CreateTimeString.value_or(""));
    // With either date unknown the player is not legacy, so the default dates passed along never
    // decide the answer.
    return X2SpeedRules::IsLegacyPlayer(hasRelease, release, created.has_value(),
                                        created.value_or(engine::DateTime()))
               ? kLegacyFundSource
               : kStarterFundSource;
}

// Starts the save without waiting for it; callers carry on with the record in memory.
void SaveX2Fund() {
    DataManager::SavePlayerData().Forget();
}

}  // namespace

int64_t X2SpeedService::NowSeconds() {
    return X2SpeedClock::NowSeconds();
}

void X2SpeedService::Sync() {
    if (!DataManager::PlayerData) return;
    PlayerData& record = *DataManager::PlayerData;
    int64_t end = record.X2SpeedEndTimeSeconds;
    int64_t frozenSince = record.X2SpeedFrozenSinceSeconds;
    // One reading of the clock serves both the card's end and the reconciling, so they cannot
    // straddle a second.
    const int64_t now = NowSeconds();
    X2SpeedRules::Reconcile(end, frozenSince, now, SpeedCardEndOnFundClock(now));
    // This runs every second, so without the early return an idle fund would be saved every
    // second. OnChanged is not raised here; callers that need it do so themselves.
    if (end == record.X2SpeedEndTimeSeconds && frozenSince == record.X2SpeedFrozenSinceSeconds) return;
    record.X2SpeedEndTimeSeconds = end;
    record.X2SpeedFrozenSinceSeconds = frozenSince;
    SaveX2Fund();
}

bool X2SpeedService::IsVip() {
    return DataManager::PlayerData && CardPassService::IsCardActive(CardType::SpeedCard);
}

int64_t X2SpeedService::BalanceSeconds() {
    if (!DataManager::PlayerData) return 0;
    // A pending starter is not yet part of the end time, so its length is reported directly and
    // does not shrink with time.
    if (DataManager::PlayerData->X2SpeedStarterPending) return int64_t{StarterMinutes()} * 60;
    Sync();
    const PlayerData& record = *DataManager::PlayerData;
    // While frozen, the clock stands at the freeze moment: an end of 1300 frozen at 1000 reads 300
    // however late it is.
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
    // Cleared before AddSeconds, which raises OnChanged: a listener asking for the balance must
    // see the running fund and not the pending length. AddSeconds then saves the flag and the new
    // end together.
    DataManager::PlayerData->X2SpeedStarterPending = false;
    const std::string source = DataManager::PlayerData->X2SpeedFundSource.value_or(kStarterFundSource);
    AddSeconds(int64_t{StarterMinutes()} * 60, source);
}

void X2SpeedService::AddSeconds(int64_t seconds, const std::string& fundSource) {
    if (seconds < 1 || !DataManager::PlayerData) return;
    // Settles the card first. If a freeze had outlived its card, the new time would otherwise be
    // counted from that old freeze moment.
    Sync();
    PlayerData& record = *DataManager::PlayerData;
    // An empty fund frozen at 1000 that gains 7200 seconds ends at 8200, and the full 7200 stay
    // available until the card ends.
    record.X2SpeedEndTimeSeconds = X2SpeedRules::AddSeconds(
        record.X2SpeedEndTimeSeconds,
        X2SpeedRules::ClockSeconds(record.X2SpeedFrozenSinceSeconds, NowSeconds()), seconds);
    record.X2SpeedFundSource = fundSource;
    SaveX2Fund();
    OnChanged.Invoke();
}

// A pending starter counts as a fund here, so double speed can be chosen before the starter begins
// to run.
bool X2SpeedService::CanUseX2() {
    // The balance first: its sync freezes the fund while the speed card runs.
    const bool hasFund = BalanceSeconds() > 0;
    return IsVip() || hasFund;
}

void X2SpeedService::ResetOnPlay() {
    OnChanged.Clear();
    // Zero marks that no factor is captured, which sends RunSpeedFactor back to resolving it on
    // each call.
    capturedSpeedFactor_ = 0;
}

// Holding the value keeps a configuration change during a run from altering that run's speed.
void X2SpeedService::CaptureRunSpeedFactor() {
    capturedSpeedFactor_ = ResolveSpeedFactor();
}

float X2SpeedService::RunSpeedFactor() {
    return capturedSpeedFactor_ > 0 ? capturedSpeedFactor_ : ResolveSpeedFactor();
}

float X2SpeedService::ResolveSpeedFactor() {
    const GameFeelConfigSO* feel = X2GameFeel();
    return RemoteConfigDatas::ResolveX2SpeedFactor(feel ? feel->SpeedX2Multiplier : kDefaultSpeedFactor);
}

std::string X2SpeedService::CurrentFundSource() {
    // The card's answer leaves the stored source alone, so it shows again once the card ends.
    if (IsVip()) return "vip";
    if (!DataManager::PlayerData) return kStarterFundSource;
    const Text& source = DataManager::PlayerData->X2SpeedFundSource;
    return source && !source->empty() ? *source : kStarterFundSource;
}

bool X2SpeedService::TryGrantStarter() {
    if (!DataManager::PlayerData) return false;
    PlayerData& record = *DataManager::PlayerData;
    if (!X2SpeedRules::ShouldGrantStarter(record.X2SpeedStarterGranted,
                                          ProgressionBarService::IsGameSpeedUnlocked(GameSpeedOption::X2)))
        return false;
    // The granted flag is never cleared in this class, which keeps the grant to one even after the
    // pending flag is used up. The end time is untouched here, so nothing counts down yet.
    record.X2SpeedStarterGranted = true;
    record.X2SpeedStarterPending = true;
    const std::string source = StarterFundSource(record);
    record.X2SpeedFundSource = source;
    SaveX2Fund();
    X2SpeedTracking::Unlock(source, int64_t{StarterMinutes()} * 60);
    OnChanged.Invoke();
    return true;
}

void X2SpeedService::NotifyClockChanged() {
    Sync();
    // Raised even when Sync changed nothing, because a moved clock alters the remaining time under
    // the same stored end.
    OnChanged.Invoke();
}

void X2SpeedService::RegisterSync() {
    const engine::Action tick = engine::Action::Static<&X2SpeedClock::OnSecondTick>();
    const engine::Action sync = engine::Action::Static<&X2SpeedService::Sync>();
    // Removing before adding lets a repeated call leave one registration of each handler; a second
    // Sync or clock tick per second would otherwise pile up.
    TimeService::OnSecondTick.Remove(tick);
    TimeService::OnSecondTick.Remove(sync);
    CardPassService::OnCardPassChanged -= sync;
    TimeService::OnSecondTick.Add(tick);
    TimeService::OnSecondTick.Add(sync);
    CardPassService::OnCardPassChanged += sync;
    X2SpeedClock::Refresh();
}

}  // namespace game
