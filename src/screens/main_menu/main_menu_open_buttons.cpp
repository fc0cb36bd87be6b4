/*
 * Routes each button's click through one shared helper that looks up the layer manager at click
 * time and calls the opening method chosen as a template argument.
 */
#include "screens/main_menu/main_menu_open_buttons.h"

#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Open is fixed at compile time, so another button needs only a LayerManager method with this
// signature; the {} passes a default-constructed callback.
template <void (LayerManager::*Open)(LayerGroupCallback)>
void OpenFromMainMenuButton() {
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) ((*layers).*Open)({});
}

}  // namespace

void ShowDailyGiftButton::OnButtonClicked() {
    OpenFromMainMenuButton<&LayerManager::ShowPopupDailyGift>();
}

void ShowProfileButton::OnButtonClicked() {
    OpenFromMainMenuButton<&LayerManager::ShowPopupProfileLayer>();
}

void ShowSettingMainMenuButton::OnButtonClicked() {
    OpenFromMainMenuButton<&LayerManager::ShowSettingMainMenuLayer>();
}

void ShowSettingInGameBtn::OnButtonClicked() {
    OpenFromMainMenuButton<&LayerManager::ShowSettingInGameLayer>();
}

}  // namespace game
