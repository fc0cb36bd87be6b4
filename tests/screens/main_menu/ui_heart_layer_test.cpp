/*
 * Tests the energy bar of the main menu: balance label and fill, the drop animation, the floating
 * "+n" feedback, the lock, and the reward hearts that fly to the bar. The fixture builds the bar,
 * its drop and its flight animator on one inactive object, links them and wakes it over an
 * unlocked heart system. Balance and lock changes go through the static player data followed by an
 * event or a direct refresh, and flights start when a source is bound on the shared flight
 * channel. Animations move with stepped frames of 0.05 s.
 */
#include "screens/main_menu/ui_heart_layer.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "offers/energy/heart_system.h"
#include "progression/progression_bar_service.h"
#include "reward_views/fly/reward_flight_channel.h"
#include "screens/main_menu/heart_fly_animator.h"

namespace game {
namespace {

engine::GameObject* AddHeartBarNode(engine::GameObject& parent, const char* name) {
    engine::GameObject* node = engine::GameObject::Create(name);
    node->SetParent(&parent, false);
    node->AddComponent<engine::RectTransform>();
    return node;
}

// An energy bar with every part, over an unlocked energy system (cap 5); frames of 0.05 s.
class UIHeartLayerTest : public ::testing::Test {
protected:
    UIHeartLayerTest() : host(engine::TestHostOptions{.frameSeconds = 0.05f}) {
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        // Done before the bar wakes, so it starts out unlocked.
        UnlockEnergy(true);
        hearts = engine::GameObject::Create("hearts")->AddComponent<HeartSystem>();
        hearts->HeartConfig = std::make_shared<HeartConfigSO>();

        engine::GameObject* object = engine::GameObject::Create("HeartLayer");
        object->SetActive(false);  // configured before it wakes
        object->AddComponent<engine::RectTransform>();
        canvas = object->AddComponent<engine::Canvas>();
        bar = object->AddComponent<UIHeartLayer>();
        engine::GameObject* panel = AddHeartBarNode(*object, "HeartBar");
        bar->canvasPanel = panel;
        bar->currentHeartText = AddHeartBarNode(*panel, "HeartText")->AddComponent<engine::Text>();
        engine::GameObject* fill = AddHeartBarNode(*panel, "Fill");
        bar->energySlider = fill->AddComponent<ImageSlider>();
        bar->energySlider->filterImg = fill->AddComponent<engine::Image>();
        bar->cooldownGroup = AddHeartBarNode(*panel, "Cooldown");
        bar->cooldownText =
            AddHeartBarNode(*bar->cooldownGroup.Get(), "CooldownText")->AddComponent<engine::Text>();
        bar->addHeartGO = AddHeartBarNode(*panel, "AddHeartButton");
        engine::GameObject* drop = AddHeartBarNode(*panel, "Drop");
        bar->consumeHeartAnim = drop->AddComponent<ConsumeHeartAnim>();
        bar->consumeHeartAnim->canvasGroup = drop->AddComponent<engine::CanvasGroup>();
        // The bar and its drop link to each other: the bar starts and stops the animation, and the
        // animation needs the bar it belongs to.
        bar->consumeHeartAnim->heartLayer = bar;
        flights = object->AddComponent<HeartFlyAnimator>();
        // This is the canvas whose sorting order the flights raise and later give back.
        flights->canvasParent = canvas;
        flights->heartLayer = bar;
        flights->heartTemplate = AddHeartBarNode(*panel, "FlyHeart")->GetComponent<engine::RectTransform>();
        flights->heartTemplate->gameObject()->SetActive(false);
        flights->endRectTransform =
            AddHeartBarNode(*panel, "HeartIcon")->GetComponent<engine::RectTransform>();
        // The flight starts from an object outside the bar's own hierarchy, as a reward on another
        // screen would be.
        source = AddHeartBarNode(*engine::GameObject::Create("reward"), "Icon")
                     ->GetComponent<engine::RectTransform>();
        object->SetActive(true);
    }
    ~UIHeartLayerTest() override { DataManager::PlayerData.reset(); }

