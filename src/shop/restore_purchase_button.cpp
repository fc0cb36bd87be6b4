/*
 * Connects the restore button to the purchase events. A click disables the button and invokes
 * OnRestorePurchases, and OnRestorePurchasesAnswered enables it again, whatever the result was.
 * Awake adds both handlers and OnDestroy removes them.
 */
#include "shop/restore_purchase_button.h"

#include "config/game_config.h"
#include "core/game_event_bus.h"
#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "shop/purchase_manager.h"

namespace game {

void RestorePurchaseButton::Awake() {
    if (engine::Button* button = restoreButton.Get())
        button->onClick().AddListener(
            engine::Delegate<>::Bind<&RestorePurchaseButton::OnRestorePurchasedClicked>(this));
    GameEventBus::OnRestorePurchasesAnswered +=
        MulticastDelegate<>::Handler::Bind<&RestorePurchaseButton::OnRestoreAnswered>(this);
    listening_ = true;
    // Hiding comes after the subscriptions, which stay in place while the object is inactive.
    gameObject()->SetActive(false);
}

void RestorePurchaseButton::OnDestroy() {
    if (engine::Button* button = restoreButton.Get())
        button->onClick().RemoveListener(
            engine::Delegate<>::Bind<&RestorePurchaseButton::OnRestorePurchasedClicked>(this));
    // Awake sets the flag, so an instance that never subscribed leaves the event alone.
    if (!listening_) return;
    listening_ = false;
    GameEventBus::OnRestorePurchasesAnswered -=
        MulticastDelegate<>::Handler::Bind<&RestorePurchaseButton::OnRestoreAnswered>(this);
}

void RestorePurchaseButton::OnRestorePurchasedClicked() {
    if (GameConfig::NoInternet()) {
        PurchaseManager::ShowNoInternetPopup();
        return;
    }
    // Without a store to ask, nothing would ever give the button back.
    if (!GameEventBus::OnRestorePurchases.HasListeners()) return;
    // Disabled before the event goes out: an answer raised during Invoke would otherwise enable
    // the button first and this line would then lock it.
    if (engine::Button* button = restoreButton.Get()) button->SetInteractable(false);
    GameEventBus::OnRestorePurchases.Invoke();
}

void RestorePurchaseButton::OnRestoreAnswered() {
    if (engine::Button* button = restoreButton.Get()) button->SetInteractable(true);
}

void RestorePurchaseButton::OnCloned(const engine::CloneMap& clones) {
    restoreButton.Remap(clones);
}

}  // namespace game
