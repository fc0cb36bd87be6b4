/*
 * Checks the values that the game feel config derives from its settings: frost strength, speed
 * multipliers, fog downscale and the choice of low-end screen effects. The last test loads the
 * shipped content and reads the config through the holder.
 */
#include "config/presentation/game_feel_config_so.h"

#include <gtest/gtest.h>

#include "app/content_loading.h"
#include "config/config_holder.h"
#include "engine/platform/device_info.h"
#include "engine/test_host.h"

namespace game {
namespace {

TEST(GameFeelConfigSOTest, FrostIntensityRisesFromItsMinimumToFullAtTheFullReduction) {
    const GameFeelConfigSO feel;
    struct Case {
        float reductionPercent;
        float intensity;
    };
    // With the defaults, intensity runs from 0.4 to 1 as the reduction goes from 0 to 60 percent:
    // 30 gives 0.4 + 0.6 * 30 / 60 = 0.7, and 90 is held at 1.
    const Case cases[] = {{-5, 0}, {0, 0}, {30, 0.7f}, {60, 1}, {90, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reductionPercent);
        EXPECT_FLOAT_EQ(feel.GetFrostIntensity(c.reductionPercent), c.intensity);
    }
    // Intensity jumps at zero: no reduction gives 0, yet the smallest one starts just above 0.4.
    const float slightest = feel.GetFrostIntensity(0.001f);
    EXPECT_GT(slightest, 0.4f);
    EXPECT_LT(slightest, 0.401f);
}

TEST(GameFeelConfigSOTest, SpeedsAndFogDownscaleFollowTheirOption) {
    GameFeelConfigSO feel;
    feel.SpeedX2Multiplier = 2.5f;
    feel.SpeedX3Multiplier = 4;
    EXPECT_EQ(feel.GetSpeedMultiplier(GameSpeedOption::X2), 2.5f);
    EXPECT_EQ(feel.GetSpeedMultiplier(GameSpeedOption::X3), 4);
    // None and All do not name a single speed, so both leave it at 1.
    EXPECT_EQ(feel.GetSpeedMultiplier(GameSpeedOption::None), 1);
    EXPECT_EQ(feel.GetSpeedMultiplier(GameSpeedOption::All), 1);
    EXPECT_EQ(feel.GetPoisonFogDownscale(true), 4);
    EXPECT_EQ(feel.GetPoisonFogDownscale(false), 2);
}

class LowEndScreenEffectsTest : public ::testing::Test {
protected:
    // The override is static and outlives a test, so it is cleared here to keep a faked memory
    // size from reaching later tests.
    ~LowEndScreenEffectsTest() override { engine::DeviceInfo::SetSystemMemoryOverride(std::nullopt); }
};

TEST_F(LowEndScreenEffectsTest, AutoCountsOnlyAReportedSmallMemoryAsLowEnd) {
    struct Case {
        ScreenEffectQualityMode quality;
        int32_t memoryMegabytes;
        bool lowEnd;
    };
    // Auto treats 0 and -1 as memory not reported, hence not low-end. The limit of 3500 is
    // inclusive, so 3501 is already outside. Low and High ignore memory.
    const Case cases[] = {
        {ScreenEffectQualityMode::Auto, 0, false},   {ScreenEffectQualityMode::Auto, -1, false},
        {ScreenEffectQualityMode::Auto, 3500, true}, {ScreenEffectQualityMode::Auto, 3501, false},
        {ScreenEffectQualityMode::Low, 16000, true}, {ScreenEffectQualityMode::High, 1000, false},
    };
    GameFeelConfigSO feel;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.quality) << " at " << c.memoryMegabytes);
        engine::DeviceInfo::SetSystemMemoryOverride(c.memoryMegabytes);
        feel.ScreenEffectQuality = c.quality;
        EXPECT_EQ(feel.IsLowEndScreenEffects(), c.lowEnd);
    }
}

TEST(GameFeelConfigSOTest, TheShippedFileReachesTheHolder) {
    engine::TestHost host;
    auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    LoadEconomyContent(*holder, OSTIV_CONTENT_DIR);
    ASSERT_TRUE(holder->GameFeelConfig);
    const GameFeelConfigSO& feel = *holder->GameFeelConfig;
    EXPECT_EQ(feel.LowEndSystemMemoryMB, 3500);
    EXPECT_FLOAT_EQ(feel.GetFrostIntensity(30), 0.7f);
    EXPECT_EQ(feel.FrostedAttackIntervalTextColor, Color(1, 0.25f, 0.25f, 1));
    EXPECT_GT(feel.StunVfxOffset.y, 0);
    EXPECT_FALSE(feel.StunVfxTemplate.empty());
    EXPECT_FALSE(feel.X2TimedReleaseDate.Enabled);
}

}  // namespace
}  // namespace game
