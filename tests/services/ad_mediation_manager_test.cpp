// The ad manager's contract and start-up: the facade, the events and raisers, the network calls in
// order, and the consent prompt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "services/ad_manager_scene.h"
#include "services/analytics_gate.h"
#include "services/no_ad_manager.h"

namespace game::testing {
namespace {

using engine::PlayerPrefs;

// Instance hands out one shared manager until Reset, and the next Instance call builds another.
// The explicit Initialize must leave exactly one start call in the network's record, so a repeated
// start would show up as a count of 2.
TEST(AdManagerFacadeTest, OneManagerStartsTheNetworkOnceAndResetDisposesIt) {
    AdManagerScene scene;
    BaseAdManager* first = AdMediationManager::Instance();
    EXPECT_EQ(AdMediationManager::Instance(), first);
    first->Initialize();
    EXPECT_EQ(scene.CallCount("start A,R,RI"), 1);

    int rewarded = 0;
    int background = 0;
    first->OnVideoRewarded += engine::Delegate<double>::Closure([&](double) { ++rewarded; });
    first->OnBackgroundAdImpression +=
        AdImpressionEvent::Handler::Closure([&](const AdImpressionData&) { ++background; });
    // The extra shared_ptr keeps the disposed manager alive past Reset. Without it the reads
    // through first below would touch a destroyed object, and the second manager could be
    // allocated at the same address, which would make the EXPECT_NE meaningless.
    const std::shared_ptr<BaseAdManager> kept = first->shared_from_this();
    AdMediationManager::Reset();
    EXPECT_FALSE(first->OnVideoRewarded.HasListeners());
    EXPECT_TRUE(first->OnBackgroundAdImpression.HasListeners()) << "the tracking hooks stay";
    BaseAdManager* second = AdMediationManager::Instance();
    EXPECT_NE(second, kept.get());
    // Neither listener carries over to the new manager, not even the one that stays on the old, so
    // code that wants these events must subscribe again after a Reset.
    EXPECT_FALSE(second->OnBackgroundAdImpression.HasListeners());
    EXPECT_FALSE(second->OnVideoRewarded.HasListeners());
}

TEST(AdManagerFacadeTest, WithAdsSwitchedOffNothingShowsAndOnCloseRunsAtOnce) {
    AdManagerScene scene;
    // The switch is set before Instance is called, because the cast below expects the manager it
    // returns to be a NoAdManager already.
    AdMediationManager::SetAdsEnabled(false);
    BaseAdManager* manager = AdMediationManager::Instance();
    ASSERT_NE(dynamic_cast<NoAdManager*>(manager), nullptr);
    int initialized = 0;
    manager->OnAdInitialized += engine::Action::Closure([&] { ++initialized; });
    int closed = 0;
    // The return value is false, yet the close callback has run by the time the call returns:
    // closed is 1 before a single frame is stepped. A caller that continues its flow in that
    // callback is therefore never left waiting.
    EXPECT_FALSE(manager->TryRequestShowInterstitial("ad_inter", engine::Action::Closure([&] { ++closed; })));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(manager->TryRequestShowRewardedVideo("ad_free_gold", {}, {}));
    // The event and the flag differ on this manager: OnAdInitialized has been raised once by the
    // end of the frame, while IsInitialized stays false and no call reaches the network.
    scene.host.Step(1);
    EXPECT_EQ(initialized, 1);
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_EQ(scene.CallCount("start"), 0);
    EXPECT_TRUE(scene.ads->Calls().empty());
}

// Two raises queued from one callback reach their subscribers in that order, in the same frame.
TEST(AdManagerContractTest, QueuedRaisesKeepCallOrderWithinTheFrame) {
    AdManagerScene scene;
    BaseAdManager& manager = scene.Manager();
    std::vector<std::string> seen;
    manager.OnInterstitialLoaded += engine::Action::Closure([&] { seen.push_back("loaded"); });
    manager.OnInterstitialClosed += engine::Action::Closure([&] { seen.push_back("closed"); });
    // The cast to int makes 7.0 read as "7"; std::to_string on the double would give "7.000000".
    manager.OnVideoRewarded +=
        engine::Delegate<double>::Closure([&](double v) { seen.push_back(std::to_string(int(v))); });
    // The raises are made in an order (closed, rewarded, loaded) that differs from the order of
    // subscription above (loaded, closed, rewarded), so the expected list can only come from call
    // order. One Step has to deliver them all, though they are raised while the queued closure is
    // running.
    GameTimeManager::ExecuteOnMainThread(engine::Action::Closure([&] {
        manager.InvokeInterstitialClosed();
        manager.InvokeVideoRewarded(7);
        manager.InvokeInterstitialLoaded();
    }));
    scene.host.Step(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"closed", "7", "loaded"}));
}

