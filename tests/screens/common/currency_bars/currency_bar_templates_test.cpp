/*
 * Loads the theme and the screen templates from the content folder, builds the layout of each
 * listed currency bar and checks the links on the built object. The steps depend on each other:
 * component types are registered before the library takes them, the theme is set before the folder
 * loads, and the load report must be free of errors before a layer is built. Each table row pairs
 * a layer type with a predicate over the built object, so another bar is covered by adding a row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/screen_templates.h"
#include "engine/content/template_library.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/image.h"
#include "screens/common/currency_bars/ui_currency_in_game_layer.h"
#include "screens/common/currency_bars/ui_currency_layer.h"
#include "screens/common/currency_bars/ui_diamond_layer.h"
#include "screens/common/currency_bars/ui_egg_layer.h"
#include "screens/common/currency_bars/ui_food_layer.h"
#include "screens/common/currency_bars/ui_gem_game_play_layer.h"
#include "screens/common/currency_bars/ui_gem_layer.h"
#include "screens/common/currency_bars/ui_ruby_layer.h"
#include "screens/common/currency_bars/ui_shard_layer.h"
#include "screens/screen_component_types.h"

namespace game {
namespace {

// Every shipped bar layout builds its own bar class with each reference set; where flights land, the
// target shows a sprite (the pet bars' icon takes the pet database's, so it starts empty).
TEST(CurrencyBarTemplatesTest, TheShippedBarsBuildWithEveryReferenceSet) {
    // Declared first, so it is destroyed last and outlives the library.
    engine::TestHost host;
    engine::ComponentTypes types;
    // Registration has to be complete here, since the next line moves the types into the library.
    RegisterScreenComponentTypes(types);
    engine::TemplateLibrary library(std::move(types));
    library.SetTheme(ScreenTemplates::LoadTheme(std::filesystem::path(OSTIV_CONTENT_DIR) / "Theme.json"));
    const engine::TemplateLibrary::LoadReport report =
        library.LoadFolder(std::filesystem::path(OSTIV_CONTENT_DIR) / "ScreenTemplates");
    // The message is evaluated only when the assertion fails, so errors[0] is not read from an
    // empty list.
    ASSERT_TRUE(report.errors.empty()) << report.errors[0];
    engine::GameObject* holder = engine::GameObject::Create("holder");
    // Under an inactive parent the bars are never active in the hierarchy. The test looks at links
    // only and sets up no save that a running bar could read.
    holder->SetActive(false);

    // A null target, a missing image and an empty sprite name all give false, so callers can pass
    // an unset link's pointer straight in.
    const auto hasSprite = [](const engine::RectTransform* target) {
        const auto* image = target != nullptr ? target->gameObject()->GetComponent<engine::Image>() : nullptr;
        return image != nullptr && !image->sprite().empty();
    };
    // The predicate takes a reference because the loop has already ruled out null. std::function
    // lets lambdas with and without captures share one table.
    struct Case {
        LayerType layerType;
        std::function<bool(engine::GameObject&)> referencesSet;
    };
    const Case cases[] = {
        {LayerType::CurrencyLayer,
         [](engine::GameObject& o) {
             // The null check on the bar comes first in each predicate: it fails a layout built
             // with another class before a link is read through it.
             const auto* bar = o.GetComponent<UICurrencyLayer>();
             return bar && bar->goldText && bar->goldIcon && bar->moreGoldButton;
         }},
        {LayerType::CurrencyInGameLayer,
         [](engine::GameObject& o) {
             const auto* bar = o.GetComponent<UICurrencyInGameLayer>();
             return bar && bar->currencyText;
         }},
        {LayerType::GemLayer,
         [&](engine::GameObject& o) {
             const auto* bar = o.GetComponent<UIGemLayer>();
             return bar && bar->gemText && bar->buyGemButton && hasSprite(bar->gemRewardTarget.Get());
         }},
        {LayerType::GemGamePlayLayer,
         [&](engine::GameObject& o) {
             const auto* bar = o.GetComponent<UIGemGamePlayLayer>();
             return bar && bar->gemText && hasSprite(bar->gemRewardTarget.Get());
         }},
        {LayerType::DiamondLayer,
         [&](engine::GameObject& o) {
             const auto* bar = o.GetComponent<UIDiamondLayer>();
             // The links must agree in both directions: the bar's animator is the one on its own
             // object, and that animator's layerBase is this bar. An animator that drives some
             // other layer fails the row.
             return bar && bar->diamondText && hasSprite(bar->DiamondRewardTarget()) &&
                    bar->showLayerAnimator.Get() == o.GetComponent<ShowLayerAnimator>() &&
                    bar->showLayerAnimator->layerBase.Get() == bar;
         }},
        {LayerType::EggLayer,
         [](engine::GameObject& o) {
             const auto* bar = o.GetComponent<UIEggLayer>();
             return bar && bar->currencyText && bar->currencyIcon;
         }},
        {LayerType::FoodLayer,
         [](engine::GameObject& o) {
             const auto* bar = o.GetComponent<UIFoodLayer>();
             return bar && bar->currencyText && bar->currencyIcon && bar->buyFoodButton;
         }},
        {LayerType::ShardLayer,
         [](engine::GameObject& o) {
             const auto* bar = o.GetComponent<UIShardLayer>();
             return bar && bar->currencyText && bar->currencyIcon;
         }},
        {LayerType::RubyLayer,
         [&](engine::GameObject& o) {
             const auto* bar = o.GetComponent<UIRubyLayer>();
             return bar && bar->rubyText && hasSprite(bar->RubyRewardTarget());
         }},
    };
    for (const Case& c : cases) {
        engine::GameObject* bar =
            ScreenTemplates::InstantiateLayer(library, c.layerType, holder->transform());
        // A missing layer ends the test, because the next line dereferences the pointer. An unset
        // reference only fails its own row, so one run can report several bars.
        ASSERT_NE(bar, nullptr) << static_cast<int>(c.layerType);
        EXPECT_TRUE(c.referencesSet(*bar)) << bar->name();
    }
}

}  // namespace
}  // namespace game
