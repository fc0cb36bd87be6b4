/*
 * Checks the double-speed fund from its arithmetic up to the service that keeps it in the save.
 * The first tests call X2SpeedRules with plain numbers, including the limits of int64_t. The rest
 * use a fixture account whose clock is moved by Pass, and follow the fund through the starter
 * grant, advert time, a speed card that freezes it, and the speed factor taken for a run. The
 * service is static and reads the player data and PlayerPrefs, so the fixture resets it and clears
 * the preferences after each test.
 */
#include "offers/x2_speed/x2_speed_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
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
    // Hours are not split off: 3725 s is 62 x 60 + 5 and so "62:05". Negative time shows as zero.
    const MmSsCase cases[] = {{3725, "62:05"}, {7325, "122:05"}, {59, "00:59"}, {0, "00:00"}, {-5, "00:00"}};
    for (const MmSsCase& c : cases) {
        EXPECT_EQ(X2SpeedRules::FormatMmSs(c.seconds), c.shown) << c.seconds;
    }
}

struct X2AddCase {
    int64_t end;
    int64_t now;
    int64_t seconds;
    int64_t extended;
};

TEST(X2SpeedRulesTest, AddedTimeExtendsFromTheLaterOfNowAndTheEndAndSaturates) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // The base is the later of end and now: an end of 100 at time 500 gives 500 + 60 = 560, while
    // an end of 900 gives 960. A negative amount leaves the end alone. Sums beyond the largest
    // int64_t stop there instead of overflowing, which would be undefined behaviour.
    const X2AddCase cases[] = {
        {100, 500, 60, 560},      {900, 500, 60, 960},      {900, 500, -60, 900},
        {kMax - 10, 0, 60, kMax}, {kMax, kMax, kMax, kMax}, {0, kMax - 1, 2, kMax},
    };
    for (const X2AddCase& c : cases) {
        EXPECT_EQ(X2SpeedRules::AddSeconds(c.end, c.now, c.seconds), c.extended) << c.end << " " << c.now;
    }
    // Subtraction has the same trap: taking -10 from the largest value would overflow, so it
    // saturates, and an end far in the past gives 0 instead of wrapping round to a huge balance.
    EXPECT_EQ(X2SpeedRules::RemainingSeconds(kMax, -10), kMax);
    EXPECT_EQ(X2SpeedRules::RemainingSeconds(std::numeric_limits<int64_t>::min(), 10), 0);
    int64_t end = kMax;
    int64_t frozenSince = 1;
    // Frozen since 1, the fund has the largest value minus 1 left, so restarting it at either 500
    // or 1000 passes the limit. Clearing frozenSince marks the fund as running again.
    X2SpeedRules::Reconcile(end, frozenSince, 1000, 500);
    EXPECT_EQ(end, kMax) << "a frozen remainder restarted at the card's end saturates";
    EXPECT_EQ(frozenSince, 0);
}

TEST(X2SpeedRulesTest, OnlyAnAccountMadeOnAnEarlierDayThanTheReleaseIsLegacy) {
    // One minute before the release day begins is enough to be legacy, while 23 hours into that
    // day is not. The flag in front of each date has to be true for that date to count, so a
    // missing date on either side means not legacy.
    const engine::DateTime release = engine::DateTime::FromUnixSeconds(1780272000);  // 2026-06-01 00:00
    const engine::DateTime dayBefore = engine::DateTime::FromUnixSeconds(1780272000 - 60);
    const engine::DateTime sameDay = engine::DateTime::FromUnixSeconds(1780272000 + 23 * 3600);
    EXPECT_TRUE(X2SpeedRules::IsLegacyPlayer(true, release, true, dayBefore));
    EXPECT_FALSE(X2SpeedRules::IsLegacyPlayer(true, release, true, sameDay));
    EXPECT_FALSE(X2SpeedRules::IsLegacyPlayer(false, release, true, dayBefore));
    EXPECT_FALSE(X2SpeedRules::IsLegacyPlayer(true, release, false, dayBefore));
    EXPECT_TRUE(X2SpeedRules::ShouldGrantStarter(false, true));
    EXPECT_FALSE(X2SpeedRules::ShouldGrantStarter(true, true));
    EXPECT_FALSE(X2SpeedRules::ShouldGrantStarter(false, false));
}

// A new account with double speed unlocked by its milestone and a game-feel configuration.
class X2SpeedServiceTest : public testing::ProgressionBarFixture {
protected:
    X2SpeedServiceTest() {
        // The milestone's 3 has to match the id that UnlockDoubleSpeed writes into the save, or
        // the starter tests would find double speed locked.
        auto x2 = std::make_shared<GameSpeedProgressionUnlockConfig>();
        x2->Speeds = GameSpeedOption::X2;
        Milestones() = {testing::TargetMilestone(3, 1, 1, x2)};
        holder->GameFeelConfig = std::make_shared<GameFeelConfigSO>();
        changes = 0;
        X2SpeedService::OnChanged += engine::Action::Closure([this] { ++changes; });
    }
    ~X2SpeedServiceTest() override {
        X2SpeedService::ResetOnPlay();
        // Tests store remote settings such as the release date and speed factor here, and these
        // would otherwise leak into the next test.
        engine::PlayerPrefs::DeleteAll();
    }

