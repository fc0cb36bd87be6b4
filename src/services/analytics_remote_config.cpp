// The analytics manager's remote configuration, in this order:
//   the defaults, the cached revenue cap, fetch, retries and activation
//   the 13 readers run after an activation
//   the getters of the stored values, with the campaign overrides
//   the weekend sale and the week number
#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "config/remote_data/remote_config_datas.h"
#include "config/remote_data/text_trim.h"
#include "core/time/game_time_manager.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/services/outside_services.h"
#include "engine/text/culture.h"
#include "engine/text/number_parse.h"
#include "engine/text/rounding.h"
#include "services/ad_revenue_cap.h"
#include "services/analytics_service_manager.h"
#include "services/attribution_manager.h"

namespace game {

namespace {

using Datas = RemoteConfigDatas;
using engine::PlayerPrefs;

engine::RemoteConfigValue RemoteValueOf(const char* key) {
    return engine::OutsideServices::Analytics()->GetRemoteValue(key);
}

// The service's 64-bit form of the value, its low 32 bits kept.
int32_t RemoteLowInt(const char* key) {
    // The unsigned step keeps the low 32 bits: 4294967297 becomes 1 and 4294967295 becomes -1. A
    // reader that needs a range has to test the 64-bit value before this cut.
    return static_cast<int32_t>(static_cast<uint32_t>(RemoteValueOf(key).LongValue()));
}

// An integer reader: the class-wide value and the stored preference.
void ReadRemoteInt(const char* key, int& classWide) {
    // The preference has the same key as the remote value. The getters read the preference and use
    // the class-wide value only when none is stored, so both are written together.
    classWide = RemoteLowInt(key);
    PlayerPrefs::SetInt(key, classWide);
}

// A text reader: the class-wide value and the stored preference.
void ReadRemoteText(const char* key, std::string& classWide) {
    classWide = RemoteValueOf(key).StringValue();
    PlayerPrefs::SetString(key, classWide);
}

// Runs `work` on the main thread while `manager` lives.
void WhileManagerLives(engine::Ref<AnalyticsServiceManager> manager,
                       std::function<void(AnalyticsServiceManager&)> work) {
    // The work touches the manager's members and the preferences, so it is queued for the main
    // thread. The manager can be destroyed before the queue runs, hence the test inside the
    // closure and not before it.
    GameTimeManager::ExecuteOnMainThread(engine::Action::Closure([manager, work = std::move(work)] {
        if (manager) work(*manager.Get());
    }));
}

void AfterRemoteRetryDelay(engine::Ref<AnalyticsServiceManager> manager,
                           void (AnalyticsServiceManager::*step)()) {
    GameTimeManager::DispatchDelayedOnMainThread(engine::Action::Closure([manager, step] {
                                                     if (manager) std::invoke(step, manager.Get());
                                                 }),
                                                 AnalyticsServiceManager::kRemoteRetrySeconds);
}

// The campaign's text override when not empty, else the stored text.
std::string TextOverride(const std::string& stored, const std::string UserCampData::*field,
                         const AnalyticsServiceManager& manager) {
    UserCampData record;
    if (manager.GetUserCampData(record) && !(record.*field).empty()) return record.*field;
    return stored;
}

// The campaign's integer override when 1 or more, else the stored integer.
int IntOverride(int stored, int32_t UserCampData::*field, const AnalyticsServiceManager& manager) {
    UserCampData record;
    // 0 and negative numbers mean no override, so a campaign cannot set 0: with 3 stored, a field
    // of 0 gives 3 and a field of 5 gives 5.
    if (manager.GetUserCampData(record) && record.*field >= 1) return record.*field;
    return stored;
}

}  // namespace

// Entries are evaluated at the call, and several of them are class-wide variables that the readers
// overwrite, so the map has to be built before the first activation to carry the built-in values.
engine::RemoteConfigDefaults AnalyticsServiceManager::RemoteConfigDefaultsMap() {
    return {
        {Datas::InterstitialAfterRewardKey, int64_t{Datas::InterstitialAfterRewardValue}},
        {Datas::NetIAPKey, Datas::NetIAPValue},
        {Datas::HeartRecoverTimeKey, int64_t{Datas::HeartRecoverTimeValue}},
        {Datas::UserCampInfoKey, Datas::UserCampInfoValue},
        {Datas::EcpmCapAndroidKey, Datas::EcpmCapAndroidValue},
        {Datas::HeroIDStartKey, int64_t{Datas::HeroIDStartValue}},
        {Datas::WeekendSaleDaysKey, Datas::WeekendSaleDaysValue},
        {Datas::WeekendSaleTypeKey, int64_t{Datas::WeekendSaleTypeValue}},
        {Datas::EndGameRewardedAdsDailyLimitKey, int64_t{Datas::EndGameRewardedAdsDailyLimitDefaultValue}},
        {Datas::X2SpeedAbEnabledKey, int64_t{Datas::X2SpeedAbEnabledDefaultValue}},
        {Datas::X2SpeedFactorKey, Datas::X2SpeedFactorDefaultValue},
        {Datas::X2TutorialEnabledKey, int64_t{Datas::X2TutorialEnabledDefaultValue}},
        {Datas::X2TimedReleaseDateKey, std::string(Datas::X2TimedReleaseDateDefaultValue)},
        {Datas::InterAdsIntervalAndroidKey, Datas::InterAdsIntervalAndroidValue},
        {Datas::LevelShowInterAdsAndroidKey, int64_t{Datas::LevelShowInterAdsAndroidValue}},
        {Datas::InterLoseGameAndroidKey, Datas::InterLoseGameAndroidValue},
        {Datas::UpdateVersionKey, Datas::UpdateVersionValue},
    };
}

// Starts the chain: defaults, then fetch, then activation, then the readers, each step begun from
// the answer to the one before. Until the readers have run, the getters give the values stored by
// an earlier launch, or the defaults.
void AnalyticsServiceManager::InitializeRemoteConfig() {
    // The cap takes its last fetched value before anything of this session is fetched.
    LoadCachedEcpmCap();
    engine::Log::Debug("remote config: stored before the fetch: net_iap {}, ecpm cap {}",
                       GetRemoteNetIAPValue(), AdRevenueCap::Cap());
    engine::Ref<AnalyticsServiceManager> self = this;
    try {
        engine::OutsideServices::Analytics()->SetRemoteDefaults(
            RemoteConfigDefaultsMap(), [self](engine::ServiceTaskStatus status) {
                LogTaskCompletion(status, "remote config defaults");
                // The fetch follows whatever the status is; a failure reported through this
                // callback is only logged. A throw from SetRemoteDefaults, caught below, ends the
                // chain instead.
                WhileManagerLives(self, [](AnalyticsServiceManager& manager) { manager.FetchDataAsync(); });
            });
    } catch (const std::exception& error) {
        engine::Log::Error(
            fmt::format("remote config: defaults not registered, nothing fetched: {}", error.what()));
    }
}

void AnalyticsServiceManager::LoadCachedEcpmCap() {
    const float stored =
        PlayerPrefs::GetFloat(Datas::EcpmCapAndroidKey, static_cast<float>(Datas::EcpmCapAndroidValue));
    // The preference holds a float. Rounding to 4 places removes what widening to double adds:
    // 1.1f widens to about 1.10000002 and becomes 1.1 again.
    AdRevenueCap::SetCap(engine::RoundHalfToEven(stored, 4));
}

void AnalyticsServiceManager::FetchDataAsync() {
    engine::Ref<AnalyticsServiceManager> self = this;
    try {
        engine::OutsideServices::Analytics()->FetchRemoteConfig([self](engine::ServiceTaskStatus status) {
            WhileManagerLives(self,
                              [status](AnalyticsServiceManager& manager) { manager.FetchComplete(status); });
        });
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("remote config: the fetch did not start: {}", error.what()));
        // A fetch that never started sends no callback, so the failure is reported by hand and
        // takes the same retry path.
        FetchComplete(engine::ServiceTaskStatus::Faulted);
    }
}

