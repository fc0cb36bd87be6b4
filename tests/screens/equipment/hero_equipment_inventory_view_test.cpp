/*
 * Checks how the inventory turns owned items into zones of cards, and how it sorts, refreshes and
 * scrolls them. The fixture builds an inactive hierarchy with templates and a small catalogue; a
 * test adds owned items to the shared DataManager::PlayerData and then activates the root, which
 * draws the list. Later changes to the save or the catalogue show only after Refresh(), while
 * ToggleSortMode() redraws by itself. Shown() flattens the live hierarchy into strings, so one
 * comparison covers zone order, titles and card order.
 */
#include "screens/equipment/hero_equipment_inventory_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "config/equipment_config_so.h"
#include "config/equipment_database.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/ui/scroll_rect.h"
#include "equipment/equipment_item_view.h"
#include "screens/equipment/equipment_type_zone_view.h"

namespace game {
namespace {

using SortMode = HeroEquipmentInventoryView::InventorySortMode;

// Fills only the id, type and set, the catalogue values that grouping and card order depend on
// here; the rest keeps its defaults.
std::shared_ptr<EquipmentConfigSO> Config(int id, EquipmentType type, EquipmentSetType set) {
    return std::make_shared<EquipmentConfigSO>(
        EquipmentConfigSO{.Id = id, .EquipmentType = type, .SetType = set});
}

// An inventory in a scroll view (content 1000 high from its top, viewport 200) with a zone template (title
// row first) and a card template; the catalogue holds a ring of Undying (2001), a head armour without a set
// (1001) and one of Fortune (1003).
class InventoryViewTest : public ::testing::Test {
protected:
    // Leaves the root inactive on purpose: each test adds its items first and then activates the
    // root, so the first drawing already sees them.
    InventoryViewTest() {
        config = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        config->EquipmentDatabase = std::make_shared<EquipmentDatabaseSO>();
        config->EquipmentDatabase->equipmentConfigs = {
            Config(2001, EquipmentType::Ring, EquipmentSetType::Undying),
            Config(1001, EquipmentType::HeadArmor, EquipmentSetType::None),
            Config(1003, EquipmentType::HeadArmor, EquipmentSetType::Fortune)};
        // The player record and both of its lists are optional values. They have to be filled
        // before Own() or a test dereferences them.
        DataManager::PlayerData.emplace().EquipmentOwnedList.emplace();
        DataManager::PlayerData->EquippedEquipmentSlotList.emplace();

        root = engine::GameObject::Create("Inventory");
        // Switched off before any component is added, so the view's enable cannot run until its
        // content and templates are assigned.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 200});
        auto* scroll = root->AddComponent<engine::ScrollRect>();
        engine::GameObject* contentObject = engine::GameObject::Create("Content");
        contentObject->SetParent(root, false);
        auto* content = contentObject->AddComponent<engine::RectTransform>();
        // Anchors and pivot sit at the top centre, so a child's position counts down from the top
        // as a negative number: -500 is the middle of the 1000-high content.
        content->SetAnchorMin({0.5f, 1});
        content->SetAnchorMax({0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({400, 1000});
        scroll->SetContent(content);

        engine::GameObject* templates = engine::GameObject::Create("Templates");
        templates->SetParent(root, false);
        // The templates hang under an inactive parent outside the content, so they neither show
        // nor turn up in Shown(), which walks the content's children only.
        templates->SetActive(false);
        engine::GameObject* zoneObject = engine::GameObject::Create("Zone");
        zoneObject->SetParent(templates, false);
        auto* zoneRect = zoneObject->AddComponent<engine::RectTransform>();
        zoneRect->SetAnchorMin({0.5f, 1});
        zoneRect->SetAnchorMax({0.5f, 1});
        zoneRect->SetPivot({0.5f, 1});
        zoneRect->SetSizeDelta({400, 1000});
        auto* zone = zoneObject->AddComponent<EquipmentTypeZoneView>();
        // The title is a child of the zone like the cards are, but it has no EquipmentItemView;
        // Shown() tells the two apart by that.
        engine::GameObject* title = engine::GameObject::Create("Title");
        title->SetParent(zoneObject, false);
        zone->equipmentTypeTitle = title->AddComponent<engine::Text>();

        engine::GameObject* cardObject = engine::GameObject::Create("Card");
        cardObject->SetParent(templates, false);
        auto* cardRect = cardObject->AddComponent<engine::RectTransform>();
        cardRect->SetAnchorMin({0.5f, 1});
        cardRect->SetAnchorMax({0.5f, 1});
        cardRect->SetSizeDelta({100, 100});
        auto* card = cardObject->AddComponent<EquipmentItemView>();
        card->equipButton = cardObject->AddComponent<engine::Button>();

        view = root->AddComponent<HeroEquipmentInventoryView>();
        view->content = content;
        view->equipmentTypeZoneTemplate = zone;
        view->equipmentItemTemplate = card;
    }
    // The event is static and keeps its handlers after a test ends. Those handlers capture the
    // test's locals, so they have to be dropped before the next test raises the event.
    ~InventoryViewTest() override {
        EquipmentItemView::ItemInteractionRequested.Clear();
        DataManager::PlayerData.reset();
    }

    // Adds an item straight to the save without telling the view. Owner ids count up in call
    // order, so the third item owned is number 3 and its card is named, for example,
    // Equipment_1003_3.
    int64_t Own(int itemId, RarityType rarity, bool isNew = false) {
        PlayerData& player = *DataManager::PlayerData;
        const int64_t ownerId = player.NextEquipmentOwnerId++;
        player.EquipmentOwnedList->push_back(EquipmentItemSaveData{
            .OwnerId = ownerId, .ItemId = itemId, .RarityType = rarity, .IsNew = isNew});
        return ownerId;
    }

    // Each shown zone as "name: title: card, card", in the content's child order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        engine::Transform* content = view->content->transform();
        for (int i = 0; i < content->childCount(); ++i) {
            engine::GameObject* zone = content->GetChild(i)->gameObject();
            // A zone that is switched off but still a child of the content does not count as
            // shown.
            if (!zone->activeSelf()) continue;
            std::string line = zone->name() + ": " +
                               zone->GetComponent<EquipmentTypeZoneView>()->equipmentTypeTitle->text() + ":";
            for (int j = 0; j < zone->transform()->childCount(); ++j) {
                engine::GameObject* card = zone->transform()->GetChild(j)->gameObject();
                // Both checks are needed: the first leaves out cards that are switched off, the
                // second the active title row.
                if (card->activeSelf() && card->GetComponent<EquipmentItemView>() != nullptr)
                    line += " " + card->name();
            }
            shown.push_back(line);
        }
        return shown;
    }

    engine::TestHost host;
    ConfigHolder* config = nullptr;
    engine::GameObject* root = nullptr;
    HeroEquipmentInventoryView* view = nullptr;
};

// The group key decides the zone order. By set, Undying is S001, Fortune S003 and items without a
// set S999, which puts them last. By rarity, the rarer group has the smaller number: Epic R02,
// Rare R03, Common R05.
TEST_F(InventoryViewTest, GroupsByKeyInBothModesWithTheirTitlesAndCardOrder) {
    Own(2001, RarityType::Rare);
    Own(1001, RarityType::Epic);
    Own(1003, RarityType::Common);
    root->SetActive(true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"EquipmentGroup_S001: UNDYING SET: Equipment_2001_1",
                                                 "EquipmentGroup_S003: FORTUNE SET: Equipment_1003_3",
                                                 "EquipmentGroup_S999: NO SET: Equipment_1001_2"}));
    // No Refresh() follows, so the toggle itself has to regroup the cards.
    view->ToggleSortMode();
    EXPECT_EQ(view->sortMode(), SortMode::ByRarity);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"EquipmentGroup_R02: Epic: Equipment_1001_2",
                                                 "EquipmentGroup_R03: Rare: Equipment_2001_1",
                                                 "EquipmentGroup_R05: Common: Equipment_1003_3"}));
}