    void UnlockDoubleSpeed() { Player().UnlockedProgressionMilestoneIds = {3}; }
    // Real time passes: the fund's clock runs on the monotonic reading.
    void Pass(int seconds) { host.clock().Step(std::chrono::seconds(seconds)); }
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
    // Refused because double speed is still locked. The second refusal, after the unlock, is
    // because the starter was already given, and neither refusal counts as a change.
    EXPECT_FALSE(X2SpeedService::TryGrantStarter());
    UnlockDoubleSpeed();
    ASSERT_TRUE(X2SpeedService::TryGrantStarter());
    EXPECT_FALSE(X2SpeedService::TryGrantStarter());
    EXPECT_EQ(changes, 1);

    // Ten minutes pass without cost while the starter is pending. Once it is started, 100 seconds
    // bring 3600 down to 3500.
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
    // This leaves 5 of the 120 minutes, and the next advert adds to them: 5 + 120 = 125. Adding 0
    // seconds afterwards notifies nobody, so changes stays at 2.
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
    // Syncing while the card is active records when the freeze began, with 600 seconds still left.
    X2SpeedService::Sync();  // as the purchase's next tick does
    EXPECT_TRUE(X2SpeedService::IsVip());
    EXPECT_EQ(X2SpeedService::CurrentFundSource(), "vip");
    Pass(3600);
    EXPECT_EQ(X2SpeedService::BalanceSeconds(), 600);
    // Together with the first hour this is 86500 s, which is 100 s past the card's end. Sync is
    // not called again, so the queries below have to restart the fund themselves, and from the
    // card's end instead of from the moment they are asked.
    Pass(86400 - 3600 + 100);
    EXPECT_FALSE(X2SpeedService::IsVip());
    // The fund restarted at the card's end, 100 s ago, with the 600 s it had.
    EXPECT_EQ(X2SpeedService::BalanceSeconds(), 500);
    EXPECT_EQ(Player().X2SpeedFrozenSinceSeconds, 0);
}

struct StarterSourceCase {
    const char* remoteRelease;
    bool configuredRelease;  // 2026-06-01
    const char* createTime;
    const char* source;
};

TEST_F(X2SpeedServiceTest, TheStarterIsLegacyForAccountsMadeBeforeTheReleaseDate) {
    // A readable remote date wins over the configured one: with 2026-05-01, an account made on 31
    // May is no longer early enough. Spaces around the date are accepted, but "2026-6-1" is not
    // readable and falls back to the configured 1 June. With no release date at all, or a creation
    // time that cannot be read, the starter counts as "unlock".
    const StarterSourceCase cases[] = {
        {"", false, "2020-01-01 00:00:00", "unlock"},
        {"2026-06-01", false, "2026-05-31 23:59:59", "legacy"},
        {" 2026-06-01 ", false, "2026-06-01 00:00:00", "unlock"},
        {"", true, "2026-05-31 10:00:00", "legacy"},
        {"2026-6-1", true, "2026-05-31 10:00:00", "legacy"},
        {"2026-05-01", true, "2026-05-31 10:00:00", "unlock"},
        {"2026-06-01", false, "31/05/2026", "unlock"},
    };
    UnlockDoubleSpeed();
    for (const StarterSourceCase& c : cases) {
        engine::PlayerPrefs::SetString("x2_timed_release_date", c.remoteRelease);
        holder->GameFeelConfig->X2TimedReleaseDate = {c.configuredRelease, 2026, 6, 1};
        Player().CreateTimeString = c.createTime;
        // Clearing the flag lets the same account receive the starter again in each round, and the
        // new grant replaces the previous source.
        Player().X2SpeedStarterGranted = false;
        ASSERT_TRUE(X2SpeedService::TryGrantStarter());
        EXPECT_EQ(X2SpeedService::CurrentFundSource(), c.source) << c.remoteRelease << " " << c.createTime;
    }
}

TEST_F(X2SpeedServiceTest, TheRunKeepsTheFactorItCapturedAndBadRemoteFactorsFallBack) {
    holder->GameFeelConfig->SpeedX2Multiplier = 2;
    engine::PlayerPrefs::SetInt("x2_speed_ab_enabled", 1);
    // 3.5 is not accepted as a remote factor, so the capture falls back to the configured 2.
    engine::PlayerPrefs::SetFloat("x2_speed_factor", 3.5f);
    X2SpeedService::CaptureRunSpeedFactor();
    EXPECT_FLOAT_EQ(X2SpeedService::RunSpeedFactor(), 2);

    // An acceptable factor that arrives during a run has no effect until the next capture, so the
    // speed cannot change midway.
    engine::PlayerPrefs::SetFloat("x2_speed_factor", 1.5f);
    EXPECT_FLOAT_EQ(X2SpeedService::RunSpeedFactor(), 2);
    X2SpeedService::CaptureRunSpeedFactor();
    EXPECT_FLOAT_EQ(X2SpeedService::RunSpeedFactor(), 1.5f);
}

}  // namespace
}  // namespace game
