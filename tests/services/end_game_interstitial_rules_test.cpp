// The end of a run: the interstitial's schedule over the runs, what a shown, failed or refused interstitial
// records, and the post-run offers (their order, their wait for the screen queue, once per run).
#include "services/end_game_interstitial_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/data_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/destroy.h"
#include "engine/ui/canvas_group.h"
#include "progression/end_game_interstitial_config_so.h"
#include "services/ad_manager_scene.h"
#include "support/counting_layers.h"
#include "ui/layers/layer_group_builder.h"
#include "ui/layers/layer_manager.h"

namespace game::testing {
namespace {

using engine::PlayerPrefs;

// Drives the end-of-run rules through a sandboxed ad service and compares what they record and
// which offers they call, in order. The rules are static, so the fixture puts its own
// configuration, player record and noting offer callbacks into shared places before each test. A
// run then goes through a ready ad manager: the count goes up, a save begins, an interstitial may
// be asked for, and the offers follow its close, its failure or its refusal. The tests read the
// outcome from the player record, the sandbox's show count and the list of noted calls. Frames
// have to be stepped for ads and offers to progress.
TEST(EndGameInterstitialRepeatTest, ARepeatIsDueOnceTheIntervalHasPassedSinceAShownOne) {
    struct Case {
        int32_t completed, lastShown, interval;
        bool due;
    };
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // With an interval of 3 and the last shown at run 5, run 7 is too early (7 - 5 = 2) and run 8
    // is due. A last run of 0 means none was shown yet, so no repeat is due; an interval of 0 or
    // less turns repeats off. The final case guards the subtraction: -kMax - kMax wraps to 2 in 32
    // bits, which would pass an interval of 1, so the difference must not be taken in that width.
    for (const Case c : {Case{6, 5, 3, false}, Case{7, 5, 3, false}, Case{8, 5, 3, true}, Case{9, 5, 3, true},
                         Case{9, 0, 3, false}, Case{9, 5, 0, false}, Case{9, 5, -1, false},
                         Case{kMax, 1, 3, true}, Case{-kMax, kMax, 1, false}})
        EXPECT_EQ(EndGameInterstitialRules::ShouldShowRepeat(c.completed, c.lastShown, c.interval), c.due)
            << c.completed << " runs, last " << c.lastShown << ", every " << c.interval;
}

// The ad manager over a sandbox whose interstitial shows and closes within a second, no pacing in the
// way, a bare layer manager, and post-run offer rules that note each call ("starter" and the like).
class EndGameInterstitialTest : public ::testing::Test {
protected:
    // Sets up what a run reads: the ad script, the pacing settings, the configuration, a new
    // player record and a layer manager. The empty UseOfferRules at the end installs callbacks
    // that note their call and open nothing, so by default the chain goes through to its last
    // step.
    EndGameInterstitialTest() {
        scene.ads->Script("A", {.loadFrames = 1, .hideAtFrame = 4});
        PlayerPrefs::SetString("inter_ads_interval_android", "");
        PlayerPrefs::SetInt("level_show_inter_ads_android", 0);
        config->RepeatCompletedRunInterval = 3;
        ConfigHolder::Instance()->EndGameInterstitialConfigSO = config;
        DataManager::PlayerData.emplace();
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        // The handler is kept in a member and captures this, so the count it raises belongs to the
        // running test's fixture.
        firstShown = ActionSealed<>::Handler::Closure([this] { ++firstShownCount; });
        EndGameInterstitialRules::OnFirstEndGameInterstitialShown.Register(firstShown);
        UseOfferRules({});
    }
    // The player record is static and would otherwise carry its run count and shown flags into the
    // next test.
    ~EndGameInterstitialTest() override { DataManager::PlayerData.reset(); }

