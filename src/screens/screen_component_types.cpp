// Sections:
// - readers of the components a template cannot fill by their fields alone: the image slider, the image
//   state handle, the toggle effector, the open buttons, the components reset after reading, the badge,
//   the localised label, the popup's pop-in, the reward row and the growth fund's reward cell
// - RegisterScreenComponentTypes: every screen component under its template name
#include "screens/screen_component_types.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/component_types.h"
#include "engine/content/ui_component_types.h"
#include "engine/content/vector_fields.h"
#include "engine/json/field_reader.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/sliced_filled_image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/video/video_player.h"
#include "equipment/equipment_item_view.h"
#include "offers/boosters/sample_booster.h"
#include "offers/energy/piggy_bank_energy_fly_animator.h"
#include "offers/growth_fund/growth_fund_gem_fly_animator.h"
#include "offers/passes/challenge_card_visual.h"
#include "offers/passes/energy_card_visual.h"
#include "offers/passes/gem_card_visual.h"
#include "offers/passes/pet_card_visual.h"
#include "offers/passes/speed_card_visual.h"
#include "offers/x2_speed/ui_popup_speed_card_layer.h"
#include "offers/x2_speed/ui_popup_x2_ad_layer.h"
#include "pets/pet_reward_item_view.h"
#include "reward_views/ui_item_template.h"
#include "screens/account/account_component_types.h"
#include "screens/carnival/carnival_component_types.h"
#include "screens/challenges/challenge_component_types.h"
#include "screens/common/currency_bars/ui_currency_in_game_layer.h"
#include "screens/common/currency_bars/ui_currency_layer.h"
#include "screens/common/currency_bars/ui_diamond_layer.h"
#include "screens/common/currency_bars/ui_egg_layer.h"
#include "screens/common/currency_bars/ui_food_layer.h"
#include "screens/common/currency_bars/ui_gem_game_play_layer.h"
#include "screens/common/currency_bars/ui_gem_layer.h"
#include "screens/common/currency_bars/ui_ruby_layer.h"
#include "screens/common/currency_bars/ui_shard_layer.h"
#include "screens/common/in_app_review_manager.h"
#include "screens/common/show_layer_animator.h"
#include "screens/common/ui_maintain_internet_layer.h"
#include "screens/common/ui_popup_buy_energy_layer.h"
#include "screens/common/ui_popup_pet_card_layer.h"
#include "screens/common/ui_popup_rating_layer.h"
#include "screens/common/ui_popup_reward_layer.h"
#include "screens/common/ui_reward_item.h"
#include "screens/daily_gift/ui_daily_gift_item.h"
#include "screens/daily_gift/ui_popup_daily_gift.h"
#include "screens/end_game/bonus_slide_panel.h"
#include "screens/end_game/lose_panel.h"
#include "screens/end_game/ui_end_game_layer.h"
#include "screens/end_game/ui_keep_playing_layer.h"
#include "screens/end_game/ui_losegame_layer.h"
#include "screens/end_game/ui_wingame_layer.h"
#include "screens/end_game/victory_panel.h"
#include "screens/equipment/current_equipment_view.h"
#include "screens/equipment/equipment_type_zone_view.h"
#include "screens/equipment/hero_equipment_inventory_view.h"
#include "screens/equipment/hero_equipment_merge_view.h"
#include "screens/equipment/hero_equipment_stats_view.h"
#include "screens/equipment/merge_equipment_item_view.h"
#include "screens/equipment/ui_hero_equipment_layer.h"
#include "screens/equipment/ui_hero_equipment_tut_layer.h"
#include "screens/equipment/ui_popup_equipment_infor.h"
#include "screens/equipment/ui_popup_merge_item_success.h"
#include "screens/equipment/ui_popup_open_chess_equipment.h"
#include "screens/fortune/fortune_main_screen_types.h"
#include "screens/fortune/fortune_quest_screen_types.h"
#include "screens/fortune/fortune_shop_screen_types.h"
#include "screens/fortune/mm_fortune_button.h"
#include "screens/fortune/ui_fortune_banner_layer.h"
#include "screens/fortune/ui_fortune_limit_button.h"
#include "screens/fortune/ui_spin_fortune_layer.h"
#include "screens/growth_fund/growth_fund_view.h"
#include "screens/growth_fund/per_growth_visual.h"
#include "screens/growth_fund/ui_growth_fund_stage.h"
#include "screens/growth_fund/ui_item_growth_fund.h"
#include "screens/growth_fund/ui_popup_growth_fund.h"
#include "screens/hero/ui_hero_layer.h"
#include "screens/hero/ui_hero_layer_tut_layer.h"
#include "screens/hero/ui_hero_mastery_item.h"
#include "screens/hero/ui_hero_skill_item.h"
#include "screens/hero/ui_hero_stat_item.h"
#include "screens/hero/ui_select_hero_item.h"
#include "screens/lucky_spin/lucky_spin_component_types.h"
#include "screens/main_menu/consume_heart_anim.h"
#include "screens/main_menu/difficult_warning_animation.h"
#include "screens/main_menu/heart_fly_animator.h"
#include "screens/main_menu/main_menu_open_buttons.h"
#include "screens/main_menu/mainmenu_reward_multiplier_point.h"
#include "screens/main_menu/mm_challenge.h"
#include "screens/main_menu/mm_daily_gift_item.h"
#include "screens/main_menu/off_heart_listener.h"
#include "screens/main_menu/offers/mm_deluxe_starter_pack.h"
#include "screens/main_menu/offers/mm_growth_fund_stage.h"
#include "screens/main_menu/offers/mm_offer_manager.h"
#include "screens/main_menu/offers/mm_piggy_bank_energy.h"
#include "screens/main_menu/offers/mm_remove_ads_item.h"
#include "screens/main_menu/offers/mm_stage_offer.h"
#include "screens/main_menu/offers/mm_starter_pack.h"
#include "screens/main_menu/offers/mm_starter_pack_item.h"
#include "screens/main_menu/start_game_button.h"
#include "screens/main_menu/ui_campaign_element.h"
#include "screens/main_menu/ui_campaign_manager.h"
#include "screens/main_menu/ui_difficulty_warning_layer.h"
#include "screens/main_menu/ui_energy_multiplier_controller.h"
#include "screens/main_menu/ui_heart_layer.h"
#include "screens/main_menu/ui_main_menu_layer.h"
#include "screens/main_menu/ui_main_menu_upgrade_controller.h"
#include "screens/main_menu/ui_player_stats_upgrade_menu_item.h"
#include "screens/pets/pet_effect_info_view.h"
#include "screens/pets/pet_element_info_view.h"
#include "screens/pets/pet_equip_slot_view.h"
#include "screens/pets/pet_food_shop_view.h"
#include "screens/pets/pet_pool_view.h"
#include "screens/pets/pet_rarity_rate_view.h"
#include "screens/pets/ui_pet_infor_layer.h"
#include "screens/pets/ui_pet_layer.h"
#include "screens/pets/ui_pet_summon_layer.h"
#include "screens/pets/ui_pet_tut_layer.h"
#include "screens/pets/ui_popup_open_egg_pet.h"
#include "screens/piggy_bank/ui_popup_piggy_bank_energy_main_menu.h"
#include "screens/profile/profile_buttons.h"
#include "screens/profile/profile_item_cell.h"
#include "screens/profile/profile_item_panel.h"
#include "screens/profile/ui_popup_edit_nick_name.h"
#include "screens/profile/ui_popup_profile_layer.h"
#include "screens/profile/ui_profile_main_menu.h"
#include "screens/roguelike/ui_popup_rogue_like_layer.h"
#include "screens/roguelike/ui_skill_upgrade_item.h"
#include "screens/roguelike/ui_stat_upgrade_item.h"
#include "screens/run/ui_combat_stats_controller.h"
#include "screens/run/ui_game_play_layer.h"
#include "screens/run/ui_speed_tut_layer.h"
#include "screens/settings/language_item_spawner.h"
#include "screens/settings/privacy_policy_control.h"
#include "screens/settings/return_main_menu_button.h"
#include "screens/settings/send_support_button.h"
#include "screens/settings/setting_language_button.h"
#include "screens/settings/setting_volume_button.h"
#include "screens/settings/ui_language_item.h"
#include "screens/settings/ui_setting_ingame_layer.h"
#include "screens/settings/ui_setting_language_layer.h"
#include "screens/settings/ui_setting_main_menu_layer.h"
#include "screens/shop/chest_shop.h"
#include "screens/shop/product_bundle_base.h"
#include "screens/shop/remove_ads_item.h"
#include "screens/shop/shop_bundle_title.h"
#include "screens/shop/shop_bundle_visibility_addon.h"
#include "screens/shop/shop_finite_item.h"
#include "screens/shop/shop_free_gold_pack.h"
#include "screens/shop/shop_free_reward_packs.h"
#include "screens/shop/shop_gold_item.h"
#include "screens/shop/shop_gold_pack.h"
#include "screens/shop/shop_group_base.h"
#include "screens/shop/shop_item_logic.h"
#include "screens/shop/shop_item_ui.h"
#include "screens/shop/shop_offer_pack_visibility_addon.h"
#include "screens/shop/shop_remove_ads_addon.h"
#include "screens/shop/shop_starter_item.h"
#include "screens/shop/shop_starter_visibility_addon.h"
#include "screens/shop/shop_title_base.h"
#include "screens/shop/shop_weekend_sale_addon.h"
#include "screens/shop/starter_pack_remove_ads_visibility.h"
#include "screens/shop/starter_pack_visibility.h"
#include "screens/shop/store_item.h"
#include "screens/shop/support_pack_base.h"
#include "screens/shop/ui_shop_layer.h"
#include "screens/shop/ui_support_pack_layer.h"
#include "screens/shop/vip_element.h"
#include "services/banner/banner_component_types.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_day_view.h"
#include "shop/deluxe_starter_pack/ui_item_deluxe_starter_pack.h"
#include "shop/deluxe_starter_pack/ui_popup_deluxe_starter_pack.h"
#include "shop/offers/pack_time_counter.h"
#include "shop/offers/show_remove_ads_button.h"
#include "shop/offers/show_starter_pack_button.h"
#include "shop/offers/ui_popup_offer_ui_core_layer.h"
#include "shop/offers/ui_popup_remove_ads.h"
#include "shop/offers/ui_popup_remove_ads_mainmenu.h"
#include "shop/offers/ui_popup_stage_offer_main_menu.h"
#include "shop/offers/ui_popup_starter_pack.h"
#include "shop/offers/ui_popup_starter_pack_main_menu.h"
#include "shop/restore_purchase_button.h"
#include "skills/framework/ui_ability_hud_controller.h"
#include "skills/framework/ui_ability_slot.h"
#include "ui/layers/bottom_nav_tab_toggles.h"
#include "ui/layers/ui_navigation_bar_layer.h"
#include "ui/layers/ui_new_feature_unlock_require_layer.h"
#include "ui/layers/ui_new_skill_unlocked_layer.h"
#include "ui/layers/ui_popup_confirm_layer.h"
#include "ui/layers/ui_popup_feedback_layer.h"
#include "ui/notify/notify_element.h"
#include "ui/widgets/animations/anim_show_popup.h"
#include "ui/widgets/animations/equip_selected_anim_controller.h"
#include "ui/widgets/animations/toggle_effector.h"
#include "ui/widgets/bars/image_slider.h"
#include "ui/widgets/bars/sliced_image_slider.h"
#include "ui/widgets/buttons/close_last_group_layer_button.h"
#include "ui/widgets/i2_tmp_localization.h"
#include "ui/widgets/safe_area/safe_area_ui_adjuster.h"
#include "ui/widgets/state_handles/image_state_handle.h"

