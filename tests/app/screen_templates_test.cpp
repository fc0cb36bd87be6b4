/*
 * Checks the JSON screen layouts under OSTIV_CONTENT_DIR by loading the real folder, building
 * screens from it and looking at the components and references that come out. The fixture
 * registers the component types, sets the theme and hands each test a library; a test then loads
 * the folder, builds a layer by its LayerType and follows the references from the layer's main
 * component. Built layers hang under an inactive holder, so what is checked is the wiring as laid
 * out, and just two tests move a screen out from under it to run it. The two ScreenThemeTest cases
 * use neither the library nor the fixture: they parse the same files as plain JSON and collect
 * values that bypass the theme. Tests that fill in the static DataManager::PlayerData clear it
 * again before they end.
 */
#include "app/screen_templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/config_holder.h"
#include "config/economy/heart_config_so.h"
#include "config/equipment_config_so.h"
#include "config/equipment_database.h"
#include "config/pet_database_loading.h"
#include "data/data_manager.h"
#include "engine/content/template_library.h"
#include "engine/content/template_theme.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "equipment/equipment_item_view.h"
#include "pets/pet_system.h"
#include "screens/common/in_app_review_manager.h"
#include "screens/common/ui_popup_buy_energy_layer.h"
#include "screens/common/ui_popup_rating_layer.h"
#include "screens/end_game/ui_end_game_layer.h"
#include "screens/end_game/ui_keep_playing_layer.h"
#include "screens/equipment/current_equipment_view.h"
#include "screens/equipment/equipment_type_zone_view.h"
#include "screens/equipment/hero_equipment_inventory_view.h"
#include "screens/equipment/hero_equipment_merge_view.h"
#include "screens/equipment/hero_equipment_stats_view.h"
#include "screens/equipment/ui_hero_equipment_layer.h"
#include "screens/equipment/ui_hero_equipment_tut_layer.h"
#include "screens/equipment/ui_popup_equipment_infor.h"
#include "screens/equipment/ui_popup_merge_item_success.h"
#include "screens/equipment/ui_popup_open_chess_equipment.h"
#include "screens/main_menu/main_menu_open_buttons.h"
#include "screens/main_menu/mainmenu_reward_multiplier_point.h"
#include "screens/main_menu/ui_campaign_element.h"
#include "screens/main_menu/ui_campaign_manager.h"
#include "screens/main_menu/ui_energy_multiplier_controller.h"
#include "screens/main_menu/ui_main_menu_layer.h"
#include "screens/main_menu/ui_main_menu_upgrade_controller.h"
#include "screens/main_menu/ui_player_stats_upgrade_menu_item.h"
#include "screens/pets/ui_pet_summon_layer.h"
#include "screens/pets/ui_pet_tut_layer.h"
#include "screens/pets/ui_popup_open_egg_pet.h"
#include "screens/profile/profile_buttons.h"
#include "screens/profile/ui_popup_edit_nick_name.h"
#include "screens/profile/ui_popup_profile_layer.h"
#include "screens/profile/ui_profile_main_menu.h"
#include "screens/run/ui_combat_stats_controller.h"
#include "screens/run/ui_speed_tut_layer.h"
#include "screens/screen_component_types.h"
#include "screens/settings/language_item_spawner.h"
#include "screens/settings/privacy_policy_control.h"
#include "screens/settings/return_main_menu_button.h"
#include "screens/settings/send_support_button.h"
#include "screens/settings/ui_language_item.h"
#include "screens/settings/ui_setting_ingame_layer.h"
#include "screens/settings/ui_setting_language_layer.h"
#include "screens/settings/ui_setting_main_menu_layer.h"
#include "screens/shop/chest_shop.h"
#include "screens/shop/shop_free_gold_pack.h"
#include "screens/shop/shop_free_reward_packs.h"
#include "screens/shop/shop_gold_pack.h"
#include "screens/shop/shop_group_base.h"
#include "screens/shop/shop_item_logic.h"
#include "screens/shop/shop_starter_item.h"
#include "screens/shop/ui_shop_layer.h"
#include "shop/deluxe_starter_pack/ui_item_deluxe_starter_pack.h"
#include "shop/deluxe_starter_pack/ui_popup_deluxe_starter_pack.h"
#include "shop/offers/ui_popup_remove_ads.h"
#include "shop/offers/ui_popup_remove_ads_mainmenu.h"
#include "shop/offers/ui_popup_stage_offer_main_menu.h"
#include "shop/offers/ui_popup_starter_pack.h"
#include "shop/offers/ui_popup_starter_pack_main_menu.h"
#include "skills/framework/ui_ability_hud_controller.h"
#include "skills/framework/ui_ability_slot.h"
#include "ui/layers/bottom_nav_tab_toggles.h"
#include "ui/layers/bottom_nav_toggle.h"
#include "ui/layers/ui_navigation_bar_layer.h"
#include "ui/layers/ui_new_feature_unlock_require_layer.h"
#include "ui/layers/ui_popup_confirm_layer.h"
#include "ui/layers/ui_popup_feedback_layer.h"
#include "ui/widgets/animations/equip_selected_anim_controller.h"
#include "ui/widgets/animations/toggle_effector.h"
#include "ui/widgets/bars/image_slider.h"
#include "ui/widgets/buttons/close_last_group_layer_button.h"
#include "ui/widgets/find_component_by_name.h"
#include "ui/widgets/state_handles/image_state_handle.h"

namespace game {
namespace {

// Depth-first search that tests a node before its children and returns the first match, or null
// when no node has the name. With root A holding B and C, where B holds an X and C is itself X,
// the X under B is returned. Names need not be unique, so for a common name start from the nearest
// parent known to be the right one. Whether a node is active plays no part.
engine::GameObject* FindNode(engine::GameObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (int i = 0; i < root.transform()->childCount(); ++i) {
        if (engine::GameObject* found = FindNode(*root.transform()->GetChild(i)->gameObject(), name))
            return found;
    }
    return nullptr;
}

// GoogleTest makes a new fixture object for each test, so the library and the holder are not
// carried from one test to the next. Members are built in the order they are declared and
// destroyed in reverse, so the host is there before the library is made and until after the
// fixture lets go of it; keep it declared first.
class ShippedScreenTemplatesTest : public ::testing::Test {
protected:
    // The shipped folder, loaded without errors (the first is reported).
    bool LoadShippedTemplates() {
        // Can be called because the component types and the theme are already in the library by
        // the time a test body runs. Nothing is built by this step from the caller's side; layers
        // are asked for one at a time afterwards.
        const engine::TemplateLibrary::LoadReport report =
            library->LoadFolder(std::filesystem::path(OSTIV_CONTENT_DIR) / "ScreenTemplates");
        // GoogleTest's ASSERT macros work only in functions that return void, so the failure is
        // recorded with EXPECT and the outcome is returned. Callers wrap the call in ASSERT_TRUE,
        // which is what stops the test when the folder did not load.
        EXPECT_TRUE(report.errors.empty()) << (report.errors.empty() ? "" : report.errors[0]);
        return report.errors.empty();
    }
    // The layer's screen made from its template, under an inactive holder so it never wakes.
    engine::GameObject* LayerFromTemplate(LayerType type) {
        // Made on first use and kept for the rest of the test, so several layers built by one test
        // end up side by side under the same holder. A test that needs a running screen has to
        // reparent it, as the inventory scrolling and pet tab tests do.
        if (holder_ == nullptr) {
            holder_ = engine::GameObject::Create("holder");
            holder_->SetActive(false);
        }
        // A null result is recorded as a failure and still returned. The cast lets the message
        // print the layer type as a number, which tells apart several builds in one test. For a
        // layer that is meant to have no layout, call InstantiateLayer directly, since here null
        // counts as a failure.
        engine::GameObject* made = ScreenTemplates::InstantiateLayer(*library, type, holder_->transform());
        EXPECT_NE(made, nullptr) << static_cast<int>(type);
        return made;
    }

