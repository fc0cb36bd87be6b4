/*
 * Builds the layer groups of the pet screens and the reward popup, and opens or closes groups
 * through the LayerManager. The Create methods just describe a group as a list of layer types.
 * ShowInfo takes the description from CreateInfoGroup, attaches an OnInitData callback and hands
 * it to the manager; the callback initialises the resource bars first, then binds the detail popup
 * to its pet.
 */
#include "pets/pet_navigation.h"

#include <algorithm>
#include <vector>

#include "ui/layers/layer_base.h"
#include "ui/layers/layer_group.h"
#include "ui/layers/layer_group_builder.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/pet_bindable_layer.h"

namespace game {

namespace {

bool ListsRewardOfType(const RewardList& rewards, RewardType type) {
    return std::ranges::any_of(
        rewards, [type](const RewardItemPtr& reward) { return reward && reward->RewardType == type; });
}

// The detail popup's own set-up: its data, then the pet it shows.
void BindPetInfoLayer(LayerGroup* group, int petId) {
    LayerBase* layer = nullptr;
    if (group == nullptr || !group->GetLayerBase(LayerType::PetInforLayer, layer)) return;
    // Bind belongs to PetBindableLayer, not LayerBase. A layer of another kind is left alone
    // entirely, InitData included.
    auto* info = dynamic_cast<PetBindableLayer*>(layer);
    if (info == nullptr) return;
    layer->InitData();
    info->Bind(petId);
}

}  // namespace

std::shared_ptr<ShowLayerGroupData> PetNavigation::CreateSummonGroup() {
    return LayerGroupBuilder::Build(
        LayerGroupType::Root,
        {LayerType::PetSummonLayer, LayerType::GemLayer, LayerType::EggLayer, LayerType::NavigationBarLayer});
}

std::shared_ptr<ShowLayerGroupData> PetNavigation::CreateInfoGroup() {
    return LayerGroupBuilder::Build(LayerGroupType::Popup, {LayerType::PetInforLayer, LayerType::FoodLayer});
}

std::shared_ptr<ShowLayerGroupData> PetNavigation::CreateRewardGroup(const PopupRewardLayerData& data) {
    std::vector<LayerType> layers{LayerType::PopupRewardLayer};
    if (ListsRewardOfType(data.RewardItems, RewardType::Egg)) layers.push_back(LayerType::EggLayer);
    // An Egg reward with a PetFoodAmount of 3 gives PopupRewardLayer, EggLayer, FoodLayer; with
    // neither, the popup stands alone.
    if (data.PetFoodAmount >= 1 || ListsRewardOfType(data.RewardItems, RewardType::Food))
        layers.push_back(LayerType::FoodLayer);
    return LayerGroupBuilder::Build(LayerGroupType::Popup, layers);
}

void PetNavigation::InitResourceLayers(LayerGroup* group) {
    if (group == nullptr) return;
    for (LayerType layerType : {LayerType::GemLayer, LayerType::EggLayer, LayerType::FoodLayer}) {
        LayerBase* layer = nullptr;
        // A missing bar is normal: the info group, for one, lists FoodLayer but no GemLayer or
        // EggLayer.
        if (group->GetLayerBase(layerType, layer)) layer->InitData();
    }
}

void PetNavigation::ShowInfo(int petId) {
    engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers || layers->IsShowing() || layers->IsTopLayer(LayerType::PetInforLayer)) return;
    std::shared_ptr<ShowLayerGroupData> group = CreateInfoGroup();
    // The id is captured by value, so the callback does not depend on this call's stack frame.
    group->OnInitData = [petId](LayerGroup* shown) {
        InitResourceLayers(shown);
        BindPetInfoLayer(shown, petId);
    };
    layers->ShowGroupLayerAsync(std::move(group));
}

void PetNavigation::Close(LayerType layerType) {
    engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (layers && layers->IsTopLayer(layerType)) layers->CloseLastLayerGroup();
}

}  // namespace game
