#include "screens/main_menu/ui_main_menu_layer.h"

#include "engine/platform/static_resets.h"
#include "engine/scene/game_object.h"

namespace game {
namespace {

// Listeners of an earlier host are dropped at boot.
const engine::StaticResetRegistration kResetLayerInit{"UIMainMenuLayer::OnLayerInit",
                                                      [] { UIMainMenuLayer::OnLayerInit.Clear(); }};

template <class Screen>
bool Show(const engine::Ref<Screen>& screen, bool shown) {
    if (!screen) return false;
    screen->gameObject()->SetActive(shown);
    return true;
}

}  // namespace

void UIMainMenuLayer::Awake() {
    LayerBase::Awake();
    instance_ = this;
}

void UIMainMenuLayer::OnDestroy() {
    if (instance_.Raw() == this) instance_ = nullptr;
    LayerBase::OnDestroy();
}

void UIMainMenuLayer::InitData() {
    OnLayerInit.Invoke();
}

bool UIMainMenuLayer::OpenDownloadScreen() {
    return Show(downloadScreens.downloads, true);
}

bool UIMainMenuLayer::OpenMapSelection() {
    return Show(downloadScreens.mapSelection, true);
}

void UIMainMenuLayer::CloseDownloadScreens() {
    Show(downloadScreens.downloads, false);
    Show(downloadScreens.mapSelection, false);
}

}  // namespace game
