#include "config/remote_data/remote_config_datas.h"

#include <charconv>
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
}

int RemoteConfigDatas::RateUsStartLevelValue() {
    return engine::PlayerPrefs::GetInt(kRateUsStartLevelKey, kDefaultRateUsStartLevel);
}

int RemoteConfigDatas::RateUsRoutineValue() {
    return engine::PlayerPrefs::GetInt(kRateUsRoutineKey, kDefaultRateUsRoutine);
}

}  // namespace game
