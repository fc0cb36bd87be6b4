/*
 * Runs the equipment layer with its slots, inventory, set-bonus widget, stats panel, flight
 * animations and hero preview as one hierarchy. A test changes the loadout in one of two ways:
 * Wear() writes the save directly and needs RefreshEquipmentData() to show, while Equip() goes
 * through the service and EquipmentMutationDispatcher, whose commit starts the flight and updates
 * the panels. A slot whose item is flying keeps its placeholder until a controller lands, so those
 * tests step the host by frames. Saved data and analytics come from the economy fixture.
 */
#include "screens/equipment/ui_hero_equipment_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/equipment_config_so.h"
#include "config/equipment_set_config_so.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/economy/economy_fixture.h"
#include "data/records/player_default_config.h"
#include "engine/scene/destroy.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "equipment/equipment_item_view.h"
#include "equipment/equipment_mutation_dispatcher.h"
#include "equipment/stats_type.h"
#include "run/camera/camera_control.h"
#include "screens/equipment/current_equipment_view.h"
#include "screens/equipment/equipment_type_zone_view.h"
#include "screens/equipment/hero_equipment_inventory_view.h"
#include "screens/equipment/hero_equipment_merge_view.h"
#include "screens/equipment/hero_equipment_stats_view.h"
#include "screens/equipment/ui_popup_equipment_infor.h"
#include "support/equipment_loadout.h"
#include "ui/widgets/animations/equip_selected_anim_controller.h"

