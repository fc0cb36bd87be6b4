// The wheel view on its shipped template over the real service: slot angles, the turn onto the landing
// slot, the blocker key, spins with their popup and errors, and the slot and chance widgets.
#include "screens/lucky_spin/ui_lucky_spin_wheel_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "events/lucky_spin/lucky_spin_fixture.h"
#include "screens/lucky_spin/lucky_spin_widget_fixture.h"
#include "screens/lucky_spin/ui_lucky_spin_chance_item.h"
#include "screens/lucky_spin/ui_lucky_spin_slot_view.h"

namespace game {
namespace {

using testing::LuckySpinTestWheel;
using testing::Reward;

engine::Vector2 ScreenCentre(const engine::RectTransform& rect) {
    engine::Vector2 sum{0.0f};
    for (const engine::Vector2 corner : rect.GetScreenCorners()) sum += corner;
    return sum * 0.25f;
}

// Wires the view to a service whose saving, clock and rolls come from this fixture. Tests queue
// rolls, start a spin or a turn, step the host and then read the wheel's transform, the popup and
// the recorded events.
class UILuckySpinWheelViewTest : public testing::LuckySpinTest {
protected:
    UILuckySpinWheelViewTest() {
        config->RotationOrder = {LuckySpinTestWheel("w1")};
        StartSession();
        // The closures read the fixture's fields when they are called, so a test can change the
        // clock or queue rolls after construction.
        service = std::make_shared<LuckySpinService>(
            config, LuckySpinRepository([this] { ++saves; }), [this] { return now; },
            [this] { return NextRoll(); });
        wheel = scene.Make<UILuckySpinWheelView>("LuckySpinWheel");
        wheel->Initialize(service);
        wheel->Refresh(*service->CurrentWheel());
        // Listening starts after the first Refresh, so whatever Initialize and Refresh raise is
        // not recorded.
        wheel->InteractionChanged.AddListener(
            engine::Delegate<bool>::Closure([this](bool on) { interaction.push_back(on); }));
        wheel->ShopRequested.AddListener(engine::Action::Closure([this] { ++shopRequests; }));
        wheel->SpinCompleted.AddListener(engine::Action::Closure([this] { ++completions; }));
        host_.Step();
    }

    // Takes queued rolls in order, one for each call. An empty queue gives 0.5, so a test that
    // doesn't care about the result needs no setup.
    double NextRoll() {
        if (rolls.empty()) return 0.5;
        const double value = rolls.front();
        rolls.pop_front();
        return value;
    }
    // The roll that lands a wheel of eight equal slots on slot k.
    static double RollFor(int slot) { return (slot + 0.5) / 8.0; }
    // Reads the angle back from the transform, where whole turns leave no trace: a turn that ends
    // at 3757.5 shows as 157.5 here and can be compared with the slot's alignment directly.
    float WheelAngle() const {
        return engine::VectorMath::EulerAngles(wheel->wheelRoot->transform()->localRotation()).z;
    }
    bool BlockerHeld() const {
        return scene.blocker->heldLockKeys().count(UILuckySpinWheelView::kBlockerKey) > 0;
    }
    // Steps until the turn or spin is over; false when it outlasts a generous bound.
    bool StepUntilStill() {
        // A bare AnimateToSlot is followed through its key and a Spin through IsSpinning, so both
        // have to be clear.
        return host_.StepUntil([this] { return !BlockerHeld() && !wheel->IsSpinning(); }, 600);
    }
    std::vector<int> PopupQuantities() const {
        std::vector<int> shown;
        if (UIPopupRewardLayer* popup = scene.RewardPopup(); popup != nullptr && popup->data())
            for (const RewardItemPtr& reward : popup->data()->RewardItems) shown.push_back(reward->Quantity);
        return shown;
    }

