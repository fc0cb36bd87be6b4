// The milestone strip and its items on their shipped templates: seven items of 200 with gaps of 20 in a
// viewport of 700, so three to a page.
#include "screens/lucky_spin/ui_lucky_spin_milestone_scroll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/text_utility.h"
#include "data/economy/economy_fixture.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "screens/lucky_spin/lucky_spin_widget_fixture.h"
#include "screens/lucky_spin/ui_lucky_spin_milestone_item.h"
#include "ui/widgets/animations/anim_show_popup.h"

namespace game {
namespace {

using testing::Reward;

// The id is built from the spin count, so Milestone(10) is "m10", the id the claim callback is
// later checked for. The two quantities, 30 and 20, add up to the "50" that the item test expects
// as requirement text.
LuckySpinMilestoneConfig Milestone(int requiredSpins) {
    LuckySpinMilestoneConfig milestone;
    milestone.MilestoneId = "m" + std::to_string(requiredSpins);
    milestone.RequiredSpins = requiredSpins;
    milestone.Rewards = {Reward(RewardType::Gem, 30), Reward(RewardType::Gold, 20)};
    return milestone;
}

// Each test calls Build first; until then the pointers are null and the helpers below would
// dereference them. The raw pointers only observe the scene objects, and nothing here deletes
// them.
class UILuckySpinMilestoneStripTest : public ::testing::Test {
protected:
    // The strip under a popup root with a show animation, holding count items.
    void Build(int count) {
        // The show animation is in place before the strip is made beneath it. The pause test
        // drives the strip purely by invoking this component's events.
        popup = engine::GameObject::Create("popup");
        showAnimation = popup->AddComponent<AnimShowPopup>();
        strip = scene.Make<UILuckySpinMilestoneScroll>("LuckySpinMilestoneStrip", popup->transform());
        for (int i = 0; i < count; ++i)
            items.push_back(scene.Make<UILuckySpinMilestoneItem>("LuckySpinMilestoneItem",
                                                                 strip->scrollRect->content()->transform()));
        // One frame runs with all the items in place before the strip is told to measure them, so
        // the offsets cover the full row.
        host.Step();
        strip->RefreshLayout();
    }
    // Turns the scroll view's 0 to 1 position into content units. Seven items span 7 * 200 + 6 *
    // 20 = 1520, so with no padding 820 can be scrolled and a position of 1 reads as 820. With
    // nothing to scroll the result is 0.
    float Position() const {
        return strip->scrollRect->horizontalNormalizedPosition() * strip->GetScrollableWidth();
    }
    // The items wholly inside the viewport at the current position.
    std::vector<int> Visible() const {
        std::vector<int> shown;
        const float left = Position();
        const float right = left + strip->Viewport()->rect().width;
        // The content's own left edge is subtracted from the item edges, so that they count from
        // the same origin as Position().
        const float contentMin = strip->scrollRect->content()->rect().x;
        for (size_t i = 0; i < items.size(); ++i) {
            const auto& rect = *items[i]->gameObject()->GetComponent<engine::RectTransform>();
            const float l = UILuckySpinMilestoneScroll::GetItemLeft(rect) - contentMin;
            const float r = UILuckySpinMilestoneScroll::GetItemRight(rect) - contentMin;
            // Half a unit of slack absorbs float rounding at the edges. An item that is cut off by
            // more than that is left out, even if most of it shows.
            if (l >= left - 0.5f && r <= right + 0.5f) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
    bool PreviousOn() const { return strip->previousButton->interactable(); }
    bool NextOn() const { return strip->nextButton->interactable(); }

    engine::TestHost host;
    testing::LuckySpinWidgetScene scene;
    engine::GameObject* popup = nullptr;
    AnimShowPopup* showAnimation = nullptr;
    UILuckySpinMilestoneScroll* strip = nullptr;
    std::vector<UILuckySpinMilestoneItem*> items;
};

// With no padding, items start at 0, 220, 440, 660 and so on, and a page of three is 640 wide.
// Centring items 3 to 5 gives 660 + 320 - 350 = 630, a window of 630 to 1330 that holds just those
// three.
TEST_F(UILuckySpinMilestoneStripTest, PagesOfThreeCentreTheirItemsAndTheLastEndsAtTheStrip) {
    Build(7);
    const std::vector<float> offsets = strip->GetPageOffsets();
    ASSERT_EQ(offsets.size(), 3u);
    EXPECT_FLOAT_EQ(offsets.back(), strip->GetScrollableWidth());
    // The last page overlaps the second. It stops at 820 and shows 820 to 1520, so item 3,
    // starting at 660, drops out while items 4 and 5 are still in view.
    const std::vector<std::vector<int>> pages = {{0, 1, 2}, {3, 4, 5}, {4, 5, 6}};
    EXPECT_EQ(Visible(), pages[0]);
    EXPECT_FALSE(PreviousOn());
    EXPECT_TRUE(NextOn());
    strip->ScrollNext();
    EXPECT_EQ(Visible(), pages[1]);
    EXPECT_TRUE(PreviousOn());
    strip->ScrollNext();
    EXPECT_EQ(Visible(), pages[2]);
    EXPECT_FALSE(NextOn());
    strip->ScrollNext();
    EXPECT_FLOAT_EQ(Position(), strip->GetScrollableWidth()) << "next on the last page: the very end";
    strip->ScrollPrevious();
    EXPECT_EQ(Visible(), pages[1]);
    // The first call goes from the second page to the first, and the second call must then stay at
    // 0 and not go negative.
    strip->ScrollPrevious();
    strip->ScrollPrevious();
    EXPECT_FLOAT_EQ(Position(), 0.0f) << "previous on the first page: 0";
}

// Item 3 has its centre at 760 and would need an offset of 410. The page offsets are 0, 630 and
// 820, and 630 is the nearest. Item 6 would need 1070, so it gets the last page, and item 1 would
// need -30, so it gets the first.
TEST_F(UILuckySpinMilestoneStripTest, FocusShowsThePageClosestToCentringTheTarget) {
    Build(7);
    const auto rect = [this](int i) {
        return items[static_cast<size_t>(i)]->gameObject()->GetComponent<engine::RectTransform>();
    };
    strip->RefreshLayout(rect(3));
    EXPECT_EQ(Visible(), (std::vector<int>{3, 4, 5}));
    strip->RefreshLayout(rect(6));
    EXPECT_EQ(Visible(), (std::vector<int>{4, 5, 6}));
    strip->RefreshLayout(rect(1));
    EXPECT_EQ(Visible(), (std::vector<int>{0, 1, 2}));
}

TEST_F(UILuckySpinMilestoneStripTest, NoPagingWhileThePopupShowsAndTheScrollViewComesBackAsItWas) {
    Build(7);
    // Pausing switches off the scroll view as well as both buttons, so neither dragging nor paging
    // can move the strip while the popup animates in.
    strip->PrepareForShow(nullptr);
    EXPECT_TRUE(strip->IsPaused());
    EXPECT_FALSE(strip->scrollRect->enabled());
    EXPECT_FALSE(PreviousOn());
    EXPECT_FALSE(NextOn());
    strip->ScrollNext();
    EXPECT_EQ(Visible(), (std::vector<int>{0, 1, 2})) << "ignored while paused";
    showAnimation->OnCompleteAnim.Invoke();
    EXPECT_FALSE(strip->IsPaused());
    EXPECT_TRUE(strip->scrollRect->enabled());
    EXPECT_TRUE(NextOn());

    // A second start event pauses again without PrepareForShow. The strip is then disabled with no
    // completion event, and it must still give the scroll view back enabled.
    showAnimation->OnStartAnim.Invoke();
    EXPECT_TRUE(strip->IsPaused());
    strip->gameObject()->SetActive(false);
    EXPECT_FALSE(strip->IsPaused()) << "disabling ends the pause";
    EXPECT_TRUE(strip->scrollRect->enabled());
}

// Two items take 420 of the 700 available, so the scrollable width is held at 0 instead of going
// negative, and both buttons stay off.
TEST_F(UILuckySpinMilestoneStripTest, AStripNarrowerThanItsViewportDoesNotPage) {
    Build(2);
    EXPECT_FLOAT_EQ(strip->GetScrollableWidth(), 0.0f);
    EXPECT_FALSE(PreviousOn());
    EXPECT_FALSE(NextOn());
    strip->ScrollNext();
    EXPECT_FLOAT_EQ(Position(), 0.0f);
}

TEST_F(UILuckySpinMilestoneStripTest, AnItemShowsProgressThenClaimThenItsClaimedLook) {
    Build(1);
    UILuckySpinMilestoneItem& item = *items[0];
    std::vector<std::string> claims;
    // The callback refers to a local vector, so it may run only while this test body is active.
    const auto onClaim = [&claims](const std::string& id) { claims.push_back(id); };
    item.Setup(Milestone(10), 7, false, "icons/gem", onClaim);
    EXPECT_EQ(item.stateText->text(), "7/10");
    EXPECT_EQ(item.requirementText->text(), "50");
    EXPECT_FALSE(item.IsClaimable());
    EXPECT_FALSE(item.claimButton->interactable());
    EXPECT_FALSE(item.notification->activeSelf());
    EXPECT_EQ(item.icon->sprite(), "icons/gem");

    // Both the exact count and one beyond it must read as claimable, with the claim label
    // replacing the progress text.
    for (const int spins : {10, 12}) {
        item.Setup(Milestone(10), spins, false, "icons/gem", onClaim);
        EXPECT_EQ(item.stateText->text(), TextUtility::GetI2(UILuckySpinMilestoneItem::ClaimTerm))
            << "never 10/10";
        EXPECT_EQ(item.stateText->color(), UILuckySpinMilestoneItem::kClaimableColor);
        EXPECT_TRUE(item.IsClaimable());
        EXPECT_TRUE(item.notification->activeSelf());
    }
    // The press runs the callback given to the latest Setup. The three Setup calls so far must not
    // add up to several callbacks, hence exactly one id.
    item.claimButton->Press();
    EXPECT_EQ(claims, (std::vector<std::string>{"m10"}));

    // Claimed wins over the spin count: 12 of 10 would be claimable, yet the button is off and the
    // state text is hidden.
    item.Setup(Milestone(10), 12, true, "icons/gem", onClaim);
    EXPECT_TRUE(item.IsClaimed());
    EXPECT_FALSE(item.IsClaimable());
    EXPECT_FALSE(item.stateText->gameObject()->activeSelf());
    EXPECT_TRUE(item.claimedIndicator->activeSelf());
    EXPECT_EQ(item.icon->color(), UILuckySpinMilestoneItem::kClaimedIconColor);
    EXPECT_FALSE(item.claimButton->interactable());
}

}  // namespace
}  // namespace game
