/*
 * Sorts the popup group on top of the layer stack into the kinds the bot must treat with care, and
 * presses the save choice's cancel button on request. The group is read afresh on each call and
 * nothing is stored, so an answer holds only for the moment it is given. A caller asks for the
 * kind first and requests the press for a save choice.
 */
#include "screens/auto_play/auto_play_account_popups.h"

#include <algorithm>

#include "account/account_sync_text.h"
#include "account/external_auth_provider.h"
#include "screens/account/ui_account_sync.h"
#include "screens/auto_play/auto_play_screen_drivers.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/ui_popup_confirm_layer.h"

namespace game {
namespace {

bool IsAccountConfirmation(const UIPopupConfirmLayer* confirm) {
    if (confirm == nullptr || !confirm->data()) return false;
    const std::string& title = confirm->data()->Title;
    // The title text alone marks an account confirmation, so a confirm dialog with another title
    // counts as an ordinary popup, which the runner may close.
    return title == AccountSyncText::UnlinkTitle(ExternalAuthProvider::Google) ||
           title == AccountSyncText::UnlinkTitle(ExternalAuthProvider::GameCenter);
}

}  // namespace

AccountPopupKind AccountPopupOnTop(const LayerManager& layers) {
    if (!layers.HasPopupGroupOnTop()) return AccountPopupKind::None;
    const ShowLayerGroupDataPtr top = layers.TopLayerGroup();
    if (!top) return AccountPopupKind::None;
    if (std::ranges::find(top->LayerTypes, LayerType::AccountSync) != top->LayerTypes.end())
        return AccountPopupKind::SaveChoice;
    if (std::ranges::find(top->LayerTypes, LayerType::PopupConfirmLayer) != top->LayerTypes.end() &&
        IsAccountConfirmation(
            dynamic_cast<const UIPopupConfirmLayer*>(layers.GetLayerBase(LayerType::PopupConfirmLayer))))
        return AccountPopupKind::AccountConfirmation;
    return AccountPopupKind::None;
}

bool KeepThisDevicesSave(const LayerManager& layers) {
    auto* choice = dynamic_cast<UIAccountSync*>(layers.GetLayerBase(LayerType::AccountSync));
    return choice != nullptr && InvokeWhenShown(choice->cancelButton.Get());
}

}  // namespace game