void AnalyticsServiceManager::FetchComplete(engine::ServiceTaskStatus status) {
    if (status == engine::ServiceTaskStatus::Completed &&
        engine::OutsideServices::Analytics()->LastFetchStatus() == engine::RemoteFetchStatus::Success) {
        ActivateRemoteConfig();
        return;
    }
    engine::Log::Warning("remote config: fetch {} did not succeed", fetchRetryCount_ + 1);
    AfterRemoteRetryDelay(this, &AnalyticsServiceManager::Refresh);
}

void AnalyticsServiceManager::Refresh() {
    // Counts the retries and not the first fetch: counting from 0 with a limit of 3, there are up
    // to 4 fetches. The fourth failure finds the count at 3 and stops, and the preferences are not
    // touched.
    if (fetchRetryCount_++ >= kMaxFetchRetries) {
        engine::Log::Warning("remote config: no fetch succeeded; the stored values stay for this launch");
        return;
    }
    FetchDataAsync();
}

void AnalyticsServiceManager::ActivateRemoteConfig() {
    // Here the first activation counts too, unlike in Refresh: a limit of 3 allows 3 activations.
    // The count goes up before the call, so HandleActiveTaskCompleted can log it as the number of
    // the activation that failed.
    if (activateRetryCount_++ >= kMaxActivations) {
        engine::Log::Warning(
            "remote config: no activation succeeded; the stored values stay for this launch");
        return;
    }
    engine::Ref<AnalyticsServiceManager> self = this;
    try {
        engine::OutsideServices::Analytics()->ActivateRemoteConfig([self](engine::ServiceTaskStatus status) {
            WhileManagerLives(self, [status](AnalyticsServiceManager& manager) {
                manager.HandleActiveTaskCompleted(status);
            });
        });
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("remote config: the activation did not start: {}", error.what()));
        HandleActiveTaskCompleted(engine::ServiceTaskStatus::Faulted);
    }
}