// The accepted range is half open: 0.0 and 0.999 pass, 1.0 does not. NaN must be refused too,
// which a check of the form "below 0 or at least 1" would miss, since both comparisons are false
// for NaN.
TEST(AdManagerContractTest, TheRevenueGuardTakesZeroToJustBelowOneDollar) {
    // The capture is created before the loop so that the warnings logged by the refused cases are
    // in it for the check at the end.
    engine::LogCapture log;
    struct Case {
        double revenue;
        bool trackable;
    };
    for (const Case c : {Case{0.0, true}, Case{0.999, true}, Case{1.0, false}, Case{4.0, false},
                         Case{-1.0, false}, Case{std::numeric_limits<double>::quiet_NaN(), false}}) {
        EXPECT_EQ(BaseAdManager::IsTrackableAdRevenue(c.revenue, "unit-1"), c.trackable) << c.revenue;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "[AdRevenue] Blocked abnormal ad revenue 1 USD, unit unit-1"));
}

// The start-up's calls to the network, in order: the user id, the joined unit ids, the start with the
// selective units, then each unit's own retries off; a second start report changes nothing.
TEST(AdManagerStartUpTest, CallsTheNetworkInOrderAndReportsInitialisedOnce) {
    // The three lists are the interstitial, rewarded and reward-interstitial units. Joined, the
    // empty id is dropped and a repeated one kept at its first place: A, B, C, then A and B
    // skipped, then D, which gives A,B,C,D. The retry parameters are set list by list without
    // removing repeats, so A and B each appear twice there, and the third list goes through the
    // interstitial call.
    AdManagerScene scene({{"A", "B", ""}, {"C", "A"}, {"B", "D"}});
    PlayerPrefs::SetString("device_id", "device-7");
    scene.ads->startReports = 2;
    AdMediationManager& manager = scene.Manager();
    bool initializedWhenRaised = false;
    int initialized = 0;
    // The flag is read inside the handler, because reading it afterwards could not tell whether it
    // was set before or after the event was raised.
    manager.OnAdInitialized += engine::Action::Closure([&] {
        ++initialized;
        initializedWhenRaised = manager.IsInitialized();
    });
    EXPECT_FALSE(manager.IsInitialized());
    scene.host.Step(6);
    std::vector<std::string> calls = scene.ads->Calls();
    // Loads may already begin within these six frames. Dropping them leaves a list that depends on
    // the start-up order alone; the spaces around the word match entries such as "interstitial
    // load A".
    std::erase_if(calls, [](const std::string& call) { return call.find(" load ") != std::string::npos; });
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "user id device-7",
                         "parameter disable_b2b_ad_unit_ids=A,B,C,D",
                         "start A,B,C,D",
                         "interstitial parameter A disable_auto_retries=true",
                         "interstitial parameter B disable_auto_retries=true",
                         "rewarded parameter C disable_auto_retries=true",
                         "rewarded parameter A disable_auto_retries=true",
                         "interstitial parameter B disable_auto_retries=true",
                         "interstitial parameter D disable_auto_retries=true",
                     }));
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(initializedWhenRaised) << "raised from the queue after IsInitialized was set";
    EXPECT_TRUE(manager.IsInitialized());
}

// With nothing to join, the parameter call is left out and the start carries no list. The whole
// record is compared, so a stray load or retry parameter would fail the test as well.
TEST(AdManagerStartUpTest, WithoutUnitsNoParameterAndAStartWithoutAList) {
    AdManagerScene scene({{}, {}, {}});
    PlayerPrefs::SetString("device_id", "device-7");
    scene.Started();
    EXPECT_EQ(scene.ads->Calls(), (std::vector<std::string>{"user id device-7", "start"}));
}

// The network accepts the start but never reports back. Ten seconds later the readiness question
// still gets a plain false, and no load has been asked for, so loading waits for the start report.
TEST(AdManagerStartUpTest, ANetworkThatNeverStartsLeavesTheKindsUnset) {
    AdManagerScene scene;
    scene.ads->startReports = 0;
    AdMediationManager& manager = scene.Manager();
    scene.Seconds(10);
    EXPECT_FALSE(manager.IsInitialized());
    EXPECT_FALSE(manager.InterstitialIsLoaded());
    EXPECT_EQ(scene.CallCount("interstitial load A"), 0);
}

// One row of the prompt table. The first fields after the name set up the network and the stored
// count; prompted, attemptsAfter and gate are what the start-up must leave behind.
struct PromptCase {
    const char* name;
    std::string country;
    engine::AdConsentGeography geography;
    // The count runs from 0 to 3, and 3 means no more prompts. A failed prompt adds one, while an
    // accepted or unneeded one goes straight to 3.
    int storedAttempts;
    engine::SandboxCmpAnswer answer;
    bool hasCmp;
    bool prompted;
    int attemptsAfter;
    AnalyticsGate::GateState gate;
};

class AdManagerPromptTest : public ::testing::TestWithParam<PromptCase> {};

