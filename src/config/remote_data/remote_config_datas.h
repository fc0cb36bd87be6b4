#pragma once

#include <string>

#include "engine/text/date_time.h"

namespace game {

// The remote-configuration keys, their built-in values and the getters that read the stored preferences.
// A key's value field starts at its built-in value; some readers overwrite it with a fetched value (see
// AnalyticsServiceManager). Members named constant never change. Main thread.
class RemoteConfigDatas {
public:
    static constexpr const char* InterAdsIntervalAndroidKey = "inter_ads_interval_android";
    static inline std::string InterAdsIntervalAndroidValue;
    static constexpr const char* InterAdsIntervalIOSKey = "inter_ads_interval_ios";
    static inline std::string InterAdsIntervalIOSValue;
    static constexpr const char* InterstitialAfterRewardKey = "inter_after_reward";
    static inline int InterstitialAfterRewardValue = 180;
    static constexpr const char* LevelShowInterAdsAndroidKey = "level_show_inter_ads_android";
    static inline int LevelShowInterAdsAndroidValue = 0;
    static constexpr const char* LevelShowInterAdsIOSKey = "level_show_inter_ads_ios";
    static inline int LevelShowInterAdsIOSValue = 0;
    // The rating request: the first displayed level it is due at, then every so many levels.
    static constexpr const char* RateUsStartLevelKey = "rate_us_start_level";
    static inline int RateUsStartLevelValue = 6;
    static constexpr const char* RateUsRoutineKey = "rate_us_routine";
    static inline int RateUsRoutineValue = 10;
    static constexpr const char* HeartRecoverTimeKey = "heart_recover_time";
    static inline int HeartRecoverTimeValue = 1800;
    static constexpr const char* StartHeartSystemLevelKey = "start_heart_system_level";
    static inline int StartHeartSystemLevelValue = 999999;
    // Share of a price counted as net purchase revenue.
    static constexpr const char* NetIAPKey = "net_iap";
    static inline float NetIAPValue = 0.8f;
    static constexpr float NetIAPValueMin = 0.1f;
    static constexpr float NetIAPValueMax = 0.8f;
    static constexpr const char* EcpmCapAndroidKey = "ecpm_cap_android";
    static inline double EcpmCapAndroidValue = 2.5;
    static constexpr const char* EcpmCapIOSKey = "ecpm_cap_ios";
    static inline double EcpmCapIOSValue = 3.5;
    static constexpr const char* LevelStartLoopKey = "level_start_loop";
    static inline int LevelStartLoopValue = 41;
    // A returning player whose displayed level is below this starts a run at once at start-up.
    static inline int LevelReturnMainMenu = 0;
    static constexpr const char* InterLoseGameAndroidKey = "inter_lose_game_android";
    static inline std::string InterLoseGameAndroidValue;
    static constexpr const char* InterLoseGameIOSKey = "inter_lose_game_ios";
    static inline std::string InterLoseGameIOSValue;
    // Per-campaign overrides (UserCampRemoteConfig as JSON).
    static constexpr const char* UserCampInfoKey = "user_camp";
    static inline std::string UserCampInfoValue;
    static inline int RateUsDisplayMaxSeasonValue = 1;
    // Days of the week ("0" Sunday … "6" Saturday, "7" Sunday too) of the weekend sale.
    static constexpr const char* WeekendSaleDaysKey = "weekend_sale_days";
    static inline std::string WeekendSaleDaysValue = "0,5,6";
    // 0 off, 2 until the first sale purchase of the week, any other value on.
    static constexpr const char* WeekendSaleTypeKey = "weekend_sale_type";
    static inline int WeekendSaleTypeValue = 1;
    // End-of-run rewarded videos a player may watch per UTC day; 0 is unlimited.
    static constexpr const char* EndGameRewardedAdsDailyLimitKey = "endgame_rewarded_ads_daily_limit";
    static constexpr int EndGameRewardedAdsDailyLimitDefaultValue = 2;
    static constexpr const char* X2SpeedAbEnabledKey = "x2_speed_ab_enabled";
    static constexpr int X2SpeedAbEnabledDefaultValue = 0;
    static constexpr const char* X2SpeedFactorKey = "x2_speed_factor";
    static constexpr float X2SpeedFactorDefaultValue = 1.5f;
    static constexpr float X2SpeedFactorMin = 1.0f;
    static constexpr float X2SpeedFactorMax = 3.0f;
    // The double-speed tutorial runs unless this is 0.
    static constexpr const char* X2TutorialEnabledKey = "x2_tutorial_enabled";
    static constexpr int X2TutorialEnabledDefaultValue = 1;
    static constexpr const char* X2TimedReleaseDateKey = "x2_timed_release_date";
    static constexpr const char* X2TimedReleaseDateDefaultValue = "";
    static constexpr const char* X2TimedReleaseDateFormat = "yyyy-MM-dd";
    // Store versions that must update, e.g. "{1.0.5(105), 1.0.6(106)}".
    static constexpr const char* UpdateVersionKey = "update_version";
    static inline std::string UpdateVersionValue;
    static constexpr const char* UpdateVersionIOSKey = "update_version_ios";
    static inline std::string UpdateVersionIOSValue;
    static constexpr const char* HeroIDStartKey = "Hero_ID_Start";
    static inline int HeroIDStartValue = 4;

    static const char* EcpmCapKey() { return EcpmCapAndroidKey; }
    static double EcpmCapValue() { return EcpmCapAndroidValue; }

    // The stored limit (default 2), 2 when negative.
    static int GetEndGameRewardedAdsDailyLimit();
    // The stored "x2_speed_ab_enabled" (default 0) equals 1.
    static bool IsX2SpeedAbEnabled();
    // The legacy factor unless the remote factor is switched on and its stored value lies in
    // X2SpeedFactorMin … X2SpeedFactorMax.
    static float ResolveX2SpeedFactor(float legacyFactor);
    // The stored "x2_tutorial_enabled" (default 1) is not 0.
    static bool IsX2TutorialEnabled();
    // The stored release date, trimmed, read exactly as X2TimedReleaseDateFormat.
    static bool TryGetX2TimedReleaseDate(engine::DateTime& date);
    // The stored "Hero_ID_Start" when above 0, else HeroIDStartValue.
    static int GetHeroIDStart();

    // Every value field back at its built-in value.
    static void ResetStatics();
};

}  // namespace game
