#include "config/remote_data/remote_config_datas.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/services/analytics_service.h"
#include "engine/test_host.h"

namespace game {
namespace {

// Remote values as a fetch left them.
class FetchedValues final : public engine::AnalyticsService {
public:
    std::map<std::string, std::string> values;

    void Initialize(std::function<void(bool)> done) override { done(true); }
    bool IsInitialized() const override { return true; }
    void LogEvent(const std::string&, const engine::EventParameters&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetAttribution(const engine::Attribution&) override {}
    void FetchRemoteConfig(std::function<void(bool)> done) override { done(true); }
    std::optional<std::string> GetRemoteValue(const std::string& key) const override {
        auto found = values.find(key);
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
};

TEST(RemoteConfigDatasTest, RateUsValuesComeFromTheFetchAndKeepTheirsOnABadOne) {
    engine::TestHost host;
    engine::PlayerPrefs::DeleteAll();
    EXPECT_EQ(RemoteConfigDatas::RateUsStartLevelValue(), 6);
    EXPECT_EQ(RemoteConfigDatas::RateUsRoutineValue(), 10);

    FetchedValues fetched;
    fetched.values = {{"rate_us_start_level", "5"}, {"rate_us_routine", "0"}};
    RemoteConfigDatas::StoreFetchedValues(fetched);
    EXPECT_EQ(RemoteConfigDatas::RateUsStartLevelValue(), 5);
    EXPECT_EQ(RemoteConfigDatas::RateUsRoutineValue(), 0);

    engine::LogCapture log;
    fetched.values = {{"rate_us_start_level", "seven"}, {"rate_us_routine", "3 "}};
    RemoteConfigDatas::StoreFetchedValues(fetched);
    EXPECT_EQ(RemoteConfigDatas::RateUsStartLevelValue(), 5);
    EXPECT_EQ(RemoteConfigDatas::RateUsRoutineValue(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "rate_us_start_level"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "rate_us_routine"));

    fetched.values.clear();  // a fetch without the keys keeps the stored values
    RemoteConfigDatas::StoreFetchedValues(fetched);
    EXPECT_EQ(RemoteConfigDatas::RateUsStartLevelValue(), 5);
    engine::PlayerPrefs::DeleteAll();
}

TEST(RemoteConfigDatasTest, TheSpeedTutorialIsOnUnlessTheFetchSaysZero) {
    engine::TestHost host;
    engine::PlayerPrefs::DeleteAll();
    EXPECT_TRUE(RemoteConfigDatas::IsX2TutorialEnabled());
    FetchedValues fetched;
    for (const auto& [value, enabled] :
         {std::pair{"0", false}, std::pair{"2", true}, std::pair{"-1", true}}) {
        fetched.values = {{"x2_tutorial_enabled", value}};
        RemoteConfigDatas::StoreFetchedValues(fetched);
        EXPECT_EQ(RemoteConfigDatas::IsX2TutorialEnabled(), enabled) << value;
    }
    engine::PlayerPrefs::DeleteAll();
}

}  // namespace
}  // namespace game
