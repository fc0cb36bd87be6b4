// The Lucky Spin main screen on its shipped template over the service as the runtime hands it out:
// opening, the pity line, the strip's focus, the chance list, the countdown, the close lock and the
// change-over to the next session with the hand-out of what the ended one settled.
#include "screens/lucky_spin/ui_lucky_spin_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "engine/platform/math.h"
#include "engine/scene/transform.h"
#include "engine/text/localization.h"
#include "screens/lucky_spin/lucky_spin_screen_fixture.h"

namespace game {
namespace {

using testing::LuckySpinTestWheel;
using testing::Reward;

class UILuckySpinLayerTest : public testing::LuckySpinScreenTest {
protected:
    // Fixes the wording of the pity line, so the tests can expect an exact text with the number in
    // place of {0}.
    UILuckySpinLayerTest() { engine::Localization::Main().SetTerm("en", "ui_spin_pity", "Special in {0}"); }
    ~UILuckySpinLayerTest() override { engine::Localization::Main().SetTerm("en", "ui_spin_pity", ""); }

    // The wheel's turn about z in degrees, read from its transform and so from what is drawn.
    float WheelAngle(const UILuckySpinLayer& screen) const {
        return engine::VectorMath::EulerAngles(screen.wheelView->wheelRoot->transform()->localRotation()).z;
    }
    // Closes the top reward popup as its player would: its close action, then its group.
    void ClosePopup(size_t index) {
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_LT(index, catalogue->RewardPopups().size());
        if (catalogue->RewardPopups()[index].CloseAction) catalogue->RewardPopups()[index].CloseAction();
        layers->CloseLastLayerGroup();
        host_.Step(kFramesPerGroup);
    }
    // False when the wheel still turns after 600 steps, so callers assert on the result.
    bool StepUntilLanded(UILuckySpinLayer& screen) {
        return host_.StepUntil([&screen] { return !screen.wheelView->IsSpinning(); }, 600);
    }
    // Counts recorded analytics events with the given name; reward popups are counted through the
    // catalogue instead.
    size_t PopupsOf(const std::string& kind) const {
        size_t count = 0;
        for (const auto& event : analytics->Events())
            if (event.name == kind) ++count;
        return count;
    }
};

TEST_F(UILuckySpinLayerTest, OpeningSavesBindsTheLastResultRefreshesFocusesAndOpensOneVisit) {
    Session().LastResultSlotId = "w1_s3";
    Session().TotalSuccessfulSpins = 25;
    Session().ClaimedMilestoneIds->push_back("w1_m10");
    // Called for its effect, as the result is dropped: the next line dereferences the pity entry
    // of w1 without a check, so the entry has to exist by then. The 40 misses written there leave
    // the 60 expected in the pity line.
    service->GetPityCount();
    (*Data().WheelPityDataById->Find("w1"))->ConsecutiveMissCount = 40;
    // A new UTC day in the session: bringing it up to date resets the day's shop and saves.
    now += 86400;

    UILuckySpinLayer* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_GE(saves, 1);
    EXPECT_EQ(screen->ShownSessionId(), Data().CurrentSessionId.value_or(""));
    // A slot spans 45 degrees and its middle lies 22.5 in, so w1_s3 rests at 22.5 + 3 × 45 =
    // 157.5.
    EXPECT_NEAR(WheelAngle(*screen), 22.5f + 45.0f * 3, 0.01f) << "the wheel rests on the last result";
    EXPECT_EQ(screen->titleText->text(), "Lucky Spin");
    EXPECT_EQ(screen->pityText->text(), "Special in 60");
    ASSERT_NE(screen->panels->FocusTarget(), nullptr);
    // 25 spins have passed the milestones at 10 and 20. The first is claimed, so the strip goes to
    // the second.
    EXPECT_EQ(screen->panels->FocusTarget()->MilestoneId(), "w1_m20");
    EXPECT_EQ(screen->panels->MilestoneItems().size(), 3u);
    // The shop's badge lights for the day's free token; no quest is done.
    engine::Transform* panel = screen->transform()->Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Find("ShopButton")->Find("Notification")->gameObject()->activeSelf());
    EXPECT_FALSE(panel->Find("QuestButton")->Find("Notification")->gameObject()->activeSelf());
    EXPECT_EQ(PopupsOf("liveops_open"), 1u);
}

TEST_F(UILuckySpinLayerTest, TheStripFocusesTheFirstClaimableElseTheFirstOpenElseTheLastItem) {
    struct Case {
        int spins;
        std::vector<std::string> claimed;
        std::string focused;
    };
    // With 25 spins and w1_m10 claimed, w1_m20 is the first to collect; with nothing claimed it is
    // w1_m10. At 5 spins none is reached, so the first open one is taken, and with all three
    // claimed the last item stays in focus.
    const Case cases[] = {
        {25, {"w1_m10"}, "w1_m20"},
        {25, {}, "w1_m10"},
        {5, {}, "w1_m10"},
        {30, {"w1_m10", "w1_m20", "w1_m30"}, "w1_m30"},
    };
    UILuckySpinLayer* screen = Open();
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        Session().TotalSuccessfulSpins = c.spins;
        Session().ClaimedMilestoneIds->clear();
        for (const std::string& id : c.claimed) Session().ClaimedMilestoneIds->push_back(id);
        // The screen stays open through all cases, so the event is what makes it choose its focus
        // again.
        GameEventBus::OnLuckySpinDataChanged.Invoke();
        ASSERT_NE(screen->panels->FocusTarget(), nullptr);
        EXPECT_EQ(screen->panels->FocusTarget()->MilestoneId(), c.focused) << c.spins;
    }
}

