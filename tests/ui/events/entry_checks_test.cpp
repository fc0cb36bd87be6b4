/*
 * Plays entry checks through the real event manager, layer manager and state manager on a test
 * host. A list of checks goes into gameEvents, CheckRequireAndStart asks them, and one host step
 * later the first accepted check plays; the next one follows when that check ends. Probe checks
 * write their names to one shared list, from which the tests read the order of plays. The rating,
 * offer and daily gift tests put their own functions into the EntryCheckLinks singleton, while the
 * restore test fills a static list of grants.
 */
#include "ui/events/entry_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "core/state/game_state_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "support/counting_layers.h"
#include "ui/events/entry_check_links.h"
#include "ui/events/ui_event_manager.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/main_menu_layer_events.h"

namespace game {
namespace {

// Lives outside the fixture, so the fixture constructor clears it; otherwise plays of an earlier
// test in the same process would still be listed.
std::vector<std::string> played;

// A check whose answer the test sets; it records its plays.
class ProbeCheck : public UIEventBase {
public:
    ProbeCheck(std::string name, int priority, bool wanted) : name_(std::move(name)), wanted_(wanted) {
        Priority = priority;
    }
    // The failure is tested before the answer, so a failing probe never answers, whatever wanted_
    // holds. As this is a coroutine, the exception goes to the task's promise.
    engine::Task<bool> CheckRequire() override {
        if (fails_) throw std::runtime_error("broken check");
        co_return wanted_;
    }
    void Play() override { played.push_back(name_); }
    // The view points into name_, so it is valid only as long as the component lives.
    std::string_view CheckName() const override { return name_; }
    bool fails_ = false;

private:
    std::string name_;
    bool wanted_;
};

// The main menu up in the MainMenu state, and an event manager.
class EntryChecksTest : public ::testing::Test {
protected:
    // The state and the catalogue are set before the main menu is asked for, and the three steps
    // let it come up before the test body runs.
    EntryChecksTest() {
        played.clear();
        root = engine::GameObject::Create("root");
        states = root->AddComponent<GameStateManager>();
        states->SetGameState(GameState::MainMenu);
        layers = root->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        manager = root->AddComponent<UIEventManager>();
        layers->ShowMainMenuLayer();
        host.Step(3);
    }
    // These lists are static and outlive the fixture. The cached grants also capture locals of
    // their test by reference, so they must not stay for the next one.
    ~EntryChecksTest() override {
        GameEventBus::OnCloseLayerGroup.Clear();
        GameEventBus::OnOfferPackClosed.Clear();
        CheckShowRestorePack::CachedEvents.clear();
    }
    ProbeCheck* Probe(const char* name, int priority, bool wanted) {
        return root->AddComponent<ProbeCheck>(name, priority, wanted);
    }
    // Replaces the whole configured list and runs one pass. The single step is needed because the
    // pass starts a frame after the call; when this returns, the first accepted check has played.
    void Pass(std::vector<engine::Ref<UIEventBase>> checks) {
        manager->gameEvents = std::move(checks);
        manager->CheckRequireAndStart(true);
        host.Step();
    }

