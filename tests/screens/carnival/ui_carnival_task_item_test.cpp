// The carnival's row on its shipped template: which buttons a state shows, the counter, the cup cell.
#include "screens/carnival/ui_carnival_task_item.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/instantiate.h"
#include "screens/carnival/carnival_screen_fixture.h"

namespace game {
namespace {

using RowState = UICarnivalTaskItem::RowState;

// Every test gets a freshly built row from this fixture, but calls Setup on it several times
// within one test. Each Setup must therefore also undo what the previous one showed, as happens
// when the screen reuses a row.
class UICarnivalTaskItemTest : public testing::CarnivalScreenTest {
protected:
    UICarnivalTaskItemTest() {
        // The row is copied from the template that the layer itself holds, so the checks run
        // against the shipped button, text and image links and not hand-made ones.
        auto* screen = dynamic_cast<UICarnivalLayer*>(catalogue->GetLayerBase(LayerType::CarnivalLayer));
        engine::GameObject* parent = engine::GameObject::Create("rows");
        row = engine::Instantiate(*screen->taskTemplate.Get(), parent->transform());
        // Switched on explicitly, so the row's active flag does not depend on how the template was
        // saved; the host then steps once before a test calls Setup.
        row->gameObject()->SetActive(true);
        host.Step();
    }
    // The two flags decide only whether an action is present. Both labels are always filled in, so
    // a button that stays hidden does so because of the state or a missing action, not an empty
    // label.
    static UICarnivalTaskItem::Content Content(RowState state, bool primary, bool secondary) {
        UICarnivalTaskItem::Content content;
        content.description = "Kill 10 enemies";
        content.progress = 4;
        content.target = 10;
        content.state = state;
        content.primaryLabel = "Claim";
        content.secondaryLabel = "Go";
        if (primary) content.onPrimary = engine::Action::Closure([] {});
        if (secondary) content.onSecondary = engine::Action::Closure([] {});
        return content;
    }
    // Reads the button object's own flag, which is what Setup decides, regardless of whether its
    // parents are active.
    static bool Shown(const engine::ObjectLink<engine::Button>& button) {
        return button->gameObject()->activeSelf();
    }
    float Alpha() const { return row->gameObject()->GetComponent<engine::CanvasGroup>()->alpha(); }