    engine::TestHost host;
    // Built by a lambda that runs as the fixture is constructed. The order matters: the types are
    // registered first, because they are then moved into the library and the local object is not
    // to be used after that, and the theme is set before any test loads the folder.
    std::shared_ptr<engine::TemplateLibrary> library = [] {
        engine::ComponentTypes types;
        RegisterScreenComponentTypes(types);
        auto made = std::make_shared<engine::TemplateLibrary>(std::move(types));
        made->SetTheme(ScreenTemplates::LoadTheme(std::filesystem::path(OSTIV_CONTENT_DIR) / "Theme.json"));
        return made;
    }();
    // Null until the first layer is asked for; LayerFromTemplate creates the object and reads this
    // to know whether it has done so.
    engine::GameObject* holder_ = nullptr;
};

// Works on the object that Find returns from the library, not on a screen made by
// InstantiateLayer, so no holder is needed. It goes from loose to strict: first that each name
// exists, then that certain nodes carry the right component or start in the right state, and last
// that the panel's references lead to the nodes of those names.
TEST_F(ShippedScreenTemplatesTest, TheHudBuildsWithEveryNodeItsClassesName) {
    const engine::TemplateLibrary::LoadReport report =
        library->LoadFolder(std::filesystem::path(OSTIV_CONTENT_DIR) / "ScreenTemplates");
    // The streamed part of an assertion is evaluated only when the assertion fails, so errors[0]
    // is read only when there is at least one error.
    ASSERT_TRUE(report.errors.empty()) << report.errors[0];
    engine::GameObject* hud = library->Find("GamePlayLayer");
    ASSERT_NE(hud, nullptr);
    const char* names[] = {"AttackStats",
                           "ProgressionKillBar",
                           "CurrentKillMarker",
                           "CurrentKillText",
                           "HighScoreMarker",
                           "HighScoreValueText",
                           "ProgressUnlockTemplate",
                           "DesTxt",
                           "BossProgressDescription",
                           "ProgressionDescriptionText",
                           "speed_x2_Btn",
                           "SpeedLabel",
                           "X2TimerButton",
                           "X2TimerText",
                           "X2AdIcon",
                           "X2Toast",
                           "X2ToastText",
                           "HealthBar",
                           "HealthText",
                           "ExpBar",
                           "LevelText",
                           "ExpText",
                           "StageText",
                           "StageProgressBar",
                           "TopInfor",
                           "BossHealthBar",
                           "BossHealthSlider",
                           "DamageText",
                           "RangeText",
                           "RateText",
                           "CritChanceText",
                           "CritDamageText",
                           "RateIcon",
                           "RateBackground",
                           "HeroTakeDamageVfx"};
    // EXPECT rather than ASSERT, so one run lists every absent name instead of ending at the
    // first.
    for (const char* name : names) EXPECT_NE(FindNode(*hud, name), nullptr) << name;

    engine::GameObject* speed = FindNode(*hud, "speed_x2_Btn");
    EXPECT_NE(speed->GetComponent<engine::Button>(), nullptr);
    EXPECT_NE(speed->GetComponent<engine::Canvas>(), nullptr) << "the speed button's own canvas";
    EXPECT_NE(FindNode(*hud, "X2TimerButton")->GetComponent<engine::Button>(), nullptr);
    EXPECT_NE(FindNode(*hud, "X2Toast")->GetComponent<engine::CanvasGroup>(), nullptr);
    // The unlock node has to start switched off, and the description text has to be its direct
    // child. A text placed one level deeper would still be found by name but would fail the parent
    // check.
    engine::GameObject* unlock = FindNode(*hud, "ProgressUnlockTemplate");
    EXPECT_FALSE(unlock->activeSelf());
    EXPECT_NE(FindNode(*hud, "DesTxt")->transform()->parent()->gameObject(), unlock) << "under a parent node";
    // The overlay starts with an alpha of 0, so it exists and is referenced but adds nothing to
    // the picture until something raises its alpha.
    EXPECT_FLOAT_EQ(FindNode(*hud, "HeroTakeDamageVfx")->GetComponent<engine::Image>()->color().a, 0);

    // Comparing names goes further than a null check: a reference that is set but leads to the
    // wrong node, such as bossHealthImageSlide pointing at the player's bar, would pass a null
    // check and fail here.
    const auto* panel = hud->GetComponentInChildren<UICombatStatsController>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->healthText->gameObject()->name(), "HealthText");
    EXPECT_NE(panel->healthImageSlide->filterImg.Get(), nullptr);
    EXPECT_EQ(panel->bossHealthImageSlide->gameObject()->name(), "BossHealthSlider");
    EXPECT_EQ(panel->topInfor->name(), "TopInfor");
    EXPECT_EQ(panel->rateBackground->gameObject()->name(), "RateBackground");
    EXPECT_EQ(panel->heroTakeDamageVfxImage->gameObject()->name(), "HeroTakeDamageVfx");
    const auto* bar = hud->GetComponentInChildren<UIAbilityHUDController>(true);
    ASSERT_NE(bar, nullptr) << "the standing ability bar";
    // The count is asserted before the loop because a loop over an empty list checks nothing and
    // would pass.
    ASSERT_EQ(bar->slots.size(), 3u);
    for (const auto& slot : bar->slots) {
        EXPECT_TRUE(slot->iconImage && slot->cooldownOverlay && slot->cooldownText && slot->lockGO &&
                    slot->skillAttachmentGO && slot->tooltipButton)
            << slot->gameObject()->name();
    }
    // The list holds the addresses of the five references, so the reference objects are not copied
    // into it; *effect then tests the reference itself. A braced list like this also needs all its
    // entries to have one type.
    for (const auto* effect : {&panel->damageUpgradeVfx, &panel->rangeUpgradeVfx, &panel->rateUpgradeVfx,
                               &panel->critChanceUpgradeVfx, &panel->critDamageUpgradeVfx})
        EXPECT_TRUE(*effect);
}

// Every reference of the small popups points at a node of the right kind.
TEST_F(ShippedScreenTemplatesTest, TheSmallPopupsBuildWithEveryReferenceSet) {
    ASSERT_TRUE(LoadShippedTemplates());

    // References are grouped into one && chain per subject. The chain ends at the first unset one,
    // and the failure shows the whole expression, so it tells which group is at fault but not
    // which member.
    const auto* confirm =
        LayerFromTemplate(LayerType::PopupConfirmLayer)->GetComponent<UIPopupConfirmLayer>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->titleText && confirm->contentText && confirm->okText && confirm->cancelText &&
                confirm->okButton && confirm->cancelButton);
    // Has to be fatal: the next check reads element 0, which exists only if the count is right.
    ASSERT_EQ(confirm->closeButtons.size(), 1u);
    EXPECT_TRUE(confirm->closeButtons[0]);
    EXPECT_EQ(confirm->okButton->transform()->parent(), confirm->cancelButton->transform()->parent())
        << "the two buttons are siblings, so their order can be swapped";

    const auto* feedback =
        LayerFromTemplate(LayerType::PopupFeedbackLayer)->GetComponent<UIPopupFeedbackLayer>();
    ASSERT_NE(feedback, nullptr);
    EXPECT_TRUE(feedback->titleTxt && feedback->contentTxt);
    EXPECT_NE(feedback->gameObject()->GetComponent<engine::CanvasGroup>(), nullptr) << "it fades out";

    // The layer's object is kept in a variable here because two of its components are compared:
    // the review manager that the popup refers to must be the very one on the popup's own object,
    // not another one elsewhere.
    engine::GameObject* rating = LayerFromTemplate(LayerType::PopupRatingLayer);
    const auto* rate = rating->GetComponent<UIPopupRatingLayer>();
    ASSERT_NE(rate, nullptr);
    EXPECT_TRUE(rate->button);
    EXPECT_EQ(rate->inAppReviewManager.Get(), rating->GetComponent<InAppReviewManager>());
    // For this popup the test asks only that the layout builds and carries its class on the root
    // object; none of its references are looked at.
    EXPECT_NE(LayerFromTemplate(LayerType::PopupBuyEnergyLayer)->GetComponent<UIPopupBuyEnergyLayer>(),
              nullptr);
}

// The stage offer's popup with every reference set; the remove-ads popups with the parts they find by name.
TEST_F(ShippedScreenTemplatesTest, TheOfferPopupsBuildWithTheirPieces) {
    ASSERT_TRUE(LoadShippedTemplates());
    const auto* stage =
        LayerFromTemplate(LayerType::PopupStageOfferMainMenu)->GetComponent<UIPopupStageOfferMainMenu>();
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->buyButton && stage->costText && stage->_imageBackground && stage->imageBG &&
                stage->detailText && stage->discountPercentText && stage->rewardHolder &&
                stage->rewardTemplate);
    ASSERT_EQ(stage->titleTexts.size(), 1u);
    EXPECT_TRUE(stage->titleTexts[0]);
    // The text and the image have to sit on the same object, because the badge is meant to vanish
    // together with the percentage it shows.
    EXPECT_NE(stage->discountPercentText->gameObject()->GetComponent<engine::Image>(), nullptr)
        << "the badge's picture hides with its percent at no discount";

    engine::GameObject* removeAds = LayerFromTemplate(LayerType::PopupRemoveAds);
    ASSERT_NE(removeAds->GetComponent<UIPopupRemoveAds>(), nullptr);
    // These popups hold no reference that could be checked, so the lookup is repeated with the
    // constants the classes themselves expose. Renaming the node in the layout without changing
    // the constant breaks this line, and so does replacing the Button on it.
    EXPECT_NE(FindComponentByName<engine::Button>(*removeAds, UIPopupRemoveAds::kDimName), nullptr);
    engine::GameObject* mainMenu = LayerFromTemplate(LayerType::PopupRemoveAdsMainmenu);
    ASSERT_NE(mainMenu->GetComponent<UIPopupRemoveAdsMainmenu>(), nullptr);
    EXPECT_NE(FindComponentByName<engine::Button>(*mainMenu, UIPopupRemoveAdsMainmenu::kBuyButtonName),
              nullptr);
    EXPECT_NE(FindComponentByName<engine::Text>(*mainMenu, UIPopupRemoveAdsMainmenu::kCostTextName), nullptr);
}