void AnalyticsServiceManager::HandleActiveTaskCompleted(engine::ServiceTaskStatus status) {
    // Canceled counts as a failure like Faulted; only Completed lets the readers run. A retry goes
    // back to the activation, not to the fetch.
    if (status == engine::ServiceTaskStatus::Completed) {
        OnGetRemoteValueComplete();
        return;
    }
    engine::Log::Warning("remote config: activation {} faulted", activateRetryCount_);
    AfterRemoteRetryDelay(this, &AnalyticsServiceManager::ActivateRemoteConfig);
}

// Keeps one reader's exception from stopping those after it. The caller adds up the results, where
// true counts as 1.
bool AnalyticsServiceManager::RunRemoteReader(const char* name, void (AnalyticsServiceManager::*reader)()) {
    try {
        std::invoke(reader, this);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(
            fmt::format("remote config: {} not read, its stored value stays: {}", name, error.what()));
        return false;
    }
}

void AnalyticsServiceManager::OnGetRemoteValueComplete() {
    using M = AnalyticsServiceManager;
    struct Reader {
        const char* name;
        void (M::*read)();
    };
    // kRemoteReaderCount has to match the rows: one row too many does not compile, and one too few
    // leaves a null `read` at the end, which RunRemoteReader would call. Each row works alone, so
    // their order does not matter.
    static constexpr Reader kReaders[kRemoteReaderCount] = {
        {Datas::UserCampInfoKey, &M::GetRemoteUserCampData},
        {Datas::InterstitialAfterRewardKey, &M::GetRemoteInterstitialAfterReward},
        {Datas::NetIAPKey, &M::GetRemoteNetIAP},
        {Datas::HeartRecoverTimeKey, &M::GetRemoteHeartRecoverTime},
        {"weekend sale", &M::GetRemoteWeekendSale},
        {Datas::HeroIDStartKey, &M::GetRemoteHeroIDStart},
        {Datas::EndGameRewardedAdsDailyLimitKey, &M::GetRemoteEndGameRewardedAdsDailyLimit},
        {"double speed", &M::GetRemoteX2Speed},
        {Datas::EcpmCapAndroidKey, &M::GetRemoteEcpmCap},
        {Datas::LevelShowInterAdsAndroidKey, &M::GetRemoteLevelShowInterAndroidAds},
        {Datas::InterAdsIntervalAndroidKey, &M::GetRemoteInterstitialIntervalAndroid},
        {Datas::InterLoseGameAndroidKey, &M::GetRemoteInterLoseGameAndroid},
        {Datas::UpdateVersionKey, &M::GetUpdateVersion},
    };
    int read = 0;
    for (const Reader& reader : kReaders) read += RunRemoteReader(reader.name, reader.read);
    // Set after the loop and even when some readers failed: it says that the readers have run, not
    // that every value was read.
    remoteConfigComplete_ = true;
    engine::Log::Debug("remote config: {} values read", read);
}

