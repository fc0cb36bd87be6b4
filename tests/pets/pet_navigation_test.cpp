#include "pets/pet_navigation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas_group.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_base.h"
#include "ui/layers/layer_group.h"
#include "ui/layers/layer_group_builder.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/pet_bindable_layer.h"

namespace game {
namespace {

// Only the type varies, because the type is what decides which bars the group carries.
RewardItemPtr PetNavigationReward(RewardType type) {
    return std::make_shared<RewardItem>(RewardItem{type, 0, 1, RarityType::Common});
}

TEST(PetNavigationTest, TheSummonAndInfoGroupsListTheirScreensInOrder) {
    const struct {
        const char* name;
        std::shared_ptr<ShowLayerGroupData> group;
        LayerGroupType groupType;
        std::vector<LayerType> layers;
    } cases[] = {
        {"summon",
         PetNavigation::CreateSummonGroup(),
         LayerGroupType::Root,
         {LayerType::PetSummonLayer, LayerType::GemLayer, LayerType::EggLayer,
          LayerType::NavigationBarLayer}},
        {"info",
         PetNavigation::CreateInfoGroup(),
         LayerGroupType::Popup,
         {LayerType::PetInforLayer, LayerType::FoodLayer}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.group, nullptr);
        EXPECT_EQ(c.group->LayerGroupType, c.groupType);
        // Comparing the whole lists checks order and length, so an extra layer fails as well as a
        // missing one.
        EXPECT_EQ(c.group->LayerTypes, c.layers);
    }
    EXPECT_NE(PetNavigation::CreateInfoGroup()->ID, PetNavigation::CreateInfoGroup()->ID)
        << "a new description at every call";
}

// The popup comes first, then the egg bar, then the food bar, whatever the order of the rewards:
// the last case lists Food before Egg. Food can come from a reward or from PetFoodAmount, and that
// case has both yet gets one bar. A null reward is skipped, and an amount of 0 adds nothing.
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
    // A null group is accepted and does nothing, so the counts below still come from the first
    // call alone.
    PetNavigation::InitResourceLayers(nullptr);
    EXPECT_EQ(layers[0]->inits, 0) << "the popup fills after its counters, with its data";
    EXPECT_EQ(layers[1]->inits, 1);
    EXPECT_EQ(layers[2]->inits, 1);
    for (InitCountingLayer* layer : layers) engine::DestroyImmediate(layer->gameObject());
    // The group still lists the three pointers, so each has to be checked for a destroyed layer
    // before it is used.
    PetNavigation::InitResourceLayers(&group);  // destroyed layers are skipped
}

// The set-ups of the detail popup and its food bar, in order, shared by the copies of the templates.
using PetInfoLog = std::shared_ptr<std::vector<std::string>>;

// The log is null until the catalogue's factory sets it just after AddComponent, so InitData and
// Bind must not run earlier than that.
class LoggingInfoLayer : public LayerBase, public PetBindableLayer {
public:
    using LayerBase::InitData;
    using LayerBase::LayerBase;
    void InitData() override { log->push_back("info init"); }
    void Bind(int petId) override { log->push_back("bind " + std::to_string(petId)); }
    PetInfoLog log;
};

// Writes to the same log as the detail popup, which makes the order between the two layers visible
// and not just the number of set-ups.
class LoggingFoodLayer : public LayerBase {
public:
    using LayerBase::InitData;
    using LayerBase::LayerBase;
    void InitData() override { log->push_back("food init"); }
    PetInfoLog log;
};

// A pet screen as the root; the detail popup opens over it.
class PetInfoNavigationTest : public ::testing::Test {
protected:
    // Frames the tests allow for one group to finish opening or closing.
    static constexpr int kFramesPerGroup = 3;

    PetInfoNavigationTest() {
        catalogue->Add(LayerType::PetLayer, [](engine::GameObject& object, LayerType type) -> LayerBase* {
            return object.AddComponent<InitCountingLayer>(type);
        });
        // Each layer made by this factory gets the fixture's log, so a test reads one sequence
        // however many layers are created.
        catalogue->Add(LayerType::PetInforLayer, [this](engine::GameObject& object, LayerType type) {
            auto* layer = object.AddComponent<LoggingInfoLayer>(type);
            layer->log = log;
            return layer;
        });
        catalogue->Add(LayerType::FoodLayer, [this](engine::GameObject& object, LayerType type) {
            auto* layer = object.AddComponent<LoggingFoodLayer>(type);
            layer->log = log;
            return layer;
        });
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        // The manager needs the catalogue before the first group is shown, since it makes its
        // layers from it.
        layers->layerReferenceSO = catalogue;
        // The root group counts as one showing group, so a count of 2 in the tests means the pet
        // screen and one popup.
        layers->ShowGroupLayerAsync(LayerGroupBuilder::Build(LayerGroupType::Root, LayerType::PetLayer));
        host.Step(kFramesPerGroup);
    }

    // Declared first, so it is destroyed last and outlives the log and the catalogue.
    engine::TestHost host;
    PetInfoLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<testing::LayerCatalogue> catalogue = std::make_shared<testing::LayerCatalogue>();
    LayerManager* layers = nullptr;
};

TEST_F(PetInfoNavigationTest, ADoubleShowInfoOpensOnePopupBoundToThePet) {
    PetNavigation::ShowInfo(7);
    // The popup is not open yet at this point, so looking at the top layer is not enough; the call
    // must notice that a show is already under way.
    PetNavigation::ShowInfo(7);  // the same tap twice, in one frame
    host.Step(kFramesPerGroup * 2);
    EXPECT_EQ(layers->ShowingGroupCount(), 2);
    EXPECT_TRUE(layers->IsTopLayer(LayerType::PetInforLayer));
    // The food bar is set up before the popup, and the pet is bound last, once InitData has run. A
    // single "bind 7" shows that the second call left no trace.
    EXPECT_EQ(*log, (std::vector<std::string>{"food init", "info init", "bind 7"}));

    // The call is ignored rather than rebinding the open popup to pet 8, so the log keeps its
    // three entries.
    PetNavigation::ShowInfo(8);  // the popup is already on top
    host.Step(kFramesPerGroup * 2);
    EXPECT_EQ(layers->ShowingGroupCount(), 2);
    EXPECT_EQ(log->size(), 3u);
}

TEST_F(PetInfoNavigationTest, CloseClosesTheTopGroupOnlyWhenItListsTheLayer) {
    PetNavigation::ShowInfo(3);
    host.Step(kFramesPerGroup);
    // PetLayer is showing, but beneath the popup. Closing by layer type must look at the top group
    // alone, or this call would take away a group the player is not looking at.
    PetNavigation::Close(LayerType::PetLayer);
    host.Step(kFramesPerGroup);
    EXPECT_EQ(layers->ShowingGroupCount(), 2) << "the pet screen is not on top";
    PetNavigation::Close(LayerType::PetInforLayer);
    host.Step(kFramesPerGroup);
    EXPECT_EQ(layers->ShowingGroupCount(), 1);
    EXPECT_TRUE(layers->IsTopLayer(LayerType::PetLayer));

    // After a close the popup must open again with its full set-up and the new pet, so whatever
    // blocked the double call has to be released by then.
    log->clear();
    PetNavigation::ShowInfo(4);
    host.Step(kFramesPerGroup);
    EXPECT_EQ(*log, (std::vector<std::string>{"food init", "info init", "bind 4"}));
}

}  // namespace
}  // namespace game
