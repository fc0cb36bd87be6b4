/*
 * Ties a menu button's visibility and badge to the deluxe starter pack service. Creation
 * subscribes to game state and pack changes, and these, like each enable, end in CheckCanDisplay,
 * which asks the service afresh and keeps no answer. The subscriptions last until destruction, so
 * a button that has switched itself off still hears the change that brings it back.
 */
#include "screens/main_menu/offers/mm_deluxe_starter_pack.h"

#include "core/state/game_state_manager.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_service.h"
#include "ui/layers/layer_manager.h"
#include "ui/notify/notify_hub.h"
#include "ui/notify/notify_key_name.h"

namespace game {
namespace {

ActionSealed<GameState>::Handler MMDeluxeStateHandler(MMDeluxeStarterPack* item) {
    return ActionSealed<GameState>::Handler::Bind<&MMDeluxeStarterPack::OnGameStateChanged>(item);
}

engine::Action MMDeluxeChangedHandler(MMDeluxeStarterPack* item) {
    return engine::Action::Bind<&MMDeluxeStarterPack::RefreshDisplay>(item);
}

}  // namespace

void MMDeluxeStarterPack::Awake() {
    // Both subscriptions come before the base step, which already runs the first CheckCanDisplay.
    GameStateManager::OnGameStateChange.Register(MMDeluxeStateHandler(this));
    DeluxeStarterPackService::OnChanged += MMDeluxeChangedHandler(this);
    MMOfferPackItem::Awake();
}

void MMDeluxeStarterPack::OnDestroy() {
    GameStateManager::OnGameStateChange.UnRegister(MMDeluxeStateHandler(this));
    DeluxeStarterPackService::OnChanged -= MMDeluxeChangedHandler(this);
    MMOfferPackItem::OnDestroy();
}

void MMDeluxeStarterPack::OnEnable() {
    MMOfferPackItem::OnEnable();
    CheckCanDisplay();
}

bool MMDeluxeStarterPack::CheckCanDisplay() {
    // The base's purchase check is not consulted, so buying the pack does not hide the button by
    // itself.
    const bool visible = DeluxeStarterPackService::IsUnlocked() && DeluxeStarterPackService::IsConfigured() &&
                         !DeluxeStarterPackService::IsCompleted();
    SetShown(visible);
    // The badge is set on hiding too: with day 3 claimable it is on while visible and off once
    // hidden.
    if (const engine::Ref<NotifyHub> hub = NotifyHub::Instance())
        hub->InvokeNotify(NotifyKeyName::DeluxeStarterPack,
                          visible && DeluxeStarterPackService::FirstClaimableDay() > 0);
    return visible;
}

void MMDeluxeStarterPack::OnButtonClick() {
    MMOfferPackItem::OnButtonClick();
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance())
        layers->ShowPopupDeluxeStarterPack();
}

void MMDeluxeStarterPack::OnGameStateChanged(GameState state) {
    if (state == GameState::MainMenu) CheckCanDisplay();
}

}  // namespace game
