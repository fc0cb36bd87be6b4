#include <gtest/gtest.h>

#include <string>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "offers/growth_fund/growth_fund_gem_fly_animator.h"
#include "reward_views/fly/reward_flight_channel.h"
#include "screens/common/currency_bars/currency_bar_scene.h"
#include "screens/common/currency_bars/ui_gem_layer.h"
#include "ui/layers/popup_reward_layer.h"

namespace game {
namespace {

// A gem bar at order 5 with the fund's animator on its gem icon (flyCount 5, 0.8 s, frames of 0.1 s).
class GrowthFundGemFlyTest : public ::testing::Test {
protected:
    void SetUp() override {
        bar = scene.MakeBar<UIGemLayer>("gems");
        bar->gemText = testing::CurrencyBarScene::TextUnder(bar);
        bar->gemRewardTarget = testing::CurrencyBarScene::IconUnder(bar, "icons/gem");
        bar->gameObject()->SetActive(true);
    }
    void TearDown() override { GrowthFundGemFlyAnimator::EndGemFlyScope(); }

    GrowthFundGemFlyAnimator* MakeAnimator(int flyCount = 5) {
        engine::GameObject* object = testing::Child("fund gems", bar->gameObject(), {300, 0});
        object->SetActive(false);
        engine::GameObject* icon = testing::Child("fly icon", object, {0, 0});
        icon->SetActive(false);
        auto* animator = object->AddComponent<GrowthFundGemFlyAnimator>();
        animator->flyIconTemplate = icon->GetComponent<engine::RectTransform>();
        animator->flyCount = flyCount;
        object->SetActive(true);
        return animator;
    }
    engine::RectTransform* Source() {
        return testing::Child("reward slot", scene.root, {-300, -600})->GetComponent<engine::RectTransform>();
    }
    float DispatchGem(bool& defaultFlight) {
        return PopupRewardLayerBase::DispatchRewardFlight(RewardType::Gem, Source(),
                                                          [&defaultFlight] { defaultFlight = true; });
    }