namespace game {
namespace {

// The 100 by 100 size gives every child a real area, which the press test relies on when it aims
// at a panel's centre.
engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->SetParent(parent, false);
    child->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
    return child;
}

// The layer with its six slots, two flight controllers, the inventory and the set-bonus widget. Items
// 10 + slot belong to Undying (whose definition has an icon), one per slot type, each with an icon.
class UIHeroEquipmentLayerTest : public testing::EconomyTest {
protected:
    // Builds everything under an inactive root and activates it last, so no component is enabled
    // before its references are set.
    UIHeroEquipmentLayerTest() {
        // Starts from an empty catalogue, so the ids 10 to 15 added next are the only known items.
        ConfigHolder& holder = HolderWithEquipment({});
        // The slot number is also the enum value of the type, so id 12 belongs to slot type 2 and
        // has the icon "icon_12". Being of one set, any four of them are enough for its bonus.
        for (int slot = 0; slot < 6; ++slot)
            holder.EquipmentDatabase->equipmentConfigs.push_back(std::make_shared<EquipmentConfigSO>(
                EquipmentConfigSO{.Id = 10 + slot,
                                  .EquipmentType = static_cast<EquipmentType>(slot),
                                  .Icon = "icon_" + std::to_string(10 + slot),
                                  .SetType = EquipmentSetType::Undying}));
        holder.EquipmentSetConfig = testing::UndyingSetConfig("set_undying");
        PlayerData& player = *DataManager::PlayerData;
        // Empties the slots without removing them; Wear() indexes the list by type and needs all
        // six entries.
        testing::ClearEquipmentLoadout(player);

        root = engine::GameObject::Create("HeroEquipmentLayer");
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        engine::GameObject* tab = Child(root, "HeroEquipTab");
        tabGroup = tab->AddComponent<engine::CanvasGroup>();
        // The views are stored in enum order, which Slot() depends on when it uses the type as an
        // index.
        for (int slot = 0; slot < 6; ++slot) {
            engine::GameObject* object = Child(tab, "Slot");
            auto* view = object->AddComponent<CurrentEquipmentView>();
            view->equipmentType = static_cast<EquipmentType>(slot);
            // The default sprites differ from every item's icon, so a test can tell an empty slot
            // from a filled one by the sprite name.
            view->defaultEquipmentBackground = "slot_bg";
            view->defaultEquipmentIcon = "slot_icon";
            view->equipmentBackground = Child(object, "Bg")->AddComponent<engine::Image>();
            view->equipmentIcon = Child(object, "Icon")->AddComponent<engine::Image>();
            view->slotLevelText = Child(object, "Level")->AddComponent<engine::Text>();
            // The view's unequipButton is not assigned here, though the tests read it; the view
            // has to find this button on its own object.
            object->AddComponent<engine::Button>();
            slots.push_back(view);
        }
        // Two controllers allow two flights at the same time. They sit under the root and not in
        // the hero tab, so the tab's canvas group does not act on them.
        for (const char* name : {"Flyer0", "Flyer1"}) {
            engine::GameObject* object = Child(root, name);
            auto* controller = object->AddComponent<EquipSelectedAnimController>();
            controller->rarityBackground = Child(object, "Frame")->AddComponent<engine::Image>();
            controller->equipmentIcon = Child(object, "Icon")->AddComponent<engine::Image>();
            controllers.push_back(controller);
        }
        // The widget's parts are kept in the fixture for the assertions only; none of them is
        // passed to the layer.
        engine::GameObject* setBonus = Child(tab, "SetBonus");
        setBonusButton = setBonus->AddComponent<engine::Button>();
        setIcon = Child(setBonus, "Icon")->AddComponent<engine::Image>();
        infoPanel = Child(setBonus, "SetBonusInfor");
        setName = Child(infoPanel, "SetBonusName")->AddComponent<engine::Text>();

        engine::GameObject* inventoryObject = Child(tab, "Inventory");
        auto* inventory = inventoryObject->AddComponent<HeroEquipmentInventoryView>();
        inventory->content = Child(inventoryObject, "Content")->GetComponent<engine::RectTransform>();
        engine::GameObject* templates = Child(root, "Templates");
        // Switched off so the zone and card templates themselves never show; the inventory works
        // with copies.
        templates->SetActive(false);
        engine::GameObject* zone = Child(templates, "Zone");
        zone->AddComponent<EquipmentTypeZoneView>();
        inventory->equipmentTypeZoneTemplate = zone->GetComponent<EquipmentTypeZoneView>();
        inventory->equipmentItemTemplate = Child(templates, "Card")->AddComponent<EquipmentItemView>();

        stats = root->AddComponent<HeroEquipmentStatsView>();
        stats->hpText = Child(tab, "Hp")->AddComponent<engine::Text>();
        stats->damageText = Child(tab, "Damage")->AddComponent<engine::Text>();
        stats->rateAttackText = Child(tab, "Rate")->AddComponent<engine::Text>();
        stats->critDamageText = Child(tab, "CritDamage")->AddComponent<engine::Text>();
        layer = root->AddComponent<UIHeroEquipmentLayer>();
        // Only the tab's group and the inventory are assigned. The slots, controllers and
        // set-bonus widget have to be picked up from the hierarchy, so their place below the root
        // matters.
        layer->heroEquipTabCanvasGroup = tabGroup;
        layer->heroEquipmentInventoryView = inventory;
        root->SetActive(true);
        // Comes after the activation, when the components below the layer have been enabled.
        layer->InitData();
    }
    // The event is static, so handlers left in it would point to a layer that no longer exists
    // when the next test runs.
    ~UIHeroEquipmentLayerTest() override { EquipmentItemView::EquipmentChanged.Clear(); }

    // Adds the item to the save only; it is neither worn nor drawn until a refresh.
    int64_t Own(int itemId) {
        PlayerData& player = *DataManager::PlayerData;
        const int64_t ownerId = player.NextEquipmentOwnerId++;
        player.EquipmentOwnedList->push_back(EquipmentItemSaveData{.OwnerId = ownerId, .ItemId = itemId});
        return ownerId;
    }
    // Writes the slot in the save directly, past the service and its checks. That allows loadouts
    // a real equip would refuse, such as an item in the wrong slot. An owner id of 0 empties the
    // slot.
    static void Wear(EquipmentType type, int64_t ownerId, int level = 1) {
        auto& slot = (*DataManager::PlayerData->EquippedEquipmentSlotList)[static_cast<size_t>(type)];
        slot->OwnerId = ownerId;
        slot->Level = level;
    }
    // Takes the path of a real equip: TryEquip() changes the record and fills the result, and
    // Commit() announces it to the listeners. The assertion only leaves this helper, not the
    // calling test, but it does keep a failed result from being committed.
    static void Equip(int64_t ownerId) {
        // Starts out as a failure, so a result that was never filled in cannot pass for a success.
        EquipmentMutationResult result = EquipmentMutationResult::Fail(EquipmentOperationFailure::None);
        ASSERT_TRUE(EquipmentMutationDispatcher::CreateService().TryEquip(&*DataManager::PlayerData, ownerId,
                                                                          result));
        EquipmentMutationDispatcher::Commit(result);
    }
    CurrentEquipmentView& Slot(EquipmentType type) { return *slots[static_cast<size_t>(type)]; }

