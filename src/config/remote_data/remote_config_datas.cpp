#include "config/remote_data/remote_config_datas.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"
#include "engine/services/analytics_service.h"

namespace game {

namespace {

const engine::StaticResetRegistration kRemoteConfigDatasReset{
    "RemoteConfigDatas", [] { RemoteConfigDatas::LevelReturnMainMenu = 0; }};

void StoreFetchedInt(const engine::AnalyticsService& service, const char* key) {
    const std::optional<std::string> fetched = service.GetRemoteValue(key);
    if (!fetched) return;
    int value = 0;
    const char* end = fetched->data() + fetched->size();
    auto [stop, error] = std::from_chars(fetched->data(), end, value);
    if (error != std::errc() || stop != end) {
        engine::Log::Error(
            "RemoteConfigDatas: the remote value of {} is not a whole number (\"{}\"); the stored "
            "value is kept",
            key, *fetched);
        return;
    }
    engine::PlayerPrefs::SetInt(key, value);
}

// Whole numbers outside the int range, negative ones included, store the default.
void StoreFetchedEndGameRewardedAdsDailyLimit(const engine::AnalyticsService& service) {
    const char* key = RemoteConfigDatas::kEndGameRewardedAdsDailyLimitKey;
    const std::optional<std::string> fetched = service.GetRemoteValue(key);
    if (!fetched) return;
    int64_t value = 0;
    const char* end = fetched->data() + fetched->size();
    auto [stop, error] = std::from_chars(fetched->data(), end, value);
    if (error != std::errc() || stop != end || value < 0 || value > std::numeric_limits<int32_t>::max()) {
        engine::Log::Error(
            "RemoteConfigDatas: the remote value of {} (\"{}\") is not a limit of 0 or more; {} "
            "is stored",
            key, *fetched, RemoteConfigDatas::kDefaultEndGameRewardedAdsDailyLimit);
        value = RemoteConfigDatas::kDefaultEndGameRewardedAdsDailyLimit;
    }
    engine::PlayerPrefs::SetInt(key, static_cast<int>(value));
}

}  // namespace

int RemoteConfigDatas::GetHeroIDStart() {
    int stored = engine::PlayerPrefs::GetInt(kHeroIdStartKey, 0);
    return stored > 0 ? stored : kDefaultHeroIdStart;
}

void RemoteConfigDatas::StoreFetchedValues(const engine::AnalyticsService& service) {
    if (auto updateVersion = service.GetRemoteValue(kUpdateVersionKey)) {
        engine::PlayerPrefs::SetString(kUpdateVersionKey, *updateVersion);
    }
    StoreFetchedInt(service, kHeroIdStartKey);
    StoreFetchedInt(service, kRateUsStartLevelKey);
    StoreFetchedInt(service, kRateUsRoutineKey);
    StoreFetchedEndGameRewardedAdsDailyLimit(service);
    StoreFetchedInt(service, kX2TutorialEnabledKey);
}

int RemoteConfigDatas::RateUsStartLevelValue() {
    return engine::PlayerPrefs::GetInt(kRateUsStartLevelKey, kDefaultRateUsStartLevel);
}

int RemoteConfigDatas::RateUsRoutineValue() {
    return engine::PlayerPrefs::GetInt(kRateUsRoutineKey, kDefaultRateUsRoutine);
}

int RemoteConfigDatas::GetEndGameRewardedAdsDailyLimit() {
    const int stored =
        engine::PlayerPrefs::GetInt(kEndGameRewardedAdsDailyLimitKey, kDefaultEndGameRewardedAdsDailyLimit);
    return stored < 0 ? kDefaultEndGameRewardedAdsDailyLimit : stored;
}

bool RemoteConfigDatas::IsX2TutorialEnabled() {
    return engine::PlayerPrefs::GetInt(kX2TutorialEnabledKey, 1) != 0;
}

}  // namespace game
