// Rewarded videos: the one request of every feature, its outcomes one row each, and the load cycle.
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "engine/platform/device_info.h"
#include "engine/platform/player_prefs.h"
#include "engine/text/localization.h"
#include "engine/time.h"
#include "engine/ui/canvas_group.h"
#include "services/ad_manager_scene.h"
#include "services/playtime_tracker.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/ui_popup_feedback_layer.h"

namespace game::testing {
namespace {

// The ad manager with a layer manager that shows the feedback popup, and the callbacks and events of the
// requests made through it, in the order they came.
class RewardedScene : public AdManagerScene {
public:
    // The two texts differ so that FeedbackText can tell which refusal was shown. The catalogue
    // knows just the feedback popup, the one layer these tests look up.
    explicit RewardedScene(const Units& units) : AdManagerScene(units) {
        engine::Localization::Main().SetTerm("en", "ui_no_ads", "No video");
        engine::Localization::Main().SetTerm("en", "ui_no_internet", "Offline");
        auto catalogue = std::make_shared<LayerCatalogue>();
        catalogue->Add(LayerType::PopupFeedbackLayer, [](engine::GameObject& object, LayerType) {
            return object.AddComponent<UIPopupFeedbackLayer>();
        });
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
    }

    // The handlers capture this scene and are never removed, so the scene must outlive the
    // manager's raises. Calling it twice on one manager would write each event entry twice.
    void Listen(BaseAdManager& manager) {
        manager.OnVideoRewarded += MulticastDelegate<double>::Handler::Closure(
            [this](double amount) { Note("event rewarded " + std::to_string(static_cast<int>(amount))); });
        manager.OnVideoClosed += engine::Action::Closure([this] { Note("event closed"); });
        manager.OnVideoFailedToShow += engine::Action::Closure([this] { Note("event failed to show"); });
    }

    // The callbacks are noted without the "event " prefix that Listen uses, so a log shows whether
    // the requester, the subscribers or both were told, and in which order.
    bool Request(BaseAdManager& manager) {
        return manager.TryRequestShowRewardedVideo("ad_free_gold",
                                                   engine::Action::Closure([this] { Note("rewarded"); }),
                                                   engine::Action::Closure([this] { Note("closed"); }));
    }

    // An entry is the frame number, a space and the text, for example "120 event closed". The lock
    // is needed because the network's answers may be delivered on a worker thread.
    void Note(std::string entry) {
        std::lock_guard lock(mutex);
        log.push_back(std::to_string(engine::Time::frameCount()) + " " + std::move(entry));
    }

    // The entries without their frames.
    std::vector<std::string> Entries() {
        std::lock_guard lock(mutex);
        std::vector<std::string> entries;
        // Cutting at the first space alone keeps the spaces within the text: "120 event closed"
        // becomes "event closed".
        for (const std::string& entry : log) entries.push_back(entry.substr(entry.find(' ') + 1));
        return entries;
    }

    // This steps three frames so that a popup just asked for can appear, so calling it moves the
    // scene on. A layer that was never made or is inactive gives nullopt, and comparing that with
    // a text fails the check instead of crashing.
    std::optional<std::string> FeedbackText() {
        host.Step(3);
        auto* feedback =
            static_cast<UIPopupFeedbackLayer*>(layers->GetLayerBase(LayerType::PopupFeedbackLayer));
        if (feedback == nullptr || !feedback->IsActive()) return std::nullopt;
        return feedback->data().Content;
    }