namespace game {

namespace {

// Links the slider to an Image that is already on the object, so a template has to list the Image
// first. The checks on the fields and the Image stand before AddComponent, so an entry refused by
// them has added nothing. Pointers are used after their check without a second test, here and in
// the readers below, which therefore rely on Fail not returning.
engine::Component* AddImageSliderFromContent(engine::GameObject& object, const nlohmann::json& fields,
                                             engine::json::FieldContext& context) {
    // Both halves are needed. In nlohmann::json the value null and the array [] also count as
    // empty, so is_object turns those away, while the second half turns away an object with any
    // key in it. Only {} passes. The other readers that take no fields use the same test.
    if (!fields.is_object() || !fields.empty()) context.Fail("takes no fields");
    engine::Image* image = object.GetComponent<engine::Image>();
    if (image == nullptr) context.Fail("needs an Image before it on its object");
    auto* slider = object.AddComponent<ImageSlider>();
    if (slider == nullptr) context.Fail("the component could not be added");
    // Set from code because the template has no field for it: the Image is found by its place on
    // the object, not by a name.
    slider->filterImg = image;
    return slider;
}

// A bar of a nine-sliced image that fills rightwards: "sprite" and "color" of the image it adds.
struct SlicedImageSliderFields {
    std::string sprite;
    // White with full alpha, the value that is in place before the reader runs.
    engine::Vector4 color{1.0f};

