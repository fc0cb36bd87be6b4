/*
 * Checks the stored settings of AutoPlayService and what its main switch sets in motion. Settings
 * are written through the service or straight into PlayerPrefs, and ResetOnPlay makes the service
 * read them again. A recording runner link and a fake offer popup show when the pick loop is
 * started or stopped. The last tests cover the frame rate cap and listeners that join and leave
 * the state event from other threads while the main thread raises it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/frame_rate.h"
#include "engine/platform/player_prefs.h"
#include "engine/test_host.h"
#include "roguelike/roguelike_offer_popup.h"
#include "run/auto_play/auto_play_runner_link.h"
#include "run/auto_play/auto_play_service.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// What the service asked of the runner.
class RecordingRunnerLink final : public AutoPlayRunnerLink {
public:
    // From here on HasRunner answers true. Before this call the service has a link but no runner,
    // a case that one test below relies on.
    void EnsureRunner() override {
        calls.push_back("ensure");
        hasRunner = true;
    }
    bool HasRunner() const override { return hasRunner; }
    void StartPickLoop(RoguelikeOfferPopup& popup) override {
        calls.push_back("start");
        started = &popup;
    }
    void StopPickLoop() override { calls.push_back("stop"); }

    std::vector<std::string> calls;
    bool hasRunner = false;
    // Borrowed from the test, which keeps the popup alive while it compares the address.
    RoguelikeOfferPopup* started = nullptr;
};

// A level-up popup showing an offer of two picks.
class ShownOfferPopup final : public RoguelikeOfferPopup {
public:
    // Registers itself as the active popup, which is how the service finds the offer when the
    // switch is turned on without being given a popup.
    ShownOfferPopup() { BecomeActiveInstance(); }

    void SetupOffer(const std::vector<RoguelikeCard>&, int, int, int) override {}
    void CancelOffer() override { offer = false; }
    bool HasActiveOffer() const override { return offer; }
    void RequestCardSelection(int) override {}
    // With two picks per offer, a picks value of 2 means that the offer is used up.
    int PicksPerOffer() const override { return 2; }
    int CurrentPicksCount() const override { return picks; }
    bool IsReadyForSelection() const override { return offer; }
    const std::vector<RoguelikeCard>& CurrentOfferCards() const override { return cards; }
    std::set<int> GetPickedIndicesSet() const override { return {}; }
    bool IsActiveInScene() const override { return shown; }

    // Open for the tests to change, so that each condition for picking can fail on its own.
    bool offer = true;
    bool shown = true;
    int picks = 0;
    std::vector<RoguelikeCard> cards;
};

class AutoPlaySettingsTest : public ::testing::Test {
protected:
    // The service keeps a plain pointer to a link that lives in the test body, so it is taken back
    // here before another test can use it. The fixed step set by the frame rate test is undone
    // too.
    ~AutoPlaySettingsTest() override {
        AutoPlayService::SetRunnerLink(nullptr);
        engine::FrameRate::SetFixedStep(false);
    }

    engine::TestHost host;
};

TEST_F(AutoPlaySettingsTest, NothingStoredGivesTheDefaults) {
    struct Row {
        const char* setting;
        bool value;
    };
    const Row flags[] = {
        {"IsAutoPlayEnabled", AutoPlayService::IsAutoPlayEnabled()},
        {"AutoContinueEndGame", AutoPlayService::AutoContinueEndGame()},
        {"AutoUpgradeMastery", AutoPlayService::AutoUpgradeMastery()},
        {"AutoUpgradeMainMenu", AutoPlayService::AutoUpgradeMainMenu()},
        {"AutoStartFromMainMenu", AutoPlayService::AutoStartFromMainMenu()},
        {"AutoRefillEnergy", AutoPlayService::AutoRefillEnergy()},
        {"AutoCloseMainMenuPopups", AutoPlayService::AutoCloseMainMenuPopups()},
        {"LimitGpuWorkload", AutoPlayService::LimitGpuWorkload()},
    };
    // Each setting is on by default except the main switch. The name is turned into a std::string
    // because comparing two char pointers would compare addresses, not text.
    for (const Row& row : flags)
        EXPECT_EQ(row.value, std::string(row.setting) != "IsAutoPlayEnabled") << row.setting;
    EXPECT_FLOAT_EQ(AutoPlayService::PickDelay(), 0.2f);
    EXPECT_FLOAT_EQ(AutoPlayService::MainMenuStartDelay(), 1.5f);
    EXPECT_EQ(AutoPlayService::PickStrategy(), AutoCardPickStrategy::DamageFirst);
    EXPECT_EQ(AutoPlayService::LastPickSummary(), "Chưa có lượt pick nào.");
    EXPECT_EQ(AutoPlayService::LastMainMenuSummary(), "Chưa có nâng cấp Main Menu nào.");
}

// A flag reads as on only for a stored 1; the stored keys are the settings' own.
TEST_F(AutoPlaySettingsTest, AFlagIsOnOnlyForAStoredOne) {
    struct Row {
        const char* key;
        std::function<bool()> read;
    };
    const Row rows[] = {
        {"AutoPlay_Enabled", &AutoPlayService::IsAutoPlayEnabled},
        {"AutoPlay_AutoContinue", &AutoPlayService::AutoContinueEndGame},
        {"AutoPlay_AutoUpgradeMastery", &AutoPlayService::AutoUpgradeMastery},
        {"AutoPlay_AutoUpgradeMainMenu", &AutoPlayService::AutoUpgradeMainMenu},
        {"AutoPlay_AutoStartMainMenu", &AutoPlayService::AutoStartFromMainMenu},
        {"AutoPlay_AutoRefillEnergy", &AutoPlayService::AutoRefillEnergy},
        {"AutoPlay_AutoCloseMainMenuPopups", &AutoPlayService::AutoCloseMainMenuPopups},
        {"AutoPlay_LimitGpuWorkload", &AutoPlayService::LimitGpuWorkload},
    };
    // The 2 shows that a flag is not simply any number other than zero: it reads as off, just like
    // 0 and -1.
    for (const int stored : {2, 1, 0, -1}) {
        SCOPED_TRACE(stored);
        for (const Row& row : rows) PlayerPrefs::SetInt(row.key, stored);
        // The values were written behind the service's back, so it has to read the preferences
        // again before the checks.
        AutoPlayService::ResetOnPlay();
        for (const Row& row : rows) EXPECT_EQ(row.read(), stored == 1) << row.key;
    }
}

TEST_F(AutoPlaySettingsTest, DelaysAreClampedWhenWrittenAndReadAsStored) {
    struct Row {
        const char* key;
        std::function<void(float)> write;
        std::function<float()> read;
        float written;
        float kept;
    };
    // The pick delay is held within 0 to 2 and the start delay within 0.5 to 10. Writing 5 as a
    // pick delay keeps 2, and writing 0.1 as a start delay keeps 0.5.
    const Row rows[] = {
        {"AutoPlay_PickDelay", &AutoPlayService::SetPickDelay, &AutoPlayService::PickDelay, 3, 2},
        {"AutoPlay_PickDelay", &AutoPlayService::SetPickDelay, &AutoPlayService::PickDelay, 5, 2},
        {"AutoPlay_PickDelay", &AutoPlayService::SetPickDelay, &AutoPlayService::PickDelay, -1, 0},
        {"AutoPlay_PickDelay", &AutoPlayService::SetPickDelay, &AutoPlayService::PickDelay, 0.7f, 0.7f},
        {"AutoPlay_MainMenuStartDelay", &AutoPlayService::SetMainMenuStartDelay,
         &AutoPlayService::MainMenuStartDelay, 0.1f, 0.5f},
        {"AutoPlay_MainMenuStartDelay", &AutoPlayService::SetMainMenuStartDelay,
         &AutoPlayService::MainMenuStartDelay, 30, 10},
        {"AutoPlay_MainMenuStartDelay", &AutoPlayService::SetMainMenuStartDelay,
         &AutoPlayService::MainMenuStartDelay, 4, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key + std::string(" ") + std::to_string(row.written));
        row.write(row.written);
        EXPECT_FLOAT_EQ(row.read(), row.kept);
        // The preference holds the clamped number too, so the same value comes back after a
        // restart.
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(row.key), row.kept);
    }
    // A stored value is read as it stands.
    PlayerPrefs::SetFloat("AutoPlay_PickDelay", 7);
    // The 7 went past the setter, and reading does not clamp, so it stays above the setter's limit
    // of 2.
    AutoPlayService::ResetOnPlay();
    EXPECT_FLOAT_EQ(AutoPlayService::PickDelay(), 7);
    AutoPlayService::SetPickStrategy(AutoCardPickStrategy::RarityFirst);
    // The strategy is stored as its number, so reordering the enum would change the meaning of
    // settings already saved.
    EXPECT_EQ(PlayerPrefs::GetInt("AutoPlay_PickStrategy"), 1);
}

// Turning the bot on hands the runner the offer on screen; turning it off stops the picking.
TEST_F(AutoPlaySettingsTest, TheSwitchStartsAndStopsThePickLoop) {
    RecordingRunnerLink link;
    AutoPlayService::SetRunnerLink(&link);
    ShownOfferPopup popup;
    std::vector<bool> heard;
    AutoPlayService::OnAutoPlayStateChanged +=
        MulticastDelegate<bool>::Handler::Closure([&heard](bool on) { heard.push_back(on); });

    std::string message;
    EXPECT_TRUE(AutoPlayService::ToggleAutoPlay(message));
    EXPECT_EQ(message, "Auto Play: ĐÃ BẬT");
    EXPECT_EQ(PlayerPrefs::GetInt("AutoPlay_Enabled"), 1);
    // Turning the switch on asks for a runner once. The second request comes with the offer that
    // can be picked, just before the loop starts; the rows below, without such an offer, show only
    // one.
    EXPECT_EQ(link.calls, (std::vector<std::string>{"ensure", "ensure", "start"}));
    EXPECT_EQ(link.started, &popup);

    link.calls.clear();
    EXPECT_FALSE(AutoPlayService::ToggleAutoPlay(message));
    EXPECT_EQ(message, "Auto Play: ĐÃ TẮT");
    EXPECT_EQ(link.calls, (std::vector<std::string>{"stop"}));
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // No pick loop for an offer that is hidden, closed or fully picked.
    struct Row {
        const char* what;
        bool shown;
        bool offer;
        int picks;
    };
    // Each row breaks exactly one condition and leaves the others fulfilled.
    for (const Row& row :
         {Row{"hidden", false, true, 0}, Row{"closed", true, false, 0}, Row{"picked", true, true, 2}}) {
        SCOPED_TRACE(row.what);
        popup.shown = row.shown;
        popup.offer = row.offer;
        popup.picks = row.picks;
        // Drops the stop recorded when the previous row turned the switch off.
        link.calls.clear();
        AutoPlayService::SetAutoPlayEnabled(true);
        // A direct notice about the same popup must not start the loop either, so the single
        // request for a runner is all that remains.
        AutoPlayService::NotifyOfferChanged(&popup);
        EXPECT_EQ(link.calls, (std::vector<std::string>{"ensure"}));
        AutoPlayService::SetAutoPlayEnabled(false);
    }
}

TEST_F(AutoPlaySettingsTest, WithoutARunnerTheOfferNoticesDoNothing) {
    ShownOfferPopup popup;
    // The switch goes on before there is a link, so nothing has asked this link for a runner by
    // the time it is set below.
    AutoPlayService::SetAutoPlayEnabled(true);
    AutoPlayService::NotifyOfferChanged(&popup);
    AutoPlayService::NotifyOfferClosed(&popup);
    // A null popup has to be accepted as quietly as a real one.
    AutoPlayService::NotifyOfferChanged(nullptr);
    RecordingRunnerLink link;
    AutoPlayService::SetRunnerLink(&link);
    // Now there is a link but HasRunner is false, so the stop must not be passed on.
    AutoPlayService::StopActivePickCoroutine();
    EXPECT_TRUE(link.calls.empty()) << "no runner exists yet";
}

TEST_F(AutoPlaySettingsTest, TheWorkloadLimitCapsTheFrameRateWhileTheBotPlays) {
    struct Row {
        bool enabled;
        bool limit;
        int frameRate;
        int vSync;
    };
    // Vertical sync, once on, stays as it is when the cap is lifted.
    const Row rows[] = {
        {false, true, 120, 0}, {true, true, 60, 1}, {true, false, 120, 1}, {false, false, 120, 1}};
    // The rows run in order on the same engine state. The cap of 60 needs both switches. Vertical
    // sync is 0 only in the first row, because the second turns it on.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.enabled) + " " + std::to_string(row.limit));
        AutoPlayService::SetLimitGpuWorkload(row.limit);
        AutoPlayService::SetAutoPlayEnabled(row.enabled);
        EXPECT_EQ(engine::FrameRate::TargetFrameRate(), row.frameRate);
        EXPECT_EQ(engine::FrameRate::VSyncCount(), row.vSync);
    }
    // 30 is neither the capped 60 nor the usual 120, so a write by the service would show.
    engine::FrameRate::SetTargetFrameRate(30);
    engine::FrameRate::SetFixedStep(true);
    AutoPlayService::SetLimitGpuWorkload(true);
    AutoPlayService::SetAutoPlayEnabled(true);
    EXPECT_EQ(engine::FrameRate::TargetFrameRate(), 30) << "a fixed-step loop is left alone";
}

// Listeners come and go on other threads while the main thread flips the switch: every raise reaches the
// listener that stays, every listener added is heard by the next raise, and every one taken off is gone.
TEST_F(AutoPlaySettingsTest, ThreadsListenersComeAndGoWhileTheSwitchIsFlipped) {
    constexpr int kWorkers = 4;
    constexpr int kChangesEach = 300;
    int raised = 0;
    // A plain int is enough, because handlers run on the thread that raises the event, and here
    // that is the main thread only.
    int heardBySteady = 0;
    const auto steady =
        MulticastDelegate<bool>::Handler::Closure([&heardBySteady](bool) { ++heardBySteady; });
    AutoPlayService::OnAutoPlayStateChanged += steady;

    // Held by unique_ptr because an atomic cannot be moved and the handlers keep the worker's
    // address, which must not change while the vector grows.
    struct Worker {
        std::atomic<int> heard{0};
        MulticastDelegate<bool>::Handler kept;
    };
    std::vector<std::unique_ptr<Worker>> workers;
    for (int index = 0; index < kWorkers; ++index) workers.push_back(std::make_unique<Worker>());
    std::atomic<int> running{kWorkers};
    std::vector<std::thread> threads;
    for (const std::unique_ptr<Worker>& worker : workers) {
        threads.emplace_back([&running, worker = worker.get()] {
            for (int change = 0; change < kChangesEach; ++change) {
                // Kept in a variable because taking a handler off needs the same handler that was
                // added. Four workers with 300 rounds each make 1200 such pairs against the
                // raises.
                const auto passing = MulticastDelegate<bool>::Handler::Closure([](bool) {});
                AutoPlayService::OnAutoPlayStateChanged += passing;
                AutoPlayService::OnAutoPlayStateChanged -= passing;
            }
            // Stored in the worker so that the main thread can take it off after this thread has
            // ended.
            worker->kept = MulticastDelegate<bool>::Handler::Closure(
                [worker](bool) { worker->heard.fetch_add(1, std::memory_order_relaxed); });
            AutoPlayService::OnAutoPlayStateChanged += worker->kept;
            // Comes after the last addition. The release pairs with the acquire in the main loop,
            // so reading 0 there means that the additions of all four workers are visible.
            running.fetch_sub(1, std::memory_order_release);
        });
    }
    // The workers may finish before the first check. The loop then raises nothing, and the
    // comparison below still holds with 0 on both sides.
    while (running.load(std::memory_order_acquire) > 0) {
        AutoPlayService::SetAutoPlayEnabled(raised % 2 == 0);
        ++raised;
    }
    for (std::thread& thread : threads) thread.join();
    // Compared before the next raise, which the steady listener hears as well.
    EXPECT_EQ(heardBySteady, raised);

    // With all the threads joined, each kept handler is in place and has to hear this raise,
    // whether the loop left the switch on or off.
    AutoPlayService::SetAutoPlayEnabled(false);
    for (const std::unique_ptr<Worker>& worker : workers) {
        EXPECT_GE(worker->heard.load(), 1) << "a listener added is heard by the next raise";
        AutoPlayService::OnAutoPlayStateChanged -= worker->kept;
    }
    AutoPlayService::OnAutoPlayStateChanged -= steady;
    EXPECT_FALSE(AutoPlayService::OnAutoPlayStateChanged.HasListeners())
        << "every listener taken off is gone";
}

}  // namespace
}  // namespace game
