// The Fortune main screen on its shipped template over the real service: what it draws, its countdown,
// how it closes itself when its wheel ends or is replaced, what its buttons do while the wheel turns, and
// the visit's clock.
#include "screens/fortune/ui_fortune_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "screens/fortune/fortune_screen_fixture.h"
#include "services/user_behavior_tracker_state.h"

namespace game {
namespace {

using testing::kFortuneDayD;

// StartSpin and LandAndCloseRewards enclose the time in which the wheel turns; a test puts what it
// examines between them. An ASSERT inside a helper leaves the helper, not the test that called it.
class UIFortuneLayerTest : public testing::FortuneScreenTest {
protected:
    // Presses a one-token spin that turns for its whole duration.
    void StartSpin(UIFortuneLayer& screen) {
        // The token comes first: a spin without one leads to the shop and the wheel does not turn.
        GiveTokens(1);
        screen.wheelView->spinOneButton->Press();
        ASSERT_TRUE(screen.wheelView->IsSpinning());
    }
    // Steps until the wheel has landed and its reward popup is up, then closes the popup.
    void LandAndCloseRewards(UIFortuneLayer& screen) {
        ASSERT_TRUE(host_.StepUntil([&] { return !screen.wheelView->IsSpinning(); }, 600));
        // The popup comes up some frames after the landing, so step before looking for it.
        host_.Step(kFramesPerGroup);
        ASSERT_NE(scene.RewardPopup(), nullptr);
        scene.RewardPopup()->CloseLayer();
        host_.Step(kFramesPerGroup);
    }
};

TEST_F(UIFortuneLayerTest, OpensOnTheRunningWheelWithItsTitleCountdownAndStripAndTellsItsOpeningAndClosing) {
    UIFortuneLayer* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(screen->titleText->text(), "Equipment Fortune");
    EXPECT_FALSE(screen->countdownText->text().empty());
    EXPECT_EQ(screen->CountdownTarget(), kEquipmentEnd);
    EXPECT_EQ(screen->panels->MilestoneItems().size(), 3u);
    EXPECT_EQ(screen->panels->ChanceRows().size(), 8u);
    EXPECT_EQ(catalogue->Shows(LayerType::SpinFortuneLayer), 1) << "the header shows with the screen";
    // Comparing the whole list shows that the opening was told once and that no closing has been
    // told yet.
    EXPECT_EQ(told, (std::vector<std::string>{"opened Equipment"}));

    screen->closeButton->Press();
    host_.Step(kFramesPerGroup);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(told, (std::vector<std::string>{"opened Equipment", "closed Equipment"}));
}

TEST_F(UIFortuneLayerTest, TheEndPassingShowsZeroSyncsAndClosesTheScreen) {
    // Just short of the end, so the screen opens on a running wheel and the end passes while it is
    // up.
    SetClock(kEquipmentEnd - 2);
    UIFortuneLayer* screen = Open();
    ASSERT_TRUE(IsOpen());
    // The test does not call Sync itself; the wait is over once the screen's countdown has done
    // so.
    ASSERT_TRUE(host_.StepUntil([&] { return service->CurrentType() != FortuneType::Equipment; }, 600))
        << "the countdown's end syncs the service";
    EXPECT_EQ(screen->countdownText->text(), "00:00");
    // Closing has begun by the time the service has moved on, but the layer needs further frames
    // to go.
    EXPECT_TRUE(screen->IsClosing());
    host_.Step(kFramesPerGroup);
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIFortuneLayerTest, TheEndPassingDuringASpinClosesTheScreenOnlyOnceTheWheelHasLanded) {
    SetClock(kEquipmentEnd - 2);
    UIFortuneLayer* screen = Open();
    StartSpin(*screen);
    // The sync is not held back by the spin: the service leaves the equipment wheel while the
    // screen still turns it. What waits is the closing.
    ASSERT_TRUE(host_.StepUntil([&] { return service->CurrentType() != FortuneType::Equipment; }, 600));
    // True from the moment the closing is decided, even while the layer stays up for the wheel.
    // IsClosing therefore does not mean that the screen is gone.
    EXPECT_TRUE(screen->IsClosing());
    host_.Step(kFramesPerGroup);
    EXPECT_TRUE(IsOpen()) << "not while the wheel turns";
    // The spin still pays: the helper requires the reward popup although the wheel's time is over.
    LandAndCloseRewards(*screen);
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIFortuneLayerTest, OnlyAnotherWheelBecomingCurrentOrItsOwnWheelEndingClosesTheScreen) {
    // Both events with both types. Pet becoming current closes the equipment screen, while pet
    // ending is no concern of it.
    const struct {
        bool ended;
        FortuneType type;
        bool closes;
    } cases[] = {{false, FortuneType::Pet, true},
                 {false, FortuneType::Equipment, false},
                 {true, FortuneType::Pet, false},
                 {true, FortuneType::Equipment, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ended ? "ended " : "changed ") + Name(c.type));
        UIFortuneLayer* screen = Open();
        ASSERT_TRUE(IsOpen());
        if (c.ended) {
            GameEventBus::OnFortuneEnded.Invoke(c.type);
        } else {
            GameEventBus::OnFortuneChanged.Invoke(c.type);
        }
        host_.Step(kFramesPerGroup);
        EXPECT_EQ(IsOpen(), !c.closes);
        // IsClosing is checked along with IsOpen, because a screen that is waiting to close would
        // still count as open.
        EXPECT_EQ(screen->IsClosing(), c.closes);
        // Closes a screen the case has kept, so the next pass opens it anew.
        if (IsOpen()) screen->Close();
        host_.Step(kFramesPerGroup);
    }
}

TEST_F(UIFortuneLayerTest, ADataChangeDuringASpinRedrawsOnlyOnceTheWheelHasLanded) {
    UIFortuneLayer* screen = Open();
    // Looks the first item up at every call, so it would also see an item replaced by a redraw.
    const auto progress = [screen] { return screen->panels->MilestoneItems()[0]->stateText->text(); };
    ASSERT_EQ(progress(), "0/10");
    StartSpin(*screen);
    // Far enough for the spin to be counted, but not for the wheel to land.
    host_.Step(10);
    // The service counts the spin while the wheel is still turning, so the drawn progress lags
    // behind the data until the landing.
    EXPECT_EQ(service->GetTotalSpins(FortuneType::Equipment), 1) << "spun, its data event raised";
    EXPECT_EQ(progress(), "0/10") << "no redraw while it turns";
    ASSERT_TRUE(host_.StepUntil([&] { return !screen->wheelView->IsSpinning(); }, 600));
    // Read without another step: the redraw that was held back has to come in the step in which
    // the wheel lands.
    EXPECT_EQ(progress(), "1/10");
}

TEST_F(UIFortuneLayerTest, ARefreshKeepsARunningCountdownToTheSameEndAndRestartsItForANewOne) {
    UIFortuneLayer* screen = Open();
    // A planted text. No frame is stepped before it is read, so a restart inside Refresh would
    // overwrite it and be noticed.
    screen->countdownText->SetText("mark");
    screen->Refresh();
    EXPECT_EQ(screen->countdownText->text(), "mark") << "the same end: the countdown runs on, not restarted";
    EXPECT_EQ(screen->CountdownTarget(), kEquipmentEnd);

    // The end is moved in the save data itself, so the screen is refreshed by hand to take it up.
    service->SaveData()->SessionEndTimestamp = kEquipmentEnd + 3600;
    screen->Refresh();
    EXPECT_EQ(screen->CountdownTarget(), kEquipmentEnd + 3600);
    // Again no frame has passed: the new countdown writes its first text within Refresh.
    EXPECT_NE(screen->countdownText->text(), "mark") << "a new countdown ticks at once";
}

TEST_F(UIFortuneLayerTest, WhileTheWheelTurnsCloseAndQuestDoNothingAndTheShopButtonOnlyReports) {
    UIFortuneLayer* screen = Open();
    StartSpin(*screen);
    screen->closeButton->Press();
    screen->questButton->Press();
    screen->shopButton->Press();
    host_.Step(kFramesPerGroup);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(catalogue->Shows(LayerType::FortuneEquipmentQuestLayer), 0);
    EXPECT_EQ(catalogue->Shows(LayerType::FortuneEquipmentShopLayer), 0);
    // The quest press is reported although it opens nothing, while the close press leaves no
    // entry. The spin that started the wheel stands first.
    EXPECT_EQ(ButtonClicks(), (std::vector<std::string>{"spin_1", "quest", "shop"}));
    LandAndCloseRewards(*screen);

    // The same button that was ignored during the spin, with nothing else changed but the landing.
    screen->questButton->Press();
    host_.Step(kFramesPerGroup);
    EXPECT_EQ(catalogue->Shows(LayerType::FortuneEquipmentQuestLayer), 1) << "once it has landed";
}

TEST_F(UIFortuneLayerTest, BeginCloseTwiceClosesTheWheelsScreensOnce) {
    UIFortuneLayer* screen = Open();
    screen->BeginClose();
    // Comes before a frame has passed, so the first closing is still under way. Without a guard
    // the closing would be told twice.
    screen->BeginClose();
    host_.Step(kFramesPerGroup);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(told, (std::vector<std::string>{"opened Equipment", "closed Equipment"}));

    Open();
    // Read through the pointer from the first opening: the layer object is used again, so a flag
    // left set would carry over into the new visit.
    EXPECT_FALSE(screen->IsClosing()) << "a new opening clears it";
    EXPECT_TRUE(IsOpen());
}

TEST_F(UIFortuneLayerTest, WithoutTheRuntimeTheScreenSaysSoAndDrawsNothing) {
    // Instantiated straight from its template and not shown by the manager, so the test calls
    // InitData itself and can take the runtime away before that.
    engine::GameObject* object =
        ScreenTemplates::InstantiateLayer(*scene.library, LayerType::FortuneEquipmentLayer, nullptr);
    auto* screen = object->GetComponent<UIFortuneLayer>();
    runtimeAvailable = false;
    screen->InitData();
    host_.Step(kFramesPerGroup);
    EXPECT_EQ(scene.Feedback(), "Fortune is not available");
    EXPECT_FALSE(screen->HasService());
    EXPECT_EQ(screen->titleText->text(), "");
}

TEST_F(UIFortuneLayerTest, LackingTokensOpensTheShopAndOnlyWhenItCannotSaysNotEnoughToken) {
    UIFortuneLayer* screen = Open();
    // No token has been given, so this spin goes the way of a missing token.
    screen->wheelView->Spin(1);
    host_.Step(kFramesPerGroup);
    EXPECT_EQ(catalogue->Shows(LayerType::FortuneEquipmentShopLayer), 1);
    EXPECT_EQ(scene.Feedback(), "");

    // The shop needs the runtime. Calling OnTokenMissing directly keeps the spin's own checks out
    // of it, so the fallback message is what is tested.
    runtimeAvailable = false;
    screen->OnTokenMissing();
    host_.Step(kFramesPerGroup);
    EXPECT_EQ(scene.Feedback(), "NotEnoughToken");
}

TEST_F(UIFortuneLayerTest, APauseStopsTheVisitsClock) {
    UIFortuneLayer* screen = Open();
    // A reference, not a copy, so the checks below see the tracker as each pause call leaves it.
    const UserBehaviorTrackerState& state = UserBehaviorTrackerState::Get();
    ASSERT_FALSE(state.LiveopsSessionId.empty()) << "the visit opened";
    screen->OnApplicationPause(true);
    // A negative value marks a stopped clock; zero or more counts as running.
    EXPECT_LT(state.LiveopsResumedAt, 0.0) << "stopped";
    host_.Step(30);
    screen->OnApplicationPause(false);
    EXPECT_GE(state.LiveopsResumedAt, 0.0) << "running again";
}

}  // namespace
}  // namespace game