    engine::GameObject* root = nullptr;
    engine::CanvasGroup* tabGroup = nullptr;
    std::vector<CurrentEquipmentView*> slots;
    std::vector<EquipSelectedAnimController*> controllers;
    engine::Button* setBonusButton = nullptr;
    engine::Image* setIcon = nullptr;
    engine::GameObject* infoPanel = nullptr;
    engine::Text* setName = nullptr;
    HeroEquipmentStatsView* stats = nullptr;
    UIHeroEquipmentLayer* layer = nullptr;
};

TEST_F(UIHeroEquipmentLayerTest, AnEmptyLoadoutShowsTheDefaultsWithoutLevelsOrSetPanel) {
    for (CurrentEquipmentView* slot : slots) {
        EXPECT_EQ(slot->equipmentBackground->sprite(), "slot_bg");
        EXPECT_EQ(slot->equipmentIcon->sprite(), "slot_icon");
        EXPECT_FALSE(slot->slotLevelText->gameObject()->activeSelf());
        // An empty slot has nothing to take off, so its button must not react.
        EXPECT_FALSE(slot->unequipButton->interactable());
    }
    EXPECT_FALSE(setBonusButton->gameObject()->activeSelf());
}

TEST_F(UIHeroEquipmentLayerTest, EachShowCountsTheOpeningSavesItAndSendsItsCount) {
    layer->ShowLayerAsync();
    layer->ShowLayerAsync();
    std::vector<std::string> counts;
    // Other events may be recorded as well, so they are filtered by name. The counts "1" and "2"
    // show that the number goes up before the event is sent.
    for (const auto& event : analytics->Events()) {
        if (event.name == "open_equipment") counts.push_back(event.parameters.at("open_count"));
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "2"}));
    // Reads the stored record and not the live player, which proves that the count was written
    // out.
    const std::optional<PlayerData> saved = SavedRecord();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->EquipmentOpenCount, 2);
}

TEST_F(UIHeroEquipmentLayerTest, StoredLevelsZeroAndOneBothReadLevelOneAndUnknownItemsShowEmpty) {
    // A stored 0 has to read the same as 1; shown as it is, it would give "Lv. 0".
    Wear(EquipmentType::HeadArmor, Own(10), 0);
    Wear(EquipmentType::BodyArmor, Own(11), 1);
    // Id 4040 is not among the catalogue's 10 to 15. The level of 5 is there so that a level text
    // would appear if the slot wrongly accepted the item.
    Wear(EquipmentType::Ring, Own(4040), 5);
    Wear(EquipmentType::Boots, Own(12), 5);  // a hand item in the boots slot
    layer->RefreshEquipmentData();
    EXPECT_EQ(Slot(EquipmentType::HeadArmor).slotLevelText->text(), "Lv. 1");
    EXPECT_EQ(Slot(EquipmentType::BodyArmor).slotLevelText->text(), "Lv. 1");
    EXPECT_EQ(Slot(EquipmentType::HeadArmor).equipmentIcon->sprite(), "icon_10");
    EXPECT_TRUE(Slot(EquipmentType::HeadArmor).unequipButton->interactable());
    for (EquipmentType empty : {EquipmentType::Ring, EquipmentType::Boots}) {
        EXPECT_EQ(Slot(empty).equipmentIcon->sprite(), "slot_icon");
        EXPECT_FALSE(Slot(empty).slotLevelText->gameObject()->activeSelf());
    }
}