    UICarnivalTaskItem* row = nullptr;
};

TEST_F(UICarnivalTaskItemTest, EachStateShowsItsButtonsCheckAndDimming) {
    // While in progress, the secondary action wins: with both actions Go shows, and the claim
    // button shows only when the primary stands alone. Claimable shows the claim button even if a
    // secondary action exists, and Claimed hides both whatever is set.
    const struct {
        RowState state;
        bool primary;
        bool secondary;
        bool claimShown;
        bool goShown;
        bool checked;
        float alpha;
    } cases[] = {
        {RowState::InProgress, true, true, false, true, false, 1.0f},   // a task: Go
        {RowState::InProgress, true, false, true, false, false, 1.0f},  // a pack: its buy button
        {RowState::InProgress, false, true, false, true, false, 1.0f},
        {RowState::InProgress, false, false, false, false, false, 1.0f},
        {RowState::Claimable, true, true, true, false, false, 1.0f},
        {RowState::Claimable, true, false, true, false, false, 1.0f},
        {RowState::Claimed, true, true, false, false, true, UICarnivalTaskItem::kClaimedAlpha},
        {RowState::Claimed, true, false, false, false, true, UICarnivalTaskItem::kClaimedAlpha},
    };
    for (const auto& c : cases) {
        row->Setup(Content(c.state, c.primary, c.secondary));
        // Names the failing case, since all of them share the same assertions: the state's number
        // followed by the actions it had, such as " primary secondary".
        const std::string label = std::to_string(static_cast<int>(c.state)) + (c.primary ? " primary" : "") +
                                  (c.secondary ? " secondary" : "");
        EXPECT_EQ(Shown(row->claimButton), c.claimShown) << label;
        EXPECT_EQ(Shown(row->goButton), c.goShown) << label;
        EXPECT_EQ(row->completedCheckmark->activeSelf(), c.checked) << label;
        EXPECT_FLOAT_EQ(Alpha(), c.alpha) << label;
    }
}

TEST_F(UICarnivalTaskItemTest, TheCounterIsCappedGroupedAndHiddenWithoutATarget) {
    // Progress is capped at the target, so 12 of 10 reads 10/10; 1234 is below 5000 and only gains
    // its separator; a target of 0 hides the counter.
    const struct {
        int progress;
        int target;
        const char* shown;  // null: hidden
    } cases[] = {{12, 10, "10/10"}, {1234, 5000, "1,234/5,000"}, {3, 0, nullptr}};
    for (const auto& c : cases) {
        UICarnivalTaskItem::Content content = Content(RowState::InProgress, true, true);
        content.progress = c.progress;
        content.target = c.target;
        row->Setup(content);
        EXPECT_EQ(row->progressText->gameObject()->activeSelf(), c.shown != nullptr) << c.target;
        // A hidden counter's text is not compared, because only its visibility matters then.
        if (c.shown != nullptr) {
            EXPECT_EQ(row->progressText->text(), c.shown);
        }
    }
}

TEST_F(UICarnivalTaskItemTest, ALockedClaimIsGreyAndTakesNoPressAndAnOpenOneIsGreen) {
    int claims = 0;
    UICarnivalTaskItem::Content content = Content(RowState::Claimable, true, true);
    // Counts real calls, so the test can tell a press that was ignored from one that ran the
    // action.
    content.onPrimary = engine::Action::Closure([&claims] { ++claims; });
    content.claimLocked = true;
    row->Setup(content);
    EXPECT_FALSE(row->claimButton->interactable());
    EXPECT_EQ(row->claimButton->targetGraphic()->color(), UICarnivalTaskItem::kLockedColor);
    row->claimButton->Press();
    EXPECT_EQ(claims, 0);

    content.claimLocked = false;
    row->Setup(content);
    EXPECT_EQ(row->claimButton->targetGraphic()->color(), UICarnivalTaskItem::kClaimColor);
    row->claimButton->Press();
    // Exactly 1 after two Setups: the locked press was dropped rather than kept for later, and
    // setting the row up again did not leave a second handler on the button.
    EXPECT_EQ(claims, 1);
    // The Go button is hidden in this state, yet it still carries its own colour.
    EXPECT_EQ(row->goButton->targetGraphic()->color(), UICarnivalTaskItem::kGoColor);
}

TEST_F(UICarnivalTaskItemTest, TheCupCellComesLastAndIsHiddenWhenTheReusedRowHasNoCups) {
    UICarnivalTaskItem::Content content = Content(RowState::InProgress, true, true);
    content.rewards = {std::make_shared<RewardItem>(RewardItem{RewardType::Gold, 0, 100, RarityType::Common}),
                       std::make_shared<RewardItem>(RewardItem{RewardType::Gem, 0, 5, RarityType::Common})};
    content.cupPoints = 3;
    row->Setup(content);
    ASSERT_NE(row->cupCell(), nullptr);
    EXPECT_TRUE(row->cupCell()->gameObject()->activeSelf());
    // The two rewards take positions 0 and 1, so the cup cell lands at 2.
    EXPECT_EQ(row->cupCell()->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(row->cupCell()->quantityText->text(), "3");

    content.cupPoints = 0;
    // One reward fewer than before: the second cell stays in the list and is switched off, so its
    // index is still valid below.
    content.rewards.pop_back();
    row->Setup(content);
    EXPECT_FALSE(row->cupCell()->gameObject()->activeSelf());
    EXPECT_FALSE(row->rewardCells()[1]->gameObject()->activeSelf()) << "one reward this time";
}

}  // namespace
}  // namespace game
