/*
 * Checks the parts that the layer manager builds on, each without a manager: the flags a group
 * type forces onto a description, the ids and defaults of the builder, the sort orders a group
 * hands to its layers, the in-run screens and the anchor test for stretched rects. The flag rules
 * run from a table with one row per group type, while Custom has its own test because it leaves
 * the defaults alone. Tests that build groups or create scene objects set up a TestHost first.
 */
#include "ui/layers/layer_group_builder.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/rect_transform.h"
#include "ui/layers/gameplay_layer_types.h"
#include "ui/layers/layer_base.h"
#include "ui/layers/layer_group.h"
#include "ui/widgets/ui_utility.h"

namespace game {
namespace {

// Rows are filled by position, so the order of these flags must match the table below; swapping
// two would still compile, as all six are bool.
struct ValidationCase {
    LayerGroupType type;
    bool closeAllOtherLayer, closeOtherLayerOver, hideAllOtherLayer, closeAllPopup, addToStack, fixedLayer;
};

class ValidateDataTest : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(ValidateDataTest, SetsTheFlagsOfItsTypeAndNeverDisplayImmediately) {
    const ValidationCase& expected = GetParam();
    ShowLayerGroupData data;
    data.LayerGroupType = expected.type;
    // Every flag starts opposite to what the type sets.
    data.CloseAllOtherLayer = !expected.closeAllOtherLayer;
    data.CloseOtherLayerOver = !expected.closeOtherLayerOver;
    data.HideAllOtherLayer = !expected.hideAllOtherLayer;
    data.CloseAllPopup = !expected.closeAllPopup;
    data.AddToStack = !expected.addToStack;
    data.FixedLayer = !expected.fixedLayer;
    // The default is true, as the Custom test shows, so a ValidateData that reset this flag would
    // be caught.
    data.DisplayImmediately = false;
    ValidateData(data);
    EXPECT_EQ(data.CloseAllOtherLayer, expected.closeAllOtherLayer);
    EXPECT_EQ(data.CloseOtherLayerOver, expected.closeOtherLayerOver);
    EXPECT_EQ(data.HideAllOtherLayer, expected.hideAllOtherLayer);
    EXPECT_EQ(data.CloseAllPopup, expected.closeAllPopup);
    EXPECT_EQ(data.AddToStack, expected.addToStack);
    EXPECT_EQ(data.FixedLayer, expected.fixedLayer);
    EXPECT_FALSE(data.DisplayImmediately);
}

// FullScreen turns on four flags, while Popup and None end up alike with AddToStack alone.
INSTANTIATE_TEST_SUITE_P(
    Types, ValidateDataTest,
    ::testing::Values(ValidationCase{LayerGroupType::Root, true, false, false, false, true, false},
                      ValidationCase{LayerGroupType::FullScreen, false, true, true, true, true, false},
                      ValidationCase{LayerGroupType::Popup, false, false, false, false, true, false},
                      ValidationCase{LayerGroupType::Notify, false, false, false, false, false, false},
                      ValidationCase{LayerGroupType::Fixed, false, false, false, false, false, true},
                      ValidationCase{LayerGroupType::None, false, false, false, false, true, false}));

TEST(LayerGroupBuilderTest, CustomKeepsTheDefaultsAndIdsFollowOneAnother) {
    engine::TestHost host;
    const auto first = LayerGroupBuilder::Build(LayerGroupType::Custom, LayerType::CheckUpdateLayer);
    const auto second =
        LayerGroupBuilder::Build(LayerGroupType::Popup, {LayerType::ShopLayer, LayerType::GemLayer});
    // The literal 1 holds only if no group has been built since the id count began; the second id
    // is checked relative to the first.
    EXPECT_EQ(first->ID, 1);
    EXPECT_EQ(second->ID, first->ID + 1);
    EXPECT_TRUE(first->CloseOtherLayerOver);
    EXPECT_TRUE(first->AddToStack);
    EXPECT_TRUE(first->DisplayImmediately);
    EXPECT_FALSE(first->CloseAllOtherLayer || first->HideAllOtherLayer || first->CloseAllPopup ||
                 first->FixedLayer);
    EXPECT_EQ(second->LayerTypes, (std::vector<LayerType>{LayerType::ShopLayer, LayerType::GemLayer}));
}

TEST(LayerGroupTest, GivesItsLayersRisingOrdersAndKeepsTheFirstOfADuplicateType) {
    engine::TestHost host;
    LayerGroup group;
    LayerBase* layers[3];
    const LayerType types[] = {LayerType::ShopLayer, LayerType::CurrencyLayer, LayerType::GemLayer};
    for (int i = 0; i < 3; ++i) {
        layers[i] = engine::GameObject::Create("layer")->AddComponent<LayerBase>(types[i]);
        EXPECT_TRUE(group.AddLayer(types[i], layers[i]));
    }
    // Offers another layer under a type already present. The refusal must leave layers[0]
    // registered, which the lookup below confirms.
    EXPECT_FALSE(group.AddLayer(LayerType::ShopLayer, layers[2]));

    // Each layer gets the group's depth plus its place counted from one, so depth 200 gives 201,
    // 202 and 203 in the order of adding.
    group.SetSortOrder(200);
    EXPECT_EQ(layers[0]->GetSortingOrder(), 201);
    EXPECT_EQ(layers[1]->GetSortingOrder(), 202);
    EXPECT_EQ(layers[2]->GetSortingOrder(), 203);
    LayerBase* found = nullptr;
    ASSERT_TRUE(group.GetLayerBase(LayerType::ShopLayer, found));
    EXPECT_EQ(found, layers[0]);
    EXPECT_EQ(group.LayerTypes(), (std::vector<LayerType>(std::begin(types), std::end(types))));
}

TEST(GameplayLayerTypesTest, OnlyTheInRunScreensCount) {
    for (LayerType inRun : {LayerType::GamePlayLayer, LayerType::EnergyChallengeLayer,
                            LayerType::EquipmentChallengeLayer, LayerType::PetChallengeLayer}) {
        EXPECT_TRUE(GameplayLayerTypes::Contains(inRun));
    }
    // ChallengeLayer stays outside the set although its name resembles the three challenge screens
    // in it.
    EXPECT_FALSE(GameplayLayerTypes::Contains(LayerType::ChallengeLayer));
    EXPECT_FALSE(GameplayLayerTypes::Contains(LayerType::MainMenuLayer));
}

TEST(UIUtilityTest, StretchIsAnchorsApartBeyondTheFloatTolerance) {
    engine::TestHost host;
    auto* rect = engine::GameObject::Create("rect")->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.5f, 0.0f});
    rect->SetAnchorMax({0.5f + 1e-8f, 1.0f});
    EXPECT_FALSE(UI_Utility::IsStretchWidth(rect));
    EXPECT_TRUE(UI_Utility::IsStretchHeight(rect));
    // Swaps the axes: x now runs from 0.5 to 0.6 and counts as stretched, while y is 0 at both
    // anchors and does not.
    rect->SetAnchorMax({0.6f, 0.0f});
    EXPECT_TRUE(UI_Utility::IsStretchWidth(rect));
    EXPECT_FALSE(UI_Utility::IsStretchHeight(rect));
    EXPECT_FALSE(UI_Utility::IsStretchWidth(nullptr));
}

}  // namespace
}  // namespace game
