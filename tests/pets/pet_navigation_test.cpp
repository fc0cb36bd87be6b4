#include "pets/pet_navigation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "ui/layers/layer_base.h"
#include "ui/layers/layer_group.h"

namespace game {
namespace {

RewardItemPtr PetNavigationReward(RewardType type) {
    return std::make_shared<RewardItem>(RewardItem{type, 0, 1, RarityType::Common});
}

TEST(PetNavigationTest, TheRewardGroupCarriesTheEggAndFoodBarsOfWhatItShows) {
    const struct {
        const char* name;
        PopupRewardLayerData data;
        std::vector<LayerType> layers;
    } cases[] = {
        {"gold only",
         {.RewardItems = {PetNavigationReward(RewardType::Gold), nullptr}},
         {LayerType::PopupRewardLayer}},
        {"an egg",
         {.RewardItems = {PetNavigationReward(RewardType::Egg)}},
         {LayerType::PopupRewardLayer, LayerType::EggLayer}},
        {"a food reward",
         {.RewardItems = {PetNavigationReward(RewardType::Food)}},
         {LayerType::PopupRewardLayer, LayerType::FoodLayer}},
        {"pet food of one", {.PetFoodAmount = 1}, {LayerType::PopupRewardLayer, LayerType::FoodLayer}},
        {"no pet food", {.PetFoodAmount = 0}, {LayerType::PopupRewardLayer}},
        {"food and an egg",
         {.PetFoodAmount = 2,
          .RewardItems = {PetNavigationReward(RewardType::Food), PetNavigationReward(RewardType::Egg)}},
         {LayerType::PopupRewardLayer, LayerType::EggLayer, LayerType::FoodLayer}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<ShowLayerGroupData> group = PetNavigation::CreateRewardGroup(c.data);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->LayerGroupType, LayerGroupType::Popup);
        EXPECT_EQ(group->LayerTypes, c.layers);
    }
}

// A layer that counts its set-ups.
class InitCountingLayer : public LayerBase {
public:
    using LayerBase::InitData;
    using LayerBase::LayerBase;
    void InitData() override { ++inits; }
    int inits = 0;
};

TEST(PetNavigationTest, TheResourceLayersOfTheGroupAreSetUpAndNoOther) {
    engine::TestHost host;
    LayerGroup group;
    std::vector<InitCountingLayer*> layers;
    for (LayerType type : {LayerType::PopupRewardLayer, LayerType::GemLayer, LayerType::FoodLayer}) {
        layers.push_back(engine::GameObject::Create("layer")->AddComponent<InitCountingLayer>(type));
        group.AddLayer(type, layers.back());
    }
    PetNavigation::InitResourceLayers(&group);
    PetNavigation::InitResourceLayers(nullptr);
    EXPECT_EQ(layers[0]->inits, 0) << "the popup fills after its counters, with its data";
    EXPECT_EQ(layers[1]->inits, 1);
    EXPECT_EQ(layers[2]->inits, 1);
    for (InitCountingLayer* layer : layers) engine::DestroyImmediate(layer->gameObject());
    PetNavigation::InitResourceLayers(&group);  // destroyed layers are skipped
}

}  // namespace
}  // namespace game
