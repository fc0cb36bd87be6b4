/*
 * Checks the attempts, ad views and difficulty ladder kept in the save record, and the service
 * that refills them on the second clock. The fixture runs a fake device clock in a daylight-saving
 * zone. A test moves the clock or a pass and then calls Progress(), whose fetch applies any refill
 * or pass credit now due before it returns the record. Reading is therefore also the step that
 * changes state, and the order of clock change, fetch and assignment matters in these tests.
 */
#include "challenges/challenge_progress_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "challenges/challenge_config_kinds.h"
#include "challenges/challenge_daily_reset_service.h"
#include "challenges/challenge_database_so.h"
#include "config/challenge_card_so.h"
#include "core/time/time_service.h"
#include "data/save_file_writer.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_analytics.h"
#include "offers/passes/card_pass_fixture.h"
#include "support/analytics_ready.h"

namespace game {
namespace {

using namespace std::chrono;

// UTC-5, and UTC-4 from 2027-03-14 02:00 (local, to 03:00) to 2027-11-07 02:00 (local, back to 01:00).
engine::FakeTimeZone DaylightSavingZone() {
    engine::FakeTimeZone zone;
    zone.standardOffset = minutes{-300};
    zone.daylightShift = minutes{60};
    // Both switches are given in UTC: 02:00 at UTC-5 is 07:00, and 02:00 at UTC-4 is 06:00.
    zone.daylightStart = sys_days{year{2027} / 3 / 14} + hours{7};
    zone.daylightEnd = sys_days{year{2027} / 11 / 7} + hours{6};
    return zone;
}

// Midnights without a zone. SetLocal takes them as local time, while the clock's Set and
// UnixMillisecondsOf take them as UTC.
constexpr sys_days kJanuary5{year{2027} / 1 / 5};
constexpr sys_days kMarch14{year{2027} / 3 / 14};
constexpr sys_days kNovember7{year{2027} / 11 / 7};

int64_t UnixMillisecondsOf(engine::DeviceClock::TimePoint utc) {
    return floor<milliseconds>(utc).time_since_epoch().count();
}

// An energy challenge of three attempts a day refilled at 04:00 local, two ad views a day, on a device in
// a daylight-saving zone; analytics granted, the energy challenge's announcements counted.
class ChallengeAttemptsTest : public testing::CardPassTest {
protected:
    ChallengeAttemptsTest() {
        engine::OutsideServices::Install(std::static_pointer_cast<engine::AnalyticsService>(analytics));
        testing::StartAnalyticsGranted(host);
        host.clock().SetZone(DaylightSavingZone());
        config.ChallengeType = ChallengeType::Energy;
        config.Attempts->DailyResetHour = 4;
        config.Attempts->MaxExtraAttemptsPerDay = 2;
        // The event is static and the closure holds `this`, so the destructor has to clear it; a
        // later change of progress would otherwise call into a destroyed fixture.
        ChallengeProgressService::OnProgressChanged += engine::Delegate<ChallengeType>::Closure(
            [this](ChallengeType type) { announced += type == ChallengeType::Energy ? 1 : 0; });
        // Comes after SetZone, because the conversion uses the zone in force. 08:00 local is 13:00
        // UTC, four hours past the day's refill.
        SetLocal(kJanuary5 + hours{8});
    }
    ~ChallengeAttemptsTest() override {
        ChallengeProgressService::OnProgressChanged.Clear();
        SaveFileWriter::Shared().Drain();  // the saves end before the data folder goes
    }

    // The device clock reads this local wall time.
    void SetLocal(engine::DeviceClock::TimePoint local) { host.clock().Set(host.clock().LocalToUtc(local)); }
    // Needs a save record, since GetProgress returns null without one. The reference leads into
    // the record itself, so tests can assign through it.
    ChallengeProgressData& Progress() { return *ChallengeProgressService::GetProgress(&config); }
    // The energy pass with its extra attempts, ending at `end` (Unix seconds).
    void RunEnergyPass(int extraAttempts, int64_t end) {
        // The configuration is added once. Later calls change the extras and the end of that same
        // pass, which lets a test extend it without adding a second pass of the type.
        if (energyPass == nullptr) {
            energyPass = AddPass<ChallengeCardSO>(CardType::EnergyChallengeCard).get();
            energyPass->challengeType = ChallengeType::Energy;
        }
        energyPass->challengeExtraDailyAttempts = extraAttempts;
        EndPassAt(CardType::EnergyChallengeCard, end);
    }
    // Counts the events that report a spent attempt; other analytics events are passed over.
    int TicketEvents() const {
        int count = 0;
        for (const auto& event : analytics->Events()) count += event.name == "resource_use" ? 1 : 0;
        return count;
    }
    int64_t Now() const { return TimeService::NowSeconds(); }

