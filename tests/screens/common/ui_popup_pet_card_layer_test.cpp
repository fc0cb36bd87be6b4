/*
 * Opens the shipped pet card popup over a fresh account and checks what it draws while a pass runs
 * and after it has ended. The constructor supplies the account, one pet card with a daily reward
 * of 40 food, the text for the remaining days and a layer manager. SetPetCardEnd moves the pass's
 * end time in the player data, and the pass-changed event makes the open popup read it again.
 */
#include "screens/common/ui_popup_pet_card_layer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "config/config_holder.h"
#include "config/economy/card_pack_so.h"
#include "config/pet_card_so.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "offers/passes/card_base_logic.h"
#include "offers/passes/card_pass_service.h"
#include "offers/passes/pet_card_visual.h"
#include "support/shipped_layer_catalogue.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

constexpr int kPetCardOpenFrames = 3;
constexpr int64_t kPetCardDay = 86400;

class UIPopupPetCardLayerTest : public ::testing::Test {
protected:
    UIPopupPetCardLayerTest() {
        // PlayerData is static, so every test starts from a new account and the destructor drops
        // it again.
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        auto pet = std::make_shared<PetCardSO>();
        pet->cardType = CardType::PetCard;
        pet->category = IAPCategory::PetCard;
        pet->dailyRewards->push_back(
            std::make_shared<RewardItem>(RewardItem{RewardType::Food, 0, 40, RarityType::Common}));
        ConfigHolder* config = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        config->CardPackSO = std::make_shared<CardPackSO>();
        config->CardPackSO->CardList = {pet};
        // The popup puts the day count in place of {0}, so the test compares against the known
        // text "2 days left" and not a shipped translation.
        engine::Localization::Main().SetTerm("en", CardBaseVisual::RemainingDaysTerm, "{0} days left");
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->hasLayerRoot = false;  // the popup's group is the only one, and closes
        layers->layerReferenceSO = std::make_shared<testing::ShippedLayerCatalogue>(
            std::initializer_list<LayerType>{LayerType::PopupPetCardLayer});
    }
    ~UIPopupPetCardLayerTest() override { DataManager::PlayerData.reset(); }

    // Takes an absolute time in seconds and writes only the data; an open popup learns of it
    // through OnCardPassChanged.
    static void SetPetCardEnd(int64_t endSeconds) {
        DataManager::PlayerData->CardPassEndTimes->Set(CardType::PetCard, endSeconds);
    }

    engine::TestHost host;
    LayerManager* layers = nullptr;
};

// The shipped popup shows the running pass with its whole days left and its daily reward to claim, redraws
// when a pass changes, and its close button closes its group.
TEST_F(UIPopupPetCardLayerTest, TheShippedPopupShowsThePassFollowsItsChangesAndCloses) {
    // The extra hour keeps the count steady while the test runs: 2 * 86400 + 3600 = 176400 seconds
    // is a little over two days and rounds down to 2.
    SetPetCardEnd(TimeService::NowSeconds() + 2 * kPetCardDay + 3600);
    layers->ShowPopupPetCardLayer();
    host.Step(kPetCardOpenFrames);
    auto* popup = dynamic_cast<UIPopupPetCardLayer*>(layers->GetLayerBase(LayerType::PopupPetCardLayer));
    ASSERT_NE(popup, nullptr);
    // These references are set in the shipped template. Asserting them first ends the test with a
    // message instead of a null dereference further down.
    ASSERT_TRUE(popup->petCardVisual && popup->closeButton);
    const PetCardVisual& card = *popup->petCardVisual.Get();
    ASSERT_TRUE(card.objRemaining && card.textTimeRemaining && card.buttonClaim && card.itemDailyReward);
    EXPECT_TRUE(popup->IsActive());
    EXPECT_TRUE(card.objRemaining->activeSelf());
    EXPECT_EQ(card.textTimeRemaining->text(), "2 days left");
    EXPECT_TRUE(card.buttonClaim->gameObject()->activeSelf()) << "today's reward is claimable";
    EXPECT_EQ(card.itemDailyReward->quantityText->text(), "40");

    // An end one second in the past makes the pass expired, whatever the time of day.
    SetPetCardEnd(TimeService::NowSeconds() - 1);
    // No frame is stepped between the event and the checks, so the redraw has to happen inside
    // Invoke.
    CardPassService::OnCardPassChanged.Invoke();
    EXPECT_FALSE(card.objRemaining->activeSelf()) << "no days left once the pass ended";
    EXPECT_FALSE(card.buttonClaim->gameObject()->activeSelf());
    EXPECT_TRUE(card.buttonPurchase->gameObject()->activeSelf());

    popup->closeButton->Press();
    host.Step(kPetCardOpenFrames);
    EXPECT_FALSE(popup->IsActive());
    // Closing must remove the popup's group from the manager as well, not just deactivate the
    // layer.
    EXPECT_EQ(layers->ShowingGroupCount(), 0);
}

}  // namespace
}  // namespace game