    // Hands each template key with its target to the visitor v; the FieldReader used below fills
    // the struct this way. A new template field needs both a member and a line here. Self is a
    // template parameter, so the same method accepts const and non-const objects.
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("sprite", self.sprite);
        v.Member("color", self.color);
    }
};

// Unlike the ImageSlider reader, this one brings its own image, so nothing has to be listed before
// it. The values are read into a temporary first and reach the image only after the whole entry
// was read; image and slider end up on the same object.
engine::Component* AddSlicedImageSliderFromContent(engine::GameObject& object, const nlohmann::json& fields,
                                                   engine::json::FieldContext& context) {
    if (!fields.is_object()) context.Fail("expected an object");
    SlicedImageSliderFields read;
    // Comes before the values are read and before a component is added. A misspelt key, for
    // example "colour" for "color", is reported this way instead of being passed over, and the
    // object is still unchanged at that point.
    engine::ComponentTypes::RefuseUnknownFields(read, fields, context);
    engine::json::FieldReader<nlohmann::json> reader(fields, context);
    SlicedImageSliderFields::Describe(reader, read);
    auto* image = object.AddComponent<engine::SlicedFilledImage>();
    auto* slider = object.AddComponent<SlicedImageSlider>();
    // One test covers both additions, and it has to stand before the first use of either pointer
    // in the lines below.
    if (image == nullptr || slider == nullptr) context.Fail("the component could not be added");
    image->SetSprite(read.sprite);
    image->SetColor(read.color);
    // The bar only displays a value. Taking its image out of the pointer hit tests keeps it from
    // catching presses meant for something behind it.
    image->SetRaycastTarget(false);
    slider->filterImg = image;
    return slider;
}

// The looks of the Image before it on its object: "states" lists them by Index; without any, the image's
// own look is state 0.
struct ImageStateHandleFields {
    std::vector<ImageStateData> states;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("states", self.states);
    }
};

// Turns an entry into a handle in a fixed order: read the list into a temporary, find the Image,
// add the handle, then give it its states. A missing Image is therefore reported before the handle
// exists.
engine::Component* AddImageStateHandleFromContent(engine::GameObject& object, const nlohmann::json& fields,
                                                  engine::json::FieldContext& context) {
    if (!fields.is_object()) context.Fail("expected an object");
    ImageStateHandleFields read;
    engine::ComponentTypes::RefuseUnknownFields(read, fields, context);
    engine::json::FieldReader<nlohmann::json> reader(fields, context);
    ImageStateHandleFields::Describe(reader, read);
    engine::Image* image = object.GetComponent<engine::Image>();
    if (image == nullptr) context.Fail("needs an Image before it on its object");
    auto* handle = object.AddComponent<ImageStateHandle>();
    if (handle == nullptr) context.Fail("the component could not be added");
    // Has to be linked before the branch below, because Reset makes state 0 from the look of this
    // image.
    handle->image = image;
    // The two sources are not mixed. With two states in the template the handle gets exactly those
    // two, and the image's own look is not added as a third; a template that wants it has to list
    // it.
    if (read.states.empty()) {
        handle->Reset();
    } else {
        // The list is moved, not copied. The temporary is not read again after this line, so its
        // emptied state does not matter.
        handle->imageStateDataList = std::move(read.states);
    }
    return handle;
}

// The effects of the Toggle before it on its object, with the state handles on its object and below.
engine::Component* AddToggleEffectorFromContent(engine::GameObject& object, const nlohmann::json& fields,
                                                engine::json::FieldContext& context) {
    if (!fields.is_object() || !fields.empty()) context.Fail("takes no fields");
    // Only the presence is tested and the pointer is not kept. The reader does not hand the Toggle
    // to the effector; linking is left to the Reset call below, which is why the check has to come
    // before it.
    if (object.GetComponent<engine::Toggle>() == nullptr)
        context.Fail("needs a Toggle before it on its object");
    auto* effector = object.AddComponent<ToggleEffector>();
    if (effector == nullptr) context.Fail("the component could not be added");
    // Runs at once, while the entry is being read, and this type is registered without a later
    // step. A state handle listed after the effector on the same object does not exist yet at this
    // moment, so it belongs before it in the template.
    effector->Reset();
    return effector;
}

