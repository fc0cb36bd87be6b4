// The carnival screen on its shipped template over the real runtime and service.
#include "screens/carnival/ui_carnival_layer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/text/localization.h"
#include "screens/carnival/carnival_screen_fixture.h"

namespace game {
namespace {

using RowState = UICarnivalTaskItem::RowState;

class UICarnivalLayerTest : public testing::CarnivalScreenTest {
protected:
    // The order matters: tests reach the hero task as Tasks[3] and the second milestone as
    // Milestones[1]. Day 1 has four tasks of 3 cups each, so two claims give 6 cups, which is
    // enough for the milestones at 3 and 6 but not for the hero one at 12.
    UICarnivalLayerTest() {
        AddTask("kills", 1, CarnivalTaskType::KillEnemies, 100);
        AddTask("login", 1, CarnivalTaskType::LoginDays, 1);
        AddTask("gems", 1, CarnivalTaskType::SpendGems, 5000, 3, CarnivalGoTarget::ShopChest);
        AddTask("hero", 1, CarnivalTaskType::UpgradeHeroStat, 2, 3, CarnivalGoTarget::Hero).LockedToast =
            "carnival_test_hero_locked";
        // The only task of day 3, so that a list with this row alone proves that the day was
        // changed.
        AddTask("day3", 3, CarnivalTaskType::ClearStage, 2);
        AddMilestone(3);
        AddMilestone(6);
        AddMilestone(12, true);
        // Only these two terms are given; the other texts expected in the tests are the English
        // fallbacks.
        engine::Localization::Main().SetTerm("en", "carnival_test_hero_locked", "Heroes open later");
        engine::Localization::Main().SetTerm("en", "carnival_day_unlock_toast", "Day {0} opens in {1}");
    }

    // The texts in the order shown, so that one comparison checks both the sorting and the wording
    // of the rows.
    static std::vector<std::string> Descriptions(const UICarnivalLayer& screen) {
        std::vector<std::string> texts;
        for (const UICarnivalTaskItem* row : screen.ShownRows())
            texts.push_back(row->descriptionText->text());
        return texts;
    }
    static std::string MilestoneLabel(const UICarnivalLayer& screen, size_t index) {
        // The argument includes inactive children, so the label of a hidden slot is found as well.
        const auto* label =
            screen.milestoneSlots[index].button->gameObject()->GetComponentInChildren<engine::Text>(true);
        return label != nullptr ? label->text() : "";
    }
};

TEST_F(UICarnivalLayerTest, TheHeaderShowsCupsBarsAndTheDayLineInBothCountdownFormsThenEnded) {
    // Both tasks are claimed through the service before the screen opens, so the header has to
    // read its 6 cups from the saved state and not from a press.
    SetProgress("login", 1);
    SetProgress("kills", 100);
    RewardList rewards;
    engine::Action after;
    ASSERT_EQ(Service().ClaimTask("login", rewards, after), CarnivalError::None);
    ASSERT_EQ(Service().ClaimTask("kills", rewards, after), CarnivalError::None);
    UICarnivalLayer* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->currentTokenText->text(), "6");
    // Milestones 3 and 6 are passed and nothing is gained towards 12 yet, which gives 2 / 3. The
    // fill below measures 6 of 12 cups and so stands at one half.
    EXPECT_FLOAT_EQ(screen->cupSlider->value(), 2.0f / 3.0f) << "two of three milestones passed";
    EXPECT_FLOAT_EQ(screen->cupFill->anchorMax().x, 0.5f);
    EXPECT_EQ(screen->countdownText->text(), "Day 1/7  -  13d 3h");
    EXPECT_EQ(screen->bannerText->text(), "Free Mythic Hero");

    // Thirteen of the 13 days 3:05:09 are taken away, so less than a day is left and the clock
    // form appears. The day number stays at 7, the last task day.
    ASSERT_TRUE(Service().TryAdvanceDaysForDebug(13));
    // Sixty frames are one second, the interval at which the header is drawn again.
    host.Step(60);
    // The 17 characters end after the minutes, since the seconds depend on the frames stepped so
    // far.
    EXPECT_EQ(screen->countdownText->text().substr(0, 17), "Day 7/7  -  03:05");

