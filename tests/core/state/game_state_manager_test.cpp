/*
 * Checks what a state switch does: the old state's exit, the new state's entry, the notification
 * and the layer group that the entry queues. The fixture puts the manager, its states, a layer
 * manager with a counting catalogue and a gameplay manager on one object and listens to the static
 * change event. PlayState changes the state and notifies at once, while layers need frames to
 * show, so tests step the host before counting them. Static events and flags outlast a fixture and
 * are therefore reset around each test.
 */
#include "core/state/game_state_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/exceptions.h"
#include "core/game_event_bus.h"
#include "engine/host.h"
#include "engine/scene/game_object.h"
#include "run/gameplay_manager.h"
#include "run/states/game_play_state.h"
#include "run/states/main_menu_state.h"
#include "support/counting_layers.h"
#include "ui/events/ui_event_manager.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Only the exit is replaced, by a counter; the entry stays that of MainMenuState, so layers and
// events behave as they do there.
class CountingMainMenuState : public MainMenuState {
public:
    void OnExit() override { ++exits; }
    int exits = 0;
};

// Every entry throws, which shows whether a switch survives it. Exits are still counted, since the
// state is left like any other.
class FailingGamePlayState : public GamePlayState {
public:
    void OnEnter() override { throw std::runtime_error("screens missing"); }
    void OnExit() override { ++exits; }
    int exits = 0;
};

// An event with a fixed answer to the requirement check. Play only records the priority and does
// not end the event, so a test has to call EndEvent before the next one can start.
class RecordingEvent : public UIEventBase {
public:
    RecordingEvent(std::vector<int>* played, int priority, bool wanted) : played_(played), wanted_(wanted) {
        Priority = priority;
    }
    engine::Task<bool> CheckRequire() override { co_return wanted_; }
    void Play() override { played_->push_back(Priority); }
    std::string_view CheckName() const override { return "recording"; }

private:
    std::vector<int>* played_;
    bool wanted_;
};

class GameStateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* root = engine::GameObject::Create("states");
        manager = root->AddComponent<GameStateManager>();
        mainMenu = root->AddComponent<CountingMainMenuState>();
        gamePlay = root->AddComponent<FailingGamePlayState>();
        manager->gameStateBases = {mainMenu, gamePlay};
        layers = root->AddComponent<LayerManager>();
        // The catalogue is shared with the fixture, which reads its counts after the layers have
        // run.
        layers->layerReferenceSO = catalogue;
        gameplay = root->AddComponent<GameplayManager>();
        GameStateManager::OnGameStateChange.Register(Listener());
        // A flag left set by an earlier test would keep the first main menu group from showing.
        MainMenuState::SkipLayerOnce = false;
    }

    void TearDown() override {
        // The handler is built again from the same method and object as in SetUp. If it stayed
        // registered, the static event would later call into a destroyed fixture.
        GameStateManager::OnGameStateChange.UnRegister(Listener());
        // A test adds a closure that refers to one of its local variables, so it must not stay on
        // the static event.
        GameEventBus::SetBottomBarTabActive.Clear();
    }

    void Heard(GameState state) { heard.push_back(state); }
    ActionSealed<GameState>::Handler Listener() {
        return ActionSealed<GameState>::Handler::Bind<&GameStateManagerTest::Heard>(this);
    }

    void StepFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) host.Step(1.0f / 60.0f);
    }
    // Times the group led by layer was shown, once the layer queue has had the frames of two groups.
    int ShownGroupsWith(LayerType layer) {
        StepFrames(8);
        return catalogue->Shows(layer);
    }

    engine::Host host;
    std::shared_ptr<testing::CountingLayerCatalogue> catalogue =
        std::make_shared<testing::CountingLayerCatalogue>(
            std::vector<LayerType>{LayerType::MainMenuLayer, LayerType::GamePlayLayer});
    GameStateManager* manager = nullptr;
    CountingMainMenuState* mainMenu = nullptr;
    FailingGamePlayState* gamePlay = nullptr;
    LayerManager* layers = nullptr;
    GameplayManager* gameplay = nullptr;
    std::vector<GameState> heard;
};

TEST_F(GameStateManagerTest, EnteringTheCurrentStateAgainExitsEntersAndNotifiesAgain) {
    manager->PlayState(GameState::MainMenu);
    manager->PlayState(GameState::MainMenu);

    EXPECT_EQ(mainMenu->exits, 1);  // the first switch left None, which has no component
    EXPECT_EQ(ShownGroupsWith(LayerType::MainMenuLayer), 2);
    EXPECT_EQ(heard, (std::vector<GameState>{GameState::MainMenu, GameState::MainMenu}));
    EXPECT_TRUE(manager->IsState(GameState::MainMenu));
}