    // The rules that accept: any of "remove ads", "starter", "stage".
    void UseOfferRules(std::vector<std::string> accepting) {
        // Captures the accepting list by value: the callbacks made from it are stored in the
        // static OfferRules and are called long after this method's argument is gone.
        const auto accepts = [this, accepting](const std::string& name) {
            calls.push_back(name);
            return std::find(accepting.begin(), accepting.end(), name) != accepting.end();
        };
        EndGameInterstitialRules::PostRunOfferRules& rules = EndGameInterstitialRules::OfferRules;
        rules.DisarmDeluxe = [this] { calls.push_back("deluxe off"); };
        rules.ShowDailyRemoveAds = [accepts] { return accepts("remove ads"); };
        rules.ShowStarterPack = [accepts](bool requireShownBefore) {
            // The flag changes the noted name, so a chain that asked for the pack with
            // requireShownBefore set would not match the lists expected in these tests, which hold
            // plain "starter".
            return accepts(requireShownBefore ? "starter shown before" : "starter");
        };
        rules.ShowStageOffer = [accepts] { return accepts("stage"); };
        // The popup's number goes into the text, so a test checks not just that the follow-up was
        // queued but also which popup it waits for, as in "stage after 41".
        rules.ShowStageOfferAfterPopupClosed = [this](LayerType popup) {
            calls.push_back(fmt::format("stage after {}", static_cast<int>(popup)));
        };
        rules.ShowPiggyBankAfterPopupClosed = [this](LayerType popup) {
            calls.push_back(fmt::format("piggy bank after {}", static_cast<int>(popup)));
        };
        rules.TryShowPiggyBankThenGrowthFund = [this] { calls.push_back("piggy bank"); };
    }

    // Leaves the manager able to show at once: started, with an interstitial loaded within 40
    // frames, and both last-show times a day back. Both are moved because a recent interstitial or
    // rewarded ad could hold the request back. Tests that want a refusal change the time after
    // this call, since a call here would overwrite it.
    AdMediationManager& ReadyManager() {
        AdMediationManager& manager = scene.Started();
        EXPECT_TRUE(scene.host.StepUntil([&] { return manager.InterstitialIsLoaded(); }, 40));
        const engine::DateTime longAgo = engine::DateTime::UtcNow() - engine::TimeSpan::FromDays(1);
        manager.LastShowInterstitialTime = longAgo;
        manager.LastShowRewardedAds = longAgo;
        return manager;
    }

    // One run counted with the manager ready, then three seconds: its ad (if any) has ended.
    void PlayRun(bool allowStageOffer = true) {
        ReadyManager();
        EndGameInterstitialRules::RecordCompletedRunAndTryShow(allowStageOffer);
        // The scripted ad hides at frame 4, so three seconds are enough for the close to arrive
        // and for the offers behind it to run.
        scene.Seconds(3);
    }

    // Counts the show calls that reached the sandbox, over the whole test. A show that then fails
    // to display is counted too, so the tests compare with an earlier count or check the player
    // record as well.
    int InterstitialsShown() const { return scene.CallCount("interstitial show A"); }