    ASSERT_TRUE(Service().TryFinishEventForDebug());
    host.Step(60);
    EXPECT_EQ(screen->countdownText->text(), "Ended");
}

// The header is counted by the screen's own frames: a screen closed halfway through its second leaves
// nothing behind, and its header stays as it was while it is closed.
TEST_F(UICarnivalLayerTest, AClosedScreenLeavesNoHeaderWaitBehind) {
    ASSERT_TRUE(Service().TryAdvanceDaysForDebug(13));  // a countdown of seconds
    UICarnivalLayer* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Half of the header's second, so a wait is under way when the screen closes.
    host.Step(30);
    layers->CloseLastLayerGroup();
    host.Step(kFramesPerGroup);
    ASSERT_FALSE(screen->IsScreenActive());
    const std::string closed = screen->countdownText->text();
    // Three seconds, enough for several updates if the closed screen still counted.
    host.Step(180);
    EXPECT_EQ(screen->countdownText->text(), closed);

    ASSERT_NE(Open(), nullptr);
    const std::string reopened = screen->countdownText->text();
    // With the 3 frames of Open() this makes 53, still short of a second. Had the earlier half
    // second been kept, the text would have changed by now.
    host.Step(50);
    EXPECT_EQ(screen->countdownText->text(), reopened) << "the wait starts again with the screen";
    // Now 68 frames have passed since the opening, so the header has been drawn once more.
    host.Step(15);
    EXPECT_NE(screen->countdownText->text(), reopened);
}

TEST_F(UICarnivalLayerTest, OpeningSelectsTheCurrentDayWithinTheTaskDaysAndALockedDayTellsWhenItOpens) {
    Service();
    UICarnivalLayer* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->SelectedDay(), 1);
    EXPECT_FALSE(screen->daySlots[0].lockIcon->activeSelf());
    EXPECT_TRUE(screen->daySlots[2].lockIcon->activeSelf());

    // Choosing a locked day leaves the selection alone and only puts up the notice.
    screen->SelectDay(3);
    EXPECT_EQ(screen->SelectedDay(), 1);
    // Day 3 begins at the second midnight: 3:05:09 to the first and 24 hours more make 27:05:09.
    // The comparison stops before the last minute digit, so the frames stepped cannot upset it.
    EXPECT_EQ(ToastText().substr(0, 19), "Day 3 opens in 27:0") << "to the second UTC midnight from now";

    // The day is chosen on opening, so the screen has to be closed and opened again to follow the
    // clock.
    CloseEverything();
    ASSERT_TRUE(Service().TryAdvanceDaysForDebug(2));
    screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->SelectedDay(), 3);
    EXPECT_EQ(Descriptions(*screen), (std::vector<std::string>{"Clear 2 stage(s)"}));

    CloseEverything();
    // Ten days have now been added in all. The event still runs, but there are only seven days of
    // tasks, so the last one is selected.
    ASSERT_TRUE(Service().TryAdvanceDaysForDebug(8));
    screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->SelectedDay(), 7) << "past the last task day";
}

TEST_F(UICarnivalLayerTest, TaskRowsGoClaimableThenInProgressThenClaimedAndAClaimPressedTwiceGrantsOnce) {
    // Hero reaches its target of 2 and becomes claimable, while gems stays below 5000. Login needs
    // no help, as the first day already counts.
    SetProgress("hero", 2);
    SetProgress("gems", 1234);
    UICarnivalLayer* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Within a state the rows keep the order of the config: login before hero among the claimable
    // ones, then kills before gems.
    EXPECT_EQ(Descriptions(*screen),
              (std::vector<std::string>{"Log in for 1 days", "Upgrade hero stat 2 time(s)",
                                        "Kill 100 enemies", "Spend 5,000 Gems"}));
    EXPECT_EQ(screen->ShownRows()[3]->progressText->text(), "1,234/5,000");

    const int gems = Gems();
    // This points to the row and not to its task. Once the list is drawn again, the same row shows
    // another task.
    UICarnivalTaskItem* login = screen->ShownRows()[0];
    login->claimButton->Press();
    login->claimButton->Press();
    // The rows were drawn again at once: the second press, on the same row, would meet the hero task there.
    EXPECT_EQ(Gems(), gems + 10) << "one claim in the frame";
    EXPECT_EQ(Descriptions(*screen),
              (std::vector<std::string>{"Upgrade hero stat 2 time(s)", "Kill 100 enemies", "Spend 5,000 Gems",
                                        "Log in for 1 days"}));
    // Tasks[3] is the hero task, which moved into the first row; it must still be waiting for its
    // own press.
    EXPECT_EQ(Service().GetTaskState(*config->Tasks[3]), CarnivalTaskState::Claimable);
    const UICarnivalTaskItem* claimed = screen->ShownRows()[3];
    EXPECT_TRUE(claimed->completedCheckmark->activeSelf());
    EXPECT_FALSE(claimed->claimButton->gameObject()->activeSelf());
    host.Step(kFramesPerGroup);
    // One popup for the two presses, so the reward was neither granted nor shown twice.
    EXPECT_EQ(catalogue->RewardPopups().size(), 1u);
    EXPECT_EQ(ToastText(), "") << "no refusal shown for the second press";
}