    LayerManager* layers = nullptr;
    // Guards log. It is not recursive, so code that holds it must not call Note or Entries, nor
    // step the host, which can lead to Note.
    std::mutex mutex;
    std::vector<std::string> log;
};

// The amount of 7 shows up in the event entries, so a reward taken from the network's report (7)
// can be told from one granted without a report (0).
engine::SandboxAdUnitScript Quick() {
    engine::SandboxAdUnitScript script = AdManagerScene::QuickVideo();
    script.reward.amount = 7;
    return script;
}

// The load is answered after one frame, without an ad.
engine::SandboxAdUnitScript NoFill() {
    return {.fill = false, .loadFrames = 1};
}

struct RewardedCase {
    const char* name;
    engine::SandboxAdUnitScript video;
    // An empty value means that the reward-interstitial has no fill; the test replaces it with
    // NoFill.
    std::optional<engine::SandboxAdUnitScript> rewardInter;
    // What the request returns. An accepted request can still end without a reward, as the display
    // failures do.
    bool accepted;
    std::vector<std::string> entries;
    // The reward comes with the close (granted at the hide, or a reward-interstitial's close).
    bool oneFrame = true;
};

// The script is taken by value, so each row changes its own copy. The change is a plain function
// pointer, which means the lambdas passed in cannot capture anything.
engine::SandboxAdUnitScript With(engine::SandboxAdUnitScript script,
                                 void (*change)(engine::SandboxAdUnitScript&)) {
    change(script);
    return script;
}

// A hide without a report still grants, with amount 0, and a report arriving after it adds
// nothing. A second report is ignored as well. A display failure gives the close callback but no
// reward. When a reward-interstitial stands in for the video, just the request's callbacks run and
// no video event is raised, even if it is skipped. The two rows marked false get their reward
// while the video is still showing, so its frame differs from the close's.
const RewardedCase kRewardedCases[] = {
    {"RewardThenHide", Quick(), {}, true, {"event rewarded 7", "rewarded", "event closed", "closed"}, false},
    {"HideAfterDisplayWithoutAReport",
     With(Quick(), [](engine::SandboxAdUnitScript& s) { s.rewardAtFrame = -1; }),
     {},
     true,
     {"event rewarded 0", "rewarded", "event closed", "closed"}},
    {"LateReportAfterTheHide",
     With(Quick(), [](engine::SandboxAdUnitScript& s) { s.lateReward = true; }),
     {},
     true,
     {"event rewarded 0", "rewarded", "event closed", "closed"}},
    {"DuplicateReport",
     With(Quick(), [](engine::SandboxAdUnitScript& s) { s.duplicateReward = true; }),
     {},
     true,
     {"event rewarded 7", "rewarded", "event closed", "closed"},
     false},
    {"DisplayFailure",
     With(Quick(), [](engine::SandboxAdUnitScript& s) { s.displayErrorCode = 5; }),
     {},
     true,
     {"event failed to show", "closed"}},
    {"NoVideoButARewardInterstitial", NoFill(), Quick(), true, {"rewarded", "closed"}},
    {"SkippedRewardInterstitialStillGrants",
     NoFill(),
     With(Quick(), [](engine::SandboxAdUnitScript& s) { s.skip = true; }),
     true,
     {"rewarded", "closed"}},
    {"RewardInterstitialDisplayFailure",
     NoFill(),
     With(Quick(), [](engine::SandboxAdUnitScript& s) { s.displayErrorCode = 3; }),
     true,
     {"closed"}},
    {"NothingReady", NoFill(), NoFill(), false, {}},
};

// One test of the matrix: an outcome from the table together with the thread on which the network
// answers.
struct RewardedRow {
    RewardedCase outcome;
    engine::SandboxDelivery delivery;
};

class RewardedVideoMatrixTest : public ::testing::TestWithParam<RewardedRow> {};

// Each outcome, with the network's answers on the main thread or a worker: one reward at most, always
// before the close and in the same frame, and nothing at all after a refusal.
TEST_P(RewardedVideoMatrixTest, ThreadsEachOutcomeRewardsAtMostOnceBeforeTheClose) {
    const RewardedCase& c = GetParam().outcome;
    RewardedScene scene({{}, {"R"}, {"RI"}});
    scene.ads->options.delivery = GetParam().delivery;
    // Both scripts are set before the start-up so that the first loads already follow them.
    scene.ads->Script("R", c.video);
    scene.ads->Script("RI", c.rewardInter.value_or(NoFill()));
    AdMediationManager& manager = scene.Started();
    scene.Listen(manager);
    // The first rewarded load comes about a second after the start-up, so three seconds let both
    // kinds load or fail before the request.
    scene.Seconds(3);
    EXPECT_EQ(scene.Request(manager), c.accepted);
    // This gives the video time to play and hide. After a refusal it gives a stray callback time
    // to turn up in the log.
    scene.Seconds(3);
    EXPECT_EQ(scene.Entries(), c.entries);
    {
        // The lock lives in its own block so that it is released before FeedbackText steps the
        // host; a callback noting an entry would otherwise wait on it forever.
        std::lock_guard lock(scene.mutex);
        // Rows with one entry or none have nothing to compare, and front() on an empty log would
        // be undefined. Entries are appended as frames advance, so equal first and last frames
        // mean that everything between came in that frame too.
        if (c.oneFrame && scene.log.size() >= 2) {
            EXPECT_EQ(scene.log.front().substr(0, scene.log.front().find(' ')),
                      scene.log.back().substr(0, scene.log.back().find(' ')))
                << "the reward and the close come in one frame";
        }
    }
    // Both flags must be down after every outcome, failures and refusals included; one left set
    // would make the game believe that an ad is still on screen.
    EXPECT_FALSE(manager.IsShowingRewarded());
    EXPECT_FALSE(PlaytimeTracker::IsWatchingAds);
    if (!c.accepted) {
        EXPECT_EQ(scene.FeedbackText(), "No video");
    }
}

// Nine outcomes times two ways of delivery give 18 rows.
std::vector<RewardedRow> RewardedRows() {
    std::vector<RewardedRow> rows;
    for (engine::SandboxDelivery delivery :
         {engine::SandboxDelivery::MainThread, engine::SandboxDelivery::WorkerThread})
        for (const RewardedCase& c : kRewardedCases) rows.push_back({c, delivery});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedVideoMatrixTest, ::testing::ValuesIn(RewardedRows()),
                         [](const auto& row) {
                             // The suffix keeps the names unique, since each outcome appears once
                             // per delivery; for example NothingReadyMain and NothingReadyWorker.
                             return std::string(row.param.outcome.name) +
                                    (row.param.delivery == engine::SandboxDelivery::MainThread ? "Main"
                                                                                               : "Worker");
                         });

TEST(RewardedVideoRequestTest, OfflineShowsTheNoInternetPopupAndNeverCallsBack) {
    RewardedScene scene({{}, {"R"}, {}});
    scene.ads->Script("R", Quick());
    AdMediationManager& manager = scene.Started();
    scene.Seconds(3);
    // The video is known to be loaded, so the refusal below can only come from the lost
    // connection.
    ASSERT_TRUE(manager.IsRewardedVideoLoaded());
    engine::DeviceInfo::SetReachabilityOverride(false);
    EXPECT_FALSE(scene.Request(manager));
    EXPECT_EQ(scene.FeedbackText(), "Offline");
    // Back online, three more seconds show that the refused request was dropped and not kept for
    // later: no callback comes and nothing is shown.
    engine::DeviceInfo::SetReachabilityOverride(true);
    scene.Seconds(3);
    EXPECT_TRUE(scene.Entries().empty());
    EXPECT_EQ(scene.CallCount("rewarded show R"), 0);
}

// Both readiness answers are false before the start-up ends: the no-ads popup, and both cycles begin at
// once; the loads asked then do not stall the cycles once the start-up has set them up.
TEST(RewardedVideoRequestTest, AskedBeforeTheStartUpEndedStartsBothCycles) {
    RewardedScene scene({{}, {"R"}, {"RI"}});
    scene.ads->Script("R", Quick());
    scene.ads->Script("RI", Quick());
    // The network never reports its start, so the manager stays in its early state until the test
    // calls HandleSdkInitialized itself.
    scene.ads->startReports = 0;
    AdMediationManager& manager = scene.Manager();
    EXPECT_FALSE(scene.Request(manager));
    // No frame has been stepped since the request, so both loads were asked for within the call.
    EXPECT_EQ(scene.CallCount("rewarded load R"), 1);
    EXPECT_EQ(scene.CallCount("interstitial load RI"), 1);
    EXPECT_EQ(scene.FeedbackText(), "No video");
    manager.HandleSdkInitialized(engine::AdNetworkConfiguration{});
    scene.Seconds(3);
    EXPECT_TRUE(manager.IsRewardedVideoLoaded());
    EXPECT_TRUE(scene.Request(manager));
    scene.Seconds(3);
    // Just the second request left entries. The events are missing because Listen is not called
    // here, and the refused first request ran neither callback.
    EXPECT_EQ(scene.Entries(), (std::vector<std::string>{"rewarded", "closed"}));
}

TEST(RewardedVideoCycleTest, TheFirstLoadComesAfterASecondAndFailuresWalkDownThenBackOff) {
    AdManagerScene scene({{}, {"R1", "R2"}, {}});
    scene.ads->Script("R1", NoFill());
    scene.ads->Script("R2", NoFill());
    AdMediationManager& manager = scene.Started();
    int failures = 0;
    manager.OnVideoFailedToLoad += engine::Action::Closure([&] { ++failures; });
    scene.Seconds(0.75);
    EXPECT_EQ(scene.CallCount("rewarded load R1"), 0);
    scene.Seconds(1.5);
    EXPECT_EQ(scene.CallCount("rewarded load R1"), 1);
    EXPECT_EQ(scene.CallCount("rewarded load R2"), 1);
    // The failure is raised once for the whole walk through the list, not once per unit, and the
    // retry count goes up by one with it.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(manager.RewardedRetryAttempt, 1);
    scene.Seconds(2.5);
    EXPECT_EQ(scene.CallCount("rewarded load R1"), 2) << "after 2 s";
    // From here R1 has a video. Six seconds are enough for a later load to succeed, which must
    // also put the retry count back to 0.
    scene.ads->Script("R1", Quick());
    scene.Seconds(6);
    EXPECT_TRUE(manager.IsRewardedVideoLoaded());
    EXPECT_EQ(manager.GetReadyRewardedAdUnitId(), "R1");
    EXPECT_EQ(manager.RewardedRetryAttempt, 0);
}

// The trigger, display, reward and hide records of one video share its session and placement; the hide
// starts the next load at once.
TEST(RewardedVideoCycleTest, AShownVideosRecordsShareItsSessionAndTheHideReloads) {
    AdManagerScene scene({{}, {"R"}, {}});
    scene.ads->Script("R", Quick());
    AdMediationManager& manager = scene.Started();
    std::vector<AdImpressionData> records;
    const auto keep =
        AdImpressionEvent::Handler::Closure([&](const AdImpressionData& d) { records.push_back(d); });
    // One handler on all five events gathers the records in a single list, so their session and
    // placement can be compared. The exact count of five below means that none was raised twice.
    for (AdImpressionEvent* event :
         {&manager.OnAdDisplayTrigger, &manager.OnAdDisplayed, &manager.OnAdRewardReceived,
          &manager.OnAdHidden, &manager.OnAdImpression})
        *event += keep;
    scene.Seconds(3);
    // With this key set a rewarded video must still be accepted, so the setting does not block the
    // ads a player asks for.
    engine::PlayerPrefs::SetInt(DataManager::RemoveAdsKey, 1);
    ASSERT_TRUE(manager.TryRequestShowRewardedVideo("ad_chest", {}, {}));
    scene.Seconds(3);
    ASSERT_EQ(records.size(), 5u);
    for (const AdImpressionData& record : records) {
        EXPECT_EQ(record.AdSessionId, records[0].AdSessionId);
        EXPECT_EQ(record.Placement, "ad_chest");
    }
    EXPECT_EQ(manager.AdsRewardedCount, 1);
    // One load before the show and one after the hide.
    EXPECT_EQ(scene.CallCount("rewarded load R"), 2);
    EXPECT_NE(manager.LastShowRewardedAds, engine::DateTime::MinValue());
}

}  // namespace
}  // namespace game::testing