    std::shared_ptr<engine::SandboxAnalytics> analytics = std::make_shared<engine::SandboxAnalytics>();
    EnergyChallengeConfigSO config;
    ChallengeCardSO* energyPass = nullptr;
    int announced = 0;
};

// The first fetch makes a full record, refilled for today's 04:00 and crediting the running pass, unsaved.
TEST_F(ChallengeAttemptsTest, TheFirstFetchIsFullAndUnsaved) {
    RunEnergyPass(2, Now() + 3 * testing::kPassDay);
    const ChallengeProgressData& progress = Progress();
    EXPECT_EQ(progress.ChallengeType, ChallengeType::Energy);
    EXPECT_EQ(progress.AttemptsRemaining, 5) << "three and the pass's two";
    // 04:00 at UTC-5 is 09:00 UTC. The stamp is the moment of the reset, not that of the fetch at
    // 08:00.
    EXPECT_EQ(progress.LastDailyRecoveryUnixMs, UnixMillisecondsOf(kJanuary5 + hours{4 + 5}));
    // The end for which the extras were given. The next fetch finds the same end and adds nothing,
    // so the count stays at 5.
    EXPECT_EQ(progress.CardAttemptsCreditedEndTimeSeconds, Now() + 3 * testing::kPassDay);
    EXPECT_EQ(announced, 0) << "a new record is saved with its next change";
    EXPECT_EQ(&Progress(), &progress);
    EXPECT_EQ(Progress().AttemptsRemaining, 5) << "the running pass was credited twice";
    EXPECT_EQ(ChallengeProgressService::GetDailyRecoveryCap(&config), 5);
}

// At the next 04:00 the attempts top up to the cap (more stay) and the ad views start again.
TEST_F(ChallengeAttemptsTest, TheDailyRefillTopsUpToTheCap) {
    // The result is the larger of the old count and the cap of 3, so 5 is not cut down.
    const struct {
        int before;
        int after;
    } cases[] = {{0, 3}, {1, 3}, {3, 3}, {5, 5}};
    int day = 0;
    for (const auto& c : cases) {
        // The previous row already applied this day's 04:00 reset, so at 08:00 nothing is due and
        // the values assigned next are not overwritten by the fetch.
        SetLocal(kJanuary5 + days{day} + hours{8});
        Progress().AttemptsRemaining = c.before;
        Progress().ExtraAttemptsUsedToday = 2;
        SetLocal(kJanuary5 + days{day + 1} + hours{3} + minutes{59});
        EXPECT_EQ(Progress().AttemptsRemaining, c.before) << "before 04:00";
        SetLocal(kJanuary5 + days{day + 1} + hours{4});
        // Read before the first fetch past 04:00. That fetch refills and announces; the one after
        // it finds nothing due, so the count rises by exactly one.
        const int announcedBefore = announced;
        EXPECT_EQ(Progress().AttemptsRemaining, c.after) << c.before;
        EXPECT_EQ(Progress().ExtraAttemptsUsedToday, 0);
        EXPECT_EQ(announced, announcedBefore + 1) << "the refill is saved once";
        ++day;
    }
    // A clock set back refills nothing until it passes the applied reset again.
    Progress().AttemptsRemaining = 0;
    // `day` is 4 here, so the reset of 9 January is applied. At noon on the 8th the last reset is
    // older than the recorded one and nothing is due; the reset of the 10th is the next that is
    // later.
    SetLocal(kJanuary5 + days{day - 1} + hours{12});
    EXPECT_EQ(Progress().AttemptsRemaining, 0);
    SetLocal(kJanuary5 + days{day + 1} + hours{4});
    EXPECT_EQ(Progress().AttemptsRemaining, 3);
}

// A purchase or extension (a later end) adds the extras up to the cap once; an earlier end is only noted.
TEST_F(ChallengeAttemptsTest, APassPurchaseAddsItsAttemptsOncePerLaterEnd) {
    // A credit gives the smaller of the old count plus 2 and the cap of 5, which is three plus the
    // pass's two. So 1 becomes 3, 0 becomes 2, and 6 comes down to 5.
    const struct {
        int before;
        int after;
    } cases[] = {{1, 3}, {6, 5}, {0, 2}};
    int64_t end = Now() + testing::kPassDay;
    for (const auto& c : cases) {
        // Assigned while the former end still holds, so the credit waits for the fetch that
        // follows RunEnergyPass.
        Progress().AttemptsRemaining = c.before;
        end += testing::kPassDay;
        RunEnergyPass(2, end);
        EXPECT_EQ(Progress().AttemptsRemaining, c.after) << c.before;
        EXPECT_EQ(Progress().CardAttemptsCreditedEndTimeSeconds, end);
        Progress().AttemptsRemaining = c.before;
        EXPECT_EQ(Progress().AttemptsRemaining, c.before) << "credited twice";
    }
    // The last row left 0 attempts, so the 0 below shows that an earlier end grants nothing even
    // though the recorded end moves back with it.
    RunEnergyPass(2, end - testing::kPassDay);
    EXPECT_EQ(Progress().AttemptsRemaining, 0);
    EXPECT_EQ(Progress().CardAttemptsCreditedEndTimeSeconds, end - testing::kPassDay);

    // An old record read without the credited end (0) credits a running pass once.
    Progress().CardAttemptsCreditedEndTimeSeconds = 0;
    EXPECT_EQ(Progress().AttemptsRemaining, 2);
    EXPECT_EQ(Progress().AttemptsRemaining, 2);
}

TEST_F(ChallengeAttemptsTest, SpendingTakesOneAttemptAndReportsTheTicket) {
    for (int left = 2; left >= 0; --left) {
        // The last argument is true just for the third spend, which is why the last event carries
        // the "blitz" game mode and a balance of 0.
        EXPECT_TRUE(ChallengeProgressService::TrySpendAttempt(&config, 2, left == 0));
        EXPECT_EQ(ChallengeProgressService::GetAttemptsRemaining(&config), left);
    }
    EXPECT_FALSE(ChallengeProgressService::CanStartRun(&config));
    EXPECT_FALSE(ChallengeProgressService::TrySpendAttempt(&config, 2, false));
    // Three events for four calls: the refused spend is not reported.
    EXPECT_EQ(TicketEvents(), 3);
    const auto events = analytics->Events();
    const auto& last = events.back();
    EXPECT_EQ(last.parameters.at("game_mode"), "blitz");
    EXPECT_EQ(last.parameters.at("resource_balance"), "0");
    // A negative count in the record reads as 0 through the service.
    Progress().AttemptsRemaining = -4;
    EXPECT_EQ(ChallengeProgressService::GetAttemptsRemaining(&config), 0);
}

// Below a cap of 1 nothing is refilled or spent, and nothing is reported.
TEST_F(ChallengeAttemptsTest, AnUnlimitedChallengeSpendsNothing) {
    config.Attempts->DailyRecoveryCap = 0;
    Progress().AttemptsRemaining = 0;
    // The largest int32_t value stands for "no limit", so a comparison such as "more than 0 left"
    // holds without a special case.
    EXPECT_EQ(ChallengeProgressService::GetAttemptsRemaining(&config), 2'147'483'647);
    EXPECT_TRUE(ChallengeProgressService::CanStartRun(&config));
    EXPECT_TRUE(ChallengeProgressService::TrySpendAttempt(&config, 1, false));
    // The spend above returned true, yet the stored count was not touched.
    EXPECT_EQ(Progress().AttemptsRemaining, 0);
    EXPECT_EQ(TicketEvents(), 0);
    SetLocal(kJanuary5 + days{1} + hours{5});
    EXPECT_EQ(Progress().AttemptsRemaining, 0) << "refilled";
}

// Two ad views a day, one attempt each even when configured at 0, above the cap too.
TEST_F(ChallengeAttemptsTest, AdViewsGrantAttemptsUpToTheDailyViews) {
    config.Attempts->AttemptsPerAd = 0;
    // The configured 0 counts as 1, so two granted views take the attempts from 3 to 5, above the
    // cap of 3. The third call finds both views used.
    const bool granted[] = {true, true, false};
    const int views[] = {1, 0, 0};
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(ChallengeProgressService::TryGrantAdAttempts(&config), granted[call]) << call;
        EXPECT_EQ(ChallengeProgressService::GetRemainingAdAttemptViews(&config), views[call]) << call;
    }
    EXPECT_EQ(Progress().AttemptsRemaining, 5);
    // Two views are already used, so a limit lowered to 0 would leave -2; the answer is held at 0.
    config.Attempts->MaxExtraAttemptsPerDay = 0;
    EXPECT_FALSE(ChallengeProgressService::TryGrantAdAttempts(&config));
    EXPECT_EQ(ChallengeProgressService::GetRemainingAdAttemptViews(&config), 0);
}

// The reset hour is used within 0..23; the last reset is at or before now, the next a day after.
TEST_F(ChallengeAttemptsTest, TheResetHourIsClampedAndTheLastResetIsAtOrBeforeNow) {
    // Hour 25 acts as 23 and -2 as 0. For each hour one row lies just before or short of the reset
    // and expects the previous day's, and one lies exactly on it and expects that same moment.
    const struct {
        int hour;
        engine::DeviceClock::TimePoint now;
        engine::DeviceClock::TimePoint last;
    } cases[] = {
        {4, kJanuary5 + hours{3} + minutes{59}, kJanuary5 - days{1} + hours{4}},
        {4, kJanuary5 + hours{4}, kJanuary5 + hours{4}},
        {25, kJanuary5 + hours{22}, kJanuary5 - days{1} + hours{23}},
        {25, kJanuary5 + hours{23}, kJanuary5 + hours{23}},
        {-2, kJanuary5, kJanuary5},
        {-2, kJanuary5 - seconds{1}, kJanuary5 - days{1}},
    };
    for (const auto& c : cases) {
        config.Attempts->DailyResetHour = c.hour;
        SetLocal(c.now);
        const engine::DateTime last = ChallengeProgressService::GetLastResetLocal(&config);
        EXPECT_EQ(last, engine::DateTime::FromTimePoint(c.last)) << c.hour;
        // One day later on the local calendar, which is not always 24 hours of real time when the
        // clocks change in between.
        EXPECT_EQ(ChallengeProgressService::GetNextResetLocal(&config), last.AddDays(1)) << c.hour;
    }
}

// A reset hour the zone skips resets at the end of the gap; one it repeats, once, at its first pass.
TEST_F(ChallengeAttemptsTest, AResetHourInADaylightSavingChangeHasOneInstant) {
    config.Attempts->DailyResetHour = 2;
    SetLocal(kMarch14 + hours{3} + minutes{30});
    // 07:00 UTC is the instant of the jump, when local time goes from 02:00 straight to 03:00.
    EXPECT_EQ(ChallengeProgressService::GetLastResetUnixMs(&config), UnixMillisecondsOf(kMarch14 + hours{7}))
        << "02:00 does not exist: 03:00 daylight time";

    config.Attempts->DailyResetHour = 1;
    // Fetching on the day before leaves a record stamped with that day's reset, so the reset of 7
    // November is still due when the clock moves on.
    SetLocal(kNovember7 - days{1} + hours{12});
    Progress().AttemptsRemaining = 0;
    SetLocal(kNovember7 + hours{1} + minutes{10});  // the first 01:10, daylight time
    EXPECT_EQ(Progress().AttemptsRemaining, 3);
    // The first 01:00 is at UTC-4, hence 05:00 UTC.
    EXPECT_EQ(Progress().LastDailyRecoveryUnixMs, UnixMillisecondsOf(kNovember7 + hours{5}));
    Progress().AttemptsRemaining = 0;
    // Set in UTC because the local time 01:10 is ambiguous and SetLocal yields its first pass. At
    // 06:10 UTC the recorded reset is still the one of 05:00, so nothing is due.
    host.clock().Set(kNovember7 + hours{6} + minutes{10});  // the second 01:10, standard time
    EXPECT_EQ(Progress().AttemptsRemaining, 0) << "the repeated hour refilled twice";
}

TEST_F(ChallengeAttemptsTest, TheCountdownTellsMinutesAndSecondsWithinTheLastHour) {
    // Below one hour the text has minutes and two-digit seconds; from one hour on it has hours and
    // two-digit minutes, and the seconds are dropped, so 2:03:40 reads "2h03m". Negative time
    // reads as zero, and days are folded into hours: one day and 23 hours read "47h00m".
    const struct {
        engine::TimeSpan left;
        const char* text;
    } cases[] = {{engine::TimeSpan::Zero(), "0m00s"},      {engine::TimeSpan(0, 0, -5), "0m00s"},
                 {engine::TimeSpan(0, 4, 5), "4m05s"},     {engine::TimeSpan(0, 59, 59), "59m59s"},
                 {engine::TimeSpan(1, 0, 0), "1h00m"},     {engine::TimeSpan(2, 3, 40), "2h03m"},
                 {engine::TimeSpan(1, 23, 0, 0), "47h00m"}};
    for (const auto& c : cases)
        EXPECT_EQ(ChallengeDailyResetService::FormatTimeRemaining(c.left), c.text) << c.text;

    SetLocal(kJanuary5 + hours{3} + minutes{59} + seconds{30});
    EXPECT_EQ(ChallengeDailyResetService::GetTimeUntilResetText(&config), "0m30s");
    SetLocal(kJanuary5 + hours{1} + minutes{30});
    EXPECT_EQ(ChallengeDailyResetService::GetTimeUntilResetText(&config), "2h30m");
    // Real time: the night the clocks go forward an hour is an hour shorter.
    SetLocal(kMarch14 + hours{1});
    // 04:00 is three hours away on the wall clock, but the hour from 02:00 to 03:00 does not take
    // place.
    EXPECT_EQ(ChallengeDailyResetService::GetTimeUntilReset(&config), engine::TimeSpan(2, 0, 0));
}

TEST_F(ChallengeAttemptsTest, TheLadderOpensOneRungAboveTheHighestClear) {
    config.Difficulties.resize(5);
    for (int32_t rung = 1; rung <= 5; ++rung)
        config.Difficulties[static_cast<size_t>(rung - 1)].Difficulty = rung;
    EXPECT_EQ(ChallengeProgressService::GetMaxUnlockedDifficulty(&config), 1);
    // The clear counts for the ladder and opens rung 3, but `false` leaves the bonus unclaimed.
    // IsFirstClear goes by the claimed bonuses, not by the highest clear.
    ChallengeProgressService::RecordClear(&config, 2, false);
    EXPECT_EQ(ChallengeProgressService::GetCurrentDifficulty(&config), 3);
    EXPECT_TRUE(ChallengeProgressService::IsFirstClear(&config, 2)) << "a clear without bonus";
    ChallengeProgressService::RecordClear(&config, 1, true);
    // Claiming the same rung again adds no second entry to the list.
    ChallengeProgressService::RecordClear(&config, 1, true);
    EXPECT_FALSE(ChallengeProgressService::IsFirstClear(&config, 1));
    EXPECT_EQ(Progress().BonusClaimedDifficulties->size(), 1u);
    EXPECT_EQ(ChallengeProgressService::GetHighestClearedDifficulty(&config), 2)
        << "a lower clear lowered it";
    // The highest clear is 2, so 3 is the last open rung; 4 is one too far, and 0 is not a rung.
    const std::vector<std::pair<int32_t, bool>> unlocked{{0, false}, {1, true}, {3, true}, {4, false}};
    for (const auto& [difficulty, open] : unlocked)
        EXPECT_EQ(ChallengeProgressService::IsDifficultyUnlocked(&config, difficulty), open) << difficulty;

    // 5 + 1 would name a sixth rung, so the answer is held at the number of rungs.
    ChallengeProgressService::RecordClear(&config, 5, false);
    EXPECT_EQ(ChallengeProgressService::GetMaxUnlockedDifficulty(&config), 5) << "the top rung stays current";
    // Without rungs there is no top to hold the answer to, so a clear of 7 gives 8.
    config.Difficulties.clear();
    ChallengeProgressService::RecordClear(&config, 7, false);
    EXPECT_EQ(ChallengeProgressService::GetMaxUnlockedDifficulty(&config), 8);
    // One more than the largest int32_t would overflow, which is undefined for signed numbers, so
    // the answer stays at the maximum.
    Progress().HighestClearedDifficulty = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(ChallengeProgressService::GetMaxUnlockedDifficulty(&config),
              std::numeric_limits<int32_t>::max());
    // One announcement for each of the five RecordClear calls, the lower and the repeated clear
    // included.
    EXPECT_EQ(announced, 5);
}

// Without a configuration, attempt rules or save record every question has its neutral answer.
TEST_F(ChallengeAttemptsTest, MissingPiecesGiveNeutralAnswers) {
    EnergyChallengeConfigSO withoutRules;
    withoutRules.ChallengeType = ChallengeType::Energy;
    withoutRules.Attempts.reset();
    // A null configuration and one without attempt rules are treated alike: no attempts at all,
    // unlike a cap below 1, which means no limit. The casts give the braced list one common
    // element type.
    for (const ChallengeConfigSO* subject : {static_cast<const ChallengeConfigSO*>(nullptr),
                                             static_cast<const ChallengeConfigSO*>(&withoutRules)}) {
        EXPECT_EQ(ChallengeProgressService::GetDailyRecoveryCap(subject), 0);
        EXPECT_FALSE(ChallengeProgressService::CanStartRun(subject));
        EXPECT_FALSE(ChallengeProgressService::TrySpendAttempt(subject, 1, false));
        EXPECT_FALSE(ChallengeProgressService::TryGrantAdAttempts(subject));
        EXPECT_EQ(ChallengeProgressService::GetRemainingAdAttemptViews(subject), 0);
        // With no rules to name an hour, the reset falls at midnight.
        EXPECT_EQ(ChallengeProgressService::GetLastResetLocal(subject).Hour(), 0);
    }
    EXPECT_EQ(ChallengeProgressService::GetProgress(nullptr), nullptr);
    EXPECT_TRUE(ChallengeProgressService::IsFirstClear(nullptr, 1));
    EXPECT_EQ(ChallengeProgressService::GetMaxUnlockedDifficulty(nullptr), 1);
    EXPECT_FALSE(ChallengeProgressService::ApplyDailyRecovery(&withoutRules, &Progress()));

    // From here on the configuration is complete but there is nowhere to keep progress: queries
    // answer null or 0, and RecordClear does nothing and announces nothing.
    DataManager::PlayerData.reset();
    EXPECT_EQ(ChallengeProgressService::GetProgress(&config), nullptr);
    EXPECT_EQ(ChallengeProgressService::GetAttemptsRemaining(&config), 0);
    EXPECT_FALSE(ChallengeProgressService::TrySpendAttempt(&config, 1, false));
    ChallengeProgressService::RecordClear(&config, 1, true);
    EXPECT_EQ(ChallengeProgressService::GetHighestClearedDifficulty(&config), 0);
    EXPECT_EQ(announced, 0);
}

// The per-second pass refills the database's challenges and tells a refill apart from a new record.
TEST_F(ChallengeAttemptsTest, TheResetServiceTicksOnTheSecondClock) {
    auto database = std::make_shared<ChallengeDatabaseSO>();
    auto pet = std::make_shared<PetChallengeConfigSO>();
    pet->ChallengeType = ChallengeType::Pet;
    // The energy entry is a copy of the fixture's configuration, yet Progress() reads the record
    // the service refills, because records go by challenge type. The null entry is passed over.
    database->Challenges = {nullptr, std::make_shared<EnergyChallengeConfigSO>(config), pet};
    int resets = 0;
    int ticks = 0;
    // Both closures refer to locals, so these static events are cleared at the end of the test.
    ChallengeDailyResetService::OnDailyReset += engine::Action::Closure([&resets] { ++resets; });
    ChallengeDailyResetService::OnCountdownTick += engine::Action::Closure([&ticks] { ++ticks; });
    // Taken before Start because other code may already listen; the test compares against this
    // count. The second Start must not subscribe again, or each second would be handled twice.
    const int subscribers = TimeService::OnSecondTick.Count();
    ChallengeDailyResetService::Start(database);
    ChallengeDailyResetService::Start(database);
    EXPECT_TRUE(ChallengeDailyResetService::IsRunning());
    EXPECT_EQ(TimeService::OnSecondTick.Count(), subscribers + 1);

    // This tick creates the missing records already full, so no reset is announced, but the
    // countdown tick is raised all the same.
    TimeService::OnSecondTick.Invoke();
    EXPECT_EQ(resets, 0) << "new records are not refills";
    EXPECT_EQ(ticks, 1);
    Progress().AttemptsRemaining = 0;
    SetLocal(kJanuary5 + days{1} + hours{4});
    // The clock has passed Pet's default midnight reset as well as Energy's at 04:00, yet
    // OnDailyReset is raised once for the whole pass, not once per challenge.
    TimeService::OnSecondTick.Invoke();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Progress().AttemptsRemaining, 3);
    EXPECT_FALSE(ChallengeDailyResetService::ApplyDueResets()) << "applied twice";

    // Gives up the service's own subscription and leaves the database in place.
    ChallengeDailyResetService::Stop();
    EXPECT_FALSE(ChallengeDailyResetService::IsRunning());
    EXPECT_EQ(TimeService::OnSecondTick.Count(), subscribers);
    EXPECT_EQ(ChallengeDailyResetService::Database(), database);
    ChallengeDailyResetService::OnDailyReset.Clear();
    ChallengeDailyResetService::OnCountdownTick.Clear();
}

}  // namespace
}  // namespace game