TEST_F(UICarnivalLayerTest, GoShowsTheLockTextOfALockedScreenAndOpensAnOpenOne) {
    UICarnivalLayer* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Nothing but login is claimable here, so the other three follow in config order and hero is
    // the last row.
    const std::vector<UICarnivalTaskItem*> rows = screen->ShownRows();
    ASSERT_EQ(rows.size(), 4u);
    ASSERT_EQ(rows[3]->descriptionText->text(), "Upgrade hero stat 2 time(s)");
    rows[3]->goButton->Press();  // the hero screen, locked for a new player
    EXPECT_EQ(ToastText(), "Heroes open later");
    EXPECT_EQ(catalogue->Shows(LayerType::HeroLayer), 0);

    // The unlock is written directly into the record. The same row is pressed again without a
    // redraw, so the lock is looked up at the press and not when the row was drawn.
    DataManager::PlayerData->UnlockedProgressionLayers->push_back(LayerType::HeroLayer);
    rows[3]->goButton->Press();
    host.Step(kFramesPerGroup);
    EXPECT_EQ(catalogue->Shows(LayerType::HeroLayer), 1);
}

TEST_F(UICarnivalLayerTest, PackRowsPutTheFreeOneFirstAndLabelEachKindAndMissingGemsOpenTheShop) {
    // The free pack is added last on purpose: it can come first only if the rows are sorted.
    AddPack("store", 1, 0, IAPCategory::CarnivalPackDay1);
    AddPack("gem", 1, 1200);
    AddPack("free", 1, 0);
    UICarnivalLayer* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Packs are on a tab of their own; the screen opens on the tasks.
    screen->SelectTab(UICarnivalLayer::Tab::Goodies);
    std::vector<UICarnivalTaskItem*> rows = screen->ShownRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->claimLabel->text(), "Claim");
    EXPECT_TRUE(rows[0]->notify->IsShowing()) << "a free pack left";
    // No price hook is set yet, so the store pack shows a placeholder and no number.
    EXPECT_EQ(rows[1]->claimLabel->text(), "--") << "the store gives no price";
    EXPECT_EQ(rows[2]->claimLabel->text(), "1,200");
    EXPECT_FALSE(rows[2]->notify->IsShowing());

    GameEventBus::GetProductPriceByProductCategory = [](IAPCategory) { return std::string("$1.99"); };
    // Selecting the tab already shown draws its rows again, which is how the new price gets onto
    // the label.
    screen->SelectTab(UICarnivalLayer::Tab::Goodies);
    EXPECT_EQ(screen->ShownRows()[1]->claimLabel->text(), "$1.99");

    // The gem pack costs more than the new player owns. The press leads to the shop without a
    // toast, and the pack count stays at 0.
    screen->ShownRows()[2]->claimButton->Press();
    host.Step(kFramesPerGroup);
    EXPECT_EQ(catalogue->Shows(LayerType::ShopLayer), 1) << "the shop in place of \"NotEnoughGem\"";
    EXPECT_EQ(ToastText(), "");
    EXPECT_EQ(Service().GetPackCount("gem"), 0);
}