    // Changes the data alone and raises no event, so a test decides for itself which refresh or
    // event reveals the change.
    static void UnlockEnergy(bool unlocked) {
        DataManager::PlayerData->CompletedRunCount =
            unlocked ? ProgressionBarService::GetShopUnlockCompletedRuns() : 0;
    }
    // The balance is written before the event goes out, because listeners read it from the player
    // data while the event runs.
    void SetBalance(int balance) {
        DataManager::PlayerData->CurrentHeart = balance;
        GameEventBus::OnHeartDataChange.Invoke();
    }
    // Rounds to the nearest frame, so 0.4 s is 8 frames and 0.85 s is 17, and float error does not
    // cost a frame.
    void StepSeconds(float seconds) { host.Step(static_cast<int>(seconds / host.frameSeconds() + 0.5f)); }
    // Searches by name beside the balance text and gives null when there is no feedback. Look it
    // up again after stepping, since the object goes away by itself.
    engine::GameObject* Feedback() const {
        engine::Transform* parent = bar->currentHeartText->transform()->parent();
        engine::Transform* feedback = parent->Find(UIHeartLayer::kReceivedFeedbackName);
        return feedback != nullptr ? feedback->gameObject() : nullptr;
    }

    engine::TestHost host;
    HeartSystem* hearts = nullptr;
    engine::Canvas* canvas = nullptr;
    UIHeartLayer* bar = nullptr;
    HeartFlyAnimator* flights = nullptr;
    engine::RectTransform* source = nullptr;
};

TEST_F(UIHeartLayerTest, TheBalanceShowsAgainstTheCapAndFillsTheBarUpToFull) {
    struct BalanceCase {
        int balance;
        const char* label;
        float fill;
    };
    // Above the cap the label keeps the true number while the fill stops at 1.0 instead of 7 / 5 =
    // 1.4; below it the fill is the plain share, 3 / 5 = 0.6.
    for (const BalanceCase& c :
         {BalanceCase{7, "7/5", 1.0f}, BalanceCase{3, "3/5", 0.6f}, BalanceCase{0, "0/5", 0}}) {
        SetBalance(c.balance);
        EXPECT_EQ(bar->currentHeartText->text(), c.label);
        EXPECT_FLOAT_EQ(bar->energySlider->progress(), c.fill) << c.label;
    }
}

TEST_F(UIHeartLayerTest, TheDropPlaysOnlyWhenTheBalanceGoesDown) {
    DataManager::PlayerData->CurrentHeart = 4;
    // The bar compares with the number in its own text, so clearing the text makes this refresh
    // count as the first.
    bar->currentHeartText->SetText("");
    bar->RefreshHeartUI();
    EXPECT_FALSE(bar->consumeHeartAnim->IsPlaying()) << "the first refresh has no number to compare";
    SetBalance(3);
    EXPECT_TRUE(bar->consumeHeartAnim->IsPlaying());
    EXPECT_TRUE(bar->IsActive()) << "the bar is lifted over the screens while the drop plays";
    // A gain from 3 to 5 arrives in the middle of the drop and has to stop and hide it at once,
    // with no frame stepped.
    SetBalance(5);
    EXPECT_FALSE(bar->consumeHeartAnim->IsPlaying());
    EXPECT_FLOAT_EQ(bar->consumeHeartAnim->canvasGroup->alpha(), 0);
    EXPECT_FALSE(bar->IsActive()) << "back to its own order (none recorded)";
}

TEST_F(UIHeartLayerTest, ReceivedEnergyRisesFiftyUnitsAsItFadesAndGoesAfterPointEightSeconds) {
    // A gain of zero creates no feedback at all.
    bar->OnEnergyReceived(0);
    EXPECT_EQ(Feedback(), nullptr);
    bar->OnEnergyReceived(3);
    engine::GameObject* feedback = Feedback();
    ASSERT_NE(feedback, nullptr);
    const auto* text = feedback->GetComponent<engine::Text>();
    EXPECT_EQ(text->text(), "+3");
    EXPECT_FLOAT_EQ(feedback->GetComponent<engine::RectTransform>()->anchoredPosition().y, 55);
    StepSeconds(0.4f);
    // Half of the 0.8 s has passed, so half of the 50 units is covered: 55 + 25 = 80, with the
    // alpha down to about 0.5. One frame is 0.05 / 0.8 = 0.0625 of the fade, which fits the
    // tolerance of 0.07.
    EXPECT_NEAR(feedback->GetComponent<engine::RectTransform>()->anchoredPosition().y, 80, 3);
    EXPECT_NEAR(text->color().w, 0.5f, 0.07f);
    // 0.4 + 0.5 = 0.9 s is past the end, so the pointers taken above must not be used any more.
    StepSeconds(0.5f);
    EXPECT_EQ(Feedback(), nullptr);
}

TEST_F(UIHeartLayerTest, TheBarStaysHiddenUntilEnergyUnlocksAndShowsOnTheUnlock) {
    UnlockEnergy(false);
    bar->RefreshHeartUI();
    EXPECT_FALSE(bar->canvasPanel->activeSelf());
    EXPECT_FALSE(bar->addHeartGO->activeSelf());
    UnlockEnergy(true);
    GameEventBus::OnProgressionFeatureAccessChanged.Invoke();
    EXPECT_TRUE(bar->canvasPanel->activeSelf());
    // Locking again is a change that the bar ignores from here on: it showed once, and the new
    // level event does not hide it.
    UnlockEnergy(false);
    GameEventBus::OnNewLevel.Invoke();
    EXPECT_TRUE(bar->canvasPanel->activeSelf()) << "once unlocked, a new level no longer updates the lock";
}

TEST_F(UIHeartLayerTest, ASecondFlightReplacesTheFirstAndTheOrderReturnsOneSecondAfterTheLast) {
    canvas->SetSortingOrder(5);
    flights->OnShowLayer();
    // Binding starts the flight inside the call, so it can be checked without a step.
    RewardFlightChannel::Instance().Bind(HeartFlyAnimator::kEnergyFlightKey, source);
    ASSERT_TRUE(flights->IsFlying());
    EXPECT_EQ(canvas->sortingOrder(), 900);
    StepSeconds(0.4f);
    RewardFlightChannel::Instance().Bind(HeartFlyAnimator::kEnergyFlightKey, source);
    EXPECT_EQ(flights->flightVersion(), 2);
    // A flight takes 0.8 s. The second starts at 0.4 s and lands at 1.2 s, and this step reaches
    // 1.25 s.
    StepSeconds(0.85f);  // the second flight lands at 1.2 s
    EXPECT_FALSE(flights->IsFlying());
    // Now at 1.85 s. The first flight would have landed at 0.8 s and given the order back at 1.8
    // s, so 900 shows that its pending return was dropped.
    StepSeconds(0.6f);  // 1 s after the first flight would have landed
    EXPECT_EQ(canvas->sortingOrder(), 900);
    // 2.35 s is past 1.2 + 1 = 2.2 s, when the second flight returns the order.
    StepSeconds(0.5f);
    EXPECT_EQ(canvas->sortingOrder(), 5) << "the order it had before the flights";
}

TEST_F(UIHeartLayerTest, NoFlightStartsWhileAnotherScreenFliesEnergy) {
    HeartFlyAnimator::ExternalFlyOwnerCount = 1;
    RewardFlightChannel::Instance().Bind(HeartFlyAnimator::kEnergyFlightKey, source);
    EXPECT_FALSE(flights->IsFlying());
    // The count is static and the fixture does not reset it, so the test must bring it back to 0.
    // The check above is an EXPECT, which lets this line run even when it fails.
    HeartFlyAnimator::ExternalFlyOwnerCount = 0;
    RewardFlightChannel::Instance().Bind(HeartFlyAnimator::kEnergyFlightKey, source);
    EXPECT_TRUE(flights->IsFlying());
}

}  // namespace
}  // namespace game