// The deluxe starter pack's popup: every reference, a tile per day of the shipped schedule, and the
// preview's player drawing into the texture its picture shows.
TEST_F(ShippedScreenTemplatesTest, TheDeluxeStarterPackPopupBuildsWithItsTilesAndPreview) {
    ASSERT_TRUE(LoadShippedTemplates());
    const auto* deluxe =
        LayerFromTemplate(LayerType::PopupDeluxeStarterPack)->GetComponent<UIPopupDeluxeStarterPack>();
    ASSERT_NE(deluxe, nullptr);
    EXPECT_TRUE(deluxe->buyButton && deluxe->costText && deluxe->discountPercentText &&
                deluxe->previewButton && deluxe->previewObject && deluxe->previewVideo &&
                deluxe->claimButton && deluxe->comeBackTomorrowObject && deluxe->claimedObject &&
                deluxe->nextDayTimeText && deluxe->purchaseDayText);
    // One view for each day, so seven. If the schedule changes length, the layout and this number
    // have to change together.
    ASSERT_EQ(deluxe->dayViews.size(), 7u);
    for (const auto& view : deluxe->dayViews) {
        ASSERT_TRUE(view);
        EXPECT_TRUE(view->dayText && view->rewardHolder && view->claimedMark && view->claimableMark &&
                    view->lockedMark && view->unclaimedMark && view->selectedObject);
        // The reference is held as a more general type, so being set does not show that it is the
        // deluxe tile. dynamic_cast gives null for any other class and also for a null input, so
        // this one check covers both an unset template and a wrong one.
        EXPECT_NE(dynamic_cast<const UIItemDeluxeStarterPack*>(view->rewardTemplate.Get()), nullptr);
    }
    ASSERT_EQ(deluxe->previewCloseButtons.size(), 2u);
    EXPECT_TRUE(deluxe->previewVideo->clip.IsPlayable());
    // The picture sits on the same object as the video player. Player and picture are tied by the
    // texture name alone: if the two names differ, the video draws into one texture while the
    // picture shows another, so a rename has to be made on both sides.
    const auto* picture = deluxe->previewVideo->gameObject()->GetComponent<engine::RawImage>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->texture(), deluxe->previewVideo->targetTextureName);
}

TEST_F(ShippedScreenTemplatesTest, TheEquipmentInfoPopupBuildsWithEveryReferenceSet) {
    ASSERT_TRUE(LoadShippedTemplates());

    const auto* info =
        LayerFromTemplate(LayerType::PopupEquipmentInfor)->GetComponent<UIPopupEquipmentInfor>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->headerInforBackground && info->headerTagBackground && info->headerTagName &&
                info->weaponNameText && info->equipmentBackground && info->equipmentIcon &&
                info->slotLevelText && info->equipmentTypeBackground && info->equipmentTypeIcon &&
                info->currentSlotLevelText && info->mainStatText);
    EXPECT_TRUE(info->setBonusIcon && info->setBonusTitle && info->activeSetText &&
                info->setBonusDescriptionText && info->setBonusNode && info->rubyUpgradeNode &&
                info->rubyCostText && info->buttonGroup);
    EXPECT_TRUE(info->upgradeButton && info->quickUpgradeButton && info->equipUnequipButton &&
                info->closeButton && info->equipUnequipButtonText);
    // The expected count comes from the class's own list of row names, so adding a name there
    // without adding a row to the layout fails here with no number to update in the test.
    ASSERT_EQ(info->subStatRows.size(), UIPopupEquipmentInfor::SubStatRowNames.size());
    // The rows, their value texts and their canvas groups are parallel lists: index 2 in each
    // belongs to the same row. The loop takes its length from the rows and uses that index in the
    // other two, so the three must stay equally long and in the same order.
    for (size_t row = 0; row < info->subStatRows.size(); ++row)
        EXPECT_TRUE(info->subStatRows[row] && info->subStatValueTexts[row] && info->subStatCanvasGroups[row])
            << row;
    // Compares the direct parent. The button has to sit right under buttonGroup so that hiding the
    // group hides it too, which would not happen if it were moved beside the group.
    EXPECT_EQ(info->upgradeButton->transform()->parent(), info->buttonGroup->transform())
        << "the upgrade buttons hide with their group";
}

// Checks the equipment tab of the screen; the merge tab lives on the same layer and has its own
// test. No save is set up, so the checks fall on the fixed slots and on the template card, not on
// cards made for owned items.
TEST_F(ShippedScreenTemplatesTest, TheEquipmentScreenBuildsItsSixSlotsInventoryStatsAndSetBonus) {
    ASSERT_TRUE(LoadShippedTemplates());

    engine::GameObject* screen = LayerFromTemplate(LayerType::HeroEquipmentLayer);
    const auto* layer = screen->GetComponent<UIHeroEquipmentLayer>();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->heroEquipmentInventoryView && layer->heroEquipTabCanvasGroup);
    // A set drops repeats, so its size counts distinct types. If two of the six slots were both
    // given HeadArmor, the six inserts would leave 5 entries and the check below would fail,
    // although six slot views were found.
    std::set<EquipmentType> slotTypes;
    for (const CurrentEquipmentView* slot : screen->GetComponentsInChildren<CurrentEquipmentView>(true)) {
        EXPECT_TRUE(slot->equipmentBackground && slot->equipmentIcon && slot->slotLevelText);
        slotTypes.insert(slot->equipmentType);
    }
    EXPECT_EQ(slotTypes.size(), 6u) << "one slot per equipment type";
    const auto* stats = screen->GetComponent<HeroEquipmentStatsView>();
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->hpText && stats->damageText && stats->rangeAttackText && stats->rateAttackText &&
                stats->critChanceText && stats->critDamageText);
    const HeroEquipmentInventoryView* inventory = layer->heroEquipmentInventoryView.Get();
    EXPECT_TRUE(inventory->content && inventory->equipmentTypeZoneTemplate &&
                inventory->equipmentItemTemplate && inventory->sortButton && inventory->sortButtonText);
    // The template card is checked in full because a reference left unset on it would be unset on
    // cards copied from it as well.
    const EquipmentItemView* card = inventory->equipmentItemTemplate.Get();
    EXPECT_TRUE(card->equipmentTypeBackground && card->frameEquip && card->equipmentIcon &&
                card->equipmentTypeIcon && card->equipButton && card->selectedNode && card->equippedNode &&
                card->newNode);
    EXPECT_TRUE(inventory->equipmentTypeZoneTemplate->equipmentTypeTitle);
    EXPECT_EQ(screen->GetComponentsInChildren<EquipSelectedAnimController>(true).size(), 2u);
    engine::GameObject* setBonus = FindNode(*screen, "SetBonus");
    ASSERT_NE(setBonus, nullptr);
    EXPECT_NE(setBonus->GetComponent<engine::Button>(), nullptr);
    // The search starts at the SetBonus node, not at the screen. \"Icon\" is a common name, and a
    // search from the screen would return the first one in depth-first order, which may belong to
    // another part of the layout.
    for (const char* name : {"Icon", "SetBonusInfor", "SetBonusName", "SetBonusDes"})
        EXPECT_NE(FindNode(*setBonus, name), nullptr) << name;
}