TEST_F(UICarnivalLayerTest, MilestonesReadDoneClaimOrLockedAndALockedOneShowsItsTooltip) {
    SetProgress("login", 1);
    SetProgress("kills", 100);
    RewardList rewards;
    engine::Action after;
    ASSERT_EQ(Service().ClaimTask("login", rewards, after), CarnivalError::None);
    ASSERT_EQ(Service().ClaimTask("kills", rewards, after), CarnivalError::None);
    // Leaves one milestone in each state: 3 is claimed, 6 can be claimed with the 6 cups, and 12
    // is out of reach.
    ASSERT_EQ(Service().ClaimMilestone(3, rewards, after), CarnivalError::None);
    UICarnivalLayer* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(MilestoneLabel(*screen, 0), "3\nDone");
    EXPECT_EQ(MilestoneLabel(*screen, 1), "6\nCLAIM");
    EXPECT_EQ(MilestoneLabel(*screen, 2), "12 HERO\nLocked");
    // The template has more slots than this config has milestones, and the spare one has to be
    // hidden.
    EXPECT_FALSE(screen->milestoneSlots[3].button->gameObject()->activeSelf())
        << "three milestones, four slots";
    EXPECT_TRUE(screen->heroPreviewButton->gameObject()->activeSelf());

    // ClickMilestone takes the slot's position, unlike ClaimMilestone, which takes the cups. Slot
    // 2 is the locked hero milestone, so the click only shows the tooltip, without its status and
    // detail lines.
    screen->ClickMilestone(2);
    const auto* target =
        screen->milestoneSlots[2].button->gameObject()->GetComponent<engine::RectTransform>();
    EXPECT_TRUE(screen->milestoneTooltip->IsShowingFor(target));
    EXPECT_FALSE(screen->milestoneTooltip->statusText->gameObject()->activeSelf());
    EXPECT_FALSE(screen->milestoneTooltip->detailText->gameObject()->activeSelf());

    // The same click on a claimable milestone claims it, and the label changes at once, without a
    // frame stepped.
    screen->ClickMilestone(1);
    EXPECT_TRUE(Service().IsMilestoneClaimed(*config->Milestones[1]));
    EXPECT_EQ(MilestoneLabel(*screen, 1), "6\nDone");
}

TEST_F(UICarnivalLayerTest, TheSummaryShowsOnceAndItsCloseEndsTheCarnivalAndAnEndWhileOpenToastsAndCloses) {
    SetProgress("login", 1);
    UICarnivalLayer* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Ends the event under the open screen, which has to tell the player and then close by itself
    // within the frames allowed below.
    ASSERT_TRUE(Service().TryFinishEventForDebug());
    EXPECT_EQ(ToastText(), "Sự kiện đã kết thúc");
    EXPECT_TRUE(host.StepUntil([this] { return !Showing(LayerType::CarnivalLayer); }, 600));
    // Clears what is still showing, so that the next opening starts from an empty stack.
    CloseEverything();

    ASSERT_NE(Open(), nullptr) << "an unseen summary opens the carnival";
    EXPECT_TRUE(screen->IsSummaryOpen());
    // Initialises the open screen a second time, which must not put up a second summary.
    screen->InitData();
    host.Step(kFramesPerGroup);
    ASSERT_EQ(catalogue->RewardPopups().size(), 1u) << "the summary once";
    // With the event over, the last day is selected and each day is locked, so choosing day 1
    // changes nothing and the notice gives no opening time.
    EXPECT_EQ(screen->SelectedDay(), 7);
    EXPECT_TRUE(screen->daySlots[0].lockIcon->activeSelf()) << "every day locked";
    screen->SelectDay(1);
    EXPECT_EQ(screen->SelectedDay(), 7);
    EXPECT_EQ(ToastText(), "End");

    // Copied before the popup closes. The recording popup only keeps the action, so the test runs
    // it by hand in place of the player's dismissal.
    engine::Action close = catalogue->RewardPopups()[0].CloseAction;
    layers->CloseLastLayerGroup();
    ASSERT_TRUE(close);
    close();
    EXPECT_TRUE(host.StepUntil([this] { return !Showing(LayerType::CarnivalLayer); }, 200));
    // Running the close action is what marks the summary as seen; after that there is nothing left
    // to show, and the last request opens no carnival.
    EXPECT_FALSE(Service().PeekSummary()) << "seen";
    layers->ShowCarnivalLayer();
    host.Step(kFramesPerGroup);
    EXPECT_FALSE(Showing(LayerType::CarnivalLayer)) << "closed for good";
}

}  // namespace
}  // namespace game