void AnalyticsServiceManager::GetRemoteUserCampData() {
    const std::string text = RemoteValueOf(Datas::UserCampInfoKey).StringValue();
    // An empty text keeps both the cached table and the stored one, so clearing the remote value
    // does not clear the overrides.
    if (text.empty()) return;
    auto parsed = UserCampRemoteConfig::FromJson(text);
    if (!parsed) {
        engine::Log::Warning("remote config: {} is not a campaign table; the previous one stays",
                             Datas::UserCampInfoKey);
        return;
    }
    // Only text that parsed is stored, so GetUserCampRemoteConfig does not meet a rejected table
    // at the next launch. Assigning here replaces the object that its returned pointers point to.
    cachedUserCampConfig_ = std::move(*parsed);
    PlayerPrefs::SetString(Datas::UserCampInfoKey, text);
}

void AnalyticsServiceManager::GetRemoteInterstitialAfterReward() {
    ReadRemoteInt(Datas::InterstitialAfterRewardKey, Datas::InterstitialAfterRewardValue);
}

void AnalyticsServiceManager::GetRemoteNetIAP() {
    const std::string text = RemoteValueOf(Datas::NetIAPKey).StringValue();
    const auto parsed = engine::TryParseReal(text, engine::Culture::EnUS());
    // Text that is not a number gives 0.8, the same fallback as in GetRemoteNetIAPValue. A number
    // out of range is moved to the nearer limit, and only the preference is written.
    const float value = parsed ? static_cast<float>(*parsed) : 0.8f;
    PlayerPrefs::SetFloat(Datas::NetIAPKey, std::clamp(value, Datas::NetIAPValueMin, Datas::NetIAPValueMax));
}

void AnalyticsServiceManager::GetRemoteHeartRecoverTime() {
    ReadRemoteInt(Datas::HeartRecoverTimeKey, Datas::HeartRecoverTimeValue);
}

void AnalyticsServiceManager::GetRemoteWeekendSale() {
    ReadRemoteText(Datas::WeekendSaleDaysKey, Datas::WeekendSaleDaysValue);
    const std::string type = RemoteValueOf(Datas::WeekendSaleTypeKey).StringValue();
    // The type is read as text so that a wrong value can be told from 0, which IsWeekendSaleActive
    // takes as no sale. The 32-bit range is tested before the cast, as a larger number would
    // otherwise be cut to an unrelated type.
    if (const auto parsed = engine::TryParseInteger(type); parsed &&
                                                           *parsed >= std::numeric_limits<int32_t>::min() &&
                                                           *parsed <= std::numeric_limits<int32_t>::max()) {
        Datas::WeekendSaleTypeValue = static_cast<int>(*parsed);
    } else {
        engine::Log::Warning("remote config: {} is not an integer; type {} stays", Datas::WeekendSaleTypeKey,
                             Datas::WeekendSaleTypeValue);
    }
    PlayerPrefs::SetInt(Datas::WeekendSaleTypeKey, Datas::WeekendSaleTypeValue);
}