// The configuration, the answer and the stored count are put in place before Started, since the
// start-up reads them on its way. Whatever the prompt's outcome, the manager must end up
// initialised.
TEST_P(AdManagerPromptTest, PromptsListedCountriesAtMostThreeTimes) {
    const PromptCase& c = GetParam();
    AdManagerScene scene;
    scene.ads->configuration = {c.country, c.geography};
    scene.ads->cmpAnswer = c.answer;
    scene.ads->hasSupportedCmp = c.hasCmp;
    PlayerPrefs::SetInt(AdMediationManager::CmpCountryAttemptsKey, c.storedAttempts);
    AdMediationManager& manager = scene.Started();
    EXPECT_TRUE(manager.IsInitialized());
    // One start-up prompts at most once: a failed prompt is not repeated until a later start-up.
    EXPECT_EQ(scene.CallCount("cmp prompt"), c.prompted ? 1 : 0);
    EXPECT_EQ(PlayerPrefs::GetInt(AdMediationManager::CmpCountryAttemptsKey, 0), c.attemptsAfter);
    EXPECT_EQ(AnalyticsGate::State(), c.gate);
}

using engine::AdConsentGeography;
using engine::SandboxCmpAnswer;
constexpr auto kGateGranted = AnalyticsGate::GateState::Granted;
// Only the ConsentRegion row expects this state. A failed prompt or a missing consent platform
// outside that region still leaves the gate granted.
constexpr auto kGateDenied = AnalyticsGate::GateState::Denied;

// The stored count moves 0 to 3 on Accepted or NotNeeded, 1 to 2 and 2 to 3 on Failed, and stays
// as it was in the rows without a prompt. Country codes match in either case, as "br" shows. The
// row names become test names, so they must be distinct and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, AdManagerPromptTest,
    ::testing::Values(PromptCase{"LowerCaseBrazil", "br", AdConsentGeography::OtherRegion, 0,
                                 SandboxCmpAnswer::Accepted, true, true, 3, kGateGranted},
                      PromptCase{"SecondAttemptFails", "BR", AdConsentGeography::OtherRegion, 1,
                                 SandboxCmpAnswer::Failed, true, true, 2, kGateGranted},
                      PromptCase{"ThirdAttemptIsTheLast", "BR", AdConsentGeography::OtherRegion, 2,
                                 SandboxCmpAnswer::Failed, true, true, 3, kGateGranted},
                      PromptCase{"ThreeAttemptsDone", "BR", AdConsentGeography::OtherRegion, 3,
                                 SandboxCmpAnswer::Accepted, true, false, 3, kGateGranted},
                      PromptCase{"NoPromptNeededEndsPrompting", "BR", AdConsentGeography::OtherRegion, 0,
                                 SandboxCmpAnswer::NotNeeded, true, true, 3, kGateGranted},
                      PromptCase{"ConsentRegionIsNotPrompted", "BR", AdConsentGeography::ConsentRegion, 0,
                                 SandboxCmpAnswer::Accepted, true, false, 0, kGateDenied},
                      PromptCase{"AnotherCountry", "US", AdConsentGeography::OtherRegion, 0,
                                 SandboxCmpAnswer::Accepted, true, false, 0, kGateGranted},
                      PromptCase{"NoConsentPlatform", "BR", AdConsentGeography::OtherRegion, 0,
                                 SandboxCmpAnswer::Accepted, false, false, 0, kGateGranted}),
    [](const auto& row) { return std::string(row.param.name); });

// A prompt that never answers holds the start-up for 60 s of real time, then it goes on.
TEST(AdManagerStartUpTest, ASilentPromptEndsAfterSixtySeconds) {
    AdManagerScene scene;
    // An Unknown geography is prompted just like OtherRegion in the table.
    scene.ads->configuration = {"BR", engine::AdConsentGeography::Unknown};
    scene.ads->cmpAnswer = engine::SandboxCmpAnswer::Silent;
    AdMediationManager& manager = scene.Manager();
    // The two waits lie on either side of the limit: 59 s is still inside it, 61 s is past it even
    // if the prompt opened a little after the scene began.
    scene.Seconds(59);
    EXPECT_EQ(scene.CallCount("cmp prompt"), 1);
    EXPECT_FALSE(manager.IsInitialized());
    scene.Seconds(2);
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_EQ(PlayerPrefs::GetInt(AdMediationManager::CmpCountryAttemptsKey, 0), 1)
        << "the attempt stays counted";
}

TEST(AdManagerStartUpTest, AnEmptyUserIdIsNotPassed) {
    AdManagerScene scene;
    AdMediationManager& manager = scene.Started();
    // The start-up has recorded calls of its own, so the check counts from here. The empty id adds
    // nothing and the static setter adds one, hence before + 1.
    const size_t before = scene.ads->Calls().size();
    manager.SetUserId("");
    AdMediationManager::SetUserIdOfInstance("player-2");
    const std::vector<std::string> calls = scene.ads->Calls();
    // The size is asserted before back() is used, which is undefined on an empty vector.
    ASSERT_EQ(calls.size(), before + 1);
    EXPECT_EQ(calls.back(), "user id player-2");
}

}  // namespace
}  // namespace game::testing
