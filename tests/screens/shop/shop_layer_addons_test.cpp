// The shipped shop screen's pack rows with their add-ons: what a player sees before and after the first
// end-of-run interstitial and the starter pack's offer.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/screen_templates.h"
#include "engine/content/template_library.h"
#include "screens/screen_component_types.h"
#include "screens/shop/shop_row_fixture.h"

namespace game::testing {
namespace {

// Searches depth first and tests a node before its children, so among nodes of the same name the
// first in tree order wins. Inactive nodes are found too, which the tests need in order to ask
// about hidden rows. Returns null when no node has the name.
engine::GameObject* FindShopNode(engine::GameObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (int i = 0; i < root.transform()->childCount(); ++i) {
        if (engine::GameObject* found = FindShopNode(*root.transform()->GetChild(i)->gameObject(), name))
            return found;
    }
    return nullptr;
}

// The shop screen made from the shipped template, awake, after its first frame.
class ShopLayerAddonsTest : public ShopRowFixture {
protected:
    // The catalogue has to be filled before MakeShop, since the rows look up their products as
    // they wake. The starter pack is made displayable here, so its offer flag alone holds that row
    // back at first.
    ShopLayerAddonsTest() {
        AddProduct(IAPCategory::RemoveAds, "removeads.1");
        AddProduct(IAPCategory::RemoveAdsBundle, "removeads.2");
        AddProduct(IAPCategory::StarterPackRemoveAds, "starter.2");
        AddProduct(IAPCategory::StarterPack, "starter.1");
        displayable.insert(IAPCategory::StarterPack);
    }

    engine::GameObject* MakeShop() {
        engine::ComponentTypes types;
        // Registration must come first: the type table is moved into the library on the next line
        // and cannot be extended through `types` afterwards.
        RegisterScreenComponentTypes(types);
        library = std::make_shared<engine::TemplateLibrary>(std::move(types));
        const std::filesystem::path content = OSTIV_CONTENT_DIR;
        library->SetTheme(ScreenTemplates::LoadTheme(content / "Theme.json"));
        const engine::TemplateLibrary::LoadReport report =
            library->LoadFile(content / "ScreenTemplates" / "ShopLayer.json");
        EXPECT_TRUE(report.errors.empty()) << (report.errors.empty() ? "" : report.errors[0]);
        engine::GameObject* shop = ScreenTemplates::InstantiateLayer(*library, LayerType::ShopLayer, nullptr);
        // Lets the add-ons run their first-frame checks before a test looks at the rows.
        host.Step(2);
        return shop;
    }
    // A misspelt or removed node fails the test here, so it cannot pass for a hidden row. The
    // answer is the node's own active flag; a hidden parent does not change it.
    bool Shown(engine::GameObject& shop, const char* name) {
        engine::GameObject* node = FindShopNode(shop, name);
        EXPECT_NE(node, nullptr) << name;
        return node != nullptr && node->activeSelf();
    }

    // Kept as a member so that it outlives MakeShop. As a member of the derived class it is
    // released before the base fixture's host.
    std::shared_ptr<engine::TemplateLibrary> library;
};

TEST_F(ShopLayerAddonsTest, ThePackRowsWaitForTheFirstInterstitialAndTheStarterOffer) {
    engine::GameObject* shop = MakeShop();
    ASSERT_NE(shop, nullptr);
    for (const char* row : {"RemoveAds", "RemoveAdsBundle", "StarterPackRemoveAds", "StarterPack"})
        EXPECT_FALSE(Shown(*shop, row)) << row;
    EXPECT_TRUE(Shown(*shop, "Gem80")) << "the other rows are left alone";

    // Both flags are plain fields of the record. The opening raised next is what makes the rows
    // look at them again.
    DataManager::PlayerData->HasShownFirstEndGameInterstitial = true;
    DataManager::PlayerData->HasShownStarterPackOffer = true;
    OpenShop();
    for (const char* row : {"RemoveAds", "RemoveAdsBundle", "StarterPackRemoveAds", "StarterPack"})
        EXPECT_TRUE(Shown(*shop, row)) << row;
    host.Step(1);  // the first frame of what the rows hid before theirs

    // Buy only writes the transaction into the record, and Complete only tells the purchase
    // manager. A finished purchase needs both, in this order, so that listeners find the
    // transaction already recorded.
    Buy("starter.1");
    Complete("starter.1");
    OpenShop();
    EXPECT_FALSE(Shown(*shop, "StarterPack"));

    // This part looks at the buy buttons inside the two remove-ads rows, which have their own
    // condition, and not at the rows themselves.
    DataManager::PlayerData->RemoveImperativeAds = true;
    OpenShop();
    EXPECT_FALSE(Shown(*shop, "RemoveAdsBuy")) << "nothing to buy once ads are removed";
    EXPECT_FALSE(Shown(*shop, "RemoveAdsBundleBuy"));
}

}  // namespace
}  // namespace game::testing