    testing::LuckySpinWidgetScene scene;
    std::shared_ptr<LuckySpinService> service;
    UILuckySpinWheelView* wheel = nullptr;
    std::vector<bool> interaction;
    int shopRequests = 0;
    int completions = 0;
};

// Eight slots take 45 degrees each, so slot k's centre lies at 22.5 + 45k, slot 3 at 157.5. The
// end angle is the start, plus the forward distance to that alignment, plus the whole turns.
TEST_F(UILuckySpinWheelViewTest, SlotsRestAtTheirAnglesAndATurnRunsForwardOnItsEase) {
    for (int k = 0; k < 8; ++k)
        EXPECT_FLOAT_EQ(wheel->GetSlotAlignment(k), 22.5f + 45.0f * static_cast<float>(k)) << k;
    // From 100 to 157.5 is 57.5 degrees; with ten whole turns, 3600 more, the wheel ends at 100 +
    // 3657.5.
    EXPECT_FLOAT_EQ(wheel->GetAnimatedWheelAngle(100.0f, 3, 1.0f), 3757.5f);
    // Half the time covers half of 3657.5, which is 1828.75, so the ease passes through its own
    // midpoint.
    EXPECT_FLOAT_EQ(wheel->GetAnimatedWheelAngle(100.0f, 3, 0.5f), 1928.75f);
    EXPECT_FLOAT_EQ(wheel->GetAnimatedWheelAngle(157.5f, 3, 1.0f), 157.5f + 3600.0f) << "start on the target";
    // A negative count adds no turns. 157.5 lies behind 200, so the wheel goes forward by 360 -
    // 42.5 = 317.5 and not back.
    wheel->fullRotations = -3;
    EXPECT_FLOAT_EQ(wheel->GetAnimatedWheelAngle(200.0f, 3, 1.0f), 200.0f + 317.5f) << "less than one turn";
}

TEST_F(UILuckySpinWheelViewTest, EveryTurnStopsOnItsAlignmentWithThePickedSlotUnderThePointer) {
    const engine::Vector2 pointer =
        ScreenCentre(*wheel->pointerImage->gameObject()->GetComponent<engine::RectTransform>());
    const engine::Vector2 hub = ScreenCentre(*wheel->wheelRoot.Get());
    // The starts cover zero, a point between two alignments, slot 3's exact alignment and the last
    // degree before the angle wraps.
    for (const float start : {0.0f, 100.0f, 157.5f, 359.0f}) {
        for (int k = 0; k < 8; ++k) {
            wheel->SetWheelAngle(start);
            engine::Task<> turn = wheel->AnimateToSlot(k);
            host_.Step();
            EXPECT_TRUE(BlockerHeld()) << "held while it turns";
            ASSERT_TRUE(StepUntilStill());
            EXPECT_TRUE(turn.IsCompleted());
            EXPECT_NEAR(WheelAngle(), wheel->GetSlotAlignment(k), 0.01f) << start << " to " << k;
            const engine::Vector2 slot = ScreenCentre(*wheel->slotViews[static_cast<size_t>(k)]
                                                           ->gameObject()
                                                           ->GetComponent<engine::RectTransform>());
            EXPECT_NEAR(slot.x, pointer.x, 0.5f) << "slot " << k << " under the pointer";
            // The slot opposite the pointer has the same x, so the height against the hub tells
            // the two apart.
            EXPECT_GT(slot.y, hub.y);
        }
    }
}

// Covers a turn that is skipped and one that is cut short; the normal end is covered by
// StepUntilStill in the test above. A key left behind would keep the blocker locked.
TEST_F(UILuckySpinWheelViewTest, TheBlockerKeyIsReleasedOnEveryPath) {
    wheel->spinDuration = 0.0f;
    engine::Task<> jump = wheel->AnimateToSlot(5);
    EXPECT_TRUE(jump.IsCompleted()) << "no duration: a jump";
    EXPECT_NEAR(WheelAngle(), wheel->GetSlotAlignment(5), 0.01f);
    EXPECT_FALSE(BlockerHeld());

    wheel->spinDuration = 4.0f;
    engine::Task<> cut = wheel->AnimateToSlot(2);
    host_.Step(10);
    ASSERT_TRUE(BlockerHeld());
    // From here on the wheel pointer must not be used. BlockerHeld reads just the scene's blocker,
    // which outlives the view.
    engine::Destroy(wheel->gameObject());
    host_.Step(2);
    EXPECT_FALSE(BlockerHeld()) << "destroyed mid-turn";
}

TEST_F(UILuckySpinWheelViewTest, WithTheSkipToggleOnTheWheelJumpsAndThePopupShowsInTheSameFrame) {
    Data().TokenAmount = 1;
    wheel->skipAnimationToggle->SetIsOn(true);
    // RollFor(4) is 4.5 / 8 = 0.5625, the middle of the fifth slot.
    rolls = {RollFor(4)};
    wheel->Spin(1);
    EXPECT_NEAR(WheelAngle(), wheel->GetSlotAlignment(4), 0.01f);
    EXPECT_NE(scene.RewardPopup(), nullptr) << "the popup's group is made in the frame of the spin";
    host_.Step(3);
    EXPECT_EQ(PopupQuantities(), (std::vector<int>{5})) << "slot 4 pays 5 gold";
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(interaction, (std::vector<bool>{false, true}));
    EXPECT_EQ(completions, 1);
}

TEST_F(UILuckySpinWheelViewTest, AMultiSpinTurnsOnceOntoItsLastSlotAndShowsEveryRewardInOnePopup) {
    Data().TokenAmount = 10;
    int goldNotices = 0;
    GameEventBus::OnGoldChange += engine::Action::Closure([&goldNotices] { ++goldNotices; });
    // Slot k pays k + 1 gold, so these slots pay 1, 2, 3, 4, 5, 7, 7, 2, 1 and 6. The last roll
    // names slot 5, where the wheel has to stop; the repeats show that equal rewards are not
    // merged.
    rolls = {RollFor(0), RollFor(1), RollFor(2), RollFor(3), RollFor(4),
             RollFor(6), RollFor(6), RollFor(1), RollFor(0), RollFor(5)};
    wheel->Spin(10);
    EXPECT_TRUE(wheel->IsSpinning());
    EXPECT_FALSE(wheel->spinOneButton->interactable());
    wheel->Spin(1);  // ignored while it turns
    host_.Step();
    EXPECT_EQ(scene.RewardPopup(), nullptr) << "no popup before the wheel has landed";
    ASSERT_TRUE(StepUntilStill());
    host_.Step(3);
    EXPECT_NEAR(WheelAngle(), wheel->GetSlotAlignment(5), 0.01f);
    EXPECT_EQ(PopupQuantities(), (std::vector<int>{1, 2, 3, 4, 5, 7, 7, 2, 1, 6})) << "in spin order";
    EXPECT_EQ(Data().TokenAmount, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(wheel->spinOneButton->interactable(), true);

    // The ten payouts add up to 38, already in the balance although the gold notice is still to
    // come.
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 38);
    EXPECT_EQ(goldNotices, 0) << "held back while the popup shows";
    scene.RewardPopup()->CloseLayer();
    EXPECT_TRUE(host_.StepUntil([&goldNotices] { return goldNotices > 0; }, 120))
        << "released when it closes";
    // The bus is static and the closure points at a local of this test, so the listener goes
    // before that local does.
    GameEventBus::OnGoldChange.Clear();
}

TEST_F(UILuckySpinWheelViewTest, NoTokensAskForTheShopSilentlyAndOtherErrorsShowTheirName) {
    Data().TokenAmount = 0;
    wheel->Spin(1);
    host_.Step(3);
    EXPECT_EQ(shopRequests, 1);
    EXPECT_EQ(scene.Feedback(), "");
    EXPECT_EQ(interaction, (std::vector<bool>{false, true}));

    config->RotationOrder[0]->Slots.pop_back();  // seven slots: unfit to spin
    // Tokens are in hand now, so a shortage can't hide the configuration error. The last check
    // shows that a refused spin costs none.
    Data().TokenAmount = 5;
    wheel->Spin(1);
    host_.Step(3);
    EXPECT_EQ(scene.Feedback(), "InvalidConfig");
    EXPECT_EQ(shopRequests, 1);
    EXPECT_EQ(Data().TokenAmount, 5);
}

TEST_F(UILuckySpinWheelViewTest, TheWheelRestsOnTheLastResultOrElseOnTheSpecialSlot) {
    // 3 degrees is no slot's alignment, so BindWheelAngle has to move the wheel for the check to
    // hold.
    wheel->SetWheelAngle(3.0f);
    wheel->BindWheelAngle();
    EXPECT_NEAR(WheelAngle(), wheel->GetSlotAlignment(7), 0.01f) << "the special slot";
    Session().LastResultSlotId = std::string("w1_s2");
    wheel->BindWheelAngle();
    EXPECT_NEAR(WheelAngle(), wheel->GetSlotAlignment(2), 0.01f);
}

TEST_F(UILuckySpinWheelViewTest, RefreshDrawsPricesAndSlotsAndHidesSurplusWidgets) {
    config->SingleSpinCost = 2;
    config->MultiSpinCount = 10;
    // A copy, so the shortened slot list stays out of the configuration the service uses.
    LuckySpinWheelSO small = *config->RotationOrder[0];
    small.Slots.resize(6);
    small.Pointer = "";
    wheel->Refresh(small);
    EXPECT_EQ(wheel->spinOneCostText->text(), "<sprite name=spintoken>x2");
    EXPECT_EQ(wheel->spinTenCostText->text(), "<sprite name=spintoken>x20");
    EXPECT_EQ(wheel->pointerImage->color(), UILuckySpinWheelView::kDefaultPointerColor);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(wheel->slotViews[i]->gameObject()->activeSelf(), i < 6) << i;
    EXPECT_EQ(wheel->slotViews[0]->icon->sprite(), "icons/gold") << "the rewards' icon as fallback";

    auto* hitArea = wheel->skipAnimationToggle->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(hitArea, nullptr) << "the toggle's whole rectangle takes touches";
    EXPECT_TRUE(hitArea->raycastTarget());
    EXPECT_EQ(hitArea->color().a, 0.0f);
}

TEST_F(UILuckySpinWheelViewTest, SlotAndChanceWidgetsCountTheirRewardsAndRoundTheirRates) {
    auto* slot = scene.Make<UILuckySpinSlotView>("LuckySpinSlot");
    // Two rewards are shown by their count, x2, and a single one by its own quantity with a
    // thousands separator.
    const RewardList two = {Reward(RewardType::Gold, 100), Reward(RewardType::Gem, 50)};
    const RewardList one = {Reward(RewardType::Gold, 1500)};
    slot->Setup(false, &two, "", "", "icons/gold");
    EXPECT_EQ(slot->quantityText->text(), "x2");
    EXPECT_FALSE(slot->specialMarker->activeSelf());
    EXPECT_EQ(slot->background->color(), UILuckySpinSlotView::kPlainColor);
    slot->Setup(true, &one, "", "", "");
    EXPECT_EQ(slot->quantityText->text(), "x1,500");
    EXPECT_TRUE(slot->specialMarker->activeSelf());
    EXPECT_EQ(slot->background->color(), UILuckySpinSlotView::kSpecialColor);
    EXPECT_FALSE(slot->icon->enabled()) << "no icon at all";

    auto* row = scene.Make<UILuckySpinChanceItem>("LuckySpinChanceRow");
    // A third of a hundred is 33.333 and on, shown with two decimals; trailing zeros are dropped,
    // so 10.0 reads 10%.
    const struct {
        double chance;
        const char* shown;
    } rates[] = {{12.5, "12.5%"}, {100.0 / 3.0, "33.33%"}, {10.0, "10%"}};
    for (const auto& rate : rates) {
        row->Setup(&one, "", rate.chance);
        EXPECT_EQ(row->rateText->text(), rate.shown);
    }
    EXPECT_EQ(row->amountText->text(), "x1,500");
    EXPECT_EQ(row->icon->sprite(), "icons/gold");
}

}  // namespace
}  // namespace game