TEST_F(UIHeroEquipmentLayerTest, FourPiecesShowTheSetWhoseInfoOpensAndClosesByItsRules) {
    // Wears ids 10 to 13, four pieces of one set, which is enough for the widget to show.
    for (int slot = 0; slot < 4; ++slot) Wear(static_cast<EquipmentType>(slot), Own(10 + slot));
    layer->RefreshEquipmentData();
    ASSERT_TRUE(setBonusButton->gameObject()->activeSelf());
    EXPECT_EQ(setIcon->sprite(), "set_undying");
    EXPECT_FALSE(infoPanel->activeSelf());
    setBonusButton->Press();
    EXPECT_TRUE(infoPanel->activeSelf());
    EXPECT_EQ(setName->text(), "set_undying_name");
    setBonusButton->Press();
    EXPECT_FALSE(infoPanel->activeSelf()) << "the button flips it";
    setBonusButton->Press();
    // The merge tab hides the hero tab through this alpha. The layer is not told about it and
    // notices on its next frame, hence the step.
    tabGroup->SetAlpha(0);
    host_.Step();
    EXPECT_FALSE(infoPanel->activeSelf()) << "the merge tab shows";
    tabGroup->SetAlpha(1);
    // The panel was closed when the tab went away and does not come back by itself; this press
    // opens it for the next check.
    setBonusButton->Press();
    // Leaves three pieces, one too few for the bonus. The refresh then has to close the panel,
    // hide the button and clear the name together.
    Wear(EquipmentType::HeadArmor, 0);
    layer->RefreshEquipmentData();
    EXPECT_FALSE(infoPanel->activeSelf()) << "the shown set changed";
    EXPECT_FALSE(setBonusButton->gameObject()->activeSelf());
    EXPECT_EQ(setName->text(), "");
}

TEST_F(UIHeroEquipmentLayerTest, APressOutsideTheOpenSetPanelClosesItAndOneOnItKeepsItOpen) {
    for (int slot = 0; slot < 4; ++slot) Wear(static_cast<EquipmentType>(slot), Own(10 + slot));
    // The canvas makes the widgets reachable for pointer events, and the image gives the panel a
    // surface a press can hit; the shared fixture has neither.
    root->AddComponent<engine::Canvas>();
    infoPanel->AddComponent<engine::Image>();
    layer->RefreshEquipmentData();
    setBonusButton->Press();
    ASSERT_TRUE(infoPanel->activeSelf());
    const engine::Vector2 onPanel = infoPanel->GetComponent<engine::RectTransform>()->Placement().Center();
    // Queues down and up together and lets one frame handle both. This goes through the event
    // system's hit test, unlike Button::Press(), which calls the button directly.
    const auto press = [this](engine::Vector2 at) {
        engine::EventSystem::Current()->QueuePointerDown(at);
        engine::EventSystem::Current()->QueuePointerUp(at);
        host_.Step();
    };
    press(onPanel);
    EXPECT_TRUE(infoPanel->activeSelf()) << "a press on the panel is inside the set-bonus widget";
    // The panel is 100 wide and high, so its edge is 50 from the centre and an offset of 400 lies
    // well outside.
    press(onPanel + engine::Vector2(400.0f, 400.0f));
    EXPECT_FALSE(infoPanel->activeSelf()) << "nothing of the widget under the press";
    press(onPanel + engine::Vector2(400.0f, 400.0f));
    EXPECT_FALSE(infoPanel->activeSelf()) << "a closed panel stays closed";
}

// The camera's preview is asked for while the shown layer's hero tab shows; the merge view's tabs and the
// hide switch it.
TEST_F(UIHeroEquipmentLayerTest, TheHeroPreviewFollowsTheShownLayerAndItsHeroTab) {
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasGroup>();
    // Called once the canvas and its group exist on the root, before the layer is first shown.
    layer->Reset();
    auto* merge = root->AddComponent<HeroEquipmentMergeView>();
    merge->heroEquipmentLayer = layer;
    // The merge view fades the very group the layer watches, so a switch to the merge tab is
    // visible to the layer as alpha 0.
    merge->heroEquipCanvasGroup = tabGroup;
    layer->ShowLayerAsync();
    layer->SetSortOrder(10, true);
    layer->RefreshHeroPreview();
    EXPECT_FALSE(layer->heroPreviewActive()) << "no camera to show it";

    // Created only now, so the check above and the one below differ in nothing but the camera.
    engine::GameObject::Create("Camera")->AddComponent<CameraControl>();
    layer->RefreshHeroPreview();
    EXPECT_TRUE(layer->heroPreviewActive());
    merge->ShowMergeEquipment();
    EXPECT_FALSE(layer->heroPreviewActive()) << "the merge tab hides the hero";
    EXPECT_TRUE(EquipmentItemView::MergeTabActive());
    // Shown again while the merge tab is still open, which is why the tab has to be reset by the
    // show itself.
    layer->ShowLayerAsync();
    EXPECT_FALSE(merge->IsMergeTabActive()) << "a show opens on the hero tab";
    EXPECT_TRUE(layer->heroPreviewActive());
    // Sets the alpha without calling the layer, so only its own check in each frame can notice.
    tabGroup->SetAlpha(0);
    host_.Step();
    EXPECT_FALSE(layer->heroPreviewActive()) << "checked after every frame";
    tabGroup->SetAlpha(1);
    host_.Step();
    EXPECT_TRUE(layer->heroPreviewActive());
    layer->HideLayerAsync();
    EXPECT_FALSE(layer->heroPreviewActive());
    // The hero tab's alpha is still 1 here. The frame's check has to look at the layer being
    // hidden as well, or it would switch the preview on again.
    host_.Step();
    EXPECT_FALSE(layer->heroPreviewActive()) << "the hidden layer's canvas is off";
}