TEST_F(GameStateManagerTest, SkipLayerOnceShowsNothingOnceAndClears) {
    // Paused rather than ended: a run's end would open its end screen.
    gameplay->ChangeState(GameplayState::Pause);
    MainMenuState::SkipLayerOnce = true;

    manager->PlayState(GameState::MainMenu);
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::MainMenu);
    // Right after PlayState a queued group already counts as showing, as the events test below
    // relies on, so false without a frame step means nothing was queued.
    EXPECT_FALSE(layers->IsShowing());
    EXPECT_FALSE(MainMenuState::SkipLayerOnce);
    EXPECT_EQ(heard, std::vector<GameState>{GameState::MainMenu});

    // The second entry shows its group as usual. A total of 1 rather than 2 proves that the flag
    // held back exactly one entry.
    manager->PlayState(GameState::MainMenu);
    EXPECT_EQ(ShownGroupsWith(LayerType::MainMenuLayer), 1);
}

TEST_F(GameStateManagerTest, ShownMainMenuStartsItsEventsAndSelectsHome) {
    std::vector<int> played;
    engine::GameObject* events = engine::GameObject::Create("events");
    auto* eventManager = events->AddComponent<UIEventManager>();
    auto* late = events->AddComponent<RecordingEvent>(&played, 5, true);
    auto* skipped = events->AddComponent<RecordingEvent>(&played, 1, false);
    auto* early = events->AddComponent<RecordingEvent>(&played, 2, true);
    // The list order is 5, 1, 2, so playing 2 before 5 must come from the priorities. The event
    // with priority 1 would be first but is not wanted, so it never appears.
    eventManager->gameEvents = {late, skipped, early};
    std::vector<std::pair<BottomBarTabType, bool>> tabs;
    GameEventBus::SetBottomBarTabActive += engine::Delegate<BottomBarTabType, bool>::Closure(
        [&tabs](BottomBarTabType tab, bool active) { tabs.emplace_back(tab, active); });

    manager->PlayState(GameState::MainMenu);
    ASSERT_TRUE(layers->IsShowing());
    // The frames are counted exactly: two pass without a group, the third shows it and the fourth
    // plays the first event.
    StepFrames(2);
    EXPECT_TRUE(played.empty());  // nothing before the group is shown
    StepFrames(1);
    EXPECT_TRUE(played.empty());  // the pass starts a frame after the group is shown
    StepFrames(1);

    EXPECT_EQ(played, std::vector<int>{2});
    // Ending an event starts the next one within the call; no frame is stepped before 5 is
    // expected.
    early->EndEvent();
    EXPECT_EQ(played, (std::vector<int>{2, 5}));
    // The shown group confirms Home, and so does the state.
    EXPECT_EQ(tabs, (std::vector<std::pair<BottomBarTabType, bool>>{{BottomBarTabType::Home, false},
                                                                    {BottomBarTabType::Home, false}}));
}

TEST_F(GameStateManagerTest, FailingEntryIsContainedAndTheSwitchCompletes) {
    // An exception escaping from the entry would end the test here, before the state and the
    // notification are checked.
    manager->PlayState(GameState::InGame);
    EXPECT_TRUE(manager->IsState(GameState::InGame));
    EXPECT_EQ(heard, std::vector<GameState>{GameState::InGame});

    manager->PlayState(GameState::MainMenu);
    // A state whose entry failed still gets its exit when it is left.
    EXPECT_EQ(gamePlay->exits, 1);
    EXPECT_EQ(ShownGroupsWith(LayerType::MainMenuLayer), 1);
}

TEST_F(GameStateManagerTest, SetGameStateChangesTheStateOnly) {
    manager->SetGameState(GameState::InGame);
    EXPECT_TRUE(manager->IsState(GameState::InGame));
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(layers->IsShowing());
}

TEST_F(GameStateManagerTest, GamePlayStateQueuesTheInRunGroup) {
    // Replaces the failing state by a plain one, whose entry gets as far as the layer queue.
    manager->gameStateBases = {engine::GameObject::Create("run")->AddComponent<GamePlayState>()};
    manager->PlayState(GameState::InGame);
    EXPECT_EQ(ShownGroupsWith(LayerType::GamePlayLayer), 1);
}

TEST_F(GameStateManagerTest, StateWithoutComponentStillSwitchesAndNotifies) {
    // Only the in-game state is listed, so the lookup for the main menu finds no component to
    // enter.
    manager->gameStateBases = {gamePlay};
    manager->PlayState(GameState::MainMenu);
    EXPECT_TRUE(manager->IsState(GameState::MainMenu));
    EXPECT_FALSE(layers->IsShowing());
    EXPECT_EQ(heard, std::vector<GameState>{GameState::MainMenu});
}

TEST_F(GameStateManagerTest, TwoComponentsForOneStateFailTheLookup) {
    auto* second = engine::GameObject::Create("second")->AddComponent<MainMenuState>();
    // Both components stand for the main menu, one directly and one by inheritance. The lookup
    // throws rather than taking the first match.
    manager->gameStateBases = {mainMenu, second};
    EXPECT_THROW(manager->GetGameState(GameState::MainMenu), ArgumentException);
}

}  // namespace
}  // namespace game
