/*
 * Turns each request for screens into a ShowLayerGroupData and appends it to showQueue_. The calls
 * return without showing anything themselves; the caller's callback travels in the data as
 * OnShowComplete.
 */
#include "ui/layer_manager.h"

#include <utility>

#include "engine/scene/game_object.h"
#include "ui/widgets/ui_utility.h"

namespace game {

namespace {

// A root group replaces what is on screen: it asks for all other layers to be closed. The layers
// are added in the order listed by the caller.
ShowLayerGroupData RootGroup(std::initializer_list<LayerType> layers, LayerGroupCallback onDone) {
    ShowLayerGroupData data;
    data.LayerGroupType = LayerGroupType::Root;
    data.CloseAllOtherLayer = true;
    data.CloseOtherLayerOver = false;
    for (LayerType layer : layers) data.AddLayer(layer);
    data.OnShowComplete = std::move(onDone);
    return data;
}

// Leaves CloseAllOtherLayer at the default of ShowLayerGroupData, unlike RootGroup.
ShowLayerGroupData PopupGroup(LayerType layer, LayerGroupCallback onDone) {
    ShowLayerGroupData data;
    data.LayerGroupType = LayerGroupType::Popup;
    data.CloseOtherLayerOver = false;
    data.AddLayer(layer);
    data.OnShowComplete = std::move(onDone);
    return data;
}

}  // namespace

void LayerManager::Awake() {
    MonoSingleton::Awake();
    // A group set before Awake is kept; the object's own is only the fallback.
    if (!canvasGroup_) canvasGroup_ = gameObject()->GetComponent<engine::CanvasGroup>();
}

void LayerManager::SetActiveLayerAll(bool /*active*/) {
    UI_Utility::SetActive(canvasGroup(), true);
}

void LayerManager::ShowMainMenuLayer(LayerGroupCallback onDone) {
    ShowGroupLayerAsync(
        RootGroup({LayerType::MainMenuLayer, LayerType::NavigationBarLayer, LayerType::CurrencyLayer,
                   LayerType::HeartLayer, LayerType::GemLayer, LayerType::MaintainInternetLayer},
                  std::move(onDone)));
}

void LayerManager::ShowGamePlayLayer(LayerGroupCallback onDone) {
    ShowGroupLayerAsync(RootGroup({LayerType::GamePlayLayer, LayerType::MaintainInternetLayer,
                                   LayerType::CurrencyInGameLayer, LayerType::GemGamePlayLayer},
                                  std::move(onDone)));
}

void LayerManager::ShowCheckUpdateLayer(LayerGroupCallback onDone) {
    // Built by hand because PopupGroup would set CloseOtherLayerOver to false, while this request
    // keeps the default of ShowLayerGroupData.
    ShowLayerGroupData data;
    data.LayerGroupType = LayerGroupType::Popup;
    data.AddLayer(LayerType::CheckUpdateLayer);
    data.OnShowComplete = std::move(onDone);
    ShowGroupLayerAsync(std::move(data));
}

void LayerManager::ShowPopupBuyEnergyLayer(LayerGroupCallback onDone) {
    ShowGroupLayerAsync(PopupGroup(LayerType::PopupBuyEnergyLayer, std::move(onDone)));
}

void LayerManager::ShowGroupLayerAsync(ShowLayerGroupData data) {
    // Added at the back, so the front stays the oldest request.
    showQueue_.push_back(std::move(data));
}

}  // namespace game