// A one-click button that listens to the Button before it on its object.
template <class OpenButton>
engine::Component* AddOpenButtonFromContent(engine::GameObject& object, const nlohmann::json& fields,
                                            engine::json::FieldContext& context) {
    // The function is instantiated once for each button type registered with it. Such a type has
    // to be a component with a Reset that can be called without arguments. Since fields are
    // refused, a button that needs values from its template cannot use this reader;
    // RegisterResetAfterReading is the way for those.
    if (!fields.is_object() || !fields.empty()) context.Fail("takes no fields");
    if (object.GetComponent<engine::Button>() == nullptr)
        context.Fail("needs a Button before it on its object");
    auto* button = object.AddComponent<OpenButton>();
    if (button == nullptr) context.Fail("the component could not be added");
    // Called only after the Button is known to be on the object, so that Reset can find it. This
    // is also why the template lists the Button before the component that listens to it.
    button->Reset();
    return button;
}

// A component that takes a component before it on its object in its Reset (a button's Button, a panel's
// canvas group): read and linked as its fields say, then reset.
template <class T, class Needed>
void RegisterResetAfterReading(engine::ComponentTypes& types, const char* name) {
    // A scratch registry, used only to obtain the ordinary reader and link step for T. They are
    // then registered in types under the same name with the check and the Reset wrapped around the
    // reader, so the field reading does not have to be written a second time.
    engine::ComponentTypes plain;
    plain.Register<T>(name);
    // Found for certain, since the name was registered in the line above, so the result is used
    // without a test. The entry is copied, because plain and what it holds are gone when this
    // function returns, while the lambda registered below lives on in types.
    const engine::ComponentTypes::Type read = *plain.Find(name);
    types.Register(
        name,
        [add = read.add](engine::GameObject& object, const nlohmann::json& fields,
                         engine::json::FieldContext& context) -> engine::Component* {
            // Tested before the wrapped reader runs, so that nothing is added to an object that
            // lacks the needed component. For AvatarPanel this is a CanvasGroup, for
            // SettingMusicButton a Button; the template has to list it first.
            if (object.GetComponent<Needed>() == nullptr)
                context.Fail("needs the component its reset takes before it on its object");
            // The wrapped reader was registered for T under this name, so the component it returns
            // is a T and the static cast holds.
            auto* component = static_cast<T*>(add(object, fields, context));
            // Runs after the fields were read, so where Reset sets a member that the template also
            // gave, the value from Reset stands. The link step is not part of this function; it is
            // passed on unchanged as the last argument of the registration.
            component->Reset();
            return component;
        },
        read.resolveLinks);
}

// A badge on the Image before it on its object; "keyName" is the number of its NotifyKeyName.
struct NotifyElementFields {
    int keyName = 0;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("keyName", self.keyName);
    }
};

// Keeps the order of the other readers with fields: the shape of the entry, unknown keys, the
// values, the needed component, and only then the new component. A failure in one of the first
// four steps leaves the object without a half-filled badge.
engine::Component* AddNotifyElementFromContent(engine::GameObject& object, const nlohmann::json& fields,
                                               engine::json::FieldContext& context) {
    if (!fields.is_object()) context.Fail("expected an object");
    NotifyElementFields read;
    engine::ComponentTypes::RefuseUnknownFields(read, fields, context);
    engine::json::FieldReader<nlohmann::json> reader(fields, context);
    NotifyElementFields::Describe(reader, read);
    engine::Image* image = object.GetComponent<engine::Image>();
    if (image == nullptr) context.Fail("needs an Image before it on its object");
    auto* element = object.AddComponent<NotifyElement>();
    if (element == nullptr) context.Fail("the component could not be added");
    // The number is taken over as it stands, so a template value of 3 becomes the NotifyKeyName
    // with the value 3. It is not compared with the enumerators here. Renumbering the enum would
    // therefore change what existing templates mean.
    element->keyName = static_cast<NotifyKeyName>(read.keyName);
    element->notifyImge = image;
    return element;
}

// A label showing one localised term on the Text before it on its object: "i2Text" is the term.
struct LocalizedLabelFields {
    std::string i2Text;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("i2Text", self.i2Text);
    }
};

// Stores the term rather than a translated text: the string from the template goes into the
// component as it is, and nothing in this reader looks it up. The Text of the same object is
// linked as the place where the result is shown.
engine::Component* AddLocalizedLabelFromContent(engine::GameObject& object, const nlohmann::json& fields,
                                                engine::json::FieldContext& context) {
    if (!fields.is_object()) context.Fail("expected an object");
    LocalizedLabelFields read;
    engine::ComponentTypes::RefuseUnknownFields(read, fields, context);
    engine::json::FieldReader<nlohmann::json> reader(fields, context);
    LocalizedLabelFields::Describe(reader, read);
    engine::Text* label = object.GetComponent<engine::Text>();
    if (label == nullptr) context.Fail("needs a Text before it on its object");
    auto* localized = object.AddComponent<I2_TMP_Localization>();
    if (localized == nullptr) context.Fail("the component could not be added");
    localized->targetText = label;
    // Moved out of the temporary, which is not used again. An empty term is not refused by this
    // reader.
    localized->i2Text = std::move(read.i2Text);
    return localized;
}

// The pop-in of the layer on its own object (listed after the layer); once the template is built, it takes
// the child "Panel" to scale in and the first child's canvas group to fade in.
engine::Component* AddAnimShowPopupFromContent(engine::GameObject& object, const nlohmann::json& fields,
                                               engine::json::FieldContext& context) {
    if (!fields.is_object() || !fields.empty()) context.Fail("takes no fields");
    // The lookup goes by the base class LayerBase, so the reader works with any layer type and
    // does not have to know which popup it is on. The pointer itself is not kept.
    if (object.GetComponent<LayerBase>() == nullptr) context.Fail("needs its layer before it on its object");
    auto* show = object.AddComponent<AnimShowPopup>();
    if (show == nullptr) context.Fail("the component could not be added");
    // Returned without a Reset, unlike the effector and the open buttons. The children that Reset
    // looks for are not there while the entry is being read, so the call is left to
    // ResolveAnimShowPopup.
    return show;
}

