// The stand-alone win screen: its claims, the stage advance and the return to the main menu, and the run's
// end that opens it in place of the HUD's panel.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/time/game_time_manager.h"
#include "engine/services/sandbox_ad_mediation.h"
#include "screens/end_game/end_screen_fixture.h"
#include "services/ad_manager_scene.h"
#include "services/ad_mediation_manager.h"

namespace game::testing {
namespace {

// Ties the fixture's templated helpers to this one layer type. OpenScreen() puts the layer up
// itself, while Screen() only looks for one that is already shown, so a caller has to expect null
// until something else has opened it.
class UIWingameLayerTest : public EndScreenFixture {
protected:
    UIWingameLayer* OpenScreen() {
        return EndScreenFixture::OpenScreen<UIWingameLayer>(LayerType::WingameLayer);
    }
    UIWingameLayer* Screen() const { return ShownScreen<UIWingameLayer>(LayerType::WingameLayer); }
};

TEST_F(UIWingameLayerTest, ThePlainClaimGrantsOnceAdvancesAndReturnsToTheMenu) {
    UIWingameLayer* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->titleText.Get()->text(), "stage_complete");
    int raised = 0;
    // The handler captures raised by reference, so the counter has to outlive every press that can
    // still call it. It is subscribed before the first press, so a second raise would be counted
    // as well.
    MulticastDelegate<>::Handler onClaim = MulticastDelegate<>::Handler::Closure([&raised] { ++raised; });
    screen->OnClaimReward += onClaim;
    // The two presses come back to back with no frame between them, so the second one arrives
    // while the first claim is still running.
    screen->OnNormalClaimButtonClick();
    screen->OnNormalClaimButtonClick();
    ASSERT_TRUE(StepUntilMenu());
    // The size is asserted before claims[0] is read; with no claim recorded the index would run
    // past the end.
    ASSERT_EQ(claims.size(), 1u) << "a second press during the claim is ignored";
    EXPECT_FALSE(claims[0].Doubled);
    EXPECT_EQ(claims[0].Plan, screen->PlanX1());
    EXPECT_EQ(EventCount("earn_virtual_currency", "source", "reward"), 1) << "the stage gold";
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Player().LevelDisplay, 2);
    EXPECT_EQ(Player().CompletedRunCount, 1);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 0) << "a won stage's gold is reset";
}

// A claim step that fails and a stopped game clock both used to leave the screen stuck with its buttons off.
struct StuckClaimCase {
    // Becomes the last part of the generated test's name, so it may hold only letters and digits
    // and has to differ from row to row.
    const char* name;
    bool failingListener;
    // Scale given to the engine's clock: 1 runs at normal speed, 0 stops scaled time altogether.
    float timeScale;
};

class UIWingameLayerStuckClaimTest : public UIWingameLayerTest,
                                     public ::testing::WithParamInterface<StuckClaimCase> {};

TEST_P(UIWingameLayerStuckClaimTest, TheClaimStillReachesTheMenuAndKeepsItsGrant) {
    UIWingameLayer* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    MulticastDelegate<>::Handler onClaim =
        MulticastDelegate<>::Handler::Closure([] { throw std::runtime_error("listener failed"); });
    if (GetParam().failingListener) screen->OnClaimReward += onClaim;
    // Set after the screen is open, so only the claim runs under the changed clock. With 0, a
    // claim that waited on scaled time would never reach the menu and StepUntilMenu() would give
    // up.
    engine::Time::SetTimeScale(GetParam().timeScale);
    screen->OnNormalClaimButtonClick();
    ASSERT_TRUE(StepUntilMenu());
    // Exactly one grant and the step from level 1 to 2 show that the fault neither undoes the
    // claim nor repeats it.
    EXPECT_EQ(claims.size(), 1u);
    EXPECT_EQ(Player().LevelDisplay, 2);
}

// Each row brings in one fault alone: the first keeps the clock at 1, the second adds no listener.
// A failure therefore points to its cause by name.
INSTANTIATE_TEST_SUITE_P(Faults, UIWingameLayerStuckClaimTest,
                         ::testing::Values(StuckClaimCase{"FailingListener", true, 1},
                                           StuckClaimCase{"StoppedClock", false, 0}),
                         [](const ::testing::TestParamInfo<StuckClaimCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(UIWingameLayerTest, WithoutVideosLeftTheVideoSectionIsHiddenAndAPressOnlyRefreshes) {
    // Runs before the screen opens, because the visibility checks follow the opening directly,
    // with no refresh in between.
    UseUpTheVideoQuota();
    UIWingameLayer* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->collectReward.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(screen->adsX2RewardButton.Get()->gameObject()->activeSelf());
    EXPECT_TRUE(screen->collectNormal.Get()->gameObject()->activeSelf());
    screen->OnX2ClaimButtonClick();
    // Nothing is expected to happen, so there is no condition to wait for; a fixed run of frames
    // gives a wrongly started claim time to show up.
    host.Step(kHudPopupFrames);
    EXPECT_FALSE(screen->IsClaiming());
    EXPECT_TRUE(claims.empty());
    EXPECT_TRUE(screen->continueButton.Get()->interactable());
}

TEST_F(UIWingameLayerTest, AWatchedVideoCountsOneViewAndGrantsTheDoubledPlan) {
    engine::GameObject::Create("time")->AddComponent<GameTimeManager>();
    QuickRewardedAds ads;
    // Waits for a loaded video first, so that the x2 press has one to play.
    ASSERT_TRUE(ads.Loaded(host));
    UIWingameLayer* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    screen->OnX2ClaimButtonClick();
    // Pressed while the video claim is pending. A single claim with Doubled set shows that the
    // first press won and the plain plan was not granted on top.
    screen->OnNormalClaimButtonClick();
    ASSERT_TRUE(StepUntilMenu());
    ASSERT_EQ(claims.size(), 1u) << "the plain claim during the video is ignored";
    EXPECT_TRUE(claims[0].Doubled);
    EXPECT_EQ(claims[0].Plan, screen->PlanX2());
    EXPECT_EQ(Player().EndGameRewardedAdCount, 1);
    EXPECT_EQ(EventCount("earn_virtual_currency", "source", "watch_ads"), 1);
}

// The fixture's HUD has no "Endgame" node.
TEST_F(UIWingameLayerTest, AWonRunWithoutThePanelNodeEndsOnTheScreenAndItsClaimReturnsToTheMenu) {
    gameplay->ChangeState(GameplayState::EndGame);
    // Waits for both conditions: the screen has to exist and the layers have to be done showing,
    // so the press below meets a finished screen.
    ASSERT_TRUE(
        host.StepUntil([this] { return Screen() != nullptr && !layers->IsShowing(); }, kEndScreenFrames));
    EXPECT_TRUE(claims.empty()) << "nothing is claimed before the player presses";
    Screen()->OnNormalClaimButtonClick();
    ASSERT_TRUE(StepUntilMenu());
    EXPECT_EQ(claims.size(), 1u);
    EXPECT_EQ(Player().LevelDisplay, 2);
}

}  // namespace
}  // namespace game::testing
