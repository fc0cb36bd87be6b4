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

    // A returning player whose displayed level is below this starts a run at once at start-up.
    static inline int LevelReturnMainMenu = 0;

    // The stored "Hero_ID_Start" when above 0, else 4.
    static int GetHeroIDStart();

    // Stores the fetched remote values the game reads from preferences; keys without a value keep theirs.
    static void StoreFetchedValues(const engine::AnalyticsService& service);
};

}  // namespace game