// The second step for AnimShowPopup, run when the children exist. The cast holds because this
// function is registered only together with the reader that creates an AnimShowPopup. Root and
// context are part of the required signature and are not used.
void ResolveAnimShowPopup(engine::Component& component, engine::GameObject& /*root*/,
                          engine::json::FieldContext& /*context*/) {
    static_cast<AnimShowPopup&>(component).Reset();
}

// A reward row made of named children: "Normal" holds "Icon", "Quantity", "FirstBonus", "SetBonus" and the
// background images "Background"; "Slot" the reel. Missing children leave their part unset.
template <class TItem>
engine::Component* AddUIItemTemplateFromContent(engine::GameObject& object, const nlohmann::json& fields,
                                                engine::json::FieldContext& context) {
    // Adds the bare component and fills in nothing; the parts are found later by
    // ResolveUIItemTemplate. That function casts to UIItemTemplate, so TItem has to be that class
    // or one derived from it.
    if (!fields.is_object() || !fields.empty()) context.Fail("takes no fields");
    auto* item = object.AddComponent<TItem>();
    if (item == nullptr) context.Fail("the component could not be added");
    return item;
}

}  // namespace

// Stands between the two unnamed namespaces, not inside one, so it has external linkage and can be
// used from other source files too. Here it serves three registered types: the plain reward row,
// the deluxe starter pack row and, through ResolveUIItemGrowthFund, the growth fund cell.
void ResolveUIItemTemplate(engine::Component& component, engine::GameObject& /*root*/,
                           engine::json::FieldContext& /*context*/) {
    auto& item = static_cast<UIItemTemplate&>(component);
    engine::Transform* own = item.transform();
    // Looks a part up by its path from the item's own object, with a slash for each step down:
    // "Normal/Icon" is the child "Icon" of the child "Normal". A path that leads nowhere gives
    // nullptr instead of a failure, which is what makes each part optional.
    const auto part = [own](const char* path) -> engine::GameObject* {
        engine::Transform* found = own->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    };
    // These four members are assigned in any case, so a missing child sets them to nullptr. The
    // three component parts below are handled differently: they are touched only if their child
    // exists and otherwise keep the value they had.
    item.objrewardthuong = part("Normal");
    item.objrewardslot = part("Slot");
    item.objFirstBonus = part("Normal/FirstBonus");
    item.objSetBonus = part("Normal/SetBonus");
    // Two steps can come out empty. Without the child the member is left alone; with a child that
    // carries no Image the member becomes nullptr.
    if (engine::GameObject* icon = part("Normal/Icon")) item.iconImage = icon->GetComponent<engine::Image>();
    if (engine::GameObject* quantity = part("Normal/Quantity"))
        item.quantityText = quantity->GetComponent<engine::Text>();
    // Replaces the whole list with a single entry, the Image of the child "Background". If that
    // child exists but has no Image, the list still has one entry, and it is nullptr.
    if (engine::GameObject* background = part("Normal/Background"))
        item.backgroundImages = {background->GetComponent<engine::Image>()};
}

namespace {

// A growth fund reward cell: its own fields as described, the reward parts found by name.
engine::Component* AddUIItemGrowthFundFromContent(engine::GameObject& object, const nlohmann::json& fields,
                                                  engine::json::FieldContext& context) {
    if (!fields.is_object()) context.Fail("expected an object");
    // Added before the keys are checked, the other way round from the readers with a temporary.
    // The fields belong to the component itself, so both the check and the reader need a live
    // object to work on.
    auto* item = object.AddComponent<UIItemGrowthFund>();
    if (item == nullptr) context.Fail("the component could not be added");
    engine::ComponentTypes::RefuseUnknownFields(*item, fields, context);
    engine::json::FieldReader<nlohmann::json> reader(fields, context);
    // Writes the template values straight into the component. Links to other objects are settled
    // later, in ResolveUIItemGrowthFund.
    UIItemGrowthFund::Describe(reader, *item);
    return item;
}

// Combines two steps. The reward parts are looked up by their child names first, then the links
// described by UIItemGrowthFund are resolved, so a described link has the last word over a part
// found by name. Unlike the plain reward row, this step does use root and context, which the link
// resolver needs.
void ResolveUIItemGrowthFund(engine::Component& component, engine::GameObject& root,
                             engine::json::FieldContext& context) {
    ResolveUIItemTemplate(component, root, context);
    engine::ComponentTypes::ResolveDescribedLinks<UIItemGrowthFund>(component, root, context);
}

}  // namespace

