/*
 * Plays the show and reveal animations frame by frame and checks scale, position, alpha and event
 * counts at chosen times. Delegates bound to a PopupEvents component count the events, so a
 * missing or doubled completion shows as a wrong number. The fixtures build their object tree
 * first and then call Reset or AutoPopulateSteps, through which the animations find their targets.
 * Several tests interrupt a running animation, with a show during a hide, a restart in mid-slide
 * or a second slide taking over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/layers/layer_base.h"
#include "ui/widgets/animations/anim_show_popup.h"
#include "ui/widgets/animations/anim_show_popup_standalone.h"
#include "ui/widgets/animations/anim_show_ui_element.h"
#include "ui/widgets/animations/popup_animation.h"
#include "ui/widgets/animations/ui_step_reveal_animation.h"

namespace game {
namespace {

// Counts event calls. It is a Behaviour so that it can sit on the same object as the animation it
// listens to, and the delegates point at a component of that object.
struct PopupEvents : engine::Behaviour {
    int showStart = 0;
    int showComplete = 0;
    int hideStart = 0;
    int hideComplete = 0;
    void ShowStart() { ++showStart; }
    void ShowComplete() { ++showComplete; }
    void HideStart() { ++hideStart; }
    void HideComplete() { ++hideComplete; }
};

// A popup with a panel and a backdrop, on frames of 0.1 s.
class PopupStandaloneTest : public ::testing::Test {
protected:
    PopupStandaloneTest() {
        engine::GameObject* dim = engine::GameObject::Create("Dim");
        dim->SetParent(popup, false);
        engine::GameObject* panel = engine::GameObject::Create("Panel");
        panel->SetParent(popup, false);
        panel->AddComponent<engine::RectTransform>();
        dim->AddComponent<engine::CanvasGroup>();
        popup->AddComponent<engine::CanvasGroup>();
        animation = popup->AddComponent<AnimShowPopupStandalone>();
        // Nothing assigns panelRect or dimCanvasGroup, so the animation has to find them itself.
        // Dim and Panel, with their components, must therefore exist before this call.
        animation->Reset();
        events = popup->AddComponent<PopupEvents>();
        animation->OnShowStart.AddListener(engine::Delegate<>::Bind<&PopupEvents::ShowStart>(events));
        animation->OnShowComplete.AddListener(engine::Delegate<>::Bind<&PopupEvents::ShowComplete>(events));
        animation->OnHideStart.AddListener(engine::Delegate<>::Bind<&PopupEvents::HideStart>(events));
        animation->OnHideComplete.AddListener(engine::Delegate<>::Bind<&PopupEvents::HideComplete>(events));
    }
    // The delay test sets the time scale to 0, which would otherwise stay in force for the tests
    // that follow.
    ~PopupStandaloneTest() override { engine::Time::SetTimeScale(1); }

    float PanelScale() const { return animation->panelRect->transform()->localScale().x; }

    // Declared before popup because members are built in order: the host must be up when the popup
    // object is created.
    engine::TestHost host{engine::TestHostOptions{.frameSeconds = 0.1f}};
    engine::GameObject* popup = engine::GameObject::Create("popup");
    AnimShowPopupStandalone* animation = nullptr;
    PopupEvents* events = nullptr;
};

TEST_F(PopupStandaloneTest, ADelayedShowCompletesAfterDelayAndDurationOnTheUnscaledClock) {
    ASSERT_TRUE(animation->panelRect);
    ASSERT_TRUE(animation->dimCanvasGroup);
    engine::Time::SetTimeScale(0);
    animation->showDelay = 0.2f;
    animation->Show();
    EXPECT_EQ(events->showStart, 1);
    // With a delay of 0.2 s and a pop-in of 0.4 s, the checks fall at 0.2 s, where the panel has
    // not begun to grow, at 0.5 s, just short of the end, and at 0.6 s. Time scale 0 means that a
    // scaled clock would never get past the first.
    host.Step(2);
    EXPECT_EQ(PanelScale(), 0) << "still waiting its delay";
    host.Step(3);
    EXPECT_EQ(events->showComplete, 0) << "0.5 s";
    host.Step();
    EXPECT_EQ(events->showComplete, 1) << "0.6 s";
    EXPECT_EQ(PanelScale(), 1);
    EXPECT_EQ(animation->dimCanvasGroup->alpha(), 1);
}

TEST_F(PopupStandaloneTest, ShowDuringHideNeverDeactivatesAndHideWhenHiddenDoesNothing) {
    // The popup has not been shown yet, so this request must not even raise the start event.
    animation->Hide();
    EXPECT_EQ(events->hideStart, 0);

    animation->Show();
    host.Step(5);
    animation->Hide();
    host.Step();
    EXPECT_NE(PanelScale(), 1) << "hiding";
    // The hide has run for one frame only. Showing now has to cancel it, or its end would
    // deactivate a popup that is meant to be visible.
    animation->Show();
    EXPECT_EQ(PanelScale(), 0) << "restarts from nothing";
    // One second outlasts both the new pop-in and whatever remained of the hide, so a hide still
    // running would have raised hideComplete by now.
    host.Step(10);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(events->hideComplete, 0);
    EXPECT_EQ(PanelScale(), 1);

    animation->Hide();
    host.Step(4);
    EXPECT_EQ(events->hideComplete, 1);
    EXPECT_FALSE(popup->activeSelf()) << "deactivated once hidden";
    EXPECT_FALSE(popup->GetComponent<engine::CanvasGroup>()->interactable());
}

// A layer with a panel child, on frames of 0.1 s; both pop-ins restart on every show of the layer.
template <class Animation>
class LayerPopInTest : public ::testing::Test {
protected:
    LayerPopInTest() {
        engine::GameObject* panelObject = engine::GameObject::Create("Panel");
        panelObject->SetParent(layerObject, false);
        panel = panelObject->AddComponent<engine::RectTransform>();
        layer = layerObject->AddComponent<LayerBase>();
        // The layer is inactive while the animation is added, so the panel reference and the
        // listener are in place when the activation below runs its hooks.
        layerObject->SetActive(false);
        animation = layerObject->AddComponent<Animation>();
        animation->Reset();
        events = layerObject->AddComponent<PopupEvents>();
        animation->OnCompleteAnim.AddListener(engine::Delegate<>::Bind<&PopupEvents::ShowComplete>(events));
        layerObject->SetActive(true);
    }

    float Scale() const { return panel->transform()->localScale().x; }

    engine::TestHost host{engine::TestHostOptions{.frameSeconds = 0.1f}};
    engine::GameObject* layerObject = engine::GameObject::Create("layer");
    engine::RectTransform* panel = nullptr;
    LayerBase* layer = nullptr;
    Animation* animation = nullptr;
    PopupEvents* events = nullptr;
};

using PopInKinds = ::testing::Types<PopupAnimation, AnimShowPopup>;
// Runs the tests of this suite once with each animation type. A type added to PopInKinds has to
// offer Reset and OnCompleteAnim, which the fixture uses.
TYPED_TEST_SUITE(LayerPopInTest, PopInKinds);

TYPED_TEST(LayerPopInTest, EveryShowOfTheLayerPopsThePanelInFromNothing) {
    EXPECT_EQ(this->Scale(), 0) << "hidden from creation";
    // The second round starts with the panel at full scale, so it shows that a repeated show sets
    // the scale back to 0. The running count proves one completion per show.
    for (int show = 1; show <= 2; ++show) {
        // The explicit this-> is required: the fixture is a template base, and its members are not
        // found by plain name.
        this->layer->ShowLayerAsync();
        EXPECT_EQ(this->Scale(), 0);
        this->host.Step(4);
        EXPECT_EQ(this->Scale(), 1);
        EXPECT_EQ(this->events->showComplete, show);
    }
}

TEST(AnimShowPopupTest, TheCompletionComesItsIntervalAfterThePopIn) {
    engine::TestHost host{engine::TestHostOptions{.frameSeconds = 0.1f}};
    engine::GameObject* object = engine::GameObject::Create("popup");
    auto* animation = object->AddComponent<AnimShowPopup>();
    auto* events = object->AddComponent<PopupEvents>();
    animation->OnCompleteAnim.AddListener(engine::Delegate<>::Bind<&PopupEvents::ShowComplete>(events));
    animation->interval = 0.3f;
    animation->PlayAnim();
    // The object has no panel child, yet the completion keeps its time: not at 0.6 s, but at 0.7
    // s.
    host.Step(6);
    EXPECT_EQ(events->showComplete, 0);
    host.Step(1);
    EXPECT_EQ(events->showComplete, 1) << "0.4 + 0.3 s";
}

// Three blocks under a revealing object, on frames of 0.01 s.
class StepRevealTest : public ::testing::Test {
protected:
    StepRevealTest() {
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* block = engine::GameObject::Create("block");
            block->SetParent(holder, false);
            auto* rect = block->AddComponent<engine::RectTransform>();
            // The blocks sit at 0, -100 and -200, so one that returned to another's place would be
            // noticed.
            rect->SetAnchoredPosition({0, -100.0f * static_cast<float>(i)});
            block->AddComponent<engine::CanvasGroup>();
        }
        reveal = holder->AddComponent<UIStepRevealAnimation>();
        reveal->autoPlayOnEnable = false;
        // Fills steps from the holder's children in child order, so it has to come after the loop
        // that creates the blocks.
        reveal->AutoPopulateSteps();
    }

    engine::RectTransform* Block(size_t i) const { return reveal->steps[i].rect.Get(); }
    // The exact comparison is intended: a finished step must land on its place, not near it. For
    // block 0 the product is -0.0, which compares equal to 0.
    bool InPlace(size_t i) const {
        return Block(i)->anchoredPosition() == engine::Vector2(0, -100.0f * static_cast<float>(i)) &&
               reveal->steps[i].canvasGroup->alpha() == 1;
    }

    engine::TestHost host{engine::TestHostOptions{.frameSeconds = 0.01f}};
    engine::GameObject* holder = engine::GameObject::Create("holder");
    UIStepRevealAnimation* reveal = nullptr;
};

TEST_F(StepRevealTest, StepsStartAfterTheirStaggerAndTheLastEndsAtItsDelayPlusTheSlide) {
    ASSERT_EQ(reveal->steps.size(), 3u);
    reveal->PlayAnim();
    EXPECT_EQ(reveal->steps[0].canvasGroup->alpha(), 0) << "nothing moves in the frame of the call";
    // PlayAnim moves the block to its start position at once, 60 below its place, and the slide
    // then begins in a later frame.
    EXPECT_EQ(Block(0)->anchoredPosition(), engine::Vector2(0, -60));
    host.Step(2);
    EXPECT_GT(reveal->steps[0].canvasGroup->alpha(), 0) << "the first step waited 0.001 s";
    EXPECT_EQ(reveal->steps[1].canvasGroup->alpha(), 0);

    // The first block is long done. The third began at 0.36 s and has run 0.36 s of its 0.4 s
    // slide, so it cannot be in place yet.
    host.Step(70);  // 0.72 s
    EXPECT_TRUE(InPlace(0));
    EXPECT_FALSE(InPlace(2));
    host.Step(5);  // 0.77 s: 0.18 x 2 + 0.4, with the frame each tween takes to begin
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(InPlace(i)) << i;
        EXPECT_NEAR(Block(i)->transform()->localScale().x, 1, 1e-4f) << i;
    }
}

TEST_F(StepRevealTest, ARestartMidSlideReturnsEveryBlockToItsTruePlaceAndIncompleteStepsKeepTheirIndex) {
    // Without its canvas group the step is incomplete and gets skipped, so its block stays at
    // -100, where the fixture put it.
    reveal->steps[1].canvasGroup = {};
    reveal->PlayAnim();
    host.Step(20);
    EXPECT_NE(Block(0)->anchoredPosition(), engine::Vector2(0, 0)) << "mid-slide";
    // At 0.2 s the first block is between start and end. The restart has to use the place
    // remembered earlier; taking the current position as the target would leave the block off for
    // good.
    reveal->PlayAnim();
    host.Step(80);
    EXPECT_TRUE(Block(0)->anchoredPosition() == engine::Vector2(0, 0));
    EXPECT_EQ(Block(1)->anchoredPosition(), engine::Vector2(0, -100)) << "incomplete: never prepared";
    EXPECT_TRUE(InPlace(2));
}

TEST(AnimShowUIElementTest, TheBannerOffsetIsReadWhenTheSlideStarts) {
    engine::TestHost host{engine::TestHostOptions{.frameSeconds = 0.1f}};
    engine::GameObject* object = engine::GameObject::Create("element");
    auto* rect = object->AddComponent<engine::RectTransform>();
    auto* slide = object->AddComponent<AnimShowUIElement>();
    slide->Reset();
    slide->startPosition = {0, -200};
    slide->endPosition = {0, 0};
    slide->AdsHeight = 50;

    slide->PlayAsync();
    // The start position is applied at once, with the offset added: -200 + 50 = -150.
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0, -150));
    host.Step(3);
    slide->AdsHeight = 0;  // the banner went away mid-slide
    host.Step(10);
    // The end is 0 + 50, the height in force when the slide began, although AdsHeight has been 0
    // since 0.3 s.
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0, 50));

    slide->PlayAsync();
    slide->ForceShow();  // takes over the slide still waiting for its frame
    host.Step(10);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0, 0));
}

}  // namespace
}  // namespace game
