#include "offers/energy/piggy_bank_energy_fly_animator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_rect.h"
#include "offers/piggy_bank/piggy_bank_fixture.h"
#include "support/ui_nodes.h"
#include "ui/layouts/collapsible_scroll_view.h"

namespace game {
namespace {

using testing::Child;

// A root canvas at order 5 on a 1000 x 2000 screen, the bank unlocked at 60 of 300 points, and a start
// button's rectangle far below the piggy button.
class PiggyBankFlyTest : public testing::PiggyBankTest {
protected:
    PiggyBankFlyTest() {
        engine::Screen::SetResolution(1000, 2000);
        root = engine::GameObject::Create("screen");
        root->AddComponent<engine::RectTransform>();
        canvas = root->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(kMenuOrder);
        start = Child("start", root, {0, -800})->GetComponent<engine::RectTransform>();
        Fill(60);
    }
    ~PiggyBankFlyTest() override { engine::DestroyImmediate(root); }

    // The animator on a button under parent, its icon template inside, woken active.
    static PiggyBankEnergyFlyAnimator* MakeAnimator(engine::GameObject* parent, engine::Vector2 at,
                                                    int flyCount) {
        engine::GameObject* object = Child("piggy", parent, at);
        object->SetActive(false);
        engine::GameObject* icon = Child("fly icon", object, {0, 0});
        icon->SetActive(false);
        auto* animator = object->AddComponent<PiggyBankEnergyFlyAnimator>();
        animator->flyIconTemplate = icon->GetComponent<engine::RectTransform>();
        animator->flyCount = flyCount;
        object->SetActive(true);
        return animator;
    }
    int Frames(float seconds) const { return static_cast<int>(std::lround(seconds / host_.frameSeconds())); }

    static constexpr int kMenuOrder = 5;
    engine::GameObject* root = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* start = nullptr;
};

// Three icons start within 0.15 s of each other and fly 0.8 s each: the caller's 0.95 s covers them all;
// the canvas stays at 900 until the last has landed.
TEST_F(PiggyBankFlyTest, ThreeIconsLandWithinTheCallersWaitWithTheCanvasRaisedUntilTheLast) {
    PiggyBankEnergyFlyAnimator* animator = MakeAnimator(root, {300, 600}, 3);
    ASSERT_EQ(PiggyBankEnergyFlyAnimator::ActiveAnimator(), animator);
    ASSERT_TRUE(PiggyBankEnergyFlyAnimator::CanPlay());
    EXPECT_FLOAT_EQ(animator->TotalFlyDuration(), 0.95f);

    PiggyBankEnergyFlyAnimator::Play(start);
    EXPECT_EQ(animator->iconsInFlight(), 3);
    EXPECT_EQ(canvas->sortingOrder(), PiggyBankEnergyFlyAnimator::kFlightSortingOrder);
    host_.Step(Frames(0.75f));
    EXPECT_EQ(animator->iconsInFlight(), 3) << "none lands before its 0.8 s";
    EXPECT_EQ(canvas->sortingOrder(), PiggyBankEnergyFlyAnimator::kFlightSortingOrder);
    host_.Step(Frames(0.95f) - Frames(0.75f) + 1);
    EXPECT_EQ(animator->iconsInFlight(), 0) << "every delay is below 0.15 s";
    EXPECT_EQ(canvas->sortingOrder(), kMenuOrder) << "put back when the last lands";
}

TEST_F(PiggyBankFlyTest, NoIconsFlyForALockedOrFullBankOrWithoutAnAnimator) {
    EXPECT_FALSE(PiggyBankEnergyFlyAnimator::CanPlay()) << "no animator";
    PiggyBankEnergyFlyAnimator* animator = MakeAnimator(root, {300, 600}, 1);
    EXPECT_FLOAT_EQ(animator->TotalFlyDuration(), 0.8f) << "one icon has no delay";
    LockShop();
    EXPECT_FALSE(PiggyBankEnergyFlyAnimator::CanPlay()) << "the shop is locked";
    PiggyBankEnergyFlyAnimator::Play(start);
    EXPECT_EQ(animator->iconsInFlight(), 0);
    UnlockShop();
    Fill(100);
    EXPECT_FALSE(PiggyBankEnergyFlyAnimator::CanPlay()) << "a full bank no longer fills";
    Fill(60);
    EXPECT_TRUE(PiggyBankEnergyFlyAnimator::CanPlay());
    engine::DestroyImmediate(animator->gameObject());
    EXPECT_EQ(PiggyBankEnergyFlyAnimator::ActiveAnimator(), nullptr);
    EXPECT_FALSE(PiggyBankEnergyFlyAnimator::CanPlay());
}

// The button inside a list's 300 x 300 viewport: the icons fly to it while it shows, to the collapsed
// list's toggle once it is scrolled out of view, and to it again when the toggle is hidden.
TEST_F(PiggyBankFlyTest, AButtonOutOfViewInACollapsedListSendsTheIconsToTheToggle) {
    engine::GameObject* list = Child("list", root, {0, 0});
    list->GetComponent<engine::RectTransform>()->SetSizeDelta({300, 300});
    list->AddComponent<engine::ScrollRect>();
    auto* collapsible = list->AddComponent<CollapsibleScrollView>();
    engine::GameObject* toggle = Child("toggle", root, {0, -200});
    collapsible->SetToggleButton(toggle->AddComponent<engine::Button>());
    PiggyBankEnergyFlyAnimator* animator = MakeAnimator(list, {0, 0}, 1);
    EXPECT_TRUE(animator->IsEndVisible());
    EXPECT_EQ(animator->ResolveTarget(), animator->endRectTransform.Get());

    animator->endRectTransform->SetAnchoredPosition({0, 400});
    EXPECT_FALSE(animator->IsEndVisible());
    EXPECT_EQ(animator->ResolveTarget(), toggle->GetComponent<engine::RectTransform>());
    toggle->SetActive(false);
    EXPECT_EQ(animator->ResolveTarget(), animator->endRectTransform.Get()) << "a hidden toggle is no target";
}

}  // namespace
}  // namespace game
