#include "screens/main_menu/ui_heart_layer.h"

#include "data/data_manager.h"
#include "engine/text/number_format.h"

namespace game {

void UIHeartLayer::InitData() {
    LayerBase::InitData();
    UpdateHeartText();
}

void UIHeartLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    UpdateHeartText();
}

void UIHeartLayer::UpdateHeartText() {
    if (!heartText) return;
    if (!DataManager::PlayerData) {
        heartText->SetText("");
        return;
    }
    heartText->SetText(engine::FormatNumber(int64_t{DataManager::PlayerData->CurrentHeart}, "N0",
                                            engine::Culture::Current()));
}

}  // namespace game
