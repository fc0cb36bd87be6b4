#include <utility>

#include "ui/layers/layer_group_builder.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/popup_reward_layer.h"

namespace game {

namespace {

// Plain InitData of each listed layer the live group holds.
LayerGroupCallback InitLayers(std::vector<LayerType> layerTypes) {
    return [layerTypes = std::move(layerTypes)](LayerGroup* group) {
        if (group == nullptr) return;
        for (LayerType layerType : layerTypes) {
            LayerBase* layer = nullptr;
            if (group->GetLayerBase(layerType, layer)) layer->InitData();
        }
    };
}

}  // namespace

void LayerManager::ShowCached(ShowLayerGroupDataPtr& cache, LayerGroupType groupType,
                              const std::vector<LayerType>& layers, LayerGroupCallback onInit,
                              LayerGroupCallback onDone) {
    if (!cache) cache = LayerGroupBuilder::Build(groupType, layers);
    // A second call while the first is still queued replaces the callbacks that have not run yet.
    cache->OnInitData = std::move(onInit);
    cache->OnShowComplete = std::move(onDone);
    ShowGroupLayerAsync(cache);
}

const std::vector<LayerType>& LayerManager::MainMenuLayerTypes() {
    static const std::vector<LayerType> layers{LayerType::MainMenuLayer, LayerType::NavigationBarLayer,
                                               LayerType::CurrencyLayer, LayerType::HeartLayer,
                                               LayerType::GemLayer,      LayerType::MaintainInternetLayer};
    return layers;
}

void LayerManager::ShowMainMenuLayer(LayerGroupCallback onDone) {
    ShowCached(mainMenuGroup_, LayerGroupType::Root, MainMenuLayerTypes(),
               InitLayers({LayerType::MainMenuLayer, LayerType::CurrencyLayer, LayerType::HeartLayer}),
               std::move(onDone));
}

void LayerManager::ShowGamePlayLayer(LayerGroupCallback onDone) {
    const LayerType gameplayLayer = LayerType::GamePlayLayer;
    ShowCached(gameplayGroupsByLayer_[gameplayLayer], LayerGroupType::Root,
               {gameplayLayer, LayerType::MaintainInternetLayer, LayerType::CurrencyInGameLayer,
                LayerType::GemGamePlayLayer},
               InitLayers({gameplayLayer}), std::move(onDone));
}

void LayerManager::ShowCheckUpdateLayer(LayerGroupCallback onDone) {
    ShowCached(checkUpdateGroup_, LayerGroupType::Custom, {LayerType::CheckUpdateLayer},
               InitLayers({LayerType::CheckUpdateLayer}), std::move(onDone));
}

void LayerManager::ShowPopupBuyEnergyLayer(LayerGroupCallback onDone) {
    ShowCached(buyEnergyGroup_, LayerGroupType::Popup, {LayerType::PopupBuyEnergyLayer},
               InitLayers({LayerType::PopupBuyEnergyLayer}), std::move(onDone));
}

void LayerManager::ShowPopupRewardLayer(PopupRewardLayerData data, LayerGroupCallback onShown) {
    PopupRewardLayer::Open(std::move(data));
    ShowLayerGroupDataPtr group =
        LayerGroupBuilder::Build(LayerGroupType::Popup, LayerType::PopupRewardLayer);
    group->OnInitData = InitLayers({LayerType::PopupRewardLayer});
    group->OnShowComplete = std::move(onShown);
    ShowGroupLayerAsync(std::move(group));
}

}  // namespace game