// Fills the registry that turns a component name in a template into a component. Three kinds of
// entry occur: Register<T> handles a type by the fields it describes, Register with one function
// uses a reader from above, and a second function adds a step for children and links. The strings
// are what templates contain, so renaming a class must leave its string as it is, or the templates
// have to change with it.
void RegisterScreenComponentTypes(engine::ComponentTypes& types) {
    // Brings in the engine's own interface components. The readers above look for an Image, Text,
    // Button or Toggle on the object, so templates need those types beside the ones registered
    // here.
    engine::RegisterUIComponentTypes(types);
    // This call and the five after it leave a group of types to its own registration function. A
    // new component of one of these groups belongs there rather than in the long list below.
    RegisterLuckySpinComponentTypes(types);
    RegisterCarnivalComponentTypes(types);
    RegisterFortuneMainScreenTypes(types);
    RegisterFortuneQuestScreenTypes(types);
    RegisterAccountComponentTypes(types);
    RegisterBannerComponentTypes(types);
    // Both bars are registered by function because each has to be tied to an image: the first
    // takes one already on the object, the second creates its own.
    types.Register("ImageSlider", &AddImageSliderFromContent);
    types.Register("SlicedImageSlider", &AddSlicedImageSliderFromContent);
    types.Register<SafeAreaUIAdjuster>("SafeAreaUIAdjuster");
    types.Register<UICombatStatsController>("UICombatStatsController");
    types.Register<UIGamePlayLayer>("UIGamePlayLayer");
    // An example of the typed form: the class describes four links, "hand", "dimImage", "hintText"
    // and "handCanvas", and these are the keys its template entry can use. No reader has to be
    // written for such a type.
    types.Register<UISpeedTutLayer>("UISpeedTutLayer");
    types.Register<UIWingameLayer>("UIWingameLayer");
    types.Register("ImageStateHandle", &AddImageStateHandleFromContent);
    // Registered without a second function, so the whole set-up happens while the entry is read.
    // The order of the components in the template matters for this one and for ImageStateHandle
    // above.
    types.Register("ToggleEffector", &AddToggleEffectorFromContent);
    types.Register<UINavigationBarLayer>("UINavigationBarLayer");
    types.Register<HomeToggle>("HomeToggle");
    types.Register<ShopToggle>("ShopToggle");
    types.Register<HeroButton>("HeroButton");
    types.Register<EquipmentToggle>("EquipmentToggle");
    types.Register<PetToggle>("PetToggle");
    types.Register<UINewFeatureUnlockRequireLayer>("UINewFeatureUnlockRequireLayer");
    types.Register<UILosegameLayer>("UILosegameLayer");
    types.Register<UIKeepPlayingLayer>("UIKeepPlayingLayer");
    types.Register<UIEndGameLayer>("UIEndGameLayer");
    types.Register<VictoryPanel>("VictoryPanel");
    types.Register<LosePanel>("LosePanel");
    types.Register<BonusSlidePanel>("BonusSlidePanel");
    // The template argument chooses the class that is created, the string the name in the
    // template, and nothing checks that the two match. When adding a button by copying such a
    // line, both have to be changed.
    types.Register("CloseLastGroupLayerButton", &AddOpenButtonFromContent<CloseLastGroupLayerButton>);
    types.Register<UIMainMenuLayer>("UIMainMenuLayer");
    types.Register<StartGameButton>("StartGameButton");
    types.Register<UIDifficultyWarningLayer>("UIDifficultyWarningLayer");
    types.Register<DifficultWarningAnimation>("DifficultWarningAnimation");
    types.Register<UIEnergyMultiplierController>("UIEnergyMultiplierController");
    types.Register<MainmenuRewardMultiplierPoint>("MainmenuRewardMultiplierPoint");
    types.Register<UICampaignManager>("UICampaignManager");
    types.Register<UICampaignElement>("UICampaignElement");
    types.Register<UIHeartLayer>("UIHeartLayer");
    types.Register<ConsumeHeartAnim>("ConsumeHeartAnim");
    types.Register<HeartFlyAnimator>("HeartFlyAnimator");
    types.Register<OffHeartListener>("OffHeartListener");
    types.Register<HeartRelativePack>("HeartRelativePack");
    types.Register<MMChallenge>("MMChallenge");
    types.Register<MMDailyGiftItem>("MMDailyGiftItem");
    types.Register<MMPackBundleBase>("MMPackBundleBase");
    types.Register<MMStarterPackItem>("MMStarterPackItem");
    types.Register<MMRemoveAdsItem>("MMRemoveAdsItem");
    types.Register<MMStageOffer>("MMStageOffer");
    types.Register<MMStarterPack>("MMStarterPack");
    types.Register<MMOfferManager>("MMOfferManager");
    types.Register<MMDeluxeStarterPack>("MMDeluxeStarterPack");
    // The buttons registered this way take {} as their fields and have to follow a Button on their
    // object. A button with values of its own goes through Register<T>, as StartGameButton does,
    // or through RegisterResetAfterReading.
    types.Register("ShowDailyGiftButton", &AddOpenButtonFromContent<ShowDailyGiftButton>);
    types.Register("ShowProfileButton", &AddOpenButtonFromContent<ShowProfileButton>);
    types.Register("ShowSettingMainMenuButton", &AddOpenButtonFromContent<ShowSettingMainMenuButton>);
    types.Register("ShowSettingInGameBtn", &AddOpenButtonFromContent<ShowSettingInGameBtn>);
    types.Register<UIProfileMainMenu>("UIProfileMainMenu");
    types.Register<UIPopupProfileLayer>("UIPopupProfileLayer");
    types.Register<UIPopupEditNickName>("UIPopupEditNickName");
    types.Register<UIPopupX2AdLayer>("UIPopupX2AdLayer");
    types.Register<UIPopupOfferUICoreLayer>("UIPopupOfferUICoreLayer");
    types.Register<Profile_AvatarCell>("Profile_AvatarCell");
    types.Register<Profile_FrameCell>("Profile_FrameCell");
    // Both panels read their own fields and then take the canvas group in Reset. The second
    // template argument names the component that has to be listed before the panel, and a template
    // without it is refused when it is read.
    RegisterResetAfterReading<AvatarPanel, engine::CanvasGroup>(types, "AvatarPanel");
    RegisterResetAfterReading<FramePanel, engine::CanvasGroup>(types, "FramePanel");
    types.Register("CloseLastGroupLayerButton", &AddOpenButtonFromContent<CloseLastGroupLayerButton>);
    types.Register("ShowPopupEditNameButton", &AddOpenButtonFromContent<ShowPopupEditNameButton>);
    types.Register("CopyDeviceIDButton", &AddOpenButtonFromContent<CopyDeviceIDButton>);
    types.Register<UISettingMainMenuLayer>("UISettingMainMenuLayer");
    types.Register<UISettingIngameLayer>("UISettingIngameLayer");
    types.Register<UISettingLanguageLayer>("UISettingLanguageLayer");
    // These three settings buttons can carry fields and still need their Button for the Reset,
    // which is why they do not use AddOpenButtonFromContent like the language and support buttons
    // below.
    RegisterResetAfterReading<SettingMusicButton, engine::Button>(types, "SettingMusicButton");
    RegisterResetAfterReading<SettingSoundFxButton, engine::Button>(types, "SettingSoundFxButton");
    RegisterResetAfterReading<SettingExternalAccountButton, engine::Button>(types,
                                                                            "SettingExternalAccountButton");
    types.Register("SettingLanguageButton", &AddOpenButtonFromContent<SettingLanguageButton>);
    types.Register("SendSupportButton", &AddOpenButtonFromContent<SendSupportButton>);
    types.Register("ReturnMainMenuButton", &AddOpenButtonFromContent<ReturnMainMenuButton>);
    types.Register<PrivacyPolicyControl>("PrivacyPolicyControl");
    types.Register<RestorePurchaseButton>("RestorePurchaseButton");
    types.Register<LanguageItemSpawner>("LanguageItemSpawner");
    types.Register<UILanguageItem>("UILanguageItem");
    types.Register<UIMainMenuUpgradeController>("UIMainMenuUpgradeController");
    types.Register<UIPlayerStatsUpgradeMenuItem>("UIPlayerStatsUpgradeMenuItem");
    types.Register<UIMaintainInternetLayer>("UIMaintainInternetLayer");
    types.Register<UIPopupRatingLayer>("UIPopupRatingLayer");
    types.Register<InAppReviewManager>("InAppReviewManager");
    types.Register<UIPopupBuyEnergyLayer>("UIPopupBuyEnergyLayer");
    types.Register<UIPopupPetCardLayer>("UIPopupPetCardLayer");
    types.Register<PetCardVisual>("PetCardVisual");
    types.Register<EnergyCardVisual>("EnergyCardVisual");
    types.Register<GemCardVisual>("GemCardVisual");
    types.Register<SpeedCardVisual>("SpeedCardVisual");
    types.Register<ChallengeCardVisual>("ChallengeCardVisual");
    types.Register<UIPopupSpeedCardLayer>("UIPopupSpeedCardLayer");
    types.Register<UIPopupConfirmLayer>("UIPopupConfirmLayer");
    types.Register<UINewSkillUnlockedLayer>("UINewSkillUnlockedLayer");
    types.Register<UIPopupFeedbackLayer>("UIPopupFeedbackLayer");
    types.Register<UIPopupRogueLikeLayer>("UIPopupRogueLikeLayer");
    // Needs both functions: the first adds the component while the entry is read, the second calls
    // Reset once the children of the template exist. With the first alone, Reset would not run for
    // it.
    types.Register("AnimShowPopup", &AddAnimShowPopupFromContent, &ResolveAnimShowPopup);
    types.Register<UIStatUpgradeItem>("UIStatUpgradeItem");
    types.Register<UISkillUpgradeItem>("UISkillUpgradeItem");
    types.Register<UIPopupRewardLayer>("UIPopupRewardLayer");
    types.Register<UIRewardItem>("UIRewardItem");
    // The reader accepts no fields, so a reward row is set up by the names of its children alone.
    // Renaming a child such as "Quantity" in a template leaves that part unset without an error.
    types.Register("UIItemTemplate", &AddUIItemTemplateFromContent<UIItemTemplate>, &ResolveUIItemTemplate);
    types.Register<EquipmentItemView>("EquipmentItemView");
    types.Register<PetRewardItemView>("PetRewardItemView");
    types.Register<UICurrencyLayer>("UICurrencyLayer");
    types.Register<UICurrencyInGameLayer>("UICurrencyInGameLayer");
    types.Register<UIGemLayer>("UIGemLayer");
    types.Register<UIGemGamePlayLayer>("UIGemGamePlayLayer");
    types.Register<UIDiamondLayer>("UIDiamondLayer");
    types.Register<ShowLayerAnimator>("ShowLayerAnimator");
    types.Register<UIRubyLayer>("UIRubyLayer");
    types.Register<UIEggLayer>("UIEggLayer");
    types.Register<UIFoodLayer>("UIFoodLayer");
    types.Register<UIShardLayer>("UIShardLayer");
    types.Register<UIAbilityHUDController>("UIAbilityHUDController");
    types.Register<UIAbilitySlot>("UIAbilitySlot");
    types.Register<UIHeroLayer>("UIHeroLayer");
    // Reads the badge by function, since its template gives the key as a plain number and its
    // Image by position. The Image has to be listed first.
    types.Register("NotifyElement", &AddNotifyElementFromContent);
    types.Register<UIHeroLayerTutLayer>("UIHeroLayerTutLayer");
    types.Register<UIHeroEquipmentLayer>("UIHeroEquipmentLayer");
    types.Register<CurrentEquipmentView>("CurrentEquipmentView");
    types.Register<HeroEquipmentStatsView>("HeroEquipmentStatsView");
    types.Register<HeroEquipmentInventoryView>("HeroEquipmentInventoryView");
    types.Register<EquipmentTypeZoneView>("EquipmentTypeZoneView");
    types.Register<UIPopupEquipmentInfor>("UIPopupEquipmentInfor");
    types.Register<EquipSelectedAnimController>("EquipSelectedAnimController");
    types.Register<UISelectHeroItem>("UISelectHeroItem");
    types.Register<UIHeroStatItem>("UIHeroStatItem");
    types.Register<UIHeroMasteryItem>("UIHeroMasteryItem");
    types.Register<UIHeroSkillItem>("UIHeroSkillItem");

    // The name in the template is the class name with its underscores. The entry has to follow a
    // Text on the same object and gives its term under "i2Text".
    types.Register("I2_TMP_Localization", &AddLocalizedLabelFromContent);
    types.Register<HeroEquipmentMergeView>("HeroEquipmentMergeView");
    types.Register<MergeEquipmentItemView>("MergeEquipmentItemView");
    types.Register<UIPopupMergeItemSuccess>("UIPopupMergeItemSuccess");
    types.Register<UIPopupOpenChessEquipment>("UIPopupOpenChessEquipment");

    types.Register<UIPetLayer>("UIPetLayer");
    types.Register<UIPetInforLayer>("UIPetInforLayer");
    types.Register<UIPetTutLayer>("UIPetTutLayer");
    types.Register<PetElementInfoView>("PetElementInfoView");
    types.Register<PetPoolView>("PetPoolView");
    types.Register<PetEquipSlotView>("PetEquipSlotView");
    types.Register<PetEffectInfoView>("PetEffectInfoView");

    types.Register<UIHeroEquipmentTutLayer>("UIHeroEquipmentTutLayer");
    types.Register<UIShopLayer>("UIShopLayer");
    types.Register<ChestShop>("ChestShop");
    types.Register<VIPElement>("VIPElement");
    types.Register<UIPopupOpenEggPet>("UIPopupOpenEggPet");
    types.Register<UIPetSummonLayer>("UIPetSummonLayer");
    types.Register<PetRarityRateView>("PetRarityRateView");

    types.Register<PetFoodShopView>("PetFoodShopView");
    types.Register<PetFoodOfferView>("PetFoodOfferView");
    types.Register<ShopFreeGoldPack>("ShopFreeGoldPack");
    types.Register<ShopFreeRewardPacks>("ShopFreeRewardPacks");

    types.Register<ShopItemLogic>("ShopItemLogic");
    types.Register<ShopItemUI>("ShopItemUI");
    types.Register<ShopGoldItem>("ShopGoldItem");
    types.Register<ShopGroupBase>("ShopGroupBase");
    types.Register<ShopBundleGroup>("ShopBundleGroup");
    types.Register<StoreItem>("StoreItem");
    types.Register<ShopGoldPack>("ShopGoldPack");
    types.Register<ProductBundleBase>("ProductBundleBase");
    types.Register<RemoveAdsItem>("RemoveAdsItem");
    types.Register<ShopStarterItem>("ShopStarterItem");
    types.Register<ShopTitleBase>("ShopTitleBase");
    types.Register<ShopBundleTitle>("ShopBundleTitle");
    types.Register<ShopFiniteItem>("ShopFiniteItem");
    types.Register<ShopBundleVisibilityAddon>("ShopBundleVisibilityAddon");
    types.Register<ShopOfferPackVisibilityAddon>("ShopOfferPackVisibilityAddon");
    types.Register<StarterPackVisibility>("StarterPackVisibility");
    types.Register<StarterPackRemoveAdsVisibility>("StarterPackRemoveAdsVisibility");
    types.Register<ShopStarterVisibilityAddon>("ShopStarterVisibilityAddon");
    types.Register<ShopRemoveAdsAddon>("ShopRemoveAdsAddon");
    types.Register<ShopWeekendSaleAddon>("ShopWeekendSaleAddon");
    types.Register<UIPopupStageOfferMainMenu>("UIPopupStageOfferMainMenu");
    types.Register<UIPopupRemoveAds>("UIPopupRemoveAds");
    types.Register<UIPopupRemoveAdsMainmenu>("UIPopupRemoveAdsMainmenu");
    // Follows the open button rule, while the popups around it are read by the fields they
    // describe.
    types.Register("ShowRemoveAdsButton", &AddOpenButtonFromContent<ShowRemoveAdsButton>);
    types.Register<PackTimeCounter>("PackTimeCounter");
    types.Register<UIPopupStarterPack>("UIPopupStarterPack");
    types.Register<UIPopupStarterPackMainMenu>("UIPopupStarterPackMainMenu");
    types.Register("ShowStarterPackButton", &AddOpenButtonFromContent<ShowStarterPackButton>);

    types.Register<UISupportPackLayer>("UISupportPackLayer");
    types.Register<SupportPackBase>("SupportPackBase");
    // An engine component registered here by itself; the template name leaves the namespace out.
    types.Register<engine::VideoPlayer>("VideoPlayer");
    types.Register<UIPopupDeluxeStarterPack>("UIPopupDeluxeStarterPack");
    types.Register<DeluxeStarterPackDayView>("DeluxeStarterPackDayView");
    // Shares its resolver with UIItemTemplate, which works because the class derives from it. Only
    // the type created by the reader differs, so the same child names apply to both rows.
    types.Register("UIItemDeluxeStarterPack", &AddUIItemTemplateFromContent<UIItemDeluxeStarterPack>,
                   &ResolveUIItemTemplate);

    types.Register<GrowthFundGemFlyAnimator>("GrowthFundGemFlyAnimator");
    types.Register<UIGrowthFundStage>("UIGrowthFundStage");
    types.Register<PerGrowthVisual>("PerGrowthVisual");
    // Cannot share the reader of the other reward rows, because that one refuses fields, while
    // this cell has fields and links of its own on top of the named parts.
    types.Register("UIItemGrowthFund", &AddUIItemGrowthFundFromContent, &ResolveUIItemGrowthFund);
    types.Register<UIPopupGrowthFund>("UIPopupGrowthFund");
    types.Register<GrowthFundView>("GrowthFundView");
    types.Register<MMGrowthFundStage>("MMGrowthFundStage");

    types.Register<UIPopupPiggyBankEnergyMainMenu>("UIPopupPiggyBankEnergyMainMenu");
    types.Register<MMPiggyBankEnergy>("MMPiggyBankEnergy");
    types.Register<PiggyBankEnergyFlyAnimator>("PiggyBankEnergyFlyAnimator");
    types.Register<MMFortuneButton>("MMFortuneButton");
    types.Register<UIFortuneLimitButton>("UIFortuneLimitButton");
    // Registers the shop part of this feature as a group, next to the single types that belong
    // with it.
    RegisterFortuneShopScreenTypes(types);
    types.Register<UISpinFortuneLayer>("UISpinFortuneLayer");
    types.Register<UIEquipmentFortuneBannerLayer>("UIEquipmentFortuneBannerLayer");
    types.Register<UIPetFortuneBannerLayer>("UIPetFortuneBannerLayer");
    types.Register<UIPopupDailyGift>("UIPopupDailyGift");
    types.Register<UIDailyGiftItem>("UIDailyGiftItem");
    types.Register<SampleBooster>("SampleBooster");
    RegisterChallengeComponentTypes(types);
}

}  // namespace game