TEST_F(UIHeroEquipmentLayerTest, TwoEquipsFlyOnTwoControllersAndTheSlotStaysHiddenThroughARefresh) {
    const int64_t head = Own(10);
    const int64_t body = Own(11);
    layer->RefreshEquipmentData();
    // Both commits happen without a frame in between, so the first controller is still flying when
    // the second equip asks for one.
    Equip(head);
    Equip(body);
    EXPECT_TRUE(controllers[0]->IsPlaying());
    EXPECT_TRUE(controllers[1]->IsPlaying());
    EXPECT_TRUE(Slot(EquipmentType::HeadArmor).hideItemForAnimation());
    // The save already holds the item at this point. A refresh that drew it now would show the
    // icon in the slot while its copy is still on the way.
    layer->RefreshEquipmentData();
    EXPECT_EQ(Slot(EquipmentType::HeadArmor).equipmentIcon->sprite(), "slot_icon") << "still the placeholder";
    EXPECT_FALSE(Slot(EquipmentType::HeadArmor).unequipButton->interactable());
    // Sixty frames are enough for both flights to land; each landing reveals its slot with icon
    // and level.
    host_.Step(60);
    for (EquipmentType type : {EquipmentType::HeadArmor, EquipmentType::BodyArmor}) {
        EXPECT_FALSE(Slot(type).hideItemForAnimation());
        EXPECT_EQ(Slot(type).slotLevelText->text(), "Lv. 1");
    }
    EXPECT_EQ(Slot(EquipmentType::BodyArmor).equipmentIcon->sprite(), "icon_11");
}

TEST_F(UIHeroEquipmentLayerTest, WithOneControllerTheSecondEquipShowsItsSlotAtOnce) {
    // The frame after Destroy() lets the removal take effect, so just one controller is left when
    // the equips begin.
    engine::Destroy(controllers[1]->gameObject());
    host_.Step();
    const int64_t head = Own(10);
    const int64_t body = Own(11);
    layer->RefreshEquipmentData();
    Equip(head);
    Equip(body);
    EXPECT_TRUE(Slot(EquipmentType::HeadArmor).hideItemForAnimation());
    // With the only controller busy, the second slot must not wait for a flight that never starts,
    // or its item would stay hidden for good.
    EXPECT_FALSE(Slot(EquipmentType::BodyArmor).hideItemForAnimation());
    EXPECT_EQ(Slot(EquipmentType::BodyArmor).equipmentIcon->sprite(), "icon_11");
    // Owner id 0 means no item, so there is nothing to aim at, while the owned body item has a
    // target.
    EXPECT_EQ(layer->GetEquipmentItemTarget(0), nullptr);
    EXPECT_NE(layer->GetEquipmentItemTarget(body), nullptr);
}

