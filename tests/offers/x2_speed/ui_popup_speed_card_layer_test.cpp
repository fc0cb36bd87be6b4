/*
 * Opens the speed-card popup through a real LayerManager and checks what it shows in three states:
 * not bought, bought while open, and at the stack limit. The fixture builds a save, a config
 * holder with one speed card, the localized terms and the layers, in that order, before a test
 * opens anything. Tests then change the card's end time in the static player data, and the popup
 * picks it up either on opening or through CardPassService's change notice. Button presses are
 * followed by a few host frames before their effect is checked.
 */
#include "offers/x2_speed/ui_popup_speed_card_layer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "config/config_holder.h"
#include "config/economy/card_pack_so.h"
#include "core/game_event_bus.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "offers/passes/card_base_logic.h"
#include "offers/passes/card_pass_service.h"
#include "support/shipped_layer_catalogue.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/ui_popup_feedback_layer.h"

namespace game {
namespace {

constexpr int kSpeedPopupFrames = 3;
constexpr int64_t kSpeedCardDay = 86400;

// The shipped speed-card and feedback popups, a save and the speed card giving 50 gems and 5 energy a day.
class UIPopupSpeedCardLayerTest : public ::testing::Test {
protected:
    // The host member is already built when this body runs, so objects can be created here. The
    // two daily rewards fill the description's placeholders in list order: "{0} gems, {1} energy"
    // becomes "50 gems, 5 energy". The terms are plain English so that the tests can compare whole
    // strings.
    UIPopupSpeedCardLayerTest() {
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        auto speed = std::make_shared<SpeedCardSO>();
        speed->cardType = CardType::SpeedCard;
        speed->category = IAPCategory::SpeedCard;
        *speed->dailyRewards = {
            std::make_shared<RewardItem>(RewardItem{RewardType::Gem, 0, 50, RarityType::Common}),
            std::make_shared<RewardItem>(RewardItem{RewardType::Energy, 0, 5, RarityType::Common})};
        engine::GameObject::Create("config")->AddComponent<ConfigHolder>()->CardPackSO =
            std::make_shared<CardPackSO>();
        ConfigHolder::Instance()->CardPackSO->CardList = {speed};
        engine::Localization::Main().SetTerm("en", CardBaseVisual::MaxDaysTerm, "Stack limit reached");
        engine::Localization::Main().SetTerm("en", CardBaseVisual::RemainingDaysTerm, "{0} days left");
        engine::Localization::Main().SetTerm("en", SpeedCardVisual::DescriptionTerm, "{0} gems, {1} energy");
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->hasLayerRoot = false;
        layers->layerReferenceSO = std::make_shared<testing::ShippedLayerCatalogue>(
            std::initializer_list<LayerType>{LayerType::PopupSpeedCardLayer, LayerType::PopupFeedbackLayer});
    }
    ~UIPopupSpeedCardLayerTest() override { DataManager::PlayerData.reset(); }

    // The closure keeps a reference to closes, so the caller's variable has to live as long as the
    // popup can still run its action. The cast gives null when the layer is missing or of another
    // type, which callers assert on before using it.
    UIPopupSpeedCardLayer* Open(int& closes) {
        UIPopupSpeedCardLayer::Show(engine::Action::Closure([&closes] { ++closes; }));
        host.Step(kSpeedPopupFrames);
        return dynamic_cast<UIPopupSpeedCardLayer*>(layers->GetLayerBase(LayerType::PopupSpeedCardLayer));
    }
    // Writes the save directly and notifies nobody. An open popup stays as it is until
    // CardPassService::NotifyCardPassChanged is called.
    static void SpeedCardEndsIn(int64_t seconds) {
        DataManager::PlayerData->CardPassEndTimes->Set(CardType::SpeedCard,
                                                       TimeService::NowSeconds() + seconds);
    }

