/*
 * Checks a scroll view that folds down to its first few items and back, driving its height through
 * the preferred height of a LayoutElement. Each test builds a scene with a number of items,
 * configures the still inactive view, and then activates it, which sets the height at once without
 * animation. Later changes, by toggle or by added items, give a new target height that the
 * preferred height approaches as the host steps. A collapsed flag is kept apart from whether
 * collapsing is possible, and the toggle, the arrow, scrolling and the badge follow one or the
 * other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui/layouts/collapsible_scroll_view.h"
#include "ui/notify/notify_element.h"

namespace game::testing {
namespace {

using engine::GameObject;

// A collapsible view over a vertical group (padding 5 top and bottom, spacing 10) of items 100 tall,
// with a toggle button, an arrow and a plain badge object. The view is configured before it wakes.
struct CollapsibleScene {
    // First, because the member initialisers below already create objects and need a running host.
    engine::TestHost host;
    GameObject* canvas = GameObject::Create("canvas");
    GameObject* view = GameObject::Create("view");
    GameObject* content = GameObject::Create("content");
    GameObject* toggle = GameObject::Create("toggle");
    GameObject* arrow = GameObject::Create("arrow");
    GameObject* badge = GameObject::Create("badge");
    engine::ScrollRect* scroll = nullptr;
    engine::LayoutElement* element = nullptr;
    CollapsibleScrollView* collapsible = nullptr;

    // Builds the whole hierarchy but leaves the view inactive. Callers adjust the collapsible view
    // and then activate it themselves.
    explicit CollapsibleScene(int items) {
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        view->SetActive(false);
        view->SetParent(canvas, false);
        view->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 300});
        content->SetParent(view, false);
        auto* contentRect = content->AddComponent<engine::RectTransform>();
        // Anchored across the top edge with a top pivot, so the content takes the view's width and
        // grows downwards as items are added.
        contentRect->SetAnchorMin({0, 1});
        contentRect->SetAnchorMax({1, 1});
        contentRect->SetPivot({0.5f, 1});
        contentRect->SetSizeDelta({0, 0});
        auto* group = content->AddComponent<engine::VerticalLayoutGroup>();
        group->SetPadding({0, 0, 5, 5});
        group->SetSpacing(10);
        // Keeps spare height from being shared out among the items, which therefore stay 100 tall.
        group->SetChildForceExpandHeight(false);
        // The fitter gives the content the group's preferred height, so adding an item lengthens
        // the content without further code.
        content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < items; ++i) AddItem();
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetContent(contentRect);
        scroll->SetHorizontal(false);
        element = view->AddComponent<engine::LayoutElement>();
        // These hang from the canvas, not the view, so their own active flags can be tested apart
        // from the view's.
        for (GameObject* part : {toggle, arrow, badge}) {
            part->SetParent(canvas, false);
            part->AddComponent<engine::RectTransform>();
        }
        toggle->AddComponent<engine::Image>();
        toggle->AddComponent<engine::Button>();
        collapsible = view->AddComponent<CollapsibleScrollView>();
        collapsible->SetToggleButton(toggle->GetComponent<engine::Button>());
        collapsible->SetArrowIcon(arrow->GetComponent<engine::RectTransform>());
        collapsible->SetHiddenNotifyBadge(badge);
    }

    // Also used after activation; the view picks up such an item on a later host step, not within
    // this call.
    GameObject* AddItem() {
        GameObject* item = GameObject::Create("item");
        item->SetParent(content, false);
        item->AddComponent<engine::RectTransform>();
        item->AddComponent<engine::LayoutElement>()->SetPreferredHeight(100);
        return item;
    }

    // In degrees. The angle is recovered from a quaternion, so tests compare it with a tolerance.
    float ArrowAngle() const {
        return engine::VectorMath::EulerAngles(arrow->transform()->localRotation()).z;
    }
};

TEST(CollapsibleScrollViewTest, HeightRulesAndEnablingJumpsToTheTarget) {
    struct Case {
        const char* what;
        int items;
        int kept;
        float maxHeight;
        float expanded;
        float collapsed;
    };
    // With paddings of 5 + 5 and gaps of 10, n items need 100n + 10(n - 1) + 10 = 110n. Three give
    // 330, and six give 660, which a maxHeight of 551.1 cuts. Keeping one item gives 110 and
    // keeping two gives 220, both paddings included.
    const Case cases[] = {
        {"three items, one kept", 3, 1, 551.1f, 330, 110},
        {"expanded height clamped by maxHeight", 6, 1, 551.1f, 551.1f, 110},
        {"maxHeight 0 is unbounded", 6, 1, 0, 660, 110},
        {"two kept with the gap between", 3, 2, 551.1f, 330, 220},
        {"none kept: the expanded height", 3, 0, 551.1f, 330, 330},
        {"short content rises to minHeight", 1, 0, 551.1f, 110, 110},
    };
    for (const Case& c : cases) {
        CollapsibleScene scene(c.items);
        scene.collapsible->SetCollapsedItemCount(c.kept);
        scene.collapsible->SetMaxHeight(c.maxHeight);
        scene.collapsible->SetStartCollapsed(true);
        scene.view->SetActive(true);
        // Keeping no items rules out collapsing, so such a view opens at its expanded height even
        // though it was told to start collapsed.
        const float collapsedNow = scene.collapsible->CanCollapse() ? c.collapsed : c.expanded;
        EXPECT_FLOAT_EQ(scene.element->preferredHeight(), collapsedNow) << c.what << ": enabling jumps";
        scene.collapsible->Toggle();
        // Reads the target, not the preferred height, because after a toggle the latter is still
        // on its way there.
        EXPECT_FLOAT_EQ(scene.collapsible->TargetHeight(), c.expanded) << c.what;
        EXPECT_LE(collapsedNow, c.expanded) << c.what;
    }
}

TEST(CollapsibleScrollViewTest, NoMoreItemsThanKeptBehavesExpandedWithTheToggleHidden) {
    // One item is no more than the default number kept, so there is nothing to hide. The test
    // holds the flag, which stays set, against the behaviour, which is that of an expanded view.
    CollapsibleScene scene(1);
    scene.collapsible->SetStartCollapsed(true);
    scene.view->SetActive(true);
    EXPECT_FALSE(scene.collapsible->CanCollapse());
    EXPECT_TRUE(scene.collapsible->IsCollapsed());
    EXPECT_FALSE(scene.toggle->activeSelf());
    EXPECT_TRUE(scene.scroll->vertical());
    EXPECT_NEAR(scene.ArrowAngle(), 180, 1e-3f) << "the arrow still shows the flag";
    scene.AddItem();
    // The new item is noticed during a frame, so the toggle reappears only after the step.
    scene.host.Step();
    EXPECT_TRUE(scene.toggle->activeSelf()) << "a second item makes collapsing possible";
}

TEST(CollapsibleScrollViewTest, ToggleLocksScrollingAndAnimatesTheHeight) {
    CollapsibleScene scene(3);
    scene.view->SetActive(true);
    EXPECT_FLOAT_EQ(scene.element->preferredHeight(), 330);
    // Goes through the button rather than calling Toggle, so the wiring made by SetToggleButton is
    // covered too.
    scene.toggle->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(scene.collapsible->IsEffectivelyCollapsed());
    EXPECT_FALSE(scene.scroll->vertical());
    // Position 1 is the top. A collapsed view cannot be scrolled, so it has to show its first
    // items.
    EXPECT_FLOAT_EQ(scene.scroll->verticalNormalizedPosition(), 1);
    EXPECT_NEAR(scene.ArrowAngle(), 180, 1e-3f);
    scene.host.Step();
    // After one frame the height lies strictly between 330 and 110: the animation has started but
    // has not jumped to its end.
    EXPECT_LT(scene.element->preferredHeight(), 330);
    EXPECT_GT(scene.element->preferredHeight(), 110);
    // Enough frames for the animation to finish, after which the height must equal the target and
    // not merely come near it.
    scene.host.Step(120);
    EXPECT_FLOAT_EQ(scene.element->preferredHeight(), 110);
}

TEST(CollapsibleScrollViewTest, GrowthIsMeasuredWithinAFrameAndAnimated) {
    CollapsibleScene scene(2);
    scene.view->SetActive(true);
    EXPECT_FLOAT_EQ(scene.element->preferredHeight(), 220);
    scene.AddItem();
    scene.host.Step();
    // Three items need 330. The target is already right after one frame, while the shown height is
    // still leaving 220.
    EXPECT_FLOAT_EQ(scene.collapsible->TargetHeight(), 330);
    EXPECT_GT(scene.element->preferredHeight(), 220);
    EXPECT_LT(scene.element->preferredHeight(), 330);
    scene.host.Step(120);
    EXPECT_FLOAT_EQ(scene.element->preferredHeight(), 330);
}

TEST(CollapsibleScrollViewTest, HiddenBadgeLightsOnlyWhileCollapsed) {
    CollapsibleScene scene(3);
    // The third of three items, which is out of sight when only the first is kept.
    GameObject* hiddenItem = scene.content->transform()->GetChild(2)->gameObject();
    auto* notify = hiddenItem->AddComponent<NotifyElement>();
    // Set while the view is inactive, so the image is in place before the notification element
    // wakes.
    notify->notifyImge = hiddenItem->AddComponent<engine::Image>();
    // Starts dark, so the later checks cannot pass on the object's initial active state.
    scene.badge->SetActive(false);
    scene.collapsible->SetStartCollapsed(true);
    scene.view->SetActive(true);
    EXPECT_FALSE(scene.badge->activeSelf());
    notify->SetManualState(true);
    EXPECT_TRUE(scene.badge->activeSelf()) << "a hidden item's notification lights the badge";
    scene.collapsible->Toggle();
    EXPECT_FALSE(scene.badge->activeSelf()) << "expanded: nothing is hidden";
    // The notification is still on, so collapsing again must light the badge without a new signal
    // from the item.
    scene.collapsible->Toggle();
    EXPECT_TRUE(scene.badge->activeSelf());
    notify->SetManualState(false);
    EXPECT_FALSE(scene.badge->activeSelf());
}

}  // namespace
}  // namespace game::testing