TEST_F(ShippedScreenTemplatesTest, TheMergeTabAndBothEquipmentPopupsBuildWithEveryReferenceSet) {
    ASSERT_TRUE(LoadShippedTemplates());

    engine::GameObject* screen = LayerFromTemplate(LayerType::HeroEquipmentLayer);
    const auto* merge = screen->GetComponent<HeroEquipmentMergeView>();
    ASSERT_NE(merge, nullptr);
    // The merge view and the equipment layer are components of the same object, and the merge
    // view's link has to lead back to that layer and not to some other instance.
    EXPECT_EQ(merge->heroEquipmentLayer.Get(), screen->GetComponent<UIHeroEquipmentLayer>());
    EXPECT_TRUE(merge->heroEquipCanvasGroup && merge->mergeEquipmentCanvasGroup &&
                merge->forHeroEquipButtonGroup && merge->forMergeEquipButtonGroup && merge->openMergeButton &&
                merge->backButton && merge->forgeButton && merge->quickMergeButton && merge->resultView);
    // The cell is tested before its member, so an unset cell is reported as a failure instead of
    // being dereferenced.
    for (const auto& cell : merge->ingredientViews) EXPECT_TRUE(cell && cell->equipmentIconRequired);
    EXPECT_TRUE(merge->valueChangeNode && merge->firstSlotContentNode && merge->upgradeDescriptionNode &&
                merge->tutorialText && merge->changedStatNameText && merge->oldMainStatValueText &&
                merge->newMainStatValueText && merge->bonusGroupNode && merge->bonusDescriptionText);
    // The two checks together say that neither object contains the other. If the inventory lay
    // under the equip tab's group, hiding that group on a switch to the merge tab would hide the
    // inventory the merge tab still needs.
    EXPECT_FALSE(merge->heroEquipCanvasGroup->transform()->IsChildOf(
        screen->GetComponent<UIHeroEquipmentLayer>()->heroEquipmentInventoryView->transform()))
        << "the tabs share the inventory";
    EXPECT_FALSE(
        screen->GetComponent<UIHeroEquipmentLayer>()->heroEquipmentInventoryView->transform()->IsChildOf(
            merge->heroEquipCanvasGroup->transform()));

    const auto* result =
        LayerFromTemplate(LayerType::PopupMergeItemSuccess)->GetComponent<UIPopupMergeItemSuccess>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->equipmentHeaderTagHeader && result->equipmentHeaderTagName &&
                result->equipmentFrame && result->equipmentIcon && result->equipmentName &&
                result->equipmentTypeBackground && result->equipmentTypeIcon && result->baseStatsName &&
                result->oldValue && result->mainStatNewValue && result->unlockedBonusNewValue &&
                result->skipButton);
    // The chest popup can present either a piece of equipment or a plain item, so the nodes for
    // both kinds have to be set, each with its own icon and texts.
    const auto* chest =
        LayerFromTemplate(LayerType::PopupOpenChessEquipment)->GetComponent<UIPopupOpenChessEquipment>();
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->skipButton && chest->tapToContinueButton && chest->equipmentReward &&
                chest->itemReward && chest->equipmentFrame && chest->equipmentIcon &&
                chest->equipmentTypeBackground && chest->equipmentTypeIcon && chest->equipmentName &&
                chest->itemIcon && chest->itemQuantity);
}

// Thirty head armours, six rows of cards: more than the inventory's viewport shows at once.
TEST_F(ShippedScreenTemplatesTest, TheEquipmentInventoryScrollsToTheCardAskedFor) {
    ASSERT_TRUE(LoadShippedTemplates());
    // The config and the save are put in place before the screen is built and woken, since the
    // cards depend on both. The database holds one entry with Id 1001, and each saved item names
    // it in ItemId; without that match the items would have no configuration to show.
    auto* config = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    config->EquipmentDatabase = std::make_shared<EquipmentDatabaseSO>();
    config->EquipmentDatabase->equipmentConfigs = {std::make_shared<EquipmentConfigSO>(
        EquipmentConfigSO{.Id = 1001, .EquipmentType = EquipmentType::HeadArmor})};
    // The player data is an optional that starts out empty; emplace creates it and returns a
    // reference to it. The equipped list is created but left empty, so no item is worn and all
    // thirty remain for the inventory.
    PlayerData& player = DataManager::PlayerData.emplace();
    player.EquippedEquipmentSlotList.emplace();
    player.EquipmentOwnedList.emplace();
    // The thirty items share one ItemId and differ in OwnerId, from 1 to 30. The owner id is
    // therefore the only way to tell the cards apart, and it is what GetItemView and ScrollToItem
    // are given.
    for (int64_t ownerId = 1; ownerId <= 30; ++ownerId)
        player.EquipmentOwnedList->push_back(EquipmentItemSaveData{.OwnerId = ownerId, .ItemId = 1001});

    engine::GameObject* screen = LayerFromTemplate(LayerType::HeroEquipmentLayer);
    engine::GameObject* stage = engine::GameObject::Create("stage");
    stage->AddComponent<engine::RectTransform>()->SetSizeDelta({1080, 1920});
    screen->SetParent(stage, false);
    HeroEquipmentInventoryView* inventory =
        screen->GetComponent<UIHeroEquipmentLayer>()->heroEquipmentInventoryView.Get();
    ASSERT_TRUE(inventory != nullptr && inventory->content);
    // The scroll view is found by walking up from the content and then checked in the other
    // direction: it has to scroll this very content, otherwise the positions read below would
    // describe some other list.
    const auto* scroll = inventory->content->gameObject()->GetComponentInParent<engine::ScrollRect>(true);
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->content(), inventory->content.Get());
    const engine::RectTransform* viewport = scroll->viewport();
    // A card counts as shown when its centre lies inside the viewport. The centre goes from the
    // card's own space to the screen and from there into the viewport's space, because the two
    // rectangles have different origins. A card cut off at the edge still counts while its centre
    // is inside; an absent card, or a point that cannot be converted, counts as not shown.
    const auto shows = [&](int64_t ownerId) {
        const EquipmentItemView* card = inventory->GetItemView(ownerId);
        if (card == nullptr) return false;
        const auto* rect = card->gameObject()->GetComponent<engine::RectTransform>();
        const std::optional<engine::Vector2> centre =
            viewport->ScreenPointToLocal(rect->LocalPointToScreen(rect->rect().center()));
        return centre && viewport->rect().Contains(*centre);
    };
    // Thirty cards in six rows are five to a row, so owner 1 is in the first row and owner 30 in
    // the sixth. Checking both before any scrolling shows that the later results come from
    // ScrollToItem and not from a viewport tall enough for the whole list.
    EXPECT_TRUE(shows(1));
    EXPECT_FALSE(shows(30)) << "the last row starts below the viewport";

    // The normalised position runs from 1 at the top of the content to 0 at the bottom. The last
    // row cannot be moved further up than the end of the content allows, so the position stops at
    // 0.
    inventory->ScrollToItem(30);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f) << "the last card clamps at the bottom";
    EXPECT_TRUE(shows(30));
    EXPECT_FALSE(shows(1));
    // Going back covers the other direction and the other limit: from 0 the position has to return
    // to 1, which is where the first row is in view.
    inventory->ScrollToItem(1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    EXPECT_TRUE(shows(1));
    engine::Destroy(stage);
    // The player data is static and outlives the fixture. Left filled, its thirty items would
    // still be there for whichever test runs next in the same process, including the one that
    // expects to begin without a save.
    DataManager::PlayerData.reset();
}

TEST_F(ShippedScreenTemplatesTest, TheShopAndTheEquipmentTutorialBuildWithTheirReferences) {
    ASSERT_TRUE(LoadShippedTemplates());

    engine::GameObject* shopObject = LayerFromTemplate(LayerType::ShopLayer);
    const auto* shop = shopObject->GetComponent<UIShopLayer>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->scrollRect);
    // Filled in the order of the name list, so index 0 is the silver chest and index 1 the gold
    // one. The assertions in the loop are fatal, which means both entries exist and are not null
    // once it has finished.
    std::vector<const ChestShop*> offers;
    for (const char* name : {"SilverChest", "GoldChest"}) {
        engine::GameObject* node = FindNode(*shopObject, name);
        ASSERT_NE(node, nullptr) << name;
        offers.push_back(node->GetComponent<ChestShop>());
        ASSERT_NE(offers.back(), nullptr) << name;
    }
    EXPECT_EQ(offers[0]->keyType, KeyType::Silver);
    EXPECT_TRUE(offers[0]->freeButton) << "the silver chest carries the tutorial's free button";
    EXPECT_EQ(offers[1]->keyType, KeyType::Gold);
    // The references both chests need are checked in a loop; freeButton is checked above for the
    // silver chest alone and nothing is asked of the gold one.
    for (const ChestShop* offer : offers) {
        EXPECT_TRUE(offer->adsButton && offer->gemButton && offer->keyButton && offer->cooldown &&
                    offer->coolDownTxt && offer->adsButtonImage && offer->adsRemainGroup &&
                    offer->adsRemainText && offer->keyCountText && offer->gemCostText && offer->gemTintImage);
    }
    EXPECT_EQ(offers[1]->gemButton->gameObject()->name(), "GemButton")
        << "the gold chest's gem button is pressed by name";

    const auto* tutorial =
        LayerFromTemplate(LayerType::HeroEquipmentTutLayer)->GetComponent<UIHeroEquipmentTutLayer>();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->hand);
    // The hand is drawn over the control it points at. If its image were a raycast target it would
    // take the tap itself, and the tutorial step waiting for that control could not go on.
    const auto* handImage = tutorial->hand->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(handImage, nullptr);
    EXPECT_FALSE(handImage->raycastTarget()) << "the taps reach the controls the hand points at";
    EXPECT_FLOAT_EQ(tutorial->shopScrollDuration, 0.5f);
}