void AnalyticsServiceManager::GetRemoteHeroIDStart() {
    const int32_t hero = RemoteLowInt(Datas::HeroIDStartKey);
    // 0 or less leaves the preference as it was, so an earlier id stays in force.
    if (hero >= 1) PlayerPrefs::SetInt(Datas::HeroIDStartKey, hero);
}

void AnalyticsServiceManager::GetRemoteEndGameRewardedAdsDailyLimit() {
    const int64_t limit = RemoteValueOf(Datas::EndGameRewardedAdsDailyLimitKey).LongValue();
    // Tested in 64 bits before the cast: 4294967301 would shrink to 5, but here it gives the
    // default, as does -1. 0 is in range and is stored.
    const bool inRange = limit >= 0 && limit <= std::numeric_limits<int32_t>::max();
    PlayerPrefs::SetInt(Datas::EndGameRewardedAdsDailyLimitKey,
                        inRange ? static_cast<int>(limit) : Datas::EndGameRewardedAdsDailyLimitDefaultValue);
}

void AnalyticsServiceManager::GetRemoteX2Speed() {
    PlayerPrefs::SetInt(Datas::X2SpeedAbEnabledKey,
                        RemoteValueOf(Datas::X2SpeedAbEnabledKey).BooleanValue() ? 1 : 0);
    PlayerPrefs::SetFloat(Datas::X2SpeedFactorKey,
                          static_cast<float>(RemoteValueOf(Datas::X2SpeedFactorKey).DoubleValue()));
    PlayerPrefs::SetInt(Datas::X2TutorialEnabledKey,
                        RemoteValueOf(Datas::X2TutorialEnabledKey).BooleanValue() ? 1 : 0);
    PlayerPrefs::SetString(Datas::X2TimedReleaseDateKey,
                           RemoteValueOf(Datas::X2TimedReleaseDateKey).StringValue());
}

void AnalyticsServiceManager::GetRemoteEcpmCap() {
    const std::string text = RemoteValueOf(Datas::EcpmCapAndroidKey).StringValue();
    // Parsed with a fixed culture, so "2.75" means the same on a device whose language writes
    // decimals with a comma. Text that is not a number gives 2.5. The cap in use gets the full
    // double, the preference a float that LoadCachedEcpmCap rounds at the next start.
    const double cap = engine::TryParseReal(text, engine::Culture::Invariant()).value_or(2.5);
    PlayerPrefs::SetFloat(Datas::EcpmCapAndroidKey, static_cast<float>(cap));
    AdRevenueCap::SetCap(cap);
}

void AnalyticsServiceManager::GetRemoteLevelShowInterAndroidAds() {
    ReadRemoteInt(Datas::LevelShowInterAdsAndroidKey, Datas::LevelShowInterAdsAndroidValue);
}

void AnalyticsServiceManager::GetRemoteInterstitialIntervalAndroid() {
    ReadRemoteText(Datas::InterAdsIntervalAndroidKey, Datas::InterAdsIntervalAndroidValue);
}

void AnalyticsServiceManager::GetRemoteInterLoseGameAndroid() {
    ReadRemoteText(Datas::InterLoseGameAndroidKey, Datas::InterLoseGameAndroidValue);
}

void AnalyticsServiceManager::GetUpdateVersion() {
    // The class-wide value is set first, even to empty: it is the fallback in
    // GetUpdateVersionValue, so after the preference is deleted the getter returns empty text and
    // not the older version.
    Datas::UpdateVersionValue = RemoteValueOf(Datas::UpdateVersionKey).StringValue();
    if (Datas::UpdateVersionValue.empty()) {
        PlayerPrefs::DeleteKey(Datas::UpdateVersionKey);
    } else {
        PlayerPrefs::SetString(Datas::UpdateVersionKey, Datas::UpdateVersionValue);
    }
}