// Owner ids follow the calls: 1 is the Rare 1003, 2 and 5 are Epic 1003s, 3 is the ring, 4 is the
// 1004 and 6 the 1001. In the Fortune zone the Epics come first, 1003 before 1004 and owner 2
// before 5, and the Rare one comes last.
TEST_F(InventoryViewTest, CardsInAZoneRunByTypeOrSetThenRarityDownThenIdThenOwner) {
    Own(1003, RarityType::Rare);
    Own(1003, RarityType::Epic);
    Own(2001, RarityType::Epic);
    config->EquipmentDatabase->equipmentConfigs.push_back(
        Config(1004, EquipmentType::HeadArmor, EquipmentSetType::Fortune));
    // Hands the grown list back through the setter, so the database takes in the new item 1004
    // before the view is drawn.
    config->EquipmentDatabase->SetEquipmentConfigs(config->EquipmentDatabase->equipmentConfigs);
    Own(1004, RarityType::Epic);
    Own(1003, RarityType::Epic);
    Own(1001, RarityType::Epic);
    root->SetActive(true);
    // Index 1, because the Undying ring's zone S001 comes before it.
    EXPECT_EQ(Shown()[1],
              "EquipmentGroup_S003: FORTUNE SET: Equipment_1003_2 Equipment_1003_5 Equipment_1004_4 "
              "Equipment_1003_1");
    view->ToggleSortMode();
    // The Epic zone is the first one here; the Rare 1003 with owner 1 falls into the zone after
    // it.
    EXPECT_EQ(Shown()[0],
              "EquipmentGroup_R02: Epic: Equipment_1001_6 Equipment_2001_3 Equipment_1003_2 "
              "Equipment_1003_5 Equipment_1004_4")
        << "no set first, then the sets in order";
}

