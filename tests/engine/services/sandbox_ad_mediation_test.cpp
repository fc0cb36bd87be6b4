// The sandbox ad network: units play their scripts through the channel callbacks.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/scratch_folder.h"
#include "engine/services/sandbox_ad_mediation.h"
#include "engine/test_host.h"

namespace engine {
namespace {

// Every callback as text, in arrival order.
class RecordingListener final : public AdChannelListener {
public:
    void OnAdLoaded(const std::string& unit, const AdInfo&) override { Note("loaded " + unit); }
    void OnAdLoadFailed(const std::string& unit, const AdError& e) override {
        Note("load failed " + unit + " " + std::to_string(e.code));
    }
    void OnAdDisplayed(const std::string& unit, const AdInfo&) override { Note("displayed " + unit); }
    void OnAdDisplayFailed(const std::string& unit, const AdError& e, const AdInfo&) override {
        Note("display failed " + unit + " " + std::to_string(e.code));
    }
    void OnAdHidden(const std::string& unit, const AdInfo&) override { Note("hidden " + unit); }
    void OnAdClicked(const std::string& unit, const AdInfo&) override { Note("clicked " + unit); }
    void OnAdRevenuePaid(const std::string& unit, const AdInfo& info) override {
        // Writes the unit twice, from the argument and from the ad info, so "paid R R" proves that
        // the two agree.
        Note("paid " + unit + " " + info.adUnitIdentifier);
    }
    void OnAdReceivedReward(const std::string& unit, const AdReward& reward, const AdInfo&) override {
        Note("reward " + unit + " " + reward.label + " " + std::to_string(reward.amount));
    }

