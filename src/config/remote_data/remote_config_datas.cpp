#include "config/remote_data/remote_config_datas.h"

#include "config/remote_data/text_trim.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"
#include "engine/text/culture.h"

namespace game {

namespace {

const engine::StaticResetRegistration kRemoteConfigDatasReset{"RemoteConfigDatas",
                                                              &RemoteConfigDatas::ResetStatics};

}  // namespace

void RemoteConfigDatas::ResetStatics() {
    InterAdsIntervalAndroidValue.clear();
    InterAdsIntervalIOSValue.clear();
    InterstitialAfterRewardValue = 180;
    LevelShowInterAdsAndroidValue = 0;
    LevelShowInterAdsIOSValue = 0;
    RateUsStartLevelValue = 6;
    RateUsRoutineValue = 10;
    HeartRecoverTimeValue = 1800;
    StartHeartSystemLevelValue = 999999;
    NetIAPValue = 0.8f;
    EcpmCapAndroidValue = 2.5;
    EcpmCapIOSValue = 3.5;
    LevelStartLoopValue = 41;
    LevelReturnMainMenu = 0;
    InterLoseGameAndroidValue.clear();
    InterLoseGameIOSValue.clear();
    UserCampInfoValue.clear();
    RateUsDisplayMaxSeasonValue = 1;
    WeekendSaleDaysValue = "0,5,6";
    WeekendSaleTypeValue = 1;
    UpdateVersionValue.clear();
    UpdateVersionIOSValue.clear();
    HeroIDStartValue = 4;
}

int RemoteConfigDatas::GetEndGameRewardedAdsDailyLimit() {
    const int stored = engine::PlayerPrefs::GetInt(EndGameRewardedAdsDailyLimitKey,
                                                   EndGameRewardedAdsDailyLimitDefaultValue);
    return stored < 0 ? EndGameRewardedAdsDailyLimitDefaultValue : stored;
}

bool RemoteConfigDatas::IsX2SpeedAbEnabled() {
    return engine::PlayerPrefs::GetInt(X2SpeedAbEnabledKey, X2SpeedAbEnabledDefaultValue) == 1;
}

float RemoteConfigDatas::ResolveX2SpeedFactor(float legacyFactor) {
    if (!IsX2SpeedAbEnabled()) return legacyFactor;
    const float factor = engine::PlayerPrefs::GetFloat(X2SpeedFactorKey, X2SpeedFactorDefaultValue);
    return factor >= X2SpeedFactorMin && factor <= X2SpeedFactorMax ? factor : legacyFactor;
}

bool RemoteConfigDatas::IsX2TutorialEnabled() {
    return engine::PlayerPrefs::GetInt(X2TutorialEnabledKey, X2TutorialEnabledDefaultValue) != 0;
}

bool RemoteConfigDatas::TryGetX2TimedReleaseDate(engine::DateTime& date) {
    const std::string stored =
        engine::PlayerPrefs::GetString(X2TimedReleaseDateKey, X2TimedReleaseDateDefaultValue);
    const auto parsed = engine::DateTime::TryParseExact(TrimWhiteSpace(stored), X2TimedReleaseDateFormat,
                                                        engine::Culture::Invariant());
    if (!parsed) return false;
    date = *parsed;
    return true;
}

int RemoteConfigDatas::GetHeroIDStart() {
    const int stored = engine::PlayerPrefs::GetInt(HeroIDStartKey, HeroIDStartValue);
    return stored > 0 ? stored : HeroIDStartValue;
}

}  // namespace game