// The campaign is looked up at each call, so an override applies as soon as the campaign name or a
// new table arrives, and the stored text is not changed by it.
std::string AnalyticsServiceManager::GetRemoteInterstitialIntervalAndroidValue() const {
    return TextOverride(
        PlayerPrefs::GetString(Datas::InterAdsIntervalAndroidKey, Datas::InterAdsIntervalAndroidValue),
        &UserCampData::interval_inter_ads_android, *this);
}

std::string AnalyticsServiceManager::GetRemoteInterstitialIntervalIOSValue() const {
    return TextOverride(
        PlayerPrefs::GetString(Datas::InterAdsIntervalIOSKey, Datas::InterAdsIntervalIOSValue),
        &UserCampData::interval_inter_ads_ios, *this);
}

std::string AnalyticsServiceManager::GetRemoteInterLoseGameAndroidValue() const {
    return TextOverride(
        PlayerPrefs::GetString(Datas::InterLoseGameAndroidKey, Datas::InterLoseGameAndroidValue),
        &UserCampData::inter_lose_game_android, *this);
}

std::string AnalyticsServiceManager::GetRemoteInterLoseGameIOSValue() const {
    return TextOverride(PlayerPrefs::GetString(Datas::InterLoseGameIOSKey, Datas::InterLoseGameIOSValue),
                        &UserCampData::inter_lose_game_ios, *this);
}

int AnalyticsServiceManager::GetRemoteInterstitialAfterRewardValue() const {
    return IntOverride(
        PlayerPrefs::GetInt(Datas::InterstitialAfterRewardKey, Datas::InterstitialAfterRewardValue),
        &UserCampData::inter_after_reward_time, *this);
}

int AnalyticsServiceManager::GetRemoteLevelShowInterAndroidAdsValue() const {
    return IntOverride(
        PlayerPrefs::GetInt(Datas::LevelShowInterAdsAndroidKey, Datas::LevelShowInterAdsAndroidValue),
        &UserCampData::level_show_inter_ads_android, *this);
}

int AnalyticsServiceManager::GetRemoteLevelShowInterIOSAdsValue() const {
    return IntOverride(PlayerPrefs::GetInt(Datas::LevelShowInterAdsIOSKey, Datas::LevelShowInterAdsIOSValue),
                       &UserCampData::level_show_inter_ads_ios, *this);
}

int AnalyticsServiceManager::GetRemoteHeartRecoverTimeValue() {
    return PlayerPrefs::GetInt(Datas::HeartRecoverTimeKey, Datas::HeartRecoverTimeValue);
}

// Comes from the class-wide value alone: the reader table has no row for it and no preference is
// consulted. The same holds for the next three getters.
int AnalyticsServiceManager::GetRemoteStartHeartSystemLevelValue() {
    return Datas::StartHeartSystemLevelValue;
}

int AnalyticsServiceManager::GetRemoteRateUsStartLevelValue() {
    return Datas::RateUsStartLevelValue;
}

int AnalyticsServiceManager::GetRemoteRateUsRoutineValue() {
    return Datas::RateUsRoutineValue;
}

int AnalyticsServiceManager::GetLevelStartLoopCampaignValue() {
    return Datas::LevelStartLoopValue;
}

float AnalyticsServiceManager::GetRemoteNetIAPValue() {
    return std::clamp(PlayerPrefs::GetFloat(Datas::NetIAPKey, 0.8f), Datas::NetIAPValueMin,
                      Datas::NetIAPValueMax);
}

std::string AnalyticsServiceManager::GetUpdateVersionValue() {
    return PlayerPrefs::GetString(Datas::UpdateVersionKey, Datas::UpdateVersionValue);
}

std::string AnalyticsServiceManager::GetWeekendSaleDaysValue() {
    return PlayerPrefs::GetString(Datas::WeekendSaleDaysKey, Datas::WeekendSaleDaysValue);
}