    engine::TestHost host;
    LayerManager* layers = nullptr;
};

// The shipped popup shows the speed card, follows a purchase made while it is open, and runs the caller's
// action once however often it closes.
TEST_F(UIPopupSpeedCardLayerTest, ThePopupFollowsAPurchaseAndRunsItsActionOnce) {
    int closes = 0;
    UIPopupSpeedCardLayer* popup = Open(closes);
    ASSERT_NE(popup, nullptr);
    // These are ASSERTs because the pointers are dereferenced below, and a failed one ends the
    // test instead of crashing it.
    ASSERT_TRUE(popup->speedCardVisual && popup->closeButton);
    const SpeedCardVisual& card = *popup->speedCardVisual.Get();
    ASSERT_TRUE(card.objRemaining && card.buttonPurchase && card.textDescription);
    ASSERT_EQ(card.itemsDailyReward.size(), 2u);
    EXPECT_TRUE(popup->IsActive());
    EXPECT_FALSE(card.objRemaining->activeSelf()) << "not bought yet";
    EXPECT_TRUE(card.buttonPurchase->gameObject()->activeSelf());
    EXPECT_EQ(card.itemsDailyReward[0]->quantityText->text(), "+50");
    EXPECT_EQ(card.itemsDailyReward[1]->quantityText->text(), "+5");
    EXPECT_EQ(card.textDescription->text(), "50 gems, 5 energy");

    // The purchase is imitated by its traces in the save: an end time 30 days ahead and today as
    // the last claim day. No frame is stepped between the notice and the checks, so the redraw has
    // to happen inside the notice itself.
    SpeedCardEndsIn(30 * kSpeedCardDay);
    DataManager::PlayerData->CardPassLastClaimDays->Set(CardType::SpeedCard,
                                                        CardBaseLogic::GetTodayUtcSeconds());
    CardPassService::NotifyCardPassChanged();
    EXPECT_TRUE(card.objRemaining->activeSelf()) << "redrawn without reopening";
    EXPECT_EQ(card.textTimeRemaining->text(), "30 days left");

    popup->closeButton->Press();
    host.Step(kSpeedPopupFrames);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_EQ(closes, 1);
    popup->CloseLayerAsync(true);
    EXPECT_EQ(closes, 1) << "a second close runs nothing";
}

// With 59 whole days left of the 60-day cap only the stack-limit button shows, and it tells why.
TEST_F(UIPopupSpeedCardLayerTest, TheStackLimitButtonExplainsItself) {
    // The extra hour keeps the whole-day count at 59 even if the clock moves on a little during
    // the test. Marking today as claimed keeps the claim button out of the way as well.
    SpeedCardEndsIn(59 * kSpeedCardDay + 3600);
    DataManager::PlayerData->CardPassLastClaimDays->Set(CardType::SpeedCard,
                                                        CardBaseLogic::GetTodayUtcSeconds());
    int closes = 0;
    UIPopupSpeedCardLayer* popup = Open(closes);
    ASSERT_NE(popup, nullptr);
    const SpeedCardVisual& card = *popup->speedCardVisual.Get();
    EXPECT_FALSE(card.buttonPurchase->gameObject()->activeSelf());
    EXPECT_FALSE(card.buttonClaim->gameObject()->activeSelf());
    ASSERT_TRUE(card.buttonCannotPurchase->gameObject()->activeSelf());

    card.buttonCannotPurchase->Press();
    host.Step(kSpeedPopupFrames);
    // The explanation arrives in a separate feedback layer, with the same localized term as its
    // content and an empty title.
    auto* feedback = dynamic_cast<UIPopupFeedbackLayer*>(layers->GetLayerBase(LayerType::PopupFeedbackLayer));
    ASSERT_NE(feedback, nullptr);
    EXPECT_TRUE(feedback->IsActive());
    EXPECT_EQ(feedback->data().Content, "Stack limit reached");
    EXPECT_EQ(feedback->data().Title, "");
}

}  // namespace
}  // namespace game