TEST_F(ShippedScreenTemplatesTest, TheKeepPlayingPreLoseAndOldEndScreensBuildWithEveryReferenceSet) {
    ASSERT_TRUE(LoadShippedTemplates());

    const auto* keep = LayerFromTemplate(LayerType::KeepPlayingLayer)->GetComponent<UIKeepPlayingLayer>();
    ASSERT_NE(keep, nullptr);
    ASSERT_EQ(keep->closeButtons.size(), 1u);
    EXPECT_TRUE(keep->closeButtons[0] && keep->continueButton && keep->resumeButton &&
                keep->rewardContainer && keep->rewardItemPrefab && keep->titleText &&
                keep->continueButtonText && keep->resumeButtonText);
    // Goes one step further into the prefab: the reference to the reward item can be set while the
    // item itself has no text for its quantity.
    EXPECT_TRUE(keep->rewardItemPrefab.Get()->quantityText);

    engine::GameObject* preLose = LayerFromTemplate(LayerType::PopupPreLose);
    // These two layers are checked lightly: the first needs a close button somewhere below its
    // root, and the second only has to build.
    EXPECT_NE(preLose->GetComponentInChildren<CloseLastGroupLayerButton>(true), nullptr);
    EXPECT_NE(LayerFromTemplate(LayerType::SupportPackLayer), nullptr);

    const auto* endGame = LayerFromTemplate(LayerType::EndGameLayer)->GetComponent<UIEndGameLayer>();
    ASSERT_NE(endGame, nullptr);
    const VictoryPanel* victory = endGame->victoryPanel.Get();
    const LosePanel* lose = endGame->losePanel.Get();
    ASSERT_TRUE(victory != nullptr && lose != nullptr);
    EXPECT_TRUE(victory->freeButton && victory->claimButton && victory->continueButton &&
                victory->continueTxt && victory->titleText && victory->bonusSlidePanel);
    EXPECT_EQ(victory->claimTxts.size(), 2u);
    const BonusSlidePanel* slider = victory->bonusSlidePanel.Get();
    EXPECT_TRUE(slider->arrowTrans);
    // Asked first because the size comparison that follows would also hold for two empty lists, 0
    // being equal to 0. The rectangles and the ranges are parallel lists, so index i in one
    // belongs to index i in the other.
    EXPECT_FALSE(slider->bonusRangeItems.empty());
    EXPECT_EQ(slider->itemRects.size(), slider->bonusRangeItems.size()) << "every range has its rectangle";
    EXPECT_TRUE(lose->mainMenuButton && lose->replayButton && lose->mainMenuText && lose->replayText &&
                lose->titleText);
}

// Covers the three answers InstantiateLayer can give: a run screen without a layout of its own
// gets the HUD's, a screen outside a run without a layout gets null, and a screen with its own
// layout gets that one.
TEST_F(ShippedScreenTemplatesTest, TheChallengeScreensTakeTheHudsLayout) {
    library->LoadFolder(std::filesystem::path(OSTIV_CONTENT_DIR) / "ScreenTemplates");
    engine::GameObject* holder = engine::GameObject::Create("holder");
    holder->SetActive(false);
    // The object carries the layer's own name although its nodes are the HUD's. ProgressionKillBar
    // is one of the HUD's node names, so finding it below shows where the layout came from.
    engine::GameObject* pet =
        ScreenTemplates::InstantiateLayer(*library, LayerType::PetChallengeLayer, holder->transform());
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->name(), "PetChallengeLayer");
    EXPECT_NE(FindNode(*pet, "ProgressionKillBar"), nullptr);
    // Calls InstantiateLayer itself because null is the right answer here, and the fixture's
    // helper would record it as a failure.
    EXPECT_EQ(ScreenTemplates::InstantiateLayer(*library, LayerType::CheckUpdateLayer, holder->transform()),
              nullptr)
        << "a screen with no layout of its own and not in a run has none";
    // The counterpart to the challenge screen: both are pet screens by name, but this one has a
    // layout and must not fall back to another.
    engine::GameObject* petTab =
        ScreenTemplates::InstantiateLayer(*library, LayerType::PetLayer, holder->transform());
    ASSERT_NE(petTab, nullptr);
    EXPECT_EQ(petTab->name(), "PetLayer") << "the pet tab has its own";
}

// The main menu, its navigation bar and the locked-feature popup: every piece their classes look for.
TEST_F(ShippedScreenTemplatesTest, TheMenuTheBarAndTheLockedPopupBuildWithTheirPieces) {
    ASSERT_TRUE(LoadShippedTemplates());

    engine::GameObject* menuObject = LayerFromTemplate(LayerType::MainMenuLayer);
    const auto* menu = menuObject->GetComponent<UIMainMenuLayer>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->stageText && menu->challengeButton && menu->leftRoot && menu->leftScrollContent &&
                menu->rightRoot && menu->rightScrollContent);
    ASSERT_TRUE(menu->upgradeController && menu->energyMultiplierController);
    // Goes over the addresses of three references. Each is asserted to be set before its members
    // are read, and the object's name in the message tells which card failed.
    for (const auto* card : {&menu->upgradeController->maxHpItem, &menu->upgradeController->incomeItem,
                             &menu->upgradeController->powerUpItem}) {
        ASSERT_TRUE(*card);
        EXPECT_TRUE((*card)->levelText && (*card)->statNameText && (*card)->statValueText &&
                    (*card)->costText && (*card)->iconImage && (*card)->upgradeButton &&
                    (*card)->levelProgressSlider && (*card)->levelProgressSlider->filterImg)
            << (*card)->gameObject()->name();
    }
    EXPECT_EQ(menu->energyMultiplierController->points().size(), 5u);
    for (const auto& point : menu->energyMultiplierController->points())
        EXPECT_TRUE(point && point->rewardMultiplierText && point->selected && point->unselected &&
                    point->passed);
    const auto* strip = menuObject->GetComponentInChildren<UICampaignManager>(true);
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->uiCampaignElement.size(), 5u);
    for (const auto& element : strip->uiCampaignElement) {
        // The size is tested inside the fatal assertion because the next line reads
        // imageStates[0].
        ASSERT_TRUE(element && element->levelTxt && element->imageStates.size() == 1);
        // Three difficulties, each in a normal and a current look: 3 x 2 = 6 entries.
        EXPECT_EQ(element->imageStates[0]->imageStateDataList.size(), 6u)
            << "plain, hard, extreme, each current";
    }

    const auto* bar = LayerFromTemplate(LayerType::NavigationBarLayer)->GetComponent<UINavigationBarLayer>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->selectedBackground);
    // The tab types are gathered in list order and compared as a whole, so one comparison covers
    // the number of tabs, their types and their order. Swapping Home and Hero, for example, fails
    // even though the same five types are present.
    std::vector<BottomBarTabType> tabs;
    for (const auto& toggle : bar->bottomBarToggles) {
        ASSERT_TRUE(toggle && toggle->toggleEffector && toggle->toggleEffector->Toggle &&
                    toggle->Checkmark());
        // Each toggle has to lead back to the bar that owns it, so the link is checked in both
        // directions.
        EXPECT_EQ(toggle->navigationBar.Get(), bar);
        tabs.push_back(toggle->TabType);
    }
    EXPECT_EQ(tabs, (std::vector<BottomBarTabType>{BottomBarTabType::Shop, BottomBarTabType::Equipment,
                                                   BottomBarTabType::Home, BottomBarTabType::Hero,
                                                   BottomBarTabType::Pet}));
    // static_cast does no check at run time. It rests on the order compared just above, in which
    // index 1 is the Equipment tab; if the tabs are ever reordered, this index has to move with
    // them.
    const auto* equipmentTab = static_cast<const EquipmentToggle*>(bar->bottomBarToggles[1].Get());
    ASSERT_TRUE(equipmentTab->imageState);
    ASSERT_EQ(equipmentTab->imageState->imageStateDataList.size(), 1u);
    // The list has a single entry, and its Index is 1, not 0: the field is a key carried by the
    // entry and not its position in the list.
    EXPECT_EQ(equipmentTab->imageState->imageStateDataList[0].Index, 1) << "the state the tab sets up";

    const auto* locked = LayerFromTemplate(LayerType::NewFeatureUnlockRequireLayer)
                             ->GetComponent<UINewFeatureUnlockRequireLayer>();
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->iconFeatureUnlock && locked->textDesFeatureUnlock && locked->tapToContinueButton);
    EXPECT_EQ(locked->featureIconMappings.size(), 5u);
}

