#include "screens/main_menu/ui_main_menu_layer.h"

namespace game {

void UIMainMenuLayer::Awake() {
    LayerBase::Awake();
    instance_ = this;
}

void UIMainMenuLayer::OnDestroy() {
    if (instance_.Raw() == this) instance_ = nullptr;
    LayerBase::OnDestroy();
}

}  // namespace game
