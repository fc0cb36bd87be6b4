/*
 * Decides a menu button's visibility in two stages, the starter pack rules first and the base's
 * purchase check second. Creation, enabling, a return to the main menu and the popup's first
 * showing all lead to the same check. The two subscriptions made here stay until destruction, so a
 * hidden button can still be brought back.
 */
#include "screens/main_menu/offers/mm_starter_pack.h"

#include "core/state/game_state_manager.h"
#include "screens/common/first_end_game_interstitial.h"
#include "shop/offers/starter_pack_offer_rules.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

ActionSealed<GameState>::Handler MMStarterPackStateHandler(MMStarterPack* item) {
    return ActionSealed<GameState>::Handler::Bind<&MMStarterPack::ShowAfterFirstInterstitial>(item);
}

ActionSealed<>::Handler MMStarterPackFirstShownHandler(MMStarterPack* item) {
    return ActionSealed<>::Handler::Bind<&MMStarterPack::OnStarterPackFirstShown>(item);
}

}  // namespace

void MMStarterPack::Awake() {
    GameStateManager::OnGameStateChange.Register(MMStarterPackStateHandler(this));
    StarterPackOfferRules::OnFirstShown.Register(MMStarterPackFirstShownHandler(this));
    MMOfferPackItem::Awake();
}

bool MMStarterPack::CheckCanDisplay() {
    // Any one of these hides the button: for example, a pack that may be shown but whose popup has
    // not yet appeared stays hidden.
    if (!StarterPackOfferRules::HasShown() || !StarterPackOfferRules::CanShow() ||
        StarterPackOfferRules::IsPurchaseStarterPack()) {
        SetShown(false);
        return false;
    }
    // On false the base has already hidden the button, so nothing more is needed.
    if (!MMOfferPackItem::CheckCanDisplay()) return false;
    // The base leaves the object as it was, so a button hidden earlier must be switched on here.
    SetShown(true);
    return true;
}

void MMStarterPack::OnEnable() {
    MMOfferPackItem::OnEnable();
    if (HasShownFirstEndGameInterstitial()) CheckCanDisplay();
}

void MMStarterPack::OnDestroy() {
    GameStateManager::OnGameStateChange.UnRegister(MMStarterPackStateHandler(this));
    StarterPackOfferRules::OnFirstShown.UnRegister(MMStarterPackFirstShownHandler(this));
    MMOfferPackItem::OnDestroy();
}

void MMStarterPack::OnButtonClick() {
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance())
        layers->ShowPopupStarterPackMainmenu();
}

void MMStarterPack::ShowAfterFirstInterstitial(GameState state) {
    if (state == GameState::MainMenu) CheckCanDisplay();
}

}  // namespace game
