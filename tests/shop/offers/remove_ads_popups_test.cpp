/*
 * Opens the two remove-ads popups through a layer manager above the main menu and checks when they
 * register for the purchase, buy, continue and close. The shared fixture builds the popup
 * templates, the purchase manager and the player data, then shows the menu. A test opens a layer,
 * steps a few frames so that the change can finish, and fetches the popup by its layer type.
 * Completed purchases are reported to the purchase manager, and their effect is read from the
 * layers left showing. A parameterised fixture derived from the first one covers taps on the dim.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_event_bus.h"
#include "core/time/game_time_manager.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/ui/canvas_group.h"
#include "shop/offers/ui_popup_remove_ads.h"
#include "shop/offers/ui_popup_remove_ads_mainmenu.h"
#include "shop/purchase_manager.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

constexpr const char* kRemoveAdsProduct = "com.brackwell.ostiv.removeads.1";

// The popups look up their parts by name, so the name passed here has to be the popup's own
// constant.
engine::GameObject* AddPopupPart(engine::GameObject& parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent.transform(), false);
    return child;
}

// The main menu under both remove-ads popups and a confirm popup, each made from a template as the game
// makes them; the purchase manager knows the remove-ads product.
class RemoveAdsPopupsTest : public ::testing::Test {
protected:
    RemoveAdsPopupsTest() {
        auto catalogue = std::make_shared<testing::LayerCatalogue>();
        // Layers whose behaviour does not matter here get a bare LayerBase, enough for the layer
        // manager to show, cover and close them.
        const auto plain = [](engine::GameObject& object, LayerType type) {
            return object.AddComponent<LayerBase>(type);
        };
        for (LayerType layerType : LayerManager::MainMenuLayerTypes()) catalogue->Add(layerType, plain);
        catalogue->Add(LayerType::PopupConfirmLayer, plain);
        catalogue->Add(LayerType::PopupRemoveAds, [](engine::GameObject& object, LayerType) {
            AddPopupPart(object, UIPopupRemoveAds::kDimName)->AddComponent<engine::Button>();
            return object.AddComponent<UIPopupRemoveAds>();
        });
        catalogue->Add(LayerType::PopupRemoveAdsMainmenu, [](engine::GameObject& object, LayerType) {
            // The cost text hangs below the buy button, not directly below the popup.
            engine::GameObject* buy = AddPopupPart(object, UIPopupRemoveAdsMainmenu::kBuyButtonName);
            buy->AddComponent<engine::Button>();
            AddPopupPart(*buy, UIPopupRemoveAdsMainmenu::kCostTextName)->AddComponent<engine::Text>();
            return object.AddComponent<UIPopupRemoveAdsMainmenu>();
        });
        engine::GameObject::Create("time")->AddComponent<GameTimeManager>();
        purchases = engine::GameObject::Create("purchases")->AddComponent<PurchaseManager>();
        IAPProduct removeAds;
        removeAds.Category = IAPCategory::RemoveAds;
        removeAds.ProductID = kRemoveAdsProduct;
        purchases->Products = {removeAds};
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        // The player data is in place before the menu and the popups come up.
        DataManager::PlayerData.emplace();
        layers->ShowMainMenuLayer();
        host.Step(kFramesPerGroup);
    }
    ~RemoveAdsPopupsTest() override { DataManager::PlayerData.reset(); }

    // Steps first, because a layer just asked for needs some frames to come up. The result is null
    // when the layer is not of type T, so callers assert on it before use.
    template <class T>
    T* Shown(LayerType layerType) {
        host.Step(kFramesPerGroup);
        return dynamic_cast<T*>(layers->GetLayerBase(layerType));
    }
    // True for a covered layer as well; IsTopLayer is the check for the one in front.
    bool Showing(LayerType layerType) const { return layers->GetShowingLayerTypes().contains(layerType); }

    // The frames given to each opening or closing of a layer group before its result is read.
    static constexpr int kFramesPerGroup = 3;
    engine::TestHost host;
    PurchaseManager* purchases = nullptr;
    LayerManager* layers = nullptr;
};

// Each opening refreshes the product and its callback; the callback stays registered once, so one
// unregistration leaves none and a completed purchase then closes nothing.
TEST_F(RemoveAdsPopupsTest, TheMainMenuPopupRegistersItsCallbackOnceOverThreeOpenings) {
    UIPopupRemoveAdsMainmenu* popup = nullptr;
    for (int opening = 0; opening < 3; ++opening) {
        layers->ShowPopupRemoveAdsMainmenu();
        popup = Shown<UIPopupRemoveAdsMainmenu>(LayerType::PopupRemoveAdsMainmenu);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(Showing(LayerType::PopupRemoveAdsMainmenu));
        // The third opening is left on screen, so that the purchase below has a popup it could
        // close.
        if (opening < 2) {
            layers->CloseLastLayerGroup();
            host.Step(kFramesPerGroup);
        }
    }
    EXPECT_EQ(popup->registeredProductId(), kRemoveAdsProduct);
    // An action bound to the same method and object matches the one the popup registered, so this
    // takes away exactly one registration.
    purchases->UnRegisterActionRewardIAPComplete(
        kRemoveAdsProduct,
        engine::Action::Bind<&UIPopupRemoveAdsMainmenu::CloseAfterRemoveAdsPurchase>(popup));
    purchases->OnPurchaseComplete(kRemoveAdsProduct);
    host.Step(kFramesPerGroup);
    EXPECT_TRUE(Showing(LayerType::PopupRemoveAdsMainmenu)) << "a second registration closed it";
}

TEST_F(RemoveAdsPopupsTest, TheMainMenuPopupBuysRemoveAdsAndClosesOnceItIsBought) {
    std::string bought;
    std::string placement;
    // Stands where the store would be: the press only notes the product and the placement, and the
    // purchase completes when the test reports it below.
    GameEventBus::OnBuyProduct =
        MulticastDelegate<std::string, std::string>::Handler::Closure([&](std::string id, std::string where) {
            bought = id;
            placement = where;
        });
    layers->ShowPopupRemoveAdsMainmenu();
    auto* popup = Shown<UIPopupRemoveAdsMainmenu>(LayerType::PopupRemoveAdsMainmenu);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->buyButton && popup->costText) << "found by their names";
    popup->buyButton->Press();
    EXPECT_EQ(bought, kRemoveAdsProduct);
    EXPECT_EQ(placement, "shop");
    purchases->OnPurchaseComplete(kRemoveAdsProduct);
    host.Step(kFramesPerGroup);
    EXPECT_FALSE(Showing(LayerType::PopupRemoveAdsMainmenu));
    // The popup is already hidden. If its callback still closed the last layer group, it would hit
    // whatever is in front now.
    purchases->OnPurchaseComplete(kRemoveAdsProduct);
    host.Step(kFramesPerGroup);
    EXPECT_TRUE(layers->IsTopLayer(LayerType::MainMenuLayer)) << "hidden, it closes nothing";
}

// A purchase completed while another popup covers the remove-ads popup leaves both open.
TEST_F(RemoveAdsPopupsTest, ACloseWhileAnotherLayerIsOnTopDoesNothing) {
    layers->ShowPopupRemoveAdsMainmenu();
    ASSERT_NE(Shown<UIPopupRemoveAdsMainmenu>(LayerType::PopupRemoveAdsMainmenu), nullptr);
    // Three layers are stacked in order: the main menu's popup, this one, then the confirm popup
    // that covers both.
    layers->ShowPopupRemoveAds(engine::Action{}, {});
    ASSERT_NE(Shown<UIPopupRemoveAds>(LayerType::PopupRemoveAds), nullptr);
    layers->ShowPopupConfirmLayer({});
    host.Step(kFramesPerGroup);
    ASSERT_TRUE(layers->IsTopLayer(LayerType::PopupConfirmLayer));
    purchases->OnPurchaseComplete(kRemoveAdsProduct);
    host.Step(kFramesPerGroup);
    EXPECT_TRUE(layers->IsTopLayer(LayerType::PopupConfirmLayer));
    EXPECT_TRUE(Showing(LayerType::PopupRemoveAds));
    EXPECT_TRUE(Showing(LayerType::PopupRemoveAdsMainmenu));

    // With the confirm popup gone, the same completed purchase finds the remove-ads popup on top
    // and may close it.
    layers->CloseLastLayerGroup();
    host.Step(kFramesPerGroup);
    purchases->OnPurchaseComplete(kRemoveAdsProduct);
    host.Step(kFramesPerGroup);
    EXPECT_FALSE(Showing(LayerType::PopupRemoveAds)) << "on top, the remove-ads popup closes";
}

// One row: the taps made in a single frame, whether remove-ads becomes owned before the delay
// ends, and how often the continuation is expected to run.
struct DimCase {
    const char* name;
    int taps;
    bool boughtWithinTheDelay;
    int continued;
};

class RemoveAdsDimTest : public RemoveAdsPopupsTest, public ::testing::WithParamInterface<DimCase> {};

TEST_P(RemoveAdsDimTest, TheDimContinuesWithAdsAtMostOnceAndNotOnceRemoveAdsIsOwned) {
    const DimCase& row = GetParam();
    int continued = 0;
    layers->ShowPopupRemoveAds(engine::Action::Closure([&continued] { ++continued; }), {});
    auto* popup = Shown<UIPopupRemoveAds>(LayerType::PopupRemoveAds);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->dimButton(), nullptr);
    EXPECT_EQ(popup->removeAdsProductId(), kRemoveAdsProduct);
    // No frame passes between the taps, so in the TwoTaps row the second one lands while the first
    // is still waiting.
    for (int tap = 0; tap < row.taps; ++tap) popup->dimButton()->Press();
    EXPECT_EQ(continued, 0) << "it waits 0.1 s of game time";
    // Set after the tap and before the delay is over, so the row passes only if ownership is
    // checked when the wait ends and not just at the press.
    if (row.boughtWithinTheDelay) DataManager::PlayerData->RemoveImperativeAds = true;
    // At 60 frames a second, 12 frames are 0.2 s, enough to outlast the 0.1 s wait.
    host.Step(12);
    EXPECT_EQ(continued, row.continued);
}

// The row's name becomes part of the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Rows, RemoveAdsDimTest,
                         ::testing::Values(DimCase{"OneTap", 1, false, 1}, DimCase{"TwoTaps", 2, false, 1},
                                           DimCase{"BoughtMeanwhile", 1, true, 0}),
                         [](const ::testing::TestParamInfo<DimCase>& row) { return row.param.name; });

// The plain opener hands no continuation (and clears an earlier one): the dim then continues nothing.
TEST_F(RemoveAdsPopupsTest, WithoutAContinuationTheDimRunsNothing) {
    int continued = 0;
    layers->ShowPopupRemoveAds(engine::Action::Closure([&continued] { ++continued; }), {});
    ASSERT_NE(Shown<UIPopupRemoveAds>(LayerType::PopupRemoveAds), nullptr);
    // Closed without a tap, so the first continuation is still unused when the popup opens again.
    // If it were kept, the press below would raise the count to 1.
    layers->CloseLastLayerGroup();
    host.Step(kFramesPerGroup);
    layers->ShowPopupRemoveAds(engine::Action{}, {});
    auto* popup = Shown<UIPopupRemoveAds>(LayerType::PopupRemoveAds);
    ASSERT_NE(popup, nullptr);
    popup->dimButton()->Press();
    host.Step(12);
    EXPECT_EQ(continued, 0);
}

}  // namespace
}  // namespace game