    // Returns a copy made under the lock, so the caller can compare it while more callbacks
    // arrive.
    std::vector<std::string> Seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    void Note(std::string text) {
        // Guards the list, so that a callback on another thread cannot grow it while Seen copies
        // it.
        std::lock_guard lock(mutex_);
        seen_.push_back(std::move(text));
    }
    std::mutex mutex_;
    std::vector<std::string> seen_;
};

struct NetworkScene {
    NetworkScene() {
        network.options.answerFrames = 1;
        // Each channel gets a listener of its own, so a test can also show that the other channel
        // heard nothing. The listeners are declared below the network but exist by now, because
        // the members are built before the constructor's body runs.
        network.Interstitials().AddListener(inter);
        network.Rewarded().AddListener(rewarded);
    }
    // Declared before the network, so it is built first and destroyed after it.
    TestHost host;
    SandboxAdMediation network;
    std::shared_ptr<RecordingListener> inter = std::make_shared<RecordingListener>();
    std::shared_ptr<RecordingListener> rewarded = std::make_shared<RecordingListener>();
};

TEST(SandboxAdNetworkTest, StartsOnceTwiceOrNeverAsTold) {
    // The number of reports is the number of times the handler must run: with 0 the network never
    // counts as started, with 2 the handler runs twice for one Start.
    for (int reports : {0, 1, 2}) {
        NetworkScene scene;
        scene.network.startReports = reports;
        scene.network.configuration = {"br", AdConsentGeography::OtherRegion};
        int started = 0;
        scene.network.SetStartedHandler([&](const AdNetworkConfiguration& c) {
            ++started;
            EXPECT_EQ(c.countryCode, "br");
        });
        scene.network.Start(std::vector<std::string>{"A", "B"});
        scene.host.Step(5);
        EXPECT_EQ(started, reports);
        EXPECT_EQ(scene.network.IsStarted(), reports > 0);
        // One Start is noted as one call with its units joined by a comma, however many reports
        // follow.
        EXPECT_EQ(scene.network.Calls(), (std::vector<std::string>{"start A,B"}));
    }
}

// A failed load is retried once by the network itself, unless the unit switched its retries off.
TEST(SandboxAdNetworkTest, OwnRetriesRunUntilSwitchedOff) {
    NetworkScene scene;
    scene.network.Script("A", {.fill = false, .loadFrames = 1});
    scene.network.Script("B", {.fill = false, .loadFrames = 1});
    // Set before the loads, so B's very first failure is already final.
    scene.network.Interstitials().SetExtraParameter("B", "disable_auto_retries", "true");
    scene.network.Interstitials().Load("A");
    scene.network.Interstitials().Load("B");
    scene.host.Step(4);
    // B is heard first although A was loaded first. A's first failure stays inside the network,
    // which tries again, and only the failure of that retry reaches the listener. This is also why
    // a single retry, for A, ends the list of calls.
    EXPECT_EQ(scene.inter->Seen(), (std::vector<std::string>{"load failed B 204", "load failed A 204"}));
    EXPECT_EQ(
        scene.network.Calls(),
        (std::vector<std::string>{"interstitial parameter B disable_auto_retries=true", "interstitial load A",
                                  "interstitial load B", "interstitial retry A"}));
}

struct PlayCase {
    const char* name;
    SandboxAdUnitScript script;
    // Holds what follows the load; the test puts "loaded R" in front, as the rows have that in
    // common.
    std::vector<std::string> seen;
};

class SandboxAdPlayTest : public ::testing::TestWithParam<PlayCase> {};

TEST_P(SandboxAdPlayTest, ARewardedAdPlaysItsScript) {
    NetworkScene scene;
    scene.network.Script("R", GetParam().script);
    scene.network.Rewarded().Load("R");
    scene.host.Step(3);
    // Asserted, since showing an ad that has not loaded would say nothing about its script.
    ASSERT_TRUE(scene.network.Rewarded().IsReady("R"));
    scene.network.Rewarded().Show("R");
    // Runs well past the latest frame named in the rows, 6, so a callback that came once too often
    // would be recorded too.
    scene.host.Step(20);
    std::vector<std::string> expected = {"loaded R"};
    expected.insert(expected.end(), GetParam().seen.begin(), GetParam().seen.end());
    EXPECT_EQ(scene.rewarded->Seen(), expected);
    EXPECT_FALSE(scene.network.Rewarded().IsReady("R")) << "a shown ad is used up";
    // The rewarded channel's callbacks must not leak into the interstitial one.
    EXPECT_TRUE(scene.inter->Seen().empty());
}

// The rows cover where the reward can fall: before the hide, not at all when skipped, after the
// hide when late, and twice when duplicated. A failed display brings neither payment nor hide. The
// row names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Scripts, SandboxAdPlayTest,
    ::testing::Values(
        PlayCase{"RewardThenHide",
                 {.loadFrames = 1, .rewardAtFrame = 2, .hideAtFrame = 5},
                 {"displayed R", "paid R R", "reward R coins 1", "hidden R"}},
        PlayCase{"Skipped", {.loadFrames = 1, .skip = true}, {"displayed R", "paid R R", "hidden R"}},
        PlayCase{"LateReward",
                 {.loadFrames = 1, .hideAtFrame = 3, .lateReward = true},
                 {"displayed R", "paid R R", "hidden R", "reward R coins 1"}},
        PlayCase{"DuplicateReward",
                 {.loadFrames = 1, .rewardAtFrame = 1, .hideAtFrame = 6, .duplicateReward = true},
                 {"displayed R", "paid R R", "reward R coins 1", "reward R coins 1", "hidden R"}},
        PlayCase{"DisplayFails", {.loadFrames = 1, .displayErrorCode = 9}, {"display failed R 9"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SandboxAdNetworkTest, TheCloseButtonHidesTheAdOnScreenOnce) {
    NetworkScene scene;
    // A hide at frame 100 is far beyond the two frames stepped after Show, so the ad is still up
    // when the button is used.
    scene.network.Script("A", {.loadFrames = 1, .hideAtFrame = 100});
    scene.network.Interstitials().Load("A");
    scene.host.Step(2);
    scene.network.Interstitials().Show("A");
    scene.host.Step(2);
    // Asserted, because the next line reads through the optional.
    ASSERT_TRUE(scene.network.ShowingAd().has_value());
    EXPECT_EQ(scene.network.ShowingAd()->unit, "A");
    scene.network.CloseShowingAd();
    // Closing takes effect inside the call, with no frame in between.
    EXPECT_FALSE(scene.network.ShowingAd().has_value());
    // Goes past the scripted hide at frame 100; if closing had not cancelled it, a second "hidden
    // A" would follow.
    scene.host.Step(110);
    EXPECT_EQ(scene.inter->Seen(),
              (std::vector<std::string>{"loaded A", "displayed A", "paid A A", "hidden A"}));
}

// A tester's file scripts units at the start; an unreadable one is logged and the units play the default.
TEST(SandboxAdNetworkTest, TheScriptFileScriptsUnitsAtTheStart) {
    NetworkScene scene;
    testing::ScratchDataRoot root;
    // Written before Start, which is when the file is read. Unit A is to fail its loads and unit B
    // to load and then be skipped.
    ASSERT_TRUE(PersistentFiles::WriteText(SandboxAdMediation::kScriptFile,
                                           R"({"A": {"fill": false, "loadFrames": 1}, "B": {"loadFrames": 1,
                                               "skip": true, "displayAfterFrames": 1}})"));
    scene.network.Start(std::nullopt);
    scene.network.Rewarded().Load("A");
    scene.network.Rewarded().Load("B");
    scene.host.Step(4);
    scene.network.Rewarded().Show("B");
    scene.host.Step(4);
    // Both units load in one frame, but A's failure is reported after B's success because the
    // network retries A first. B is skipped, so no reward appears between its payment and its
    // hide.
    EXPECT_EQ(scene.rewarded->Seen(), (std::vector<std::string>{"loaded B", "load failed A 204",
                                                                "displayed B", "paid B B", "hidden B"}));

    // Valid JSON, but with a number where the unit's script should be an object.
    ASSERT_TRUE(PersistentFiles::WriteText(SandboxAdMediation::kScriptFile, R"({"A": 3})"));
    // Created before Start, so that the error written there is captured.
    LogCapture log;
    // A second network, because the one in the scene has already started with the good file.
    SandboxAdMediation unreadable;
    unreadable.Start(std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ads sandbox: ads_sandbox.json left out"));
}

struct PromptCase {
    const char* name;
    SandboxCmpAnswer answer;
    std::optional<int32_t> code;
    // Tells the accepted row from the silent one, since neither has a code.
    bool answered;
};

class SandboxAdPromptTest : public ::testing::TestWithParam<PromptCase> {};

TEST_P(SandboxAdPromptTest, ThePromptAnswersAsTold) {
    NetworkScene scene;
    scene.network.cmpAnswer = GetParam().answer;
    bool answered = false;
    std::optional<int32_t> code;
    // The callback writes to locals by reference, so the frames that may call it are stepped in
    // this same scope. An answer without an error leaves the code empty.
    scene.network.ShowCmpForExistingUser([&](std::optional<AdError> error) {
        answered = true;
        if (error) code = error->code;
    });
    // The silent row needs these frames as well: only after time has passed does a missing answer
    // mean anything.
    scene.host.Step(3);
    EXPECT_EQ(answered, GetParam().answered);
    EXPECT_EQ(code, GetParam().code);
}

// NotNeeded and Failed both answer with an error and differ by its code, while Silent never calls
// back at all.
INSTANTIATE_TEST_SUITE_P(
    Answers, SandboxAdPromptTest,
    ::testing::Values(PromptCase{"Accepted", SandboxCmpAnswer::Accepted, std::nullopt, true},
                      PromptCase{"NotNeeded", SandboxCmpAnswer::NotNeeded, 3, true},
                      PromptCase{"Failed", SandboxCmpAnswer::Failed, 1, true},
                      PromptCase{"Silent", SandboxCmpAnswer::Silent, std::nullopt, false}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace engine
