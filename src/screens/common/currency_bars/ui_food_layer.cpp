/*
 * Supplies the pet currency base with the food balance, icon and change event, and adds a button
 * that leads to the shop. Awake wires the button after the base has set itself up, and OnDestroy
 * undoes this in reverse order.
 */
#include "screens/common/currency_bars/ui_food_layer.h"

#include "config/pet_database_so.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "pets/pet_system.h"
#include "progression/progression_bar_service.h"
#include "ui/layers/layer_manager.h"

namespace game {

void UIFoodLayer::buyFoodButton_OnClick() {
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    // The null test has to stay first: the last condition dereferences layers, and
    // short-circuiting keeps it from running without a manager.
    if (!layers || !ProgressionBarService::IsLayerUnlocked(LayerType::ShopLayer) ||
        !PetSystem::IsUnlocked() || layers->GetShowingLayerTypes().contains(LayerType::ShopLayer))
        return;
    layers->ShowShopFoodTab();
}

void UIFoodLayer::Awake() {
    UIPetCurrencyLayer::Awake();
    if (buyFoodButton)
        buyFoodButton->onClick().AddListener(engine::Action::Bind<&UIFoodLayer::buyFoodButton_OnClick>(this));
}

void UIFoodLayer::OnDestroy() {
    if (buyFoodButton)
        buyFoodButton->onClick().RemoveListener(
            engine::Action::Bind<&UIFoodLayer::buyFoodButton_OnClick>(this));
    UIPetCurrencyLayer::OnDestroy();
}

void UIFoodLayer::OnCloned(const engine::CloneMap& clones) {
    // The base remaps the links it declares; this class adds only its own button.
    UIPetCurrencyLayer::OnCloned(clones);
    buyFoodButton.Remap(clones);
}

int UIFoodLayer::ReadBalance() const {
    return DataManager::GetResourceAmount(ResourceTypes::Food);
}

Sprite UIFoodLayer::CurrencyIcon() const {
    const std::shared_ptr<PetDatabaseSO> database = PetSystem::Database();
    // A missing database gives a default Sprite instead of a null access.
    return database ? database->FoodIcon : Sprite{};
}

void UIFoodLayer::Subscribe(const engine::Action& listener) {
    GameEventBus::OnFoodChange += listener;
}

void UIFoodLayer::Unsubscribe(const engine::Action& listener) {
    GameEventBus::OnFoodChange -= listener;
}

}  // namespace game