TEST_F(UILuckySpinLayerTest, ChanceRowsListTheRarestFirstWithTheirShareOfTheWeight) {
    // Weights of 2, 1 and 1 add up to 4, giving 50%, 25% and 25%. The wheel is swapped before the
    // screen opens so that its rows are built from these weights.
    config->RotationOrder[0] = LuckySpinTestWheel("w1", {2, 1, 1}, 0, {10});
    UILuckySpinLayer* screen = Open();
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> rates;
    std::vector<std::string> amounts;
    for (const auto& row : screen->panels->ChanceRows()) {
        rates.push_back(row->rateText->text());
        amounts.push_back(row->amountText->text());
    }
    EXPECT_EQ(rates, (std::vector<std::string>{"25%", "25%", "50%"}));
    // The heaviest slot, x1, moves to the end, while x2 and x3 tie and stay in slot order. A sort
    // that is not stable could swap them.
    EXPECT_EQ(amounts, (std::vector<std::string>{"x2", "x3", "x1"})) << "equal weights keep their order";
}

TEST_F(UILuckySpinLayerTest, TheCountdownRestartsOnlyForANewSessionEnd) {
    UILuckySpinLayer* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->IsCountingDown());
    EXPECT_TRUE(screen->countdownText->gameObject()->activeSelf());
    EXPECT_FALSE(screen->countdownText->text().empty());
    // A countdown started afresh writes its text at once; one going on waits for its next second.
    screen->countdownText->SetText("marker");
    GameEventBus::OnLuckySpinDataChanged.Invoke();
    host_.Step();
    EXPECT_EQ(screen->countdownText->text(), "marker");
    std::string reason;
    // Moves the session's end, which is what starts the countdown afresh. The test raises no event
    // here itself, so the change has to reach the screen through the service's call.
    ASSERT_TRUE(service->TrySetRemainingSecondsForDebug(3600, reason)) << reason;
    host_.Step();
    EXPECT_NE(screen->countdownText->text(), "marker");
}

TEST_F(UILuckySpinLayerTest, AHiddenSessionCountdownShowsNoTextAndRunsNoTask) {
    // Set before opening, because the screen decides on the countdown as it comes up.
    config->HideSessionCountdown = true;
    UILuckySpinLayer* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->countdownText->gameObject()->activeSelf());
    EXPECT_FALSE(screen->IsCountingDown());
}

TEST_F(UILuckySpinLayerTest, CloseIsRefusedWhileTheWheelSpins) {
    // One token pays for the single spin below.
    Data().TokenAmount = 1;
    UILuckySpinLayer* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->wheelView->Spin(1);
    host_.Step();
    ASSERT_TRUE(screen->wheelView->IsSpinning());
    EXPECT_FALSE(screen->shopButton->interactable()) << "no way out while the wheel turns";
    screen->Close();
    host_.Step(kFramesPerGroup);
    EXPECT_TRUE(Showing(LayerType::LuckySpinLayer));
    ASSERT_TRUE(StepUntilLanded(*screen));
    host_.Step(kFramesPerGroup);
    // The landed spin has put its reward popup on top. It has to go first, or the close below
    // would be tried with that popup still open.
    ClosePopup(0);
    screen->Close();
    host_.Step(kFramesPerGroup);
    EXPECT_FALSE(Showing(LayerType::LuckySpinLayer));
}

