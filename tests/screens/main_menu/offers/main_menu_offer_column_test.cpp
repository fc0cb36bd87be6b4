// The shipped main menu's offer column: its buttons are wired to their own objects, hidden for a new
// player, and the remove-ads button appears with the first end-of-run interstitial.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/screen_templates.h"
#include "data/data_manager.h"
#include "engine/content/template_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "screens/main_menu/offers/mm_remove_ads_item.h"
#include "screens/main_menu/offers/mm_stage_offer.h"
#include "screens/main_menu/offers/mm_starter_pack.h"
#include "screens/screen_component_types.h"
#include "services/end_game_interstitial_rules.h"

namespace game {
namespace {

// Searches depth first, the root included, and returns the first match or null. It walks the
// transforms, so inactive objects are found as well, which the hidden buttons need.
engine::GameObject* FindMenuNode(engine::GameObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (int i = 0; i < root.transform()->childCount(); ++i) {
        if (engine::GameObject* found = FindMenuNode(*root.transform()->GetChild(i)->gameObject(), name))
            return found;
    }
    return nullptr;
}

TEST(MainMenuOfferColumnTest, TheButtonsWaitUnderTheDailyGiftAndRemoveAdsComesWithTheFirstInterstitial) {
    engine::TestHost host;
    // A fresh save stands for the new player and has to exist before the template's components
    // wake.
    DataManager::PlayerData.emplace();
    engine::ComponentTypes types;
    // The types are registered before the registry is moved into the library, which needs them to
    // build the template's components.
    RegisterScreenComponentTypes(types);
    auto library = std::make_shared<engine::TemplateLibrary>(std::move(types));
    const std::filesystem::path content = OSTIV_CONTENT_DIR;
    library->SetTheme(ScreenTemplates::LoadTheme(content / "Theme.json"));
    const engine::TemplateLibrary::LoadReport report =
        library->LoadFile(content / "ScreenTemplates" / "MainMenuLayer.json");
    ASSERT_TRUE(report.errors.empty()) << report.errors[0];
    engine::GameObject* menu = ScreenTemplates::InstantiateLayer(*library, LayerType::MainMenuLayer, nullptr);
    ASSERT_NE(menu, nullptr);
    host.Step(1);

    engine::GameObject* column = FindMenuNode(*menu, "LeftColumn");
    ASSERT_NE(column, nullptr);
    // The search runs up front, so a missing button fails by name in the assert below, before the
    // lookup that dereferences the result.
    const struct {
        const char* name;
        bool found;
    } buttons[] = {{"StarterPackButton", FindMenuNode(*column, "StarterPackButton") != nullptr},
                   {"StageOfferButton", FindMenuNode(*column, "StageOfferButton") != nullptr},
                   {"RemoveAdsButton", FindMenuNode(*column, "RemoveAdsButton") != nullptr}};
    for (const auto& button : buttons) {
        ASSERT_TRUE(button.found) << button.name;
        EXPECT_FALSE(FindMenuNode(*column, button.name)->activeSelf()) << button.name << " waits";
    }
    EXPECT_NE(FindMenuNode(*column, "StarterPackButton")->GetComponent<MMStarterPack>(), nullptr);
    EXPECT_NE(FindMenuNode(*column, "StageOfferButton")->GetComponent<MMStageOffer>(), nullptr);
    auto* removeAds = FindMenuNode(*column, "RemoveAdsButton")->GetComponent<MMRemoveAdsItem>();
    ASSERT_NE(removeAds, nullptr);
    ASSERT_TRUE(removeAds->button);
    // The reference could just as well point at a neighbour's Button; it has to be the one on the
    // same object.
    EXPECT_EQ(removeAds->button->gameObject(), removeAds->gameObject());
    EXPECT_EQ(removeAds->iapCategory, IAPCategory::RemoveAds);

    // Flag first, event second: the button is checked while the event runs and must find the flag
    // set. No frame is stepped, so it has to show within the call.
    DataManager::PlayerData->HasShownFirstEndGameInterstitial = true;
    EndGameInterstitialRules::OnFirstEndGameInterstitialShown.Invoke();
    EXPECT_TRUE(removeAds->gameObject()->activeSelf());
    // The save is static and would carry over into later tests.
    DataManager::PlayerData.reset();
}

}  // namespace
}  // namespace game
