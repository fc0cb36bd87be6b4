// The keep-playing popup: the first press of a filling wins, what giving up would lose, and the resume that
// closes the popup and the paused screen beneath it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "hero/combat_stats.h"
#include "screens/end_game/end_screen_fixture.h"

namespace game::testing {
namespace {

class UIKeepPlayingLayerTest : public EndScreenFixture {
protected:
    // Resume and close are expected to end in Loop, so the run is put there first. The root group
    // gives the popup something to close down to.
    UIKeepPlayingLayerTest() {
        gameplay->ChangeState(GameplayState::Loop);
        ShowRootGroup();
    }

    UIKeepPlayingLayer* Open(PopupKeepPlayingData data) {
        layers->ShowKeepPlayingLayer(std::move(data));
        return StepUntilShown<UIKeepPlayingLayer>(LayerType::KeepPlayingLayer);
    }
    // Both actions write to the same list, so a test sees which one ran, how often and in what
    // order. The closures hold this pointer and are valid as long as the fixture.
    PopupKeepPlayingData Record() {
        return {.ContinueAction = engine::Action::Closure([this] { ran.push_back("continue"); }),
                .CloseAction = engine::Action::Closure([this] { ran.push_back("close"); })};
    }
    bool Shown(LayerType layerType) const { return layers->GetShowingLayerTypes().contains(layerType); }
    // Reads the views the pool has in use, in display order. After a smaller refill, the views no
    // longer needed must not appear here.
    std::vector<std::string> Amounts(const UIKeepPlayingLayer& screen) const {
        std::vector<std::string> amounts;
        for (const engine::Ref<UIRewardItem>& view : screen.rewardPool()->Data())
            amounts.push_back(view->quantityText.Get()->text());
        return amounts;
    }

    std::vector<std::string> ran;
};

TEST_F(UIKeepPlayingLayerTest, KeepAndCloseInOneFrameRunOnlyTheContinueAction) {
    UIKeepPlayingLayer* screen = Open(Record());
    ASSERT_NE(screen, nullptr);
    // Three presses without a frame between them: the first marks the filling as handled, and the
    // close and the resume that follow are dropped. The record is cleared once the continue action
    // has run.
    screen->continueButton.Get()->onClick().Invoke();
    screen->closeButtons[0].Get()->onClick().Invoke();
    screen->OnResumeButtonClick();
    EXPECT_TRUE(ran.empty()) << "the action waits for the group to close";
    host.Step(kHudPopupFrames);
    EXPECT_EQ(ran, std::vector<std::string>{"continue"});
    EXPECT_FALSE(Shown(LayerType::KeepPlayingLayer));
    EXPECT_FALSE(screen->data().has_value());
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
}

TEST_F(UIKeepPlayingLayerTest, ARefillTakesPressesAgain) {
    UIKeepPlayingLayer* screen = Open(Record());
    ASSERT_NE(screen, nullptr);
    // Leaves the popup handled, so the second opening shows that a new filling resets the mark.
    // Were it kept, the second press would be ignored and ran would hold a single "close".
    screen->OnClosePopup();
    host.Step(kHudPopupFrames);
    screen = Open(Record());
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isHandled());
    screen->OnClosePopup();
    host.Step(kHudPopupFrames);
    EXPECT_EQ(ran, (std::vector<std::string>{"close", "close"}));
}

// Gold, whether stage gold or collected in the run, and conversion are no loss the popup counts; the run
// multiplier, which the plan applies to gold alone, leaves the other currencies as collected.
TEST_F(UIKeepPlayingLayerTest, TheListIsThePlanOfTheRunMultiplierWithoutAnyGold) {
    // The popup is handed a pointer to these stats, so they have to outlive its use of them; the
    // same goes for the second set below.
    CombatStats stats;
    stats.AddCollectedResource(ResourceTypes::Gem, 3, 0);
    stats.AddCollectedResource(ResourceTypes::Gold, 40, 0);
    stats.AddCollectedResource(ResourceTypes::Ruby, 2, 0);
    // With a multiplier of 2, the 3 gems and 2 rubies are listed as they are, not as 6 and 4, and
    // the 40 gold does not appear.
    UIKeepPlayingLayer* screen = Open({.CombatStats = &stats, .RewardMultiplier = 2});
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->rewardPool(), nullptr);
    EXPECT_EQ(Amounts(*screen), (std::vector<std::string>{"3", "2"}));
    // The row template lies in the screen itself and must be hidden, or it would show as an extra,
    // empty reward.
    EXPECT_FALSE(screen->rewardItemPrefab.Get()->gameObject()->activeSelf());

    screen->OnClosePopup();
    host.Step(kHudPopupFrames);
    CombatStats fewer;
    fewer.AddCollectedResource(ResourceTypes::Gem, 1, 0);
    // One entry after two: the surplus view must go back to the pool, or the old "2" would still
    // be listed.
    screen = Open({.CombatStats = &fewer});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Amounts(*screen), std::vector<std::string>{"1"}) << "the pool's views are reused";
}

TEST_F(UIKeepPlayingLayerTest, ResumeClosesThePopupAndThePausedScreenBeneathAndRunsNoAction) {
    ASSERT_TRUE(gameplay->PauseGameplay());
    layers->ShowPopupFeedbackLayer("paused", "");
    // The paused screen must have finished opening before the popup is requested, so that it
    // really lies beneath it.
    host.StepUntil([this] { return Shown(LayerType::PopupFeedbackLayer) && !layers->IsShowing(); },
                   kEndScreenFrames);
    UIKeepPlayingLayer* screen = Open(Record());
    ASSERT_NE(screen, nullptr);
    // Resume comes first and takes the filling, so the keep-playing press after it finds the popup
    // handled and its action does not run.
    screen->OnResumeButtonClick();
    screen->OnKeepPlayingButtonClick();
    host.Step(kHudPopupFrames);
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(Shown(LayerType::KeepPlayingLayer));
    EXPECT_FALSE(Shown(LayerType::PopupFeedbackLayer));
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
}

TEST_F(UIKeepPlayingLayerTest, WithoutARecordTheButtonsOnlyClose) {
    layers->ShowKeepPlayingLayer({});
    UIKeepPlayingLayer* screen = StepUntilShown<UIKeepPlayingLayer>(LayerType::KeepPlayingLayer);
    ASSERT_NE(screen, nullptr);
    // Filling again without stats must leave an empty list and an existing pool, not a null one.
    screen->InitData();
    EXPECT_TRUE(screen->rewardPool()->Data().empty());
    screen->OnKeepPlayingButtonClick();
    host.Step(kHudPopupFrames);
    EXPECT_FALSE(Shown(LayerType::KeepPlayingLayer));
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
}

TEST_F(UIKeepPlayingLayerTest, AFailingActionIsLoggedAndKeepsTheRecord) {
    UIKeepPlayingLayer* screen =
        Open({.ContinueAction = engine::Action::Closure([] { throw std::runtime_error("no revive"); })});
    ASSERT_NE(screen, nullptr);
    screen->OnKeepPlayingButtonClick();
    host.Step(kHudPopupFrames);
    EXPECT_TRUE(screen->data().has_value());
    EXPECT_FALSE(Shown(LayerType::KeepPlayingLayer));
}

}  // namespace
}  // namespace game::testing