    AdManagerScene scene;
    std::shared_ptr<EndGameInterstitialConfigSO> config = std::make_shared<EndGameInterstitialConfigSO>();
    // Offers the reward popup as its one layer; the queue test shows it to keep the layer manager
    // busy.
    std::shared_ptr<CountingLayerCatalogue> catalogue =
        std::make_shared<CountingLayerCatalogue>(std::vector<LayerType>{LayerType::PopupRewardLayer});
    LayerManager* layers = nullptr;
    std::vector<std::string> calls;
    ActionSealed<>::Handler firstShown;
    int firstShownCount = 0;
};

// The full chains when no offer opens. They differ in "remove ads", which is asked just after an
// interstitial that ran to its close; the stage offer is part of both because these runs allow it.
const std::vector<std::string> kOffersWithoutInterstitial = {"deluxe off", "starter", "stage", "piggy bank"};
const std::vector<std::string> kOffersAfterInterstitial = {"deluxe off", "remove ads", "starter", "stage",
                                                           "piggy bank"};

// The shop opens at run 5 by the completed-run count (5 without a progression configuration).
TEST_F(EndGameInterstitialTest, TheFirstShowsWhenTheShopOpensThenEveryIntervalOrNeverAgain) {
    // Interval 3 gives runs 5, 8 and 11; interval 0 gives run 5 and no repeat. Eleven runs are
    // enough to see two repeats, so a repeat counted from the wrong run would show up in the list.
    for (const int interval : {3, 0}) {
        SCOPED_TRACE(fmt::format("interval {}", interval));
        // A new record makes the second pass a new player, whose first interstitial is due again.
        // That is why the first-shown event is expected twice at the end.
        DataManager::PlayerData.emplace();
        config->RepeatCompletedRunInterval = interval;
        // The sandbox's count goes on across both passes, so each pass measures its own shows from
        // here.
        const int before = InterstitialsShown();
        std::vector<int> shownAt;
        for (int run = 1; run <= 11; ++run) {
            // Cleared for each run, so the comparison below also proves that one run goes through
            // the chain once.
            calls.clear();
            const int shownBefore = InterstitialsShown();
            PlayRun();
            const bool shown = InterstitialsShown() > shownBefore;
            if (shown) shownAt.push_back(run);
            EXPECT_EQ(calls, shown ? kOffersAfterInterstitial : kOffersWithoutInterstitial) << "run " << run;
            EXPECT_EQ(DataManager::PlayerData->CompletedRunCount, run);
        }
        const std::vector<int> expected = interval == 3 ? std::vector<int>{5, 8, 11} : std::vector<int>{5};
        EXPECT_EQ(shownAt, expected);
        EXPECT_EQ(InterstitialsShown() - before, static_cast<int>(shownAt.size()));
        EXPECT_TRUE(DataManager::PlayerData->HasShownFirstEndGameInterstitial);
        EXPECT_EQ(DataManager::PlayerData->LastEndGameInterstitialRun, shownAt.back());
    }
    EXPECT_EQ(firstShownCount, 2) << "once for each new player";
}

TEST_F(EndGameInterstitialTest, TheSaveBeginsBeforeTheAdIsAskedFor) {
    // Four runs are already done, so the one recorded below is the fifth and makes the first
    // interstitial due.
    DataManager::PlayerData->CompletedRunCount = 4;
    AdMediationManager& manager = ReadyManager();
    std::vector<int64_t> stampedAtTrigger;
    // The trigger handler reads the save stamp at the moment the ad is asked for, which is how the
    // order of the two steps becomes visible.
    manager.OnAdDisplayTrigger += AdImpressionEvent::Handler::Closure(
        [&](const AdImpressionData&) { stampedAtTrigger.push_back(DataManager::PlayerData->UpdatedAt); });
    // Zeroed after the manager is ready, so a stamp other than 0 can come just from the save that
    // the run begins.
    DataManager::PlayerData->UpdatedAt = 0;
    EndGameInterstitialRules::RecordCompletedRunAndTryShow(true);
    // No frame has been stepped since the run was recorded: the request goes out within the call
    // itself, while the shown record and the offers come in later frames. An ASSERT is needed
    // because the next line indexes the list.
    ASSERT_EQ(stampedAtTrigger.size(), 1u);
    EXPECT_NE(stampedAtTrigger[0], 0) << "the save stamps the record as it begins";
    EXPECT_TRUE(calls.empty()) << "the offers wait for the ad";
    EXPECT_EQ(DataManager::PlayerData->LastEndGameInterstitialRun, 0) << "recorded once it shows";
    scene.Seconds(3);
    EXPECT_EQ(DataManager::PlayerData->LastEndGameInterstitialRun, 5);
    EXPECT_EQ(firstShownCount, 1);
    EXPECT_EQ(calls, kOffersAfterInterstitial);
}

TEST_F(EndGameInterstitialTest, RemoveAdsOwnedCountsAndSavesThenTheOffersWithoutTheRemoveAdsPopup) {
    // With ads removed the fifth run, otherwise due for the first interstitial, asks for none. The
    // run is still counted and saved, and the offers come without the remove-ads popup.
    PlayerPrefs::SetInt(DataManager::RemoveAdsKey, 1);
    DataManager::PlayerData->CompletedRunCount = 4;
    ReadyManager();
    DataManager::PlayerData->UpdatedAt = 0;
    UseOfferRules({"starter"});
    EndGameInterstitialRules::RecordCompletedRunAndTryShow(true);
    EXPECT_EQ(DataManager::PlayerData->CompletedRunCount, 5);
    EXPECT_NE(DataManager::PlayerData->UpdatedAt, 0) << "a save began";
    scene.Seconds(3);
    EXPECT_EQ(InterstitialsShown(), 0);
    // The starter pack opens, so the chain stops there: the stage offer is queued behind popup 41
    // and neither the direct stage offer nor the piggy bank is asked.
    EXPECT_EQ(calls, (std::vector<std::string>{"deluxe off", "starter", "stage after 41"}));
    EXPECT_FALSE(DataManager::PlayerData->HasShownFirstEndGameInterstitial);
}

TEST_F(EndGameInterstitialTest, WithoutConfigurationOrPlayerDataNoAdIsAsked) {
    ConfigHolder::Instance()->EndGameInterstitialConfigSO = nullptr;
    // The next run is the fifth, so the absence of an ad comes from the missing configuration and
    // not from the schedule. Counting and offers go on without it.
    DataManager::PlayerData->CompletedRunCount = 4;
    PlayRun();
    EXPECT_EQ(InterstitialsShown(), 0);
    EXPECT_EQ(calls, kOffersWithoutInterstitial);
    EXPECT_EQ(DataManager::PlayerData->CompletedRunCount, 5);

    // With no player record the run does nothing: there is no count to raise, and even the deluxe
    // step at the head of the chain is left out.
    DataManager::PlayerData.reset();
    calls.clear();
    PlayRun();
    EXPECT_TRUE(calls.empty()) << "nothing at all without a save record";
}

TEST_F(EndGameInterstitialTest, AFailedShowRunsTheOffersAsWithoutAnAdAndTheNextRunAsksAgain) {
    // Replaces the script of the same ad unit: it still loads after a frame, but the display fails
    // with an error.
    scene.ads->Script("A", {.loadFrames = 1, .displayErrorCode = 7});
    DataManager::PlayerData->CompletedRunCount = 4;
    PlayRun();
    EXPECT_EQ(InterstitialsShown(), 1);
    EXPECT_EQ(calls, kOffersWithoutInterstitial);
    EXPECT_EQ(DataManager::PlayerData->LastEndGameInterstitialRun, 0);
    EXPECT_FALSE(DataManager::PlayerData->HasShownFirstEndGameInterstitial);
    EXPECT_EQ(firstShownCount, 0);
    // The failure left LastEndGameInterstitialRun at 0, so run 6 is treated as still waiting for
    // its first interstitial. Had run 5 been recorded as shown, the next would come at run 8.
    PlayRun();
    EXPECT_EQ(InterstitialsShown(), 2) << "run 6 asks for the first again";
}

TEST_F(EndGameInterstitialTest, ARefusedRequestRunsTheOffersAtOnce) {
    DataManager::PlayerData->CompletedRunCount = 4;
    AdMediationManager& manager = ReadyManager();
    // A last show set one day ahead keeps the pacing from letting this request through, though an
    // interstitial is loaded. It is set after ReadyManager, which would move it back.
    manager.LastShowInterstitialTime = engine::DateTime::UtcNow() + engine::TimeSpan::FromDays(1);
    EndGameInterstitialRules::RecordCompletedRunAndTryShow(true);
    scene.Seconds(3);
    EXPECT_EQ(InterstitialsShown(), 0);
    EXPECT_EQ(calls, kOffersWithoutInterstitial);
    // A close handler left behind by the refused request would run this run's offers again when
    // some later interstitial closes.
    EXPECT_FALSE(manager.OnInterstitialClosed.HasListeners()) << "its handlers were taken off";
}

// The fault: whatever the ad manager reports after the show, the offers run once per run.
TEST_F(EndGameInterstitialTest, TheOffersRunOncePerRunWhateverTheAdReports) {
    struct Case {
        const char* name;
        bool failAfterShow;
        std::vector<std::string> offers;
    };
    // A failure reported after the show decides the chain: the offers run as without an
    // interstitial, and the two closes that follow add nothing. In the other case the first close
    // runs the chain with "remove ads" and the second is ignored.
    for (const Case& c : {Case{"shown then failed", true, kOffersWithoutInterstitial},
                          Case{"closed twice", false, kOffersAfterInterstitial}}) {
        SCOPED_TRACE(c.name);
        DataManager::PlayerData.emplace();
        DataManager::PlayerData->CompletedRunCount = 4;
        // The sandbox's own close is put off to frame 400, so the reports made by hand below come
        // first and the real one arrives late, as a further duplicate.
        scene.ads->Script("A", {.loadFrames = 1, .hideAtFrame = 400});
        AdMediationManager& manager = ReadyManager();
        calls.clear();
        EndGameInterstitialRules::RecordCompletedRunAndTryShow(true);
        scene.Seconds(1);
        // Checks that the ad was recorded as shown before any report is made; otherwise the case
        // would test a plain failure to show.
        ASSERT_EQ(DataManager::PlayerData->LastEndGameInterstitialRun, 5) << "shown";
        if (c.failAfterShow) manager.InvokeInterstitialShowFailed();
        manager.InvokeInterstitialClosed();
        manager.InvokeInterstitialClosed();
        scene.Seconds(3);
        EXPECT_EQ(calls, c.offers);
        calls.clear();
        scene.Seconds(110);  // the sandbox's own close
        EXPECT_TRUE(calls.empty());
    }
    EXPECT_EQ(firstShownCount, 2);
}

// One row of the chain table: afterInterstitial lets the remove-ads popup be asked,
// allowStageOffer lets the stage offer be asked or queued, accepting names the offers that open,
// and calls is the exact order expected.
struct OfferChainCase {
    const char* name;
    bool afterInterstitial;
    bool allowStageOffer;
    std::vector<std::string> accepting;
    std::vector<std::string> calls;
};

class EndGameOfferChainTest : public EndGameInterstitialTest,
                              public ::testing::WithParamInterface<OfferChainCase> {};

TEST_P(EndGameOfferChainTest, TheFirstOfferThatOpensQueuesTheChainsNextStep) {
    const OfferChainCase& c = GetParam();
    UseOfferRules(c.accepting);
    EndGameInterstitialRules::ShowPostRunOffers(c.afterInterstitial, c.allowStageOffer);
    // The offers start from a later frame, so the test steps until the first call is noted. One
    // more frame then lets a surplus call appear and break the comparison.
    EXPECT_TRUE(scene.host.StepUntil([&] { return !calls.empty(); }, 5));
    scene.host.Step(1);
    EXPECT_EQ(calls, c.calls);
}

// An offer that opens ends the direct chain and queues at most one follow-up. In
// "StageThenPiggyBank" remove ads and starter decline, stage opens, and the piggy bank waits for
// popup 42. In "RemoveAdsWithoutStage" the stage offer would accept, but it is not allowed and so
// is neither asked nor queued. Row names become test names, so they must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, EndGameOfferChainTest,
    ::testing::Values(
        OfferChainCase{
            "RemoveAdsThenStage", true, true, {"remove ads"}, {"deluxe off", "remove ads", "stage after 40"}},
        OfferChainCase{
            "RemoveAdsWithoutStage", true, false, {"remove ads", "stage"}, {"deluxe off", "remove ads"}},
        OfferChainCase{"NoRemoveAdsWithoutInterstitial",
                       false,
                       true,
                       {"remove ads", "starter"},
                       {"deluxe off", "starter", "stage after 41"}},
        OfferChainCase{"StarterWithoutStage", false, false, {"starter"}, {"deluxe off", "starter"}},
        OfferChainCase{"StageThenPiggyBank",
                       true,
                       true,
                       {"stage"},
                       {"deluxe off", "remove ads", "starter", "stage", "piggy bank after 42"}},
        OfferChainCase{"StageNotAllowed", false, false, {"stage"}, {"deluxe off", "starter", "piggy bank"}},
        OfferChainCase{"NoneOpens", false, true, {}, {"deluxe off", "starter", "stage", "piggy bank"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(EndGameInterstitialTest, TheOffersWaitForTheScreenQueueAndNeedALayerManager) {
    layers->ShowGroupLayerAsync(LayerGroupBuilder::Build(LayerGroupType::Popup, LayerType::PopupRewardLayer));
    ASSERT_TRUE(layers->IsShowing());
    bool askedWhileShowing = false;
    // Replaces the first step of the chain, so the flag tells whether the layer manager was still
    // busy when the offers began.
    EndGameInterstitialRules::OfferRules.DisarmDeluxe = [&] {
        askedWhileShowing = layers->IsShowing();
        calls.push_back("deluxe off");
    };
    EndGameInterstitialRules::ShowPostRunOffers(false, true);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(scene.host.StepUntil([&] { return !calls.empty(); }, 20));
    EXPECT_FALSE(askedWhileShowing);
    EXPECT_EQ(calls, kOffersWithoutInterstitial);

    calls.clear();
    // The second half removes the layer manager and steps a frame before asking again. Without one
    // the request is dropped whole: no step of the chain is noted, not even the deluxe one.
    engine::Destroy(layers->gameObject());
    scene.host.Step(1);
    EndGameInterstitialRules::ShowPostRunOffers(true, true);
    scene.host.Step(2);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace game::testing
