// Interstitials and reward-interstitials: the load cycles over their tiers, the pacing gates, the close
// callback, and the records each ad reports.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "services/ad_manager_scene.h"
#include "services/playtime_tracker.h"

namespace game::testing {
namespace {

using engine::PlayerPrefs;

// The load gets no fill and its failure arrives a frame later, so a cycle over these units is
// timed almost wholly by the manager's own waits.
engine::SandboxAdUnitScript Failing() {
    return {.fill = false, .loadFrames = 1};
}

// The ad hides 4 frames after its display, which is one second at the scene's 0.25 s frames; tests
// that then step 2 seconds are past its close. Distinct revenues let a test tell two ads' paid
// records apart.
engine::SandboxAdUnitScript ShortAd(double revenue = 0.01) {
    engine::SandboxAdUnitScript script{.loadFrames = 1, .hideAtFrame = 4};
    script.record.revenue = revenue;
    return script;
}

// The events of one manager, as counts and records.
struct AdEventLog {
    // The handlers keep references to this object's fields and are not removed again, so the log
    // must stay where it was built and outlive every event the manager raises during the test.
    explicit AdEventLog(BaseAdManager& manager) {
        // Capturing the reference parameter binds to the field passed in, not to the parameter, so
        // the closure stays valid after this helper has returned.
        const auto count = [](int& n) { return engine::Action::Closure([&n] { ++n; }); };
        const auto keep = [](std::vector<AdImpressionData>& list) {
            return AdImpressionEvent::Handler::Closure(
                [&list](const AdImpressionData& d) { list.push_back(d); });
        };
        manager.OnInterstitialLoaded += count(loaded);
        manager.OnInterstitialFailedToLoad += count(failedToLoad);
        manager.OnInterstitialClosed += count(closed);
        manager.OnInterstitialShowFailed += count(showFailed);
        manager.OnAdDisplayTrigger += keep(triggers);
        manager.OnAdDisplayed += keep(displayed);
        manager.OnAdHidden += keep(hidden);
        manager.OnAdDisplayFailed += keep(displayFailed);
        manager.OnAdImpression += keep(impressions);
    }