TEST_F(UIHeroEquipmentLayerTest, TheStatsPanelWritesThePreviewStatsAndFollowsAnEquip) {
    auto defaults = std::make_shared<PlayerDefaultConfigSO>();
    // Has more decimals than the panel shows: 12.3456 is rounded to three and reads "12.346".
    defaults->Health = 12.3456f;
    defaults->RatePunch = 0.5f;
    defaults->DamagePunch = 10;
    ConfigHolder::Instance()->PlayerDefaultConfig = defaults;
    // Entry 0 is the head item with id 10. It is not owned yet, so its bonus must not appear in
    // the first damage text.
    auto& head = *ConfigHolder::Instance()->EquipmentDatabase->equipmentConfigs[0];
    head.StatBonuses = {EquipmentStatBonus{.StatsType = StatsType::DamagePunch, .BonusValue = 5}};
    layer->RefreshEquipmentData();
    EXPECT_EQ(stats->hpText->text(), "12.346");
    EXPECT_EQ(stats->rateAttackText->text(), "0.5s");
    EXPECT_EQ(stats->critDamageText->text(), "x1.5");
    EXPECT_EQ(stats->damageText->text(), "10");
    // No refresh is called after this, so the new text can only come from the commit.
    Equip(Own(10));
    EXPECT_NE(stats->damageText->text(), "10")
        << "the commit refreshed the panel with the head item's damage";
}

TEST_F(UIHeroEquipmentLayerTest, ACardsPopupEquipsOnceFliesToItsSlotAndTheStatsShowTheNewDamage) {
    auto defaults = std::make_shared<PlayerDefaultConfigSO>();
    defaults->DamagePunch = 10;
    ConfigHolder::Instance()->PlayerDefaultConfig = defaults;
    ConfigHolder::Instance()->EquipmentDatabase->equipmentConfigs[0]->StatBonuses = {
        EquipmentStatBonus{.StatsType = StatsType::DamagePunch, .BonusValue = 5}};
    const int64_t head = Own(10);
    layer->RefreshEquipmentData();
    // The flight starts from the item's card, so the card has to exist before the popup equips.
    ASSERT_NE(layer->GetEquipmentItemTarget(head), nullptr) << "the card shows";
    EXPECT_EQ(stats->damageText->text(), "10");

    int committed = 0;
    int equipped = 0;
    // Both handlers are kept in locals, because the same object is needed again to unregister
    // them.
    const auto countCommits = engine::Delegate<const EquipmentMutationResult&>::Closure(
        [&](const EquipmentMutationResult& /*result*/) { ++committed; });
    EquipmentMutationDispatcher::Committed.Register(countCommits);
    const engine::Action countEquips = engine::Action::Closure([&] { ++equipped; });
    EventManager::Register(EventName::EquipmentEquipped, countEquips);
    engine::GameObject* popupObject = Child(root, "PopupEquipmentInfor");
    auto* popup = popupObject->AddComponent<UIPopupEquipmentInfor>();
    popup->equipUnequipButton = Child(popupObject, "EquipButton")->AddComponent<engine::Button>();
    // The popup is given only the owner id and looks up the item behind it.
    popup->InitData(std::optional<EquipmentItemInfoPopupData>(head));
    popup->equipUnequipButton->Press();
    // The closures refer to this test's counters, so they are removed before the counters go out
    // of scope. No assertion that could leave the test early stands between registering and
    // removing them.
    EquipmentMutationDispatcher::Committed.UnRegister(countCommits);
    EventManager::UnRegister(EventName::EquipmentEquipped, countEquips);

    // One press has to give one commit and one event; a higher count would mean that the popup and
    // the layer both carried out the equip.
    EXPECT_EQ(committed, 1);
    EXPECT_EQ(equipped, 1);
    EXPECT_TRUE(controllers[0]->IsPlaying()) << "the card flies";
    EXPECT_TRUE(Slot(EquipmentType::HeadArmor).hideItemForAnimation());
    // Lets the flight finish, after which the slot stops hiding its item and shows the icon and
    // level.
    host_.Step(60);
    EXPECT_FALSE(controllers[0]->IsPlaying());
    EXPECT_FALSE(Slot(EquipmentType::HeadArmor).hideItemForAnimation()) << "the flight landed";
    EXPECT_EQ(Slot(EquipmentType::HeadArmor).equipmentIcon->sprite(), "icon_10");
    EXPECT_EQ(Slot(EquipmentType::HeadArmor).slotLevelText->text(), "Lv. 1");
    // The default 10 plus the head item's bonus of 5.
    EXPECT_EQ(stats->damageText->text(), "15") << "the head item's damage is added";
}
}  // namespace
}  // namespace game
