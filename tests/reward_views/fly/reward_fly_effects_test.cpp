/*
 * Flies reward items from a slot to a counter and checks what surrounds the flight: the canvas
 * order, the gold icon's pulse, the landing place and the reward popup's fallback. A request goes
 * through the shared RewardFlightChannel to whichever effect is active for that reward type. That
 * is either a burst animator or a RewardEffectManager row. Time advances only through host steps
 * of 0.01 s, so frame counts below are hundredths of a second.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/destroy.h"
#include "fly_test_scene.h"
#include "reward_views/fly/diamond_fly_animator.h"
#include "reward_views/fly/gain_gold_effector.h"
#include "reward_views/fly/money_fly_animator.h"
#include "reward_views/fly/reward_effect_manager.h"
#include "reward_views/fly/reward_flight_channel.h"
#include "reward_views/fly/ruby_fly_animator.h"
#include "screens/common/currency_bars/ui_diamond_layer.h"
#include "screens/common/currency_bars/ui_ruby_layer.h"
#include "ui/layers/popup_reward_layer.h"

namespace game {
namespace {

using engine::RectTransform;

class RewardFlyEffectsTest : public ::testing::Test {
protected:
    // The fields are set while the object is inactive; activating it last lets the animator wake
    // fully configured and start answering gold requests.
    MoneyFlyAnimator* MakeMoneyAnimator() {
        engine::GameObject* object = scene.Dormant("gold");
        auto* animator = object->AddComponent<MoneyFlyAnimator>();
        animator->canvasParent = scene.counter;
        animator->prefab = scene.item;
        animator->endRectTransform = scene.landing;
        object->SetActive(true);
        return animator;
    }

    // The manager gets a single row, so it answers this one reward type.
    RewardEffectManager* MakeManager(RewardType type) {
        engine::GameObject* object = scene.Dormant("effects");
        auto* manager = object->AddComponent<RewardEffectManager>();
        RewardFlyEffectData row;
        row.RewardType = static_cast<int32_t>(type);
        row.canvasParent = scene.counter;
        row.prefab = scene.item;
        row.endRectTransform = scene.landing;
        manager->RewardEffectDataList.push_back(std::move(row));
        object->SetActive(true);
        return manager;
    }

    // Goes through the channel rather than calling an effect, so the same request also serves for
    // the case where nobody listens.
    static void RequestFlight(RewardType type, RectTransform* from) {
        RewardFlightChannel::Instance().Bind(static_cast<int32_t>(type), from);
    }

    testing::FlyScene scene;
};

TEST_F(RewardFlyEffectsTest, TenCoinsOnePulseAndTheCanvasComesDownOneSecondAfterTheLastLanding) {
    MoneyFlyAnimator* animator = MakeMoneyAnimator();
    engine::GameObject* effectorObject = scene.Dormant("pulse");
    auto* effector = effectorObject->AddComponent<GainGoldEffector>();
    effector->GoldIcon = testing::Rect("icon", scene.root, {0, 0});
    effector->GoldIncreaseEaseType = engine::Ease::Linear;  // so a restarted pulse shows as a new rise
    effector->GoldDecreaseEaseType = engine::Ease::Linear;
    effectorObject->SetActive(true);
    animator->gainGoldEffector = effector;

    RequestFlight(RewardType::Gold, scene.source);
    // No frame has passed yet: the raise and the creation of all ten coins happen within the
    // request itself.
    EXPECT_EQ(scene.counter->sortingOrder(), CanvasOrderRaise::kFlightSortingOrder);
    EXPECT_EQ(animator->sortingOrderRaise().itemsInFlight(), 10);
    EXPECT_EQ(animator->transform()->childCount(), 10);

    // Sample the icon until the first burst has landed and the pulse is over.
    int rises = 0;
    float last = 1;
    bool falling = false;
    // 250 frames are 2.5 s.
    for (int frame = 0; frame < 250; ++frame) {
        scene.host.Step();
        const float now = effector->GoldIcon->transform()->localScale().x;
        // A rise counts when the scale grows from rest or out of a fall; further growth within the
        // same rise doesn't. Scales of 1, 1.1, 1.2, 1.1, 1.2 would count as two, so ten coins that
        // each restarted the pulse would show up here. The 1e-5 margin keeps rounding from
        // counting as movement.
        if (now > last + 1e-5f && (falling || last <= 1)) ++rises;
        falling = now < last - 1e-5f;
        last = now;
    }
    EXPECT_EQ(rises, 1);
    EXPECT_EQ(animator->sortingOrderRaise().itemsInFlight(), 0);
    EXPECT_EQ(last, 1.0f);

    // Landed by 1.0 s, now at 2.5 s: the restore ran, unless...
    EXPECT_EQ(scene.counter->sortingOrder(), testing::FlyScene::kCounterOrder);

    // ...a second burst starts within that second: the first burst's restore leaves the canvas raised.
    RequestFlight(RewardType::Gold, scene.source);
    ASSERT_TRUE(
        scene.host.StepUntil([&] { return animator->sortingOrderRaise().itemsInFlight() == 0; }, 200));
    // Half a second after the landing, the restore of this burst is still pending when the next
    // one starts. It falls due while the new coins are in play and must not lower the canvas.
    scene.host.Step(50);
    RequestFlight(RewardType::Gold, scene.source);
    EXPECT_EQ(animator->transform()->childCount(), 10);  // the coins are reused
    ASSERT_TRUE(
        scene.host.StepUntil([&] { return animator->sortingOrderRaise().itemsInFlight() == 0; }, 200));
    // 0.95 s after the last landing the canvas is still up; ten more frames pass the one-second
    // mark and bring it down.
    scene.host.Step(95);
    EXPECT_EQ(scene.counter->sortingOrder(), CanvasOrderRaise::kFlightSortingOrder);
    scene.host.Step(10);
    EXPECT_EQ(scene.counter->sortingOrder(), testing::FlyScene::kCounterOrder);
}

TEST_F(RewardFlyEffectsTest, TwoOverlappingSingleFlightsPutTheCanvasBackAtItsOwnOrder) {
    MakeManager(RewardType::Avatar);
    RequestFlight(RewardType::Avatar, scene.source);
    // After 0.3 s the first item is still flying and the canvas is raised. A second flight that
    // took the current order as the one to restore would leave the canvas at 900 instead of 5.
    scene.host.Step(30);
    RequestFlight(RewardType::Avatar, scene.source);  // finds the canvas at 900
    EXPECT_EQ(scene.counter->sortingOrder(), CanvasOrderRaise::kFlightSortingOrder);
    scene.host.Step(300);
    EXPECT_EQ(scene.counter->sortingOrder(), testing::FlyScene::kCounterOrder);
}

TEST_F(RewardFlyEffectsTest, FlightsTellTheRewardPopupTheyTookTheSlot) {
    MakeMoneyAnimator();
    int defaultFlights = 0;
    const auto countDefault = [&defaultFlights] { ++defaultFlights; };
    // The animator claims the slot during the dispatch, so the default flight isn't run and the
    // call returns 0.7.
    EXPECT_FLOAT_EQ(PopupRewardLayerBase::DispatchRewardFlight(RewardType::Gold, scene.source, countDefault),
                    0.7f);
    EXPECT_EQ(defaultFlights, 0);
    // No ruby effect exists in this scene, so the slot goes unclaimed and the callback runs.
    PopupRewardLayerBase::DispatchRewardFlight(RewardType::Ruby, scene.source,
                                               countDefault);  // nobody listens
    EXPECT_EQ(defaultFlights, 1);
    PopupRewardLayerBase::NotifyRewardFlightStarted(scene.source, 5);  // outside a dispatch: nothing
    // The stray notification before this must not disturb the next dispatch: gold is claimed as
    // usual and the count stays at 1.
    PopupRewardLayerBase::DispatchRewardFlight(RewardType::Gold, scene.landing, countDefault);
    EXPECT_EQ(defaultFlights, 1);
}

// A counter screen of a kind derived from the ruby counter's.
class SpecialRubyLayer : public UIRubyLayer {};
class SpecialDiamondLayer : public UIDiamondLayer {};

TEST_F(RewardFlyEffectsTest, CounterLayersNameTheLandingPlaceDiamondsOfDerivedKindsToo) {
    struct Case {
        const char* what;
        RewardType type;
        bool landsOnLayerTarget;
    };
    // A derived diamond layer still supplies its own target, but a derived ruby layer doesn't:
    // there the coins go to the animator's endRectTransform.
    const Case cases[] = {
        {"diamond layer", RewardType::Diamond, true},
        {"derived diamond layer", RewardType::Diamond, true},
        {"ruby layer", RewardType::Ruby, true},
        {"derived ruby layer", RewardType::Ruby, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The label also chooses the class to build, so a case renamed without the "derived"
        // prefix would test the base layer.
        const bool derived = std::string(c.what).starts_with("derived");
        engine::GameObject* object = scene.Dormant(c.what);
        RectTransform* layerTarget = testing::Rect("layer target", scene.root, {-400, 800});
        BurstFlyAnimator* animator = nullptr;
        if (c.type == RewardType::Diamond) {
            UIDiamondLayer* layer = derived ? object->AddComponent<SpecialDiamondLayer>()
                                            : object->AddComponent<UIDiamondLayer>();
            layer->diamondRewardTarget = layerTarget;
            animator = object->AddComponent<DiamondFlyAnimator>();
            animator->layer = layer;
        } else {
            UIRubyLayer* layer =
                derived ? object->AddComponent<SpecialRubyLayer>() : object->AddComponent<UIRubyLayer>();
            layer->rubyRewardTarget = layerTarget;
            animator = object->AddComponent<RubyFlyAnimator>();
            animator->layer = layer;
        }
        animator->canvasParent = scene.counter;
        animator->prefab = scene.item;
        animator->endRectTransform = scene.landing;
        // Without a random delay the coins leave together, so the frame just before landing is
        // known.
        animator->randomDelay = 0;
        object->SetActive(true);
        RequestFlight(c.type, scene.source);
        scene.host.Step(79);  // just short of the landing
        const RectTransform* flying =
            animator->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>();
        // Screen positions are compared because the flying item and the two targets have different
        // parents, so their local positions don't share an origin.
        const engine::Vector2 expected = engine::RectTransformUtility::PivotScreenPosition(
            c.landsOnLayerTarget ? *layerTarget : *scene.landing);
        const engine::Vector2 at = engine::RectTransformUtility::PivotScreenPosition(*flying);
        EXPECT_NEAR(at.x, expected.x, 5);
        EXPECT_NEAR(at.y, expected.y, 5);
        // Removed at once, so that this animator is gone when the next case requests the same
        // reward type; otherwise both would answer.
        engine::DestroyImmediate(object);
    }
}

TEST_F(RewardFlyEffectsTest, AnEffectDestroyedMidFlightStopsCleanlyAndLowersItsCanvas) {
    struct Case {
        const char* what;
        RewardType type;
    };
    // Both kinds of effect are covered, since a burst animator and the manager's single item each
    // raise the canvas.
    for (const Case& c : {Case{"burst", RewardType::Gold}, Case{"single item", RewardType::Frame}}) {
        SCOPED_TRACE(c.what);
        engine::Behaviour* effect = nullptr;
        if (c.type == RewardType::Gold) {
            effect = MakeMoneyAnimator();
        } else {
            effect = MakeManager(c.type);
        }
        RequestFlight(c.type, scene.source);
        // 0.4 s in, the items are still on their way and the canvas is raised.
        scene.host.Step(40);
        engine::Destroy(effect->gameObject());
        // Two seconds cover the rest of the flight plus the one-second wait, so a leftover
        // callback would have run by now.
        scene.host.Step(200);  // the landings would have come and their restores too
        EXPECT_EQ(scene.counter->sortingOrder(), testing::FlyScene::kCounterOrder);
        // The channel outlives the effect, so a destroyed effect must have stopped listening; a
        // request that still reached it would raise the canvas again.
        RequestFlight(c.type, scene.source);  // nobody listens any more
        scene.host.Step();
        EXPECT_EQ(scene.counter->sortingOrder(), testing::FlyScene::kCounterOrder);
    }
}

}  // namespace
}  // namespace game