    int loaded = 0;
    int failedToLoad = 0;
    int closed = 0;
    int showFailed = 0;
    // The handlers store copies, so a check made many frames later still reads the values each
    // event carried when it was raised.
    std::vector<AdImpressionData> triggers, displayed, hidden, displayFailed, impressions;
};

// One failed pass over the whole list counts as a single failure: three loads, one event, and a
// retry count of 1, which gives a wait of 2 seconds.
TEST(AdInterstitialCycleTest, AllTiersFailingReloadTheFirstAfterTwoSeconds) {
    AdManagerScene scene({{"A", "B", "C"}, {}, {}});
    for (const char* unit : {"A", "B", "C"}) scene.ads->Script(unit, Failing());
    AdMediationManager& manager = scene.Started();
    AdEventLog events(manager);
    // Stopping on the frame of the failure makes it the zero point for the waits below. The cap of
    // 40 frames ends the test with a failed check instead of a hang when no event comes.
    for (int frame = 0; frame < 40 && events.failedToLoad == 0; ++frame) scene.host.Step(1);
    EXPECT_EQ(scene.CallCount("interstitial load A"), 1);
    EXPECT_EQ(scene.CallCount("interstitial load B"), 1);
    EXPECT_EQ(scene.CallCount("interstitial load C"), 1);
    EXPECT_EQ(events.failedToLoad, 1);
    EXPECT_EQ(manager.InterstitialRetryAttempt, 1);
    EXPECT_EQ(scene.CallCount("interstitial retry A"), 0) << "the network's own retries are off";
    // 1.75 s is 7 frames, one short of the 8 that make up the 2 second wait. The next 0.5 s brings
    // the total to 9, so the reload falls between the two checks.
    scene.Seconds(1.75);
    EXPECT_EQ(scene.CallCount("interstitial load A"), 1);
    scene.Seconds(0.5);
    EXPECT_EQ(scene.CallCount("interstitial load A"), 2);
    EXPECT_FALSE(manager.InterstitialIsLoaded());
}

// The wait is 2 seconds after the first failure and doubles with each further one until it stays
// at 64.
TEST(AdInterstitialCycleTest, TheBackOffDoublesUpToSixtyFourSeconds) {
    AdManagerScene scene({{"A"}, {}, {}});
    scene.ads->Script("A", Failing());
    AdMediationManager& manager = scene.Started();
    std::vector<int> failureFrames;
    int frame = 0;
    // The closure reads the loop's counter by reference, so it records the index of the frame
    // being stepped when the failure is raised.
    manager.OnInterstitialFailedToLoad += engine::Action::Closure([&] { failureFrames.push_back(frame); });
    // Nine failures enclose eight waits, 254 seconds in all, plus a loading frame for each; the
    // bound of 1200 frames is 300 seconds and leaves room for start-up.
    for (; frame < 4 * 300 && failureFrames.size() < 9; ++frame) scene.host.Step(1);
    ASSERT_EQ(failureFrames.size(), 9u);
    std::vector<double> gaps;
    for (size_t i = 1; i < failureFrames.size(); ++i) {
        // Each gap is the wait and one frame of loading.
        gaps.push_back((failureFrames[i] - failureFrames[i - 1] - 1) / 4.0);
    }
    // Failures 9 frames apart give (9 - 1) / 4 = 2. Every gap is a multiple of 0.25, which a
    // double holds exactly, so comparing with plain equality is sound.
    EXPECT_EQ(gaps, (std::vector<double>{2, 4, 8, 16, 32, 64, 64, 64}));
}

// With no tier to try there is nothing to fail: no event, no retry count and no back-off. Twenty
// seconds would cover the first three waits, 2 + 4 + 8, had a cycle begun.
TEST(AdInterstitialCycleTest, AnEmptyListStaysIdle) {
    AdManagerScene scene({{}, {}, {}});
    AdMediationManager& manager = scene.Started();
    AdEventLog events(manager);
    scene.Seconds(20);
    EXPECT_EQ(events.failedToLoad, 0);
    EXPECT_EQ(manager.InterstitialRetryAttempt, 0);
    EXPECT_FALSE(manager.InterstitialIsLoaded());
    // All three lists are empty, so a load of any kind in the network's call record is an error
    // here.
    for (const std::string& call : scene.ads->Calls())
        EXPECT_EQ(call.find("load"), std::string::npos) << call;
}

// A unit of both lists answers the reward-interstitial handlers only; the reward-interstitial cycle
// raises no load events and its close leaves the interstitial pacing alone.
TEST(AdInterstitialCycleTest, AUnitInBothListsIsARewardInterstitialOnly) {
    AdManagerScene scene({{"S"}, {}, {"S", "D"}});
    scene.ads->Script("S", ShortAd());
    AdMediationManager& manager = scene.Started();
    AdEventLog events(manager);
    scene.Seconds(6);
    EXPECT_EQ(events.loaded, 0);
    EXPECT_EQ(scene.CallCount("interstitial load S"), 1) << "by the reward-interstitial cycle alone";
    EXPECT_FALSE(manager.InterstitialIsLoaded());
    EXPECT_FALSE(manager.RequestShowInterstitial("ad_inter"));
    ASSERT_TRUE(manager.RewardInterIsLoaded());
    // Taken before the show, so that a change by either the display or the close of the
    // reward-interstitial would be noticed.
    const engine::DateTime before = manager.LastShowInterstitialTime;
    EXPECT_TRUE(manager.TryShowRewardInter("ad_free_gold"));
    // Six frames, two more than the ad needs to hide itself.
    scene.Seconds(1.5);
    // The closed event is shared by both kinds of ad. Code that listens to it cannot take it as a
    // sign that the interstitial interval has restarted.
    EXPECT_EQ(events.closed, 1);
    EXPECT_EQ(manager.LastShowInterstitialTime, before);
    ASSERT_EQ(events.hidden.size(), 1u);
    EXPECT_EQ(events.hidden[0].Placement, "ad_free_gold");
}

// The two cycles keep separate retry counters; a failing reward-interstitial advances its own and
// must not lengthen the interstitial's back-off.
TEST(AdInterstitialCycleTest, RewardInterstitialFailuresRaiseNoLoadEvents) {
    AdManagerScene scene({{}, {}, {"D"}});
    scene.ads->Script("D", Failing());
    AdMediationManager& manager = scene.Started();
    AdEventLog events(manager);
    scene.Seconds(4);
    EXPECT_EQ(manager.RewardInterRetryAttempt(), 1);
    EXPECT_EQ(events.failedToLoad, 0);
    EXPECT_EQ(manager.InterstitialRetryAttempt, 0);
}

// With entries for 1 and 5, login 1 matches the first, login 3 moves up to the entry for 5, and
// login 9 lies past the last entry and keeps its value. Quoted keys and stray spaces are accepted.
TEST(AdInterstitialPacingTest, TheIntervalIsTheFirstEntryAtOrAboveTheLoginCount) {
    AdManagerScene scene;
    PlayerPrefs::SetString("inter_ads_interval_android", "{\"1\": 60, 5 :45}");
    EXPECT_EQ(AdMediationManager::GetTimeToDisplayInterstitialAds(1), 60);
    EXPECT_EQ(AdMediationManager::GetTimeToDisplayInterstitialAds(3), 45);
    EXPECT_EQ(AdMediationManager::GetTimeToDisplayInterstitialAds(9), 45);
    // Neither item is a usable pair, as one has a key that is no number and the other has no
    // colon. The result is then 0, not an error.
    PlayerPrefs::SetString("inter_ads_interval_android", "{x:1, 2}");
    EXPECT_EQ(AdMediationManager::GetTimeToDisplayInterstitialAds(1), 0);
    PlayerPrefs::SetString("inter_ads_interval_android", "");
    EXPECT_EQ(AdMediationManager::GetTimeToDisplayInterstitialAds(1), 0);
}

struct PacingCase {
    const char* name;
    int loginCount;
    double secondsSinceInterstitial;
    double secondsSinceRewarded;
    // Left empty, the preference is not written and the manager falls back on its own default.
    std::optional<int> afterReward;
    int minStage;
    // Left empty, no player record is created, which is a different case from a record at stage 1
    // even though the gate treats both alike.
    std::optional<int> stage;
    bool removeAds;
    bool shown;
};

class AdInterstitialPacingGateTest : public ::testing::TestWithParam<PacingCase> {};

TEST_P(AdInterstitialPacingGateTest, ShowsOnlyWhenEveryGatePasses) {
    const PacingCase& c = GetParam();
    AdManagerScene scene;
    scene.ads->Script("A", ShortAd());
    AdMediationManager& manager = scene.Started();
    scene.Seconds(6);
    // Without a loaded ad every request would be refused, and the rows that expect a refusal would
    // pass without testing their gate.
    ASSERT_TRUE(manager.InterstitialIsLoaded());
    PlayerPrefs::SetString("inter_ads_interval_android", "{1:60, 5:45}");
    PlayerPrefs::SetInt("login_time", c.loginCount);
    if (c.afterReward) PlayerPrefs::SetInt("inter_after_reward", *c.afterReward);
    PlayerPrefs::SetInt("level_show_inter_ads_android", c.minStage);
    if (c.stage) {
        DataManager::PlayerData.emplace();
        DataManager::PlayerData->LevelDisplay = *c.stage;
    }
    if (c.removeAds) PlayerPrefs::SetInt(DataManager::RemoveAdsKey, 1);
    // Both times are set back from one reading of the clock. No frame may be stepped between here
    // and the request, or the rows that sit exactly on a limit would slip past it and show.
    const engine::DateTime now = engine::DateTime::UtcNow();
    manager.LastShowInterstitialTime = now - engine::TimeSpan::FromSeconds(c.secondsSinceInterstitial);
    manager.LastShowRewardedAds = now - engine::TimeSpan::FromSeconds(c.secondsSinceRewarded);
    EXPECT_EQ(manager.RequestShowInterstitial("ad_inter"), c.shown);
    EXPECT_EQ(scene.CallCount("interstitial show A"), c.shown ? 1 : 0);
    // The player record is static and outlives the scene, so it would carry this row's stage into
    // the next test.
    DataManager::PlayerData.reset();
}

// About 31 years, far beyond the intervals in the table, so a gate given this value is open and
// the row depends on the others.
constexpr double kLongAgo = 1e9;

INSTANTIATE_TEST_SUITE_P(
    Table, AdInterstitialPacingGateTest,
    ::testing::Values(PacingCase{"FirstRequestAfterStartUp", 1, kLongAgo, kLongAgo, {}, 0, {}, false, true},
                      PacingCase{"LoginThreeWaitsFortyFive", 3, 46, kLongAgo, {}, 0, {}, false, true},
                      PacingCase{"LoginOneWaitsSixty", 1, 46, kLongAgo, {}, 0, {}, false, false},
                      PacingCase{"ExactIntervalIsRefused", 1, 60, kLongAgo, {}, 0, {}, false, false},
                      PacingCase{"JustPastTheInterval", 1, 60.5, kLongAgo, {}, 0, {}, false, true},
                      PacingCase{"HundredSecondsAfterAReward", 9, kLongAgo, 100, 180, 0, {}, false, false},
                      PacingCase{"ExactlyAfterRewardIsRefused", 9, kLongAgo, 100, 100, 0, {}, false, false},
                      PacingCase{"PastAfterReward", 9, kLongAgo, 100, 90, 0, {}, false, true},
                      PacingCase{"NoPlayerRecordIsStageOne", 1, kLongAgo, kLongAgo, {}, 2, {}, false, false},
                      PacingCase{"StageReached", 1, kLongAgo, kLongAgo, {}, 2, 2, false, true},
                      PacingCase{"RemoveAdsOwned", 1, kLongAgo, kLongAgo, {}, 0, {}, true, false}),
    [](const auto& row) { return std::string(row.param.name); });

// Owning the removal blocks only the checked request. The unchecked one goes straight to the
// loaded ad, so its callers have to decide for themselves whether an ad is wanted.
TEST(AdInterstitialShowTest, RemoveAdsStillShowsWithoutChecks) {
    AdManagerScene scene;
    scene.ads->Script("A", ShortAd());
    AdMediationManager& manager = scene.Started();
    scene.Seconds(6);
    PlayerPrefs::SetInt(DataManager::RemoveAdsKey, 1);
    EXPECT_FALSE(manager.RequestShowInterstitial("ad_inter"));
    manager.RequestShowInterAdsNoCheck("lose_to_menu");
    EXPECT_EQ(scene.CallCount("interstitial show A"), 1);
    EXPECT_EQ(manager.InterstitialType, "lose_to_menu");
}

struct CloseCase {
    const char* name;
    // Zero lets the ad display and hide normally; another value makes the display fail and must
    // come back as the record's error code.
    int32_t displayError;
};

class AdInterstitialCloseTest : public ::testing::TestWithParam<CloseCase> {};

// onClose runs once, whether the interstitial was seen or failed to display; a later interstitial's
// close is not this request's.
TEST_P(AdInterstitialCloseTest, OnCloseRunsExactlyOnce) {
    AdManagerScene scene;
    engine::SandboxAdUnitScript script = ShortAd();
    script.displayErrorCode = GetParam().displayError;
    scene.ads->Script("A", script);
    AdMediationManager& manager = scene.Started();
    AdEventLog events(manager);
    scene.Seconds(6);
    int closes = 0;
    EXPECT_TRUE(manager.TryRequestShowInterstitial("ad_inter", engine::Action::Closure([&] { ++closes; })));
    // The request has been accepted but the ad is still up, so a caller that waits on the callback
    // must not be resumed yet.
    EXPECT_EQ(closes, 0);
    scene.Seconds(2);
    EXPECT_EQ(closes, 1);
    if (GetParam().displayError != 0) {
        EXPECT_EQ(events.showFailed, 1);
        ASSERT_EQ(events.displayFailed.size(), 1u);
        EXPECT_EQ(events.displayFailed[0].ErrorCode, GetParam().displayError);
        // The failing script is replaced so that the next load yields an ad that can be seen;
        // otherwise the second show would fail too and prove nothing about its close.
        scene.ads->Script("A", ShortAd());
    } else {
        EXPECT_EQ(events.closed, 1);
    }
    scene.Seconds(1);
    // This show passes no callback. Had the first one been kept after its run, this ad's close
    // would raise the count to 2.
    manager.RequestShowInterAdsNoCheck("ad_inter");
    scene.Seconds(2);
    EXPECT_EQ(closes, 1);
    // Checked for both outcomes, since a flag left set after a failed display would go on marking
    // the player as watching an ad.
    EXPECT_FALSE(PlaytimeTracker::IsWatchingAds);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, AdInterstitialCloseTest,
                         ::testing::Values(CloseCase{"Hidden", 0}, CloseCase{"DisplayFailed", 5}),
                         [](const auto& row) { return std::string(row.param.name); });

// No frame has been stepped, so the manager is not started and has no ad. The refusal is reported
// twice, by the false result and by the callback, which runs inside the call.
TEST(AdInterstitialShowTest, ARefusedRequestClosesAtOnce) {
    AdManagerScene scene;
    AdMediationManager& manager = scene.Manager();
    int closes = 0;
    EXPECT_FALSE(manager.TryRequestShowInterstitial("ad_inter", engine::Action::Closure([&] { ++closes; })));
    EXPECT_EQ(closes, 1);
}

class AdEventDataTest : public ::testing::TestWithParam<engine::SandboxDelivery> {};

// Every record of one ad carries its trigger's session id and game context, the paid one too, from
// whichever thread the network calls back on; a reward-interstitial counts as an interstitial.
TEST_P(AdEventDataTest, ThreadsOneSessionIdPerAdAndCountsPerKind) {
    AdManagerScene scene({{"A"}, {}, {"RI"}});
    scene.ads->options.delivery = GetParam();
    scene.ads->Script("A", ShortAd(0.25));
    scene.ads->Script("RI", ShortAd(0.5));
    DataManager::PlayerData.emplace();
    DataManager::PlayerData->LevelDisplay = 4;
    AdMediationManager& manager = scene.Started();
    AdEventLog events(manager);
    std::vector<AdImpressionData> background;
    std::mutex mutex;
    // In the worker-thread case this handler can run beside the test's own thread, hence the lock
    // around the list here and again where its size is read.
    manager.OnBackgroundAdImpression += AdImpressionEvent::Handler::Closure([&](const AdImpressionData& d) {
        std::lock_guard lock(mutex);
        background.push_back(d);
    });
    scene.Seconds(6);
    ASSERT_TRUE(manager.RequestShowInterstitial("ad_inter"));
    // The stage changes while the ad is on screen. Its later records must still say 4, which shows
    // the context is taken at the trigger and not read anew for each event.
    DataManager::PlayerData->LevelDisplay = 9;
    scene.Seconds(2);
    ASSERT_EQ(events.triggers.size(), 1u);
    ASSERT_EQ(events.displayed.size(), 1u);
    ASSERT_EQ(events.hidden.size(), 1u);
    ASSERT_EQ(events.impressions.size(), 1u);
    const std::string session = events.triggers[0].AdSessionId;
    // The length of a GUID written as text with its four hyphens.
    EXPECT_EQ(session.size(), 36u);
    for (const auto* list : {&events.displayed, &events.hidden, &events.impressions}) {
        EXPECT_EQ((*list)[0].AdSessionId, session);
        EXPECT_EQ((*list)[0].StageNumber, 4) << "the trigger's context";
        EXPECT_EQ((*list)[0].Placement, "ad_inter");
        EXPECT_EQ((*list)[0].Platform, "AppLovin MAX");
    }
    EXPECT_EQ(events.impressions[0].Revenue, 0.25);
    EXPECT_EQ(events.impressions[0].AdUnitIdentifier, "A");
    EXPECT_TRUE(events.impressions[0].TrackedRevenue.has_value());
    EXPECT_EQ(manager.AdsInterstitialCount, 1);

    // A second ad of the other kind gets a new session id and the stage as it is now, 9. It raises
    // the interstitial count to 2, leaves the rewarded count at 0, and is saved under the
    // interstitial key.
    ASSERT_TRUE(manager.TryShowRewardInter("ad_free_gold"));
    scene.Seconds(2);
    ASSERT_EQ(events.impressions.size(), 2u);
    EXPECT_NE(events.impressions[1].AdSessionId, session);
    EXPECT_EQ(events.impressions[1].StageNumber, 9);
    EXPECT_EQ(events.impressions[1].Placement, "ad_free_gold");
    EXPECT_EQ(manager.AdsInterstitialCount, 2);
    EXPECT_EQ(manager.AdsRewardedCount, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(BaseAdManager::ADS_INTERSTITIAL_COUNT, 0), 2);
    std::lock_guard lock(mutex);
    EXPECT_EQ(background.size(), 2u);
    DataManager::PlayerData.reset();
}

INSTANTIATE_TEST_SUITE_P(Deliveries, AdEventDataTest,
                         ::testing::Values(engine::SandboxDelivery::MainThread,
                                           engine::SandboxDelivery::WorkerThread),
                         [](const auto& row) {
                             return std::string(row.param == engine::SandboxDelivery::MainThread ? "Main"
                                                                                                 : "Worker");
                         });

// The tracking calls are made directly, with no ad behind them, to show how a stored context is
// matched. It is reused for the same placement, giving stage 4, while "other" reads the current
// stage, 7.
TEST(AdEventDataRecordTest, AnotherPlacementTakesAFreshContextAndAMissingRecordIsUnknown) {
    AdManagerScene scene;
    AdMediationManager& manager = scene.Manager();
    DataManager::PlayerData.emplace();
    DataManager::PlayerData->LevelDisplay = 4;
    AdEventLog events(manager);
    engine::AdInfo info{"net", "dsp", "np", "INTER", "A", "exact", 0.1};
    manager.TrackAdDisplayTrigger(&info, AdmobType::INTERSTITIAL, "ad_inter");
    DataManager::PlayerData->LevelDisplay = 7;
    manager.TrackAdDisplayed(&info, AdmobType::INTERSTITIAL, "ad_inter");
    manager.TrackAdDisplayed(&info, AdmobType::INTERSTITIAL, "other");
    // With no network record the names become "unknown" and the revenue 0, but the format still
    // comes from the ad type passed in.
    manager.TrackAdDisplayFailed(nullptr, AdmobType::REWARDED, "ad_free_gold", 7);
    ASSERT_EQ(events.displayed.size(), 2u);
    EXPECT_EQ(events.displayed[0].StageNumber, 4);
    EXPECT_EQ(events.displayed[1].StageNumber, 7);
    EXPECT_EQ(events.displayed[0].DspName, "dsp");
    EXPECT_EQ(events.displayed[0].RevenuePrecision, "exact");
    ASSERT_EQ(events.displayFailed.size(), 1u);
    const AdImpressionData& unknown = events.displayFailed[0];
    EXPECT_EQ(unknown.NetworkName, "unknown");
    EXPECT_EQ(unknown.AdUnitIdentifier, "unknown");
    EXPECT_EQ(unknown.AdFormat, "REWARDED");
    EXPECT_EQ(unknown.ErrorCode, 7);
    EXPECT_EQ(unknown.Revenue, 0);
    // The placement and type differ from the trigger's, yet the session id is still the one made
    // by the last trigger.
    EXPECT_EQ(unknown.AdSessionId, events.triggers[0].AdSessionId);
    DataManager::PlayerData.reset();
}

// Of the five interstitial values only 0.999 is accepted: NaN and negatives are dropped, and the
// upper limit of 1 is itself excluded. A rejected value changes neither the counts nor the events.
TEST(AdEventDataRecordTest, OnlyPlausibleRevenueIsCountedAndReported) {
    AdManagerScene scene;
    AdMediationManager& manager = scene.Manager();
    AdEventLog events(manager);
    engine::LogCapture log;
    for (double revenue : {std::numeric_limits<double>::quiet_NaN(), -1.0, 0.999, 1.0, 4.0}) {
        engine::AdInfo info;
        info.revenue = revenue;
        manager.ReportPaidImpression("A", info, AdmobType::INTERSTITIAL);
    }
    engine::AdInfo rewarded;
    rewarded.revenue = 0.5;
    manager.ReportPaidImpression("R", rewarded, AdmobType::REWARDED);
    // The events are read after a frame has passed, so the test does not demand that they are
    // raised inside the reporting calls.
    scene.host.Step(1);
    ASSERT_EQ(events.impressions.size(), 2u);
    EXPECT_EQ(events.impressions[0].Revenue, 0.999);
    EXPECT_EQ(manager.AdsInterstitialCount, 1);
    EXPECT_EQ(manager.AdsRewardedCount, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(BaseAdManager::ADS_REWARDED_COUNT, 0), 1);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "[AdRevenue] Blocked abnormal ad revenue 1 USD, unit A"));
}

// Even on an initialised manager the banner requests change nothing, and the height of 0 means a
// layout reserves no room for one.
TEST(AdBannerTest, BannersAreInert) {
    AdManagerScene scene;
    AdMediationManager& manager = scene.Started();
    manager.RequestShowBannerAd();
    manager.ShowBannerAds();
    EXPECT_FALSE(manager.IsBannerShowing());
    EXPECT_FALSE(manager.IsBannerLoaded());
    EXPECT_EQ(manager.GetBannerHeight(), 0);
}

}  // namespace
}  // namespace game::testing