// The settings, language, profile and nickname popups, the speed tutorial and the menu's buttons to them:
// every reference set, and the buttons that listen to a Button bound to the one on their object.
TEST_F(ShippedScreenTemplatesTest, TheSettingsAndProfileScreensBuildWithEveryReferenceSet) {
    ASSERT_TRUE(LoadShippedTemplates());
    // True when the component exists and its button reference is the Button on the same object.
    // The last term is needed because the comparison alone would accept null on both sides: with
    // no Button on the object and none referenced, null equals null. Null is accepted as input and
    // gives false, so results of GetComponent can be passed in directly.
    const auto boundButton = [](const ButtonBase* button) {
        return button != nullptr &&
               button->button.Get() == button->gameObject()->GetComponent<engine::Button>() && button->button;
    };

    const auto* menuSettings =
        LayerFromTemplate(LayerType::SettingMainMenuLayer)->GetComponent<UISettingMainMenuLayer>();
    ASSERT_NE(menuSettings, nullptr);
    EXPECT_TRUE(menuSettings->musicVolumeSlider && menuSettings->soundVolumeSlider &&
                menuSettings->vibrationButton && menuSettings->vibrationImageState &&
                menuSettings->vibrationButtonState && menuSettings->vibrationStateText &&
                menuSettings->versionText && menuSettings->languageValueText && menuSettings->closeButton);
    ASSERT_TRUE(menuSettings->settingMusicButton && menuSettings->settingSoundFxButton);
    EXPECT_TRUE(boundButton(menuSettings->settingMusicButton.Get()));
    // Compares the actual sliders, so a crossed link is caught: if the music button referred to
    // the sound slider, both references would be set and a null check would pass.
    EXPECT_EQ(menuSettings->settingMusicButton->volumeSlider.Get(), menuSettings->musicVolumeSlider.Get());
    EXPECT_EQ(menuSettings->settingSoundFxButton->volumeSlider.Get(), menuSettings->soundVolumeSlider.Get());
    EXPECT_TRUE(menuSettings->settingMusicButton->imageState &&
                menuSettings->settingSoundFxButton->imageState);
    const auto* legal = menuSettings->gameObject()->GetComponentInChildren<PrivacyPolicyControl>(true);
    ASSERT_NE(legal, nullptr);
    EXPECT_TRUE(legal->policyButton && legal->termButton);
    EXPECT_TRUE(boundButton(menuSettings->gameObject()->GetComponentInChildren<SendSupportButton>(true)));

    const auto* runSettings =
        LayerFromTemplate(LayerType::SettingIngameLayer)->GetComponent<UISettingIngameLayer>();
    ASSERT_NE(runSettings, nullptr);
    EXPECT_TRUE(runSettings->settingMusicButton && runSettings->m_soundEffectsButton &&
                runSettings->loseButton && runSettings->vibrationButtonState && runSettings->versionText);
    ASSERT_EQ(runSettings->closeButtons.size(), 2u);
    EXPECT_TRUE(runSettings->closeButtons[0] && runSettings->closeButtons[1]);
    EXPECT_TRUE(boundButton(runSettings->gameObject()->GetComponentInChildren<ReturnMainMenuButton>(true)));

    const auto* language =
        LayerFromTemplate(LayerType::SettingLanguageLayer)->GetComponent<UISettingLanguageLayer>();
    ASSERT_NE(language, nullptr);
    ASSERT_TRUE(language->languageItems && language->applyButton);
    // The expected count is the spawner's own list of languages, so the test follows when a
    // language is added. The screen has not woken under its holder, so the items have to be there
    // as soon as the layer is built.
    ASSERT_EQ(language->languageItems->spawnedItems.size(), language->languageItems->languages.size());
    for (const auto& item : language->languageItems->spawnedItems)
        EXPECT_TRUE(item && item->m_switchAnimator && item->textDisplay &&
                    !item->languageDescription.empty());

    const auto* profile =
        LayerFromTemplate(LayerType::PopupProfileLayer)->GetComponent<UIPopupProfileLayer>();
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->avatarTab && profile->frameTab && profile->avatarImage && profile->frameImage &&
                profile->saveButton && profile->inUseButton && profile->purchaseButton &&
                profile->eventButton && profile->priceText && profile->nickNameText && profile->deviceIdText);
    ASSERT_TRUE(profile->avatarPanel && profile->framePanel);
    EXPECT_TRUE(profile->avatarPanel->canvasGroup && profile->framePanel->canvasGroup)
        << "shown and hidden by it";
    // One cell per catalogue entry, in the catalogue's order.
    const auto configuredIds = [](const char* file, const char* list) {
        std::ifstream in(std::filesystem::path(OSTIV_CONTENT_DIR) / file);
        std::vector<int> ids;
        const nlohmann::json catalogue = nlohmann::json::parse(in);
        for (const auto& entry : catalogue.at(list)) ids.push_back(entry.at("ID").get<int>());
        return ids;
    };
    // An unset cell is written as -1 so that it keeps its place and shows up in the comparison.
    // With catalogue ids 1, 2, 3 and the middle cell unset, this gives 1, -1, 3, and the printed
    // difference points at the second cell.
    const auto cellIds = [](const ProfileItemPanel& panel) {
        std::vector<int> ids;
        for (const auto& cell : panel.cells) ids.push_back(cell ? cell->id : -1);
        return ids;
    };
    // Vectors compare by element and position, so the same ids in a different order fail, as does
    // an extra or an absent cell. Adding an entry to a catalogue therefore calls for a new cell at
    // the same position in the layout.
    EXPECT_EQ(cellIds(*profile->avatarPanel.Get()), configuredIds("AvatarConfigSO.json", "avatarConfigList"));
    EXPECT_EQ(cellIds(*profile->framePanel.Get()), configuredIds("FrameConfigSO.json", "frameConfigList"));
    // The casts bring both panels to the shared ProfileItemPanel type; the entries of a braced
    // list in a range loop must all have the same type.
    for (const auto* panel : {static_cast<const ProfileItemPanel*>(profile->avatarPanel.Get()),
                              static_cast<const ProfileItemPanel*>(profile->framePanel.Get())}) {
        for (const auto& cell : panel->cells)
            EXPECT_TRUE(cell && cell->iconImage && cell->lockMark && cell->equippedMark && cell->toggle);
    }
    EXPECT_TRUE(boundButton(profile->gameObject()->GetComponentInChildren<ShowPopupEditNameButton>(true)));
    EXPECT_TRUE(boundButton(profile->gameObject()->GetComponentInChildren<CopyDeviceIDButton>(true)));
    EXPECT_TRUE(boundButton(profile->gameObject()->GetComponentInChildren<CloseLastGroupLayerButton>(true)));

    const auto* nickName =
        LayerFromTemplate(LayerType::PopupEditNickName)->GetComponent<UIPopupEditNickName>();
    ASSERT_NE(nickName, nullptr);
    ASSERT_TRUE(nickName->inputField && nickName->okButton);
    EXPECT_TRUE(nickName->inputField->textComponent);
    ASSERT_EQ(nickName->closeButtons.size(), 1u);

    const auto* speed = LayerFromTemplate(LayerType::SpeedTutLayer)->GetComponent<UISpeedTutLayer>();
    ASSERT_NE(speed, nullptr);
    EXPECT_TRUE(speed->hand && speed->dimImage && speed->hintText && speed->handCanvas);

    // The other half of the link: the buttons that open these popups live on the main menu, so
    // that layer is built here as well and the buttons are looked up by node name.
    engine::GameObject* menu = LayerFromTemplate(LayerType::MainMenuLayer);
    engine::GameObject* settingsButton = FindNode(*menu, "ShowSettingMainMenuButton");
    ASSERT_NE(settingsButton, nullptr);
    EXPECT_TRUE(boundButton(settingsButton->GetComponent<ShowSettingMainMenuButton>()));
    engine::GameObject* profileButton = FindNode(*menu, "ProfileButton");
    ASSERT_NE(profileButton, nullptr);
    EXPECT_TRUE(boundButton(profileButton->GetComponent<ShowProfileButton>()));
    const auto* picture = profileButton->GetComponent<UIProfileMainMenu>();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->avatarImage && picture->frameImage);
}

