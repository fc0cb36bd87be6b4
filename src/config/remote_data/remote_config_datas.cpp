#include "config/remote_data/remote_config_datas.h"

#include <charconv>

#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"
#include "engine/services/analytics_service.h"

namespace game {

namespace {

const engine::StaticResetRegistration kReset{"RemoteConfigDatas",
                                             [] { RemoteConfigDatas::LevelReturnMainMenu = 0; }};

}  // namespace

int RemoteConfigDatas::GetHeroIDStart() {
    int stored = engine::PlayerPrefs::GetInt(kHeroIdStartKey, 0);
    return stored > 0 ? stored : kDefaultHeroIdStart;
}

void RemoteConfigDatas::StoreFetchedValues(const engine::AnalyticsService& service) {
    if (auto updateVersion = service.GetRemoteValue(kUpdateVersionKey)) {
        engine::PlayerPrefs::SetString(kUpdateVersionKey, *updateVersion);
    }
    if (auto heroIdStart = service.GetRemoteValue(kHeroIdStartKey)) {
        int value = 0;
        const char* end = heroIdStart->data() + heroIdStart->size();
        auto [stop, error] = std::from_chars(heroIdStart->data(), end, value);
        if (error == std::errc() && stop == end) engine::PlayerPrefs::SetInt(kHeroIdStartKey, value);
    }
}

}  // namespace game