TEST_F(InventoryViewTest, AnItemTheCatalogueDoesNotKnowStaysOwnedAndComesBackWhenKnown) {
    const int64_t ring = Own(2001, RarityType::Rare);
    // The ring is worn as well as owned, so the catalogue change also hits an item that a slot
    // refers to.
    DataManager::PlayerData->EquippedEquipmentSlotList->push_back(
        EquippedEquipmentSlotSaveData{EquipmentType::Ring, ring, 1});
    root->SetActive(true);
    ASSERT_NE(view->GetItemView(ring), nullptr);
    // Swaps the catalogue while the ring's card is live; 2001 is now an unknown id until the
    // second swap brings it back.
    config->EquipmentDatabase->SetEquipmentConfigs(
        {Config(1001, EquipmentType::HeadArmor, EquipmentSetType::None)});
    EquipmentItemView::SetMergeTabVisualState(true);  // the live card's old entry is gone: nothing to read
    EquipmentItemView::SetMergeTabVisualState(false);
    view->Refresh();
    EXPECT_EQ(view->GetItemView(ring), nullptr) << "its card is released";
    EXPECT_TRUE(Shown().empty()) << "no empty card and no empty zone";
    // Only the card went away. The save entry has to survive, or the item would be lost for good
    // once the catalogue knows it again.
    EXPECT_EQ(DataManager::PlayerData->EquipmentOwnedList->size(), 1u);
    config->EquipmentDatabase->SetEquipmentConfigs(
        {Config(2001, EquipmentType::Ring, EquipmentSetType::Undying)});
    view->Refresh();
    EXPECT_NE(view->GetItemView(ring), nullptr);
}

TEST_F(InventoryViewTest, TheNewMarkIsDrawnAtTheEnableThenTheFlagsAreClearedAndTheNextRefreshDropsIt) {
    const int64_t fresh = Own(1001, RarityType::Epic, true);
    root->SetActive(true);
    EquipmentItemView* card = view->GetItemView(fresh);
    ASSERT_NE(card, nullptr);
    // The fixture gives the card template no such node, so the card has to provide it by itself.
    ASSERT_TRUE(card->newNode);
    EXPECT_EQ(card->newNode->name(), "New");
    EXPECT_TRUE(card->newNode->activeSelf());
    // The save's flag is cleared while the mark is still visible. The next Refresh() reads the
    // cleared flag, and that is what takes the mark down.
    EXPECT_FALSE((*DataManager::PlayerData->EquipmentOwnedList)[0]->IsNew) << "seen once shown";
    view->Refresh();
    EXPECT_FALSE(card->newNode->activeSelf());
}

