#include "pets/pet_navigation.h"

#include <algorithm>
#include <vector>

#include "ui/layers/layer_base.h"
#include "ui/layers/layer_group.h"
#include "ui/layers/layer_group_builder.h"

namespace game {

namespace {

bool ListsRewardOfType(const RewardList& rewards, RewardType type) {
    return std::ranges::any_of(
        rewards, [type](const RewardItemPtr& reward) { return reward && reward->RewardType == type; });
}

}  // namespace

std::shared_ptr<ShowLayerGroupData> PetNavigation::CreateRewardGroup(const PopupRewardLayerData& data) {
    std::vector<LayerType> layers{LayerType::PopupRewardLayer};
    if (ListsRewardOfType(data.RewardItems, RewardType::Egg)) layers.push_back(LayerType::EggLayer);
    if (data.PetFoodAmount >= 1 || ListsRewardOfType(data.RewardItems, RewardType::Food))
        layers.push_back(LayerType::FoodLayer);
    return LayerGroupBuilder::Build(LayerGroupType::Popup, layers);
}

void PetNavigation::InitResourceLayers(LayerGroup* group) {
    if (group == nullptr) return;
    for (LayerType layerType : {LayerType::GemLayer, LayerType::EggLayer, LayerType::FoodLayer}) {
        LayerBase* layer = nullptr;
        if (group->GetLayerBase(layerType, layer)) layer->InitData();
    }
}

}  // namespace game