// Raw colours in a screen template, as "file: path" lines: every colour names one of the theme's.
void CollectRawColours(const nlohmann::json& value, const std::string& path,
                       std::vector<std::string>& found) {
    if (value.is_object()) {
        for (const auto& [name, member] : value.items()) {
            // Covers both the bare name \"color\" and longer camel-case names such as
            // \"outlineColor\". A number list under any other name is left alone, which keeps
            // sizes and positions out of the result.
            const bool colourMember =
                name.size() >= 5 && (name.ends_with("color") || name.ends_with("Color"));
            if (colourMember && member.is_array()) found.push_back(path + "." + name);
            // Descends into the member whether or not it was noted. An array of plain numbers adds
            // nothing more, because numbers are neither objects nor arrays and end the recursion.
            CollectRawColours(member, path + "." + name, found);
        }
    } else if (value.is_array()) {
        // The index becomes part of the path, as in children[2], so an entry can be found even
        // when the nodes around it have similar names.
        for (std::size_t i = 0; i < value.size(); ++i)
            CollectRawColours(value[i], path + "[" + std::to_string(i) + "]", found);
    }
}

// A plain TEST without the fixture: the files are read as text and parsed, so no component types
// or engine objects are involved, and a layout is covered even if no other test builds it.
TEST(ScreenThemeTest, EveryScreenTemplateTakesItsColoursFromTheTheme) {
    const std::filesystem::path content(OSTIV_CONTENT_DIR);
    ASSERT_NE(ScreenTemplates::LoadTheme(content / "Theme.json"), nullptr);
    std::vector<std::string> raw;
    // The iterator does not go into subfolders, and each entry it gives is parsed as JSON. A file
    // that is not valid JSON makes parse throw, which fails the test, so notes or other formats
    // cannot be kept in this folder.
    for (const auto& entry : std::filesystem::directory_iterator(content / "ScreenTemplates")) {
        std::ifstream file(entry.path());
        CollectRawColours(nlohmann::json::parse(file), entry.path().filename().string(), raw);
    }
    // front() is undefined on an empty vector, but the message is only put together when the check
    // fails, and then the list has at least one entry.
    EXPECT_TRUE(raw.empty()) << raw.size() << " raw colours, the first at " << raw.front();
}

// Labels in a screen template that do not follow the theme's type scale, as "file: path: why" lines: each
// names a text style ("text_" and a role) and sets no size of its own.
void CollectOffScaleLabels(const nlohmann::json& node, const engine::TemplateTheme& theme,
                           const std::string& path, std::vector<std::string>& found) {
    const std::string here = path + "/" + node.value("name", "");
    // value() supplies an empty array when the key is absent, so a node without components or
    // children is passed over instead of raising an error.
    for (const nlohmann::json& component : node.value("components", nlohmann::json::array())) {
        if (component.value("type", "") != "Text") continue;
        // A label with no theme entry gives an empty string, which lacks the prefix and is
        // reported too. Both halves of the test below count: a name without \"text_\" is refused
        // even if the theme has such a style, and a name with the prefix is refused if the theme
        // does not define it.
        const std::string style = component.value("theme", "");
        if (!style.starts_with("text_") || !theme.HasStyle(style))
            found.push_back(here + ": no text style ('" + style + "')");
        const nlohmann::json fields = component.value("fields", nlohmann::json::object());
        // These are looked for by presence and not by value: a label that repeats exactly the size
        // its style gives is still reported, because it would stop following the theme once the
        // style changes.
        for (const char* size : {"fontSize", "fontSizeMin", "fontSizeMax"})
            if (fields.contains(size)) found.push_back(here + ": its own " + size);
    }
    for (const nlohmann::json& child : node.value("children", nlohmann::json::array()))
        CollectOffScaleLabels(child, theme, here, found);
}

TEST(ScreenThemeTest, EveryLabelTakesItsSizeFromATextStyleOfTheTheme) {
    const std::filesystem::path content(OSTIV_CONTENT_DIR);
    const std::shared_ptr<const engine::TemplateTheme> theme =
        ScreenTemplates::LoadTheme(content / "Theme.json");
    ASSERT_NE(theme, nullptr);
    std::vector<std::string> off;
    for (const auto& entry : std::filesystem::directory_iterator(content / "ScreenTemplates")) {
        std::ifstream file(entry.path());
        // value() returns its result by value, so the loop owns the array it walks and does not
        // depend on the parsed document, a temporary that is gone by then. A file without
        // \"templates\" gives an empty array and adds nothing.
        for (const nlohmann::json& node :
             nlohmann::json::parse(file).value("templates", nlohmann::json::array()))
            CollectOffScaleLabels(node, *theme, entry.path().filename().string() + ":", off);
    }
    EXPECT_TRUE(off.empty()) << off.size() << " labels off the scale, the first " << off.front();
}

// The summon screen and the egg popup: every piece their classes look for, the ad and batch buttons under
// the names the UI driver presses, and the egg's opening state.
TEST_F(ShippedScreenTemplatesTest, TheSummonScreenAndTheEggPopupBuildWithTheirPieces) {
    ASSERT_TRUE(LoadShippedTemplates());
    const auto* summon = LayerFromTemplate(LayerType::PetSummonLayer)->GetComponent<UIPetSummonLayer>();
    ASSERT_NE(summon, nullptr);
    // Fatal, because the names of two of these buttons are read right after it.
    ASSERT_TRUE(summon->adsButton && summon->summonX1Button && summon->summonX10Button &&
                summon->freeSummonButton);
    EXPECT_EQ(summon->adsButton->gameObject()->name(), "AdsButton");
    // The node's name and the field's name differ here: the field speaks of ten, the node of a
    // batch. Code that presses the button by name depends on the node's name, so it cannot be
    // changed to match the field.
    EXPECT_EQ(summon->summonX10Button->gameObject()->name(), "SummonBatchButton");
    EXPECT_TRUE(summon->adsRemaining && summon->adsCaption && summon->summonX1Cost && summon->summonX10Cost &&
                summon->summonX1Noti && summon->summonX10Noti && summon->levelText &&
                summon->levelProgressSlider && summon->currentLevelSummon && summon->levelButton &&
                summon->closeLevelButton && summon->levelInfo && summon->backButton && summon->nextButton &&
                summon->currentLevelInfo && summon->returnButton);
    ASSERT_EQ(summon->rarityViews.size(), 6u);
    for (const auto& view : summon->rarityViews) EXPECT_TRUE(view && view->nameRarity && view->value);

    const auto* egg = LayerFromTemplate(LayerType::PopupOpenEggPet)->GetComponent<UIPopupOpenEggPet>();
    ASSERT_NE(egg, nullptr);
    EXPECT_TRUE(egg->skipButton && egg->claimButton && egg->itemReward && egg->petCardBackground &&
                egg->petCardIcon);
    ASSERT_TRUE(egg->openEggAnimator);
    // The class starts its animation by the hash of a state name, so the animator in the layout
    // has to have a state with that hash on layer 0. Renaming the state in the animation data
    // alone would break the link without any reference becoming null.
    EXPECT_TRUE(egg->openEggAnimator->HasState(0, UIPopupOpenEggPet::OpenEggStateHash));
}