    engine::TestHost host;
    std::shared_ptr<testing::CountingLayerCatalogue> catalogue =
        std::make_shared<testing::CountingLayerCatalogue>(std::vector<LayerType>{
            LayerType::MainMenuLayer, LayerType::PopupDailyGift, LayerType::PopupRatingLayer});
    // The fixture never deletes the object or its components; it only keeps pointers to them.
    engine::GameObject* root = nullptr;
    GameStateManager* states = nullptr;
    LayerManager* layers = nullptr;
    UIEventManager* manager = nullptr;
};

// Of six checks three are accepted: the two of priority 1 in their listed order, then the one of
// priority 5, although it is listed first. The three of priority 0 drop out, each for another
// reason: unwanted, throwing, or set for another state.
TEST_F(EntryChecksTest, ChecksAreAskedByPriorityThenConfiguredOrderAndOnlyInTheirState) {
    ProbeCheck* late = Probe("late", 5, true);
    ProbeCheck* firstOfTwo = Probe("first of two", 1, true);
    ProbeCheck* secondOfTwo = Probe("second of two", 1, true);
    ProbeCheck* unwanted = Probe("unwanted", 0, false);
    ProbeCheck* failing = Probe("failing", 0, true);
    failing->fails_ = true;
    ProbeCheck* inRun = Probe("in run", 0, true);
    inRun->State = GameState::InGame;
    manager->gameEvents = {late, firstOfTwo, secondOfTwo, unwanted, failing, inRun};
    manager->CheckRequireAndStart(true);
    EXPECT_TRUE(played.empty()) << "the pass starts a frame later";
    host.Step();
    EXPECT_EQ(played, std::vector<std::string>{"first of two"});
    ASSERT_EQ(manager->acceptedEvents().size(), 3u);
    // Ending a check plays the next one inside the call, so no host step is needed between these
    // lines.
    firstOfTwo->EndEvent();
    secondOfTwo->EndEvent();
    EXPECT_EQ(played, (std::vector<std::string>{"first of two", "second of two", "late"}));
    (void)unwanted;
}

TEST_F(EntryChecksTest, ClosingTheLayerHideGroupPlaysTheNextCheckTwoFramesLater) {
    ProbeCheck* gift = Probe("gift", 0, true);
    // Names the layer whose closing ends this check; the test never calls EndEvent itself.
    gift->LayerHide = LayerType::PopupDailyGift;
    ProbeCheck* next = Probe("next", 1, true);
    Pass({gift, next});
    ASSERT_EQ(played, std::vector<std::string>{"gift"});
    layers->ShowPopupDailyGift();
    host.Step(3);
    layers->CloseLastLayerGroup();
    // One step after the close is still too early; the second step brings the next play.
    host.Step();
    EXPECT_EQ(played.size(), 1u);
    host.Step();
    EXPECT_EQ(played, (std::vector<std::string>{"gift", "next"}));
    EXPECT_FALSE(gift->isWatchingLayers());
}

TEST_F(EntryChecksTest, AMainMenuCheckAcceptedAwayFromTheMenuPlaysFiveFramesAfterItInitialises) {
    ProbeCheck* check = Probe("waits", 0, true);
    check->IsPlayRequireMainMenu = true;
    manager->ChainOrPlay(check, true);  // placed as a pass would, but the menu is not up
    EXPECT_EQ(played, std::vector<std::string>{"waits"}) << "the main menu is showing: at once";
    // Drops the immediate play, so the expectations below see only the delayed one.
    played.clear();
    layers->ShowPopupDailyGift();
    host.Step(3);
    layers->ShowGamePlayLayer();  // a root replaces the main menu
    host.Step(3);
    check->PlayWithCheckMainMenu();
    EXPECT_TRUE(played.empty());
    // Raised by hand, without showing the menu again. The delay counts from here: nothing after
    // four steps, the play on the fifth.
    MainMenuLayerEvents::OnLayerInit.Invoke();
    host.Step(4);
    EXPECT_TRUE(played.empty());
    host.Step();
    EXPECT_EQ(played, std::vector<std::string>{"waits"});
}

// Writes through the pointer when the check answers, so both arguments must outlive the task.
engine::Task<void> Ask(UIEventBase* check, bool* wanted) {
    *wanted = co_await check->CheckRequire();
}

// The answer of a check that answers without waiting.
bool Wants(UIEventBase* check) {
    // Stays false if the check has not answered when Forget returns. The task holds the address of
    // this local, so use this only with checks that finish without suspending.
    bool wanted = false;
    Ask(check, &wanted).Forget();
    return wanted;
}

// With start level 5 and routine 3 the due levels up to 12 are 5, 8 and 11; with routine 0 only
// the start level is due.
TEST_F(EntryChecksTest, TheRatingIsDueFromTheStartLevelEveryRoutineLevelsOncePerRun) {
    struct Case {
        int routine;
        std::vector<int> dueLevels;  // among 1..12
    };
    for (const Case& c : {Case{3, {5, 8, 11}}, Case{0, {5}}}) {
        // Captured by reference, so each later assignment changes what the links report.
        int level = 0;
        EntryCheckLinks& links = EntryCheckLinks::Get();
        links.LevelDisplay = [&]() -> std::optional<int> { return level; };
        links.RateUsStartLevelValue = [] { return 5; };
        links.RateUsRoutineValue = [&] { return c.routine; };
        auto* rating = root->AddComponent<CheckShowRatingApp>();
        std::vector<int> due;
        // Asking alone uses nothing up: several levels can be due in one run as long as Play is
        // not called.
        for (level = 1; level <= 12; ++level) {
            if (Wants(rating)) due.push_back(level);
        }
        EXPECT_EQ(due, c.dueLevels) << "routine " << c.routine;
        level = 5;
        rating->Play();
        EXPECT_EQ(engine::PlayerPrefs::GetInt(CheckShowRatingApp::prefsKey), 5);
        // Lifts the limit of one play per run, so the refusal below comes from the saved level 5
        // alone.
        CheckShowRatingApp::ForgetSession();
        EXPECT_FALSE(Wants(rating)) << "never twice for one level";
        if (c.routine == 3) {
            level = 8;
            EXPECT_TRUE(Wants(rating));
            rating->Play();
            // Level 11 is due by the routine and differs from the saved level, which leaves the
            // play at level 8 in this run as the reason to refuse.
            level = 11;
            EXPECT_FALSE(Wants(rating)) << "once per program run";
        }
        CheckShowRatingApp::ForgetSession();
        links.HasRated = [] { return true; };
        level = 11;
        EXPECT_FALSE(Wants(rating)) << "never after rating";
        // The links are shared by both cases; a rating left in place would refuse level 5 in the
        // next one.
        links.HasRated = nullptr;
    }
}

TEST_F(EntryChecksTest, RestoredPurchasesRunInTurnPastAnUnsetAndAFailingGrantAndThenTheCheckEnds) {
    std::vector<std::string> grants;
    // Keeps the first grant's completion callback, which holds the sequence there until the test
    // calls it.
    std::function<void()> pending;
    CheckShowRestorePack::CachedEvents = {
        [&](std::function<void()> done) {
            grants.push_back("first");
            pending = std::move(done);
        },
        {},
        [&](std::function<void()>) {
            grants.push_back("failing");
            throw std::runtime_error("grant failed");
        },
        [&](std::function<void()> done) {
            grants.push_back("last");
            done();
        },
    };
    auto* restore = root->AddComponent<CheckShowRestorePack>();
    ProbeCheck* next = Probe("after restore", 1, true);
    engine::LogCapture log;
    Pass({restore, next});
    host.Step();
    EXPECT_EQ(grants, std::vector<std::string>{"first"});
    ASSERT_TRUE(pending);
    pending();
    pending();  // a second call changes nothing
    // The unset entry is passed over, the throwing one is logged as an error, and the last one
    // still runs. Then the check ends by itself and the next one plays.
    host.Step(6);
    EXPECT_EQ(grants, (std::vector<std::string>{"first", "failing", "last"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "grant failed"));
    EXPECT_TRUE(CheckShowRestorePack::CachedEvents.empty());
    EXPECT_EQ(played, std::vector<std::string>{"after restore"});
}

TEST_F(EntryChecksTest, TheOfferCheckEndsOncePerPlay) {
    int offers = 0;
    EntryCheckLinks::Get().HasValidOfferPacks = [] { return true; };
    EntryCheckLinks::Get().ShowOfferPack = [&] { ++offers; };
    auto* offer = root->AddComponent<CheckShowOfferLayer>();
    ProbeCheck* next = Probe("after offers", 1, true);
    host.Step();  // the offer check starts listening
    Pass({offer, next});
    EXPECT_EQ(offers, 1);
    GameEventBus::OnOfferPackClosed.Invoke();
    host.Step();
    EXPECT_EQ(played, std::vector<std::string>{"after offers"});
    GameEventBus::OnOfferPackClosed.Invoke();
    host.Step(2);
    EXPECT_EQ(played, std::vector<std::string>{"after offers"})
        << "a later sequence does not replay the chain";
}

// Level 2 is below the opening level 3 and is refused without using up the acceptance. Level 3 is
// accepted once, and the same component is refused on the pass after that.
TEST_F(EntryChecksTest, TheDailyGiftIsAcceptedOncePerComponentFromItsLevel) {
    int level = 2;
    EntryCheckLinks::Get().LevelDisplay = [&]() -> std::optional<int> { return level; };
    EntryCheckLinks::Get().DailyGiftLevelOpen = []() -> std::optional<int> { return 3; };
    auto* gift = root->AddComponent<CheckDailyGift>();
    Pass({gift});
    EXPECT_TRUE(manager->acceptedEvents().empty());
    level = 3;
    Pass({gift});
    EXPECT_EQ(manager->acceptedEvents().size(), 1u);
    Pass({gift});
    EXPECT_TRUE(manager->acceptedEvents().empty());
}

}  // namespace
}  // namespace game
