#include "screens/screen_component_types.h"

#include <nlohmann/json.hpp>

#include "engine/content/component_types.h"
#include "engine/content/ui_component_types.h"
#include "engine/scene/game_object.h"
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
#include "screens/common/ui_maintain_internet_layer.h"
#include "screens/run/ui_combat_stats_controller.h"
#include "screens/run/ui_game_play_layer.h"
#include "skills/framework/ui_ability_hud_controller.h"
#include "skills/framework/ui_ability_slot.h"
#include "ui/widgets/bars/image_slider.h"

namespace game {

namespace {

engine::Component* AddImageSliderFromContent(engine::GameObject& object, const nlohmann::json& fields,
                                             engine::json::FieldContext& context) {
    if (!fields.is_object() || !fields.empty()) context.Fail("takes no fields");
    engine::Image* image = object.GetComponent<engine::Image>();
    if (image == nullptr) context.Fail("needs an Image before it on its object");
    auto* slider = object.AddComponent<ImageSlider>();
    if (slider == nullptr) context.Fail("the component could not be added");
    slider->filterImg = image;
    return slider;
}

}  // namespace

void RegisterScreenComponentTypes(engine::ComponentTypes& types) {
    engine::RegisterUIComponentTypes(types);
    types.Register("ImageSlider", &AddImageSliderFromContent);
    types.Register<UICombatStatsController>("UICombatStatsController");
    types.Register<UIGamePlayLayer>("UIGamePlayLayer");
    types.Register<UIMaintainInternetLayer>("UIMaintainInternetLayer");
    types.Register<UICurrencyLayer>("UICurrencyLayer");
    types.Register<UICurrencyInGameLayer>("UICurrencyInGameLayer");
    types.Register<UIGemLayer>("UIGemLayer");
    types.Register<UIGemGamePlayLayer>("UIGemGamePlayLayer");
    types.Register<UIDiamondLayer>("UIDiamondLayer");
    types.Register<UIRubyLayer>("UIRubyLayer");
    types.Register<UIEggLayer>("UIEggLayer");
    types.Register<UIFoodLayer>("UIFoodLayer");
    types.Register<UIShardLayer>("UIShardLayer");
    types.Register<UIAbilityHUDController>("UIAbilityHUDController");
    types.Register<UIAbilitySlot>("UIAbilitySlot");
}

}  // namespace game
