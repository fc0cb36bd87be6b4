/*
 * Checks that each getter falls back to its built-in value when the stored preference is missing
 * or outside its range. Tests write raw values into PlayerPrefs under the class's own keys and
 * read them back through the getters, with no download involved.
 */
#include "config/remote_data/remote_config_datas.h"

#include <gtest/gtest.h>

#include "engine/platform/player_prefs.h"
#include "engine/test_host.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// PlayerPrefs is shared by the whole process, so it is emptied before and after each test. The
// host member is built before the constructor body and destroyed after the destructor body, so it
// exists during both calls.
class RemoteConfigDatasTest : public ::testing::Test {
protected:
    RemoteConfigDatasTest() { PlayerPrefs::DeleteAll(); }
    ~RemoteConfigDatasTest() override { PlayerPrefs::DeleteAll(); }

    engine::TestHost host;
};

TEST_F(RemoteConfigDatasTest, AFreshInstallReadsTheBuiltInValues) {
    EXPECT_EQ(RemoteConfigDatas::GetHeroIDStart(), 4);
    EXPECT_EQ(RemoteConfigDatas::GetEndGameRewardedAdsDailyLimit(), 2);
    EXPECT_FALSE(RemoteConfigDatas::IsX2SpeedAbEnabled());
    EXPECT_EQ(RemoteConfigDatas::ResolveX2SpeedFactor(2), 2);
    EXPECT_TRUE(RemoteConfigDatas::IsX2TutorialEnabled());
    engine::DateTime date;
    EXPECT_FALSE(RemoteConfigDatas::TryGetX2TimedReleaseDate(date));
    EXPECT_EQ(RemoteConfigDatas::EcpmCapKey(), std::string("ecpm_cap_android"));
    EXPECT_EQ(RemoteConfigDatas::EcpmCapValue(), 2.5);
}

TEST_F(RemoteConfigDatasTest, StoredValuesOutsideTheirRangeFallBack) {
    // Zero is not a usable hero ID, so the default 4 is returned, while 7 is taken as stored.
    PlayerPrefs::SetInt(RemoteConfigDatas::HeroIDStartKey, 0);
    EXPECT_EQ(RemoteConfigDatas::GetHeroIDStart(), 4);
    PlayerPrefs::SetInt(RemoteConfigDatas::HeroIDStartKey, 7);
    EXPECT_EQ(RemoteConfigDatas::GetHeroIDStart(), 7);
    PlayerPrefs::SetInt(RemoteConfigDatas::EndGameRewardedAdsDailyLimitKey, -1);
    EXPECT_EQ(RemoteConfigDatas::GetEndGameRewardedAdsDailyLimit(), 2);
    PlayerPrefs::SetInt(RemoteConfigDatas::X2TutorialEnabledKey, 0);
    EXPECT_FALSE(RemoteConfigDatas::IsX2TutorialEnabled());
}

TEST_F(RemoteConfigDatasTest, TheRemoteSpeedFactorNeedsTheFlagAndTheRange) {
    struct Case {
        int enabled;
        float stored;
        float expected;
    };
    // Both ends of the range 1 to 3 are allowed. A value outside it is not clamped: 3.5 gives the
    // caller's 2 and not 3. The flag counts only when it is exactly 1, so 2 means off.
    const Case cases[] = {{1, 3.5f, 2.0f}, {1, 3.0f, 3.0f}, {1, 1.0f, 1.0f},
                          {1, 0.9f, 2.0f}, {0, 3.0f, 2.0f}, {2, 3.0f, 2.0f}};
    for (const Case& c : cases) {
        PlayerPrefs::SetInt(RemoteConfigDatas::X2SpeedAbEnabledKey, c.enabled);
        PlayerPrefs::SetFloat(RemoteConfigDatas::X2SpeedFactorKey, c.stored);
        EXPECT_EQ(RemoteConfigDatas::ResolveX2SpeedFactor(2.0f), c.expected) << c.enabled << " " << c.stored;
    }
}

TEST_F(RemoteConfigDatasTest, TheReleaseDateIsReadExactlyAfterTrimming) {
    engine::DateTime date;
    PlayerPrefs::SetString(RemoteConfigDatas::X2TimedReleaseDateKey, " 2025-03-01 ");
    ASSERT_TRUE(RemoteConfigDatas::TryGetX2TimedReleaseDate(date));
    EXPECT_EQ(date, engine::DateTime(2025, 3, 1));
    // Only outer spaces are forgiven; missing zeros, a time part or another field order make the
    // read fail.
    for (const char* bad : {"2025-3-1", "2025-03-01 10:00:00", "01/03/2025"}) {
        PlayerPrefs::SetString(RemoteConfigDatas::X2TimedReleaseDateKey, bad);
        EXPECT_FALSE(RemoteConfigDatas::TryGetX2TimedReleaseDate(date)) << bad;
    }
}

}  // namespace
}  // namespace game
