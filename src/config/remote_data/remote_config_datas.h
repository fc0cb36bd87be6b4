#pragma once

namespace engine {
class AnalyticsService;
}

namespace game {

// Values the remote configuration leaves in the stored preferences.
class RemoteConfigDatas {
public:
    static constexpr const char* kHeroIdStartKey = "Hero_ID_Start";
    static constexpr int kDefaultHeroIdStart = 4;
    // Store versions that must update, e.g. "{1.0.5(105), 1.0.6(106)}".
    static constexpr const char* kUpdateVersionKey = "update_version";

    // The rating request: the first displayed level it is due at, then every so many levels (0: only at
    // the first).
    static constexpr const char* kRateUsStartLevelKey = "rate_us_start_level";
    static constexpr int kDefaultRateUsStartLevel = 6;
    static constexpr const char* kRateUsRoutineKey = "rate_us_routine";
    static constexpr int kDefaultRateUsRoutine = 10;
    // End-of-run rewarded videos a player may watch per UTC day; 0 is unlimited.
    static constexpr const char* kEndGameRewardedAdsDailyLimitKey = "endgame_rewarded_ads_daily_limit";
    static constexpr int kDefaultEndGameRewardedAdsDailyLimit = 2;
    // The double-speed tutorial runs unless this is 0.
    static constexpr const char* kX2TutorialEnabledKey = "x2_tutorial_enabled";

    // A returning player whose displayed level is below this starts a run at once at start-up.
    static inline int LevelReturnMainMenu = 0;

    // The stored "Hero_ID_Start" when above 0, else 4.
    static int GetHeroIDStart();

    // The stored values, else their defaults.
    static int RateUsStartLevelValue();
    static int RateUsRoutineValue();
    // The stored limit, 2 when unset or negative.
    static int GetEndGameRewardedAdsDailyLimit();
    // The stored "x2_tutorial_enabled" (default 1) is not 0.
    static bool IsX2TutorialEnabled();

    // Stores the fetched remote values the game reads from preferences; keys without a value keep theirs,
    // and so do number keys whose value is not a whole number (logged). A daily video limit outside
    // 0..2147483647 is stored as 2.
    static void StoreFetchedValues(const engine::AnalyticsService& service);
};

}  // namespace game