TEST_F(InventoryViewTest, AHandlerThatTakesThePressStopsTheOthersAndAWornCardIsMarkedByTab) {
    const int64_t worn = Own(1001, RarityType::Epic);
    (*DataManager::PlayerData->EquippedEquipmentSlotList)
        .push_back(EquippedEquipmentSlotSaveData{EquipmentType::HeadArmor, worn, 1});
    root->SetActive(true);
    EquipmentItemView* card = view->GetItemView(worn);
    std::vector<std::string> asked;
    // The first argument is just an address that identifies the subscriber. Returning true takes
    // the press, so the handlers subscribed later are not asked; with false the second one would
    // add "later" to the list.
    EquipmentItemView::ItemInteractionRequested.Subscribe(&asked, [&asked](EquipmentItemView&) {
        asked.push_back("merge tab");
        return true;
    });
    EquipmentItemView::ItemInteractionRequested.Subscribe(&worn, [&asked](EquipmentItemView&) {
        asked.push_back("later");
        return true;
    });
    card->equipButton->Press();
    EXPECT_EQ(asked, (std::vector<std::string>{"merge tab"}));

    // The nodes are attached to a card that already exists, so the static tab switch has to reach
    // live cards. A worn card shows its Selected node on the hero tab and its Equipped node on the
    // merge tab.
    engine::GameObject* selected = engine::GameObject::Create("Selected");
    selected->SetParent(card->gameObject(), false);
    engine::GameObject* equipped = engine::GameObject::Create("Equipped");
    equipped->SetParent(card->gameObject(), false);
    card->selectedNode = selected;
    card->equippedNode = equipped;
    EquipmentItemView::SetMergeTabVisualState(false);
    EXPECT_TRUE(selected->activeSelf());
    EXPECT_FALSE(equipped->activeSelf());
    EquipmentItemView::SetMergeTabVisualState(true);
    EXPECT_FALSE(selected->activeSelf());
    EXPECT_TRUE(equipped->activeSelf());
    // The tab state is static and outlives this test, so it is put back to the hero tab.
    EquipmentItemView::SetMergeTabVisualState(false);
}

TEST_F(InventoryViewTest, ScrollingCentresTheCardAndClampsAtBothEnds) {
    const int64_t ownerId = Own(1001, RarityType::Epic);
    root->SetActive(true);
    EquipmentItemView* card = view->GetItemView(ownerId);
    auto* cardRect = card->gameObject()->GetComponent<engine::RectTransform>();
    auto* scroll = root->GetComponent<engine::ScrollRect>();
    struct Row {
        float centre;
        float position;
    };
    // The scroll range is 1000 - 200 = 800 and position 1 is the top. A centre at -300 puts the
    // viewport's top 300 - 100 = 200 down, so the position is 1 - 200/800 = 0.75. At -50 the
    // offset would be -50 and clamps to the top; at -950 it would be 850, beyond 800, and clamps
    // to the bottom.
    for (const Row row : {Row{-500, 0.5f}, Row{-50, 1}, Row{-950, 0}, Row{-300, 0.75f}}) {
        SCOPED_TRACE(row.centre);
        cardRect->SetAnchoredPosition({0, row.centre});
        view->ScrollToItem(ownerId);
        // Compared with a tolerance, since the position comes out of float divisions.
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), row.position, 1e-4f);
    }
    // With 150 of content in a viewport of 200 there is no range to scroll through, so the
    // position has to stay exactly as it was.
    view->content->SetSizeDelta({400, 150});
    cardRect->SetAnchoredPosition({0, -100});
    const float before = scroll->verticalNormalizedPosition();
    view->ScrollToItem(ownerId);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), before) << "a list shorter than the viewport stays";
}

}  // namespace
}  // namespace game