int AnalyticsServiceManager::GetWeekendSaleTypeValue() {
    return PlayerPrefs::GetInt(Datas::WeekendSaleTypeKey, Datas::WeekendSaleTypeValue);
}

// Returns the cached table, or parses the stored text on first use. A text that fails to parse
// leaves the cache empty, so the next call parses it again. The pointer leads into the cache and
// must not be kept past a fetch, since GetRemoteUserCampData assigns a new table there.
const UserCampRemoteConfig* AnalyticsServiceManager::GetUserCampRemoteConfig() const {
    if (cachedUserCampConfig_) return &*cachedUserCampConfig_;
    const std::string text = PlayerPrefs::GetString(Datas::UserCampInfoKey, Datas::UserCampInfoValue);
    if (text.empty()) return nullptr;
    cachedUserCampConfig_ = UserCampRemoteConfig::FromJson(text);
    return cachedUserCampConfig_ ? &*cachedUserCampConfig_ : nullptr;
}

std::optional<std::string> AnalyticsServiceManager::FindMatchingCampaignKey(
    const std::string& campaignName) const {
    const UserCampRemoteConfig* config = GetUserCampRemoteConfig();
    if (!config) return std::nullopt;
    return config->FindMatchingCampaignKey(campaignName);
}

bool AnalyticsServiceManager::GetUserCampData(UserCampData& record) const {
    try {
        const auto key = FindMatchingCampaignKey(AttributionManager::CAMPAIGN.value_or(""));
        if (!key) return false;
        const UserCampData* found = GetUserCampRemoteConfig()->Find(*key);
        if (!found) return false;
        // A copy is handed out, so the caller's record outlives a later change of the table; on
        // false the record is left as it was.
        record = *found;
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("remote config: no campaign override: {}", error.what()));
        return false;
    }
}

bool AnalyticsServiceManager::IsTodayWeekendSaleDay() {
    const std::string days = GetWeekendSaleDaysValue();
    if (days.empty()) return false;
    const int today = static_cast<int>(engine::DateTime::UtcNow().DayOfWeek());
    std::string_view rest = days;
    while (true) {
        const size_t comma = rest.find(',');
        // A piece that is not an integer is skipped and the search goes on. 7 stands for Sunday as
        // well as 0: with "5,6,7" on a Sunday, today is 0 and the third piece matches.
        if (const auto day = engine::TryParseInteger(rest.substr(0, comma))) {
            if (*day == today || (*day == 7 && today == 0)) return true;
        }
        if (comma == std::string_view::npos) return false;
        rest.remove_prefix(comma + 1);
    }
}

int AnalyticsServiceManager::WeekIdOf(const engine::DateTime& utc) {
    constexpr int64_t kSecondsPerDay = 86'400;
    const int64_t firstDay = engine::DateTime(2024, 1, 1).ToUnixSeconds() / kSecondsPerDay;
    // Both dates are counted in whole days, the time of day left out. 1 January 2024 was a Monday,
    // so the number changes on Mondays: 7 January is day 6 and week 0, 8 January is day 7 and week
    // 1.
    const int64_t day = engine::DateTime(utc.Year(), utc.Month(), utc.Day()).ToUnixSeconds() / kSecondsPerDay;
    return static_cast<int>((day - firstDay) / 7);
}

int AnalyticsServiceManager::GetCurrentWeekId() {
    return WeekIdOf(engine::DateTime::UtcNow());
}

bool AnalyticsServiceManager::IsWeekendSaleActive() {
    const int type = GetWeekendSaleTypeValue();
    // Type 0 turns the sale off. Type 2 sells once a week: the sale ends for a player whose last
    // purchase has the current week's number and returns when the number changes. Other types stay
    // on for the whole sale day. For type 2, a player not yet loaded counts as not having bought.
    if (type == 0 || !IsTodayWeekendSaleDay()) return false;
    if (type != 2) return true;
    return !DataManager::PlayerData ||
           DataManager::PlayerData->LastWeekBoughtWeekendSale != GetCurrentWeekId();
}

}  // namespace game
