/*
 * Checks that the factory finds an offer popup's logic by its product category and that opening
 * through it reaches the layer manager. The first test works on the lookup without any manager;
 * the second builds a main menu and expects the deluxe popup on top of it.
 */
#include "shop/offer_popup_factory.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/test_host.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

TEST(OfferPopupFactoryTest, FilesTheDeluxePopupUnderItsCategoryAndNothingUnderNone) {
    engine::TestHost host;
    EXPECT_FALSE(OfferPopupFactory::Has(IAPCategory::None));
    EXPECT_TRUE(OfferPopupFactory::Has(IAPCategory::DeluxeStarterPack));
    EXPECT_FALSE(OfferPopupFactory::Has(IAPCategory::Gem500));
    const auto logic = OfferPopupFactory::GetModule(IAPCategory::DeluxeStarterPack);
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->Category(), IAPCategory::DeluxeStarterPack);
    EXPECT_FALSE(OfferPopupFactory::TryOpen(IAPCategory::None));
    EXPECT_FALSE(OfferPopupFactory::TryOpen(IAPCategory::Gem500));
    // True means that the category has logic filed, not that a popup came up; None and Gem500,
    // with nothing filed, return false.
    EXPECT_TRUE(OfferPopupFactory::TryOpen(IAPCategory::DeluxeStarterPack))
        << "no layer manager: nothing opens";
}

TEST(OfferPopupFactoryTest, TryOpenOfTheDeluxeCategoryShowsTheDeluxePopup) {
    engine::TestHost host;
    auto catalogue = std::make_shared<testing::LayerCatalogue>();
    for (LayerType layerType : {LayerType::MainMenuLayer, LayerType::PopupDeluxeStarterPack})
        catalogue->Add(layerType, [](engine::GameObject& object, LayerType type) {
            return object.AddComponent<LayerBase>(type);
        });
    engine::GameObject* object = engine::GameObject::Create("layers");
    object->AddComponent<engine::CanvasGroup>();
    auto* layers = object->AddComponent<LayerManager>();
    layers->layerReferenceSO = catalogue;
    layers->ShowMainMenuLayer();
    host.Step(4);
    EXPECT_TRUE(OfferPopupFactory::TryOpen(IAPCategory::DeluxeStarterPack));
    // The popup is requested through the layer manager and gets a few frames to become the top
    // layer.
    host.Step(4);
    EXPECT_TRUE(layers->IsTopLayer(LayerType::PopupDeluxeStarterPack));
}

}  // namespace
}  // namespace game