// The session ends while the wheel turns: the old wheel stays drawn until the landing and its popup are
// over, then the new session's wheel comes up and the settled milestone is handed out once.
TEST_F(UILuckySpinLayerTest, ASessionEndingMidSpinWaitsForTheLandingThenSwitchesAndHandsOutOnce) {
    Data().TokenAmount = 10;
    UILuckySpinLayer* screen = Open();
    ASSERT_NE(screen, nullptr);
    const std::string oldSession = screen->ShownSessionId();
    screen->wheelView->Spin(10);
    host_.Step();
    ASSERT_TRUE(screen->wheelView->IsSpinning());
    // Spins are counted when the wheel starts, not when it lands. These ten reach the first
    // milestone in mid-turn and leave it unclaimed, which is what the ending session has to
    // settle.
    EXPECT_EQ(Session().TotalSuccessfulSpins, 10);

    EndSession();
    // The service moves on at once and settles the milestone into the pending rewards. Only the
    // screen holds back, keeping the old session's id and stopping its countdown.
    GameEventBus::OnLuckySpinDataChanged.Invoke();
    EXPECT_TRUE(screen->IsSessionChangePending());
    EXPECT_FALSE(screen->IsCountingDown());
    EXPECT_EQ(screen->ShownSessionId(), oldSession);
    ASSERT_FALSE(service->GetPendingSessionRewards().empty());
    // A marker that any redraw would overwrite with the real title.
    screen->titleText->SetText("old wheel");
    GameEventBus::OnLuckySpinDataChanged.Invoke();
    EXPECT_EQ(screen->titleText->text(), "old wheel") << "no redraw while the change waits";

    ASSERT_TRUE(StepUntilLanded(*screen));
    host_.Step(kFramesPerGroup);
    ASSERT_EQ(catalogue->RewardPopups().size(), 1u) << "the spin's own popup first";
    // Landing alone is not enough: the change-over also waits for the spin's popup to be closed.
    EXPECT_EQ(screen->ShownSessionId(), oldSession);
    ClosePopup(0);

    host_.Step(kFramesPerGroup);
    EXPECT_NE(screen->ShownSessionId(), oldSession);
    EXPECT_FALSE(screen->IsSessionChangePending());
    EXPECT_TRUE(screen->IsCountingDown());
    // The second popup is the hand-out: the 10 gems of the milestone at 10 spins, taken out of the
    // pending list as they are shown.
    ASSERT_EQ(catalogue->RewardPopups().size(), 2u);
    ASSERT_EQ(catalogue->RewardPopups()[1].RewardItems.size(), 1u);
    EXPECT_EQ(catalogue->RewardPopups()[1].RewardItems[0]->RewardType, RewardType::Gem);
    EXPECT_EQ(catalogue->RewardPopups()[1].RewardItems[0]->Quantity, 10);
    EXPECT_TRUE(service->GetPendingSessionRewards().empty());
    ClosePopup(1);
    // Extra frames in which a repeated hand-out would add a third popup.
    host_.Step(30);
    EXPECT_EQ(catalogue->RewardPopups().size(), 2u) << "handed out once";
    EXPECT_FALSE(screen->IsPresenting());
    EXPECT_TRUE(screen->shopButton->interactable());
}

TEST_F(UILuckySpinLayerTest, WithTheShopOnTopTheShopClosesBeforeTheRewardsShow) {
    // Reaches the first milestone without turning the wheel, so no spin popup comes before the
    // hand-out.
    Session().TotalSuccessfulSpins = 10;
    UILuckySpinLayer* screen = Open();
    ASSERT_NE(screen, nullptr);
    layers->ShowLuckySpinShopLayer();
    host_.Step(kFramesPerGroup);
    ASSERT_TRUE(Showing(LayerType::LuckySpinShopLayer));

    EndSession();
    GameEventBus::OnLuckySpinDataChanged.Invoke();
    // Time for two changes in turn, the shop closing and the reward popup opening.
    host_.Step(kFramesPerGroup * 2);
    EXPECT_FALSE(Showing(LayerType::LuckySpinShopLayer));
    EXPECT_TRUE(Showing(LayerType::LuckySpinLayer));
    ASSERT_EQ(catalogue->RewardPopups().size(), 1u);
    EXPECT_EQ(catalogue->RewardPopups()[0].RewardItems[0]->Quantity, 10);
}

// Rewards the reward path refuses (equipment without a catalogue): one message, the presentation ends and
// the rewards wait for the next opening.
TEST_F(UILuckySpinLayerTest, ARefusedHandOutIsToldOnceAndTheRewardsStayPending) {
    // Put straight into the record, so the rewards are already waiting when the screen opens and
    // no session has to end first.
    Data().PendingSessionRewards->emplace_back(
        LuckySpinPendingRewardData{static_cast<int32_t>(RewardType::Equipment), 1001, 1, true});
    UILuckySpinLayer* screen = Open();
    ASSERT_NE(screen, nullptr);
    host_.Step(kFramesPerGroup);
    EXPECT_EQ(Feedback(), "InvalidConfig");
    EXPECT_FALSE(screen->IsPresenting());
    // Closes the message, then steps on: a hand-out tried again on every refresh would bring it
    // back within these frames.
    layers->CloseLastLayerGroup();
    host_.Step(60);
    EXPECT_FALSE(Showing(LayerType::PopupFeedbackLayer)) << "told once";
    EXPECT_TRUE(catalogue->RewardPopups().empty());
    // The refused entry stays in the record, so the player loses nothing.
    EXPECT_EQ(Data().PendingSessionRewards->size(), 1u);
}

}  // namespace
}  // namespace game