// The shop's pet tab shows the food panel with a card for each of the nine shipped offers; while pets are
// locked its button hides and the shop stays on the offers, whose list only turns invisible on the pet tab.
// The back and close buttons wait for the in-run shop. The pet tutorial's hand lets taps through.
TEST_F(ShippedScreenTemplatesTest, TheShopsPetTabHostsTheFoodPanelAndThePetTutorialBuilds) {
    ASSERT_TRUE(LoadShippedTemplates());
    // The pet database comes from the shipped content, so the nine offers counted later are the
    // real ones. The config object is created before the shop is woken, so the shop can already
    // find it.
    auto* config = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    config->PetDatabase = LoadPetDatabase(OSTIV_CONTENT_DIR, std::make_shared<HeartConfigSO>());
    engine::GameObject* shopObject = LayerFromTemplate(LayerType::ShopLayer);
    // With no parent the shop is out of the inactive holder. From here on this test drives a live
    // screen, with shows, hides and presses, instead of only looking at its references.
    shopObject->SetParent(nullptr, false);
    auto* shop = shopObject->GetComponent<UIShopLayer>();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->offersButton && shop->petButton && shop->petShopView && shop->scrollRect &&
                shop->chestPackRect && shop->buttonBack && shop->closeButton);
    ASSERT_EQ(shop->offersObjects.size(), 1u);
    // The objects, canvas groups and layout elements of the offers are parallel lists. Only the
    // first had its size checked, so at() is used on the others: it throws on an empty list where
    // [] would read out of bounds.
    ASSERT_TRUE(shop->offersObjects[0] && shop->offersCanvasGroups.at(0) && shop->offersLayoutElements.at(0));
    engine::GameObject* offers = shop->offersObjects[0].Get();
    const engine::CanvasGroup* offersGroup = shop->offersCanvasGroups[0].Get();
    EXPECT_FALSE(shop->buttonBack->gameObject()->activeSelf() ||
                 shop->closeButton->gameObject()->activeSelf());
    // Shown first while DataManager::PlayerData is empty, to cover the locked state. The checks
    // follow at once without waiting for anything, so the tab's state has to be set before the
    // call returns.
    shop->ShowLayerAsync();
    EXPECT_FALSE(shop->petButton->gameObject()->activeSelf()) << "no pets without a loaded save";
    // The button is pressed although it is hidden, to show that the tab stays on the offers and
    // does not switch to pets.
    shop->petButton->Press();
    EXPECT_EQ(shop->currentTab(), UIShopLayer::ShopTab::Offers);
    EXPECT_FLOAT_EQ(offersGroup->alpha(), 1.0f);

    // The order matters: the save is created and given its creation time, then PetSystem is
    // initialised on top of it, and only then is the shop told to look again. The shop was shown
    // before any save existed, so without RefreshPetTab its button would keep the locked state
    // from that time.
    DataManager::PlayerData.emplace();
    DataManager::PlayerData->CreateTimeString = "2026-01-01 00:00:00";
    PetSystem::InitializeIfNeeded();
    shop->RefreshPetTab();
    ASSERT_TRUE(shop->petButton->gameObject()->activeSelf());
    shop->petButton->Press();
    ASSERT_EQ(shop->currentTab(), UIShopLayer::ShopTab::Pet);
    // The three checks belong together: the object stays active so its components go on working,
    // an alpha of 0 makes it invisible, and blocksRaycasts is off so that the unseen list does not
    // take taps meant for the food panel above it.
    EXPECT_TRUE(offers->activeSelf()) << "the offers keep running";
    EXPECT_FLOAT_EQ(offersGroup->alpha(), 0.0f);
    EXPECT_FALSE(offersGroup->blocksRaycasts());
    EXPECT_TRUE(shop->petShopView->visible());
    // The panel has to use the same database object as PetSystem, not an equal copy, so that both
    // speak of the same offers.
    EXPECT_EQ(shop->petShopView->database, PetSystem::Database());
    EXPECT_TRUE(shop->petShopView->layoutValid()) << "nine cards, one for each offer in its period";
    EXPECT_EQ(shop->petShopView->offerViews().size(), 9u);
    // Hiding the shop also hides the food panel, but the chosen tab is remembered: the next show
    // brings the panel back without another press on the pet button. Going back to the offers
    // takes a press on their button, which restores their alpha to 1.
    shop->HideLayerAsync();
    EXPECT_FALSE(shop->petShopView->visible()) << "hidden with the shop";
    shop->ShowLayerAsync();
    EXPECT_TRUE(shop->petShopView->visible()) << "the tab is kept while the shop is open";
    shop->offersButton->Press();
    EXPECT_FALSE(shop->petShopView->visible());
    EXPECT_FLOAT_EQ(offersGroup->alpha(), 1.0f);
    // Clears the static save before the tutorial is checked. The tutorial part reads only the
    // layout and needs no player data.
    DataManager::PlayerData.reset();

    const auto* tutorial = LayerFromTemplate(LayerType::PetTutLayer)->GetComponent<UIPetTutLayer>();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->hand);
    const auto* handImage = tutorial->hand->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(handImage, nullptr);
    EXPECT_FALSE(handImage->raycastTarget()) << "the taps reach the controls the hand points at";
}

TEST_F(ShippedScreenTemplatesTest, TheShopsFreeRowsBuildWithEveryReferenceSet) {
    ASSERT_TRUE(LoadShippedTemplates());
    engine::GameObject* shopObject = LayerFromTemplate(LayerType::ShopLayer);
    const auto* gold = FindNode(*shopObject, "FreeGold")->GetComponent<ShopFreeGoldPack>();
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->freeButton && gold->adsButton && gold->nextFreeTimeText && gold->adsCountText &&
                gold->goldAmountText && gold->nextFreeTimeGO);
    for (const char* name : {"FreeGem", "FreeEnergy"}) {
        // Gems and energy use the same component class, so the row's kind is told by IsEnergyPack
        // and not by its type.
        const auto* row = FindNode(*shopObject, name)->GetComponent<ShopFreeRewardPacks>();
        ASSERT_NE(row, nullptr) << name;
        EXPECT_TRUE(row->adsButton && row->amountText && row->headlineText && row->adsRemainGroup &&
                    row->adsRemainText)
            << name;
        // The name is turned into a std::string because comparing two const char pointers with ==
        // would compare addresses and not the text.
        EXPECT_EQ(row->IsEnergyPack(), std::string(name) == "FreeEnergy");
        // The free claim belongs to the gem row alone. For FreeGem, IsEnergyPack is false, so the
        // right side is true and both parts must be set. For FreeEnergy the right side is false,
        // so the two must not both be set.
        EXPECT_EQ(bool(row->claimButton && row->freeClaimNotify), !row->IsEnergyPack()) << name;
    }
}

TEST_F(ShippedScreenTemplatesTest, TheShopsProductRowsBuildWithEveryReferenceSet) {
    ASSERT_TRUE(LoadShippedTemplates());
    engine::GameObject* shopObject = LayerFromTemplate(LayerType::ShopLayer);
    const auto* starter = FindNode(*shopObject, "StarterPack")->GetComponent<ShopStarterItem>();
    ASSERT_NE(starter, nullptr);
    EXPECT_EQ(starter->category, IAPCategory::StarterPack);
    EXPECT_FALSE(starter->productRequired.empty()) << "a bought starter pack hides";
    for (const char* name :
         {"StarterPack", "StarterPackRemoveAds", "RemoveAdsBundle", "RemoveAds", "Gold300", "Gold10000"}) {
        // All six rows are fetched through the general StoreItem, although StarterPack and Gold300
        // are also fetched as a narrower class in this test. That lets one loop check what the
        // rows have in common, with their special fields checked outside it.
        const auto* row = FindNode(*shopObject, name)->GetComponent<StoreItem>();
        ASSERT_NE(row, nullptr) << name;
        // The count stands before saleTags[0] in the chain on purpose: && stops at the first false
        // term, so the element is read only when there is exactly one.
        EXPECT_TRUE(row->nameTxt && row->priceTxt && row->saleRateTxt && row->purchaseButton &&
                    row->saleTags.size() == 1 && row->saleTags[0])
            << name;
    }
    EXPECT_TRUE(FindNode(*shopObject, "Gold300")->GetComponent<ShopGoldPack>()->goldAmountTxt);
    const auto* gems = FindNode(*shopObject, "GemPacks")->GetComponent<ShopGroupBase>();
    ASSERT_NE(gems, nullptr);
    ASSERT_EQ(gems->shopItems.size(), 6u);
    // In the gem group the list holds the logic objects, and what is drawn hangs on each one's
    // view. Both links are asserted first, because the checks after them read through row->view.
    for (const engine::ObjectLink<ShopItemLogic>& row : gems->shopItems) {
        ASSERT_TRUE(row && row->view);
        EXPECT_TRUE(row->view->nameTxt && row->view->priceTxt && row->view->purchaseButton &&
                    row->view->saleTag);
        // The amount has no field on the view to check, so the name is its only tie to the code.
        // The constant is the class's own, which keeps this test and the class looking for the
        // same node.
        EXPECT_NE(row->view->transform()->Find(ShopItemUI::kRewardValueName), nullptr)
            << "the gem amount is found by name";
    }
}

TEST_F(ShippedScreenTemplatesTest, TheStarterPackPopupsBuildWithEveryReferenceSet) {
    ASSERT_TRUE(LoadShippedTemplates());
    const auto* pack = LayerFromTemplate(LayerType::PopupStarterPack)->GetComponent<UIPopupStarterPack>();
    ASSERT_NE(pack, nullptr);
    // The popup and the StarterPack row in the shop carry the same category, so both places stand
    // for the same kind of product.
    EXPECT_EQ(pack->iapCategory, IAPCategory::StarterPack);
    EXPECT_TRUE(pack->purchaseButton && pack->priceText);
    ASSERT_EQ(pack->closeButtons.size(), 1u);
    EXPECT_TRUE(pack->closeButtons[0]);
    // The main menu version keeps no references to its button and price, unlike the popup above.
    // It is checked as the remove-ads popups are, by looking for a component of the right type
    // under the names the class exposes.
    engine::GameObject* menu = LayerFromTemplate(LayerType::PopupStarterPackMainMenu);
    EXPECT_NE(menu->GetComponent<UIPopupStarterPackMainMenu>(), nullptr);
    EXPECT_NE(FindComponentByName<engine::Button>(*menu, UIPopupStarterPackMainMenu::kBuyButtonName), nullptr)
        << "the popup finds its buy button by name";
    EXPECT_NE(FindComponentByName<engine::Text>(*menu, UIPopupStarterPackMainMenu::kCostTextName), nullptr);
}

}  // namespace
}  // namespace game
