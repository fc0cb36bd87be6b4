#include "screens/screen_component_types.h"

#include <nlohmann/json.hpp>

#include "engine/content/component_types.h"
#include "engine/content/ui_component_types.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "equipment/equipment_item_view.h"
#include "pets/pet_reward_item_view.h"
#include "screens/common/ui_maintain_internet_layer.h"
#include "screens/common/ui_popup_reward_layer.h"
#include "screens/common/ui_reward_item.h"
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
    types.Register<UIPopupRewardLayer>("UIPopupRewardLayer");
    types.Register<UIRewardItem>("UIRewardItem");
    types.Register<EquipmentItemView>("EquipmentItemView");
    types.Register<PetRewardItemView>("PetRewardItemView");
    types.Register<UIAbilityHUDController>("UIAbilityHUDController");
    types.Register<UIAbilitySlot>("UIAbilitySlot");
}

}  // namespace game