    testing::CurrencyBarScene scene;
    UIGemLayer* bar = nullptr;
};

// The scope opens only with an animator that can play; while it is on, the popup's gem flight is the
// animator's burst and the gem bar stands down; outside it the bar flies and the animator ignores it.
TEST_F(GrowthFundGemFlyTest, TheScopeHandsTheRewardPopupsGemsFromTheBarToTheBurst) {
    EXPECT_FALSE(GrowthFundGemFlyAnimator::BeginGemFlyScope()) << "no animator in the scene";
    EXPECT_FALSE(GrowthFundGemFlyAnimator::IsGemFlyScopeActive());

    GrowthFundGemFlyAnimator* animator = MakeAnimator();
    EXPECT_EQ(GrowthFundGemFlyAnimator::ActiveAnimator(), animator);
    EXPECT_EQ(animator->endRectTransform.Get(),
              animator->gameObject()->GetComponent<engine::RectTransform>());
    EXPECT_EQ(animator->canvasParent.Get(), bar->canvas()) << "the nearest canvas above";
    bool defaultFlight = false;
    EXPECT_FLOAT_EQ(DispatchGem(defaultFlight), 0.8f) << "outside the scope the bar flies";
    EXPECT_EQ(animator->iconsInFlight(), 0);
    scene.host.Step(20);

    ASSERT_TRUE(GrowthFundGemFlyAnimator::BeginGemFlyScope());
    EXPECT_TRUE(GrowthFundGemFlyAnimator::IsGemFlyScopeActive());
    EXPECT_FLOAT_EQ(DispatchGem(defaultFlight), 0.95f) << "flyDuration + randomDelay";
    EXPECT_FALSE(defaultFlight);
    EXPECT_EQ(animator->iconsInFlight(), 5);
    EXPECT_NE(bar->GetAvailableRewardFly(), nullptr) << "the bar flies nothing";
    EXPECT_EQ(bar->canvas()->sortingOrder(), GrowthFundGemFlyAnimator::kFlightSortingOrder);
    ASSERT_TRUE(scene.host.StepUntil([&] { return animator->iconsInFlight() == 0; }, 20));
    EXPECT_EQ(bar->canvas()->sortingOrder(), testing::CurrencyBarScene::kBarOrder) << "put back on landing";

    animator->gameObject()->SetActive(false);
    EXPECT_FALSE(GrowthFundGemFlyAnimator::IsGemFlyScopeActive()) << "an inactive animator cannot play";
    animator->gameObject()->SetActive(true);
    engine::DestroyImmediate(animator->gameObject());
    EXPECT_EQ(GrowthFundGemFlyAnimator::ActiveAnimator(), nullptr);
    EXPECT_FALSE(GrowthFundGemFlyAnimator::BeginGemFlyScope());
}

// flyCount 0 or 1 flies one icon with no delay: it lands after exactly flyDuration.
TEST_F(GrowthFundGemFlyTest, ACountBelowTwoFliesOneIconWithoutDelay) {
    for (int count : {0, 1}) {
        SCOPED_TRACE(count);
        GrowthFundGemFlyAnimator* animator = MakeAnimator(count);
        int landed = 0;
        GrowthFundGemFlyAnimator::Play(Source(), [&landed] { ++landed; });
        EXPECT_EQ(animator->iconsInFlight(), 1);
        EXPECT_EQ(animator->iconPoolSize(), 1);
        scene.host.Step(7);
        EXPECT_EQ(landed, 0);
        scene.host.Step(2);
        EXPECT_EQ(landed, 1);
        EXPECT_EQ(animator->iconsInFlight(), 0);
        engine::DestroyImmediate(animator->gameObject());
    }
}

// Two bursts back to back: the canvas stays at 900 until the icons of both have landed, then takes the
// order it had before the first; each Play's action runs once, when all have landed.
TEST_F(GrowthFundGemFlyTest, TwoBurstsKeepTheCanvasRaisedUntilBothHaveLanded) {
    GrowthFundGemFlyAnimator* animator = MakeAnimator();
    int landed = 0;
    GrowthFundGemFlyAnimator::Play(Source(), [&landed] { ++landed; });
    scene.host.Step(4);
    GrowthFundGemFlyAnimator::Play(Source(), [&landed] { ++landed; });
    EXPECT_EQ(animator->iconsInFlight(), 10);
    EXPECT_EQ(bar->canvas()->sortingOrder(), GrowthFundGemFlyAnimator::kFlightSortingOrder);
    ASSERT_TRUE(scene.host.StepUntil(
        [&] { return animator->iconsInFlight() < 10 && animator->iconsInFlight() > 0; }, 20));
    EXPECT_EQ(landed, 0);
    EXPECT_EQ(bar->canvas()->sortingOrder(), GrowthFundGemFlyAnimator::kFlightSortingOrder);
    ASSERT_TRUE(scene.host.StepUntil([&] { return animator->iconsInFlight() == 0; }, 20));
    EXPECT_EQ(landed, 2);
    EXPECT_EQ(bar->canvas()->sortingOrder(), testing::CurrencyBarScene::kBarOrder);
}

// Without an animator, or from no rectangle, the landed action runs at once; a destroyed animator runs
// what it still held and closes the scope.
TEST_F(GrowthFundGemFlyTest, WithoutAnAnimatorTheLandedActionRunsAtOnce) {
    int landed = 0;
    GrowthFundGemFlyAnimator::Play(Source(), [&landed] { ++landed; });
    EXPECT_EQ(landed, 1);
    GrowthFundGemFlyAnimator* animator = MakeAnimator();
    GrowthFundGemFlyAnimator::Play(nullptr, [&landed] { ++landed; });
    EXPECT_EQ(landed, 2);
    ASSERT_TRUE(GrowthFundGemFlyAnimator::BeginGemFlyScope());
    GrowthFundGemFlyAnimator::Play(Source(), [&landed] { ++landed; });
    EXPECT_EQ(landed, 2);
    engine::DestroyImmediate(animator->gameObject());
    EXPECT_EQ(landed, 3);
    scene.host.Step(20);
    EXPECT_EQ(landed, 3);
    EXPECT_FALSE(GrowthFundGemFlyAnimator::BeginGemFlyScope());
}

}  // namespace
}  // namespace game
