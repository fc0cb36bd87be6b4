#include "offers/x2_speed/x2_speed_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "config/presentation/game_feel_config_so.h"
#include "config/progression_unlock/game_speed_progression_unlock_config.h"
#include "core/time/time_service.h"
#include "engine/platform/player_prefs.h"
#include "offers/x2_speed/x2_speed_rules.h"
#include "progression/progression_bar_fixture.h"

namespace game {
namespace {

struct MmSsCase {
    int64_t seconds;
    const char* shown;
};

TEST(X2SpeedRulesTest, FormatMmSsCountsWholeMinutesBeyondAnHour) {
    const MmSsCase cases[] = {{3725, "62:05"}, {7325, "122:05"}, {59, "00:59"}, {0, "00:00"}, {-5, "00:00"}};
    for (const MmSsCase& c : cases) {
        EXPECT_EQ(X2SpeedRules::FormatMmSs(c.seconds), c.shown) << c.seconds;
    }
}

// A new account with double speed unlocked by its milestone and a game-feel configuration.
class X2SpeedServiceTest : public testing::ProgressionBarFixture {
protected:
    X2SpeedServiceTest() {
        auto x2 = std::make_shared<GameSpeedProgressionUnlockConfig>();
        x2->Speeds = GameSpeedOption::X2;
        Milestones() = {testing::TargetMilestone(3, 1, 1, x2)};
        holder->GameFeelConfig = std::make_shared<GameFeelConfigSO>();
        changes = 0;
        X2SpeedService::OnChanged += engine::Action::Closure([this] { ++changes; });
    }
    ~X2SpeedServiceTest() override {
        X2SpeedService::ResetOnPlay();
        engine::PlayerPrefs::DeleteAll();
    }

    void UnlockDoubleSpeed() { Player().UnlockedProgressionMilestoneIds = {3}; }
    void Pass(int seconds) { host.clock().Advance(std::chrono::seconds(seconds)); }
    void SetSpeedCardEnd(int64_t inSeconds) {
        Player().CardPassEndTimes->Set(CardType::SpeedCard, TimeService::NowSeconds() + inSeconds);
    }

    int changes = 0;
};

TEST_F(X2SpeedServiceTest, WithoutASaveEveryQueryIsEmptyAndCommandsDoNothing) {
    DataManager::PlayerData.reset();
    X2SpeedService::AddSeconds(600, "ad");
    EXPECT_EQ(X2SpeedService::BalanceSeconds(), 0);
    EXPECT_FALSE(X2SpeedService::CanUseX2());
    EXPECT_FALSE(X2SpeedService::IsVip());
    EXPECT_FALSE(X2SpeedService::TryGrantStarter());
    EXPECT_EQ(changes, 0);
}

TEST_F(X2SpeedServiceTest, TheStarterIsGrantedOnceAndRunsOnlyFromItsFirstUse) {
    EXPECT_FALSE(X2SpeedService::TryGrantStarter());
    UnlockDoubleSpeed();
    ASSERT_TRUE(X2SpeedService::TryGrantStarter());
    EXPECT_FALSE(X2SpeedService::TryGrantStarter());
    EXPECT_EQ(changes, 1);

    Pass(600);
    EXPECT_EQ(X2SpeedService::BalanceSeconds(), 3600);
    X2SpeedService::StartStarterIfPending();
    EXPECT_FALSE(X2SpeedService::IsStarterPending());
    Pass(100);
    EXPECT_EQ(X2SpeedService::BalanceSeconds(), 3500);
    EXPECT_EQ(X2SpeedService::CurrentFundSource(), "unlock");
}

TEST_F(X2SpeedServiceTest, AdvertTimeStartsAtNowOrExtendsWhatIsLeft) {
    X2SpeedService::AddSeconds(120 * 60, "ad");
    EXPECT_EQ(X2SpeedService::BalanceSeconds(), 120 * 60);
    Pass(120 * 60 - 5 * 60);
    X2SpeedService::AddSeconds(120 * 60, "ad");
    EXPECT_EQ(X2SpeedService::BalanceSeconds(), 125 * 60);
    X2SpeedService::AddSeconds(0, "ad");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(X2SpeedService::CurrentFundSource(), "ad");
}

TEST_F(X2SpeedServiceTest, TheSpeedCardFreezesTheFundUntilItEnds) {
    X2SpeedService::AddSeconds(600, "ad");
    SetSpeedCardEnd(86400);
    X2SpeedService::Sync();  // as the purchase's next tick does
    EXPECT_TRUE(X2SpeedService::IsVip());
    EXPECT_EQ(X2SpeedService::CurrentFundSource(), "vip");
    Pass(3600);
    EXPECT_EQ(X2SpeedService::BalanceSeconds(), 600);
    Pass(86400 - 3600 + 100);
    EXPECT_FALSE(X2SpeedService::IsVip());
    // The fund restarted at the card's end, 100 s ago, with the 600 s it had.
    EXPECT_EQ(X2SpeedService::BalanceSeconds(), 500);
    EXPECT_EQ(Player().X2SpeedFrozenSinceSeconds, 0);
}

TEST_F(X2SpeedServiceTest, TheRunKeepsTheFactorItCapturedAndBadRemoteFactorsFallBack) {
    holder->GameFeelConfig->SpeedX2Multiplier = 2;
    engine::PlayerPrefs::SetInt("x2_speed_ab_enabled", 1);
    engine::PlayerPrefs::SetFloat("x2_speed_factor", 3.5f);
    X2SpeedService::CaptureRunSpeedFactor();
    EXPECT_FLOAT_EQ(X2SpeedService::RunSpeedFactor(), 2);

    engine::PlayerPrefs::SetFloat("x2_speed_factor", 1.5f);
    EXPECT_FLOAT_EQ(X2SpeedService::RunSpeedFactor(), 2);
    X2SpeedService::CaptureRunSpeedFactor();
    EXPECT_FLOAT_EQ(X2SpeedService::RunSpeedFactor(), 1.5f);
}

}  // namespace
}  // namespace game
