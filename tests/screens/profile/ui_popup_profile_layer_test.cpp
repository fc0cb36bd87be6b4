/*
 * Drives the profile popup through its handlers and buttons, then compares cells, action buttons,
 * saved player data and the main-menu pictures. SetUp fills the config holder and writes a fresh
 * save before it builds the popup, so the data is in place before any screen is initialised or
 * shown. The popup, the menu and the test bodies meet in the static DataManager::PlayerData, which
 * TearDown empties so that one test's purchases can't reach the next. Cells are looked up by list
 * index but avatars are chosen by ID, so index 1 stands for avatar 2.
 */
#include "screens/profile/ui_popup_profile_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/config_holder.h"
#include "config/presentation/avatar_frame_config_so.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "screens/profile/profile_item_cell.h"
#include "screens/profile/profile_item_panel.h"
#include "screens/profile/ui_profile_main_menu.h"

namespace game {
namespace {

// Sets the parent first and adds the RectTransform before T, so a UI component finds its rect
// already on the node. Nothing here deletes the returned component; callers just keep the pointer.
template <class T>
T* AddProfileNode(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* node = engine::GameObject::Create(name);
    node->SetParent(&parent, false);
    node->AddComponent<engine::RectTransform>();
    return node->AddComponent<T>();
}

// Avatars 1 (owned), 2 (100 gold) and 3 (from event 7); frames 1 (50 gold) and 2 (owned); the popup built
// in code with both panels of cells, shown on the avatar tab. The main-menu profile sits beside it.
class UIPopupProfileLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto avatars = std::make_shared<AvatarConfigSO>();
        // The three prices give the three button cases: no price, gold alone, and no gold but an
        // event. The list order follows the IDs, which the index-based cell lookups rely on.
        avatars->avatarConfigList = {
            {.ID = 1, .AvatarIcon = "a1", .Price = {}},
            {.ID = 2, .AvatarIcon = "a2", .Price = {.Gold = 100}},
            {.ID = 3, .AvatarIcon = "a3", .Price = {.Gold = 0, .Ads = 0, .EventId = 7}}};
        auto frames = std::make_shared<FrameConfigSO>();
        frames->frameConfigList = {{.ID = 1, .FrameIcon = "f1", .Price = {.Gold = 50}},
                                   {.ID = 2, .FrameIcon = "f2", .Price = {}}};
        // Both tables go in before BuildPopup, because the panels are already initialised while it
        // runs.
        holder->AvatarConfigSO = avatars;
        holder->FrameConfigSO = frames;
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        PlayerData& save = *DataManager::PlayerData;
        // Avatar 1 is both owned and equipped, so its cell starts without a lock and with the
        // equipped mark.
        save.AvatarId = 1;
        save.AvatarOwnedList = std::vector<int32_t>{1};
        // Frame 0 has no entry in the frame table and isn't in the owned list either. The menu
        // therefore starts with its frame picture off.
        save.FrameId = 0;
        save.FrameOwnedList = std::vector<int32_t>{2};
        save.NickName = "<color=red>x</color>";
        BuildPopup();
        popup->InitData();
        popup->ShowLayerAsync();
    }
    // The save is static and would outlive the fixture. TearDown runs before the members are
    // destroyed, so the scene still exists when the save goes.
    void TearDown() override { DataManager::PlayerData.reset(); }

    void BuildPopup() {
        engine::GameObject* root = engine::GameObject::Create("profile");
        // The root stays inactive until all references are set, so the popup doesn't wake with
        // empty fields.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasGroup>();
        popup = root->AddComponent<UIPopupProfileLayer>();
        // Reset comes before the assignments, so whatever it sets gives way to them and not the
        // other way round.
        popup->Reset();
        popup->avatarPanel = BuildPanel<AvatarPanel, Profile_AvatarCell>(*root, "avatars");
        popup->framePanel = BuildPanel<FramePanel, Profile_FrameCell>(*root, "frames");
        popup->avatarTab = AddProfileNode<engine::Toggle>(*root, "avatar_tab");
        popup->frameTab = AddProfileNode<engine::Toggle>(*root, "frame_tab");
        popup->avatarImage = AddProfileNode<engine::Image>(*root, "avatar");
        popup->frameImage = AddProfileNode<engine::Image>(*root, "frame");
        popup->saveButton = AddProfileNode<engine::Button>(*root, "save");
        popup->inUseButton = AddProfileNode<engine::Button>(*root, "in_use");
        popup->purchaseButton = AddProfileNode<engine::Button>(*root, "purchase");
        popup->eventButton = AddProfileNode<engine::Button>(*root, "event");
        popup->priceText = AddProfileNode<engine::Text>(*root, "price");
        popup->nickNameText = AddProfileNode<engine::Text>(*root, "nickname");
        root->SetActive(true);
        // The menu is a root of its own, and the fixture sets no reference between it and the
        // popup.
        engine::GameObject* menu = engine::GameObject::Create("menu_profile");
        menu->SetActive(false);
        mainMenu = menu->AddComponent<UIProfileMainMenu>();
        mainMenu->avatarImage = AddProfileNode<engine::Image>(*menu, "menu_avatar");
        mainMenu->frameImage = AddProfileNode<engine::Image>(*menu, "menu_frame");
        menu->SetActive(true);
    }

    // Makes one inactive, parentless cell and passes it to the panel's InitData as the pattern for
    // the cells that end up in panel->cells, one per config entry. The pattern's icon, toggle,
    // lock and mark must be set before that call.
    template <class Panel, class Cell>
    Panel* BuildPanel(engine::GameObject& root, const std::string& name) {
        auto* panel = AddProfileNode<Panel>(root, name);
        // The type of panel depends on a template parameter, so the word template is needed for
        // the compiler to read AddComponent<...> as a template call.
        panel->canvasGroup = panel->gameObject()->template AddComponent<engine::CanvasGroup>();
        engine::GameObject* cellObject = engine::GameObject::Create(name + "_cell");
        cellObject->SetActive(false);
        auto* cell = cellObject->AddComponent<Cell>();
        cell->iconImage = cellObject->AddComponent<engine::Image>();
        cell->toggle = AddProfileNode<engine::Toggle>(*cellObject, "toggle");
        engine::GameObject* lock = engine::GameObject::Create("lock");
        lock->SetParent(cellObject, false);
        cell->lockMark = lock;
        engine::GameObject* mark = engine::GameObject::Create("mark");
        mark->SetParent(cellObject, false);
        cell->equippedMark = mark;
        panel->InitData(*cell, *panel->gameObject()->transform());
        return panel;
    }

    // Reads the button object's own active flag, so an inactive parent wouldn't change the answer.
    static bool Shown(const engine::ObjectLink<engine::Button>& button) {
        return button->gameObject()->activeSelf();
    }
    // The at call throws on a missing index, so a panel with too few cells fails the test instead
    // of reading past the end.
    ProfileItemCell& Cell(ProfileItemPanel& panel, std::size_t index) { return *panel.cells.at(index).Get(); }
    static int Gold() { return DataManager::GetResourceAmount(ResourceTypes::Gold); }
    // ChangeGold takes a difference, not a total: with 30 gold and a target of 99 it is given 69,
    // and a lower target gives a negative change.
    static void SetGold(int gold) { DataManager::ChangeGold(gold - Gold(), ActiveEvent::No, IsSave::No); }

    // Members are initialised in declaration order, so the host must stay above the holder, whose
    // initialiser already creates a scene object.
    engine::TestHost host;
    ConfigHolder* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    UIPopupProfileLayer* popup = nullptr;
    UIProfileMainMenu* mainMenu = nullptr;
};

TEST_F(UIPopupProfileLayerTest, ThePanelsHoldOneCellPerEntryWithLocksForTheUnowned) {
    // A fatal check, since the indexed lookups below need three cells.
    ASSERT_EQ(popup->avatarPanel->cells.size(), 3u);
    ProfileItemPanel& avatars = *popup->avatarPanel.Get();
    EXPECT_EQ(Cell(avatars, 1).iconImage->sprite(), "a2");
    const bool locked[] = {false, true, true};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Cell(avatars, i).lockMark->activeSelf(), locked[i]) << i;
    EXPECT_TRUE(Cell(avatars, 0).equippedMark->activeSelf());
    // Opening the popup also selects the equipped avatar's toggle; nothing in this test has
    // pressed it.
    EXPECT_TRUE(Cell(avatars, 0).toggle->isOn());
}

TEST_F(UIPopupProfileLayerTest, AnEventAvatarWithoutGoldPriceShowsTheEventButton) {
    struct Case {
        int avatar;
        bool save, inUse, purchase, event;
    };
    // The columns after the ID are save, in use, purchase and event. No row expects the save
    // button, because avatar 1 is the one owned avatar and it is already equipped.
    const Case cases[] = {
        {1, false, true, false, false}, {2, false, false, true, false}, {3, false, false, false, true}};
    for (const Case& c : cases) {
        // The same popup serves all rows, so each choice must also hide the button that the row
        // before it showed.
        popup->OnSelectAvatarCell(c.avatar);
        EXPECT_EQ(Shown(popup->saveButton), c.save) << c.avatar;
        EXPECT_EQ(Shown(popup->inUseButton), c.inUse) << c.avatar;
        EXPECT_EQ(Shown(popup->purchaseButton), c.purchase) << c.avatar;
        EXPECT_EQ(Shown(popup->eventButton), c.event) << c.avatar;
    }
    // Avatar 3 was chosen last and its gold price is 0.
    EXPECT_EQ(popup->priceText->text(), "0");
}

TEST_F(UIPopupProfileLayerTest, FrameZeroIsAlwaysOwnedAndTheMenuHidesItsImage) {
    // Neither owned list contains 0, so a true answer comes from the catalogue's own rule and not
    // from the save.
    EXPECT_TRUE(ProfileCatalogue::Frames().IsOwned(0));
    EXPECT_TRUE(ProfileCatalogue::Avatars().IsOwned(0));
    EXPECT_FALSE(mainMenu->frameImage->enabled());
    // Equips straight through the data, without the popup, so the menu must pick up the change by
    // itself.
    DataManager::EquipFrame(2);
    EXPECT_TRUE(mainMenu->frameImage->enabled());
    EXPECT_EQ(mainMenu->frameImage->sprite(), "f2");
}

TEST_F(UIPopupProfileLayerTest, AShortageTakesNothingAndLeavesTheAvatarUnequipped) {
    // One gold short of avatar 2's price of 100, the tightest case that must still be refused.
    SetGold(99);
    popup->OnSelectAvatarCell(2);
    popup->purchaseButton->Press();
    EXPECT_EQ(Gold(), 99);
    EXPECT_EQ(DataManager::PlayerData->AvatarId, 1);
    EXPECT_FALSE(ProfileCatalogue::Avatars().IsOwned(2));
    EXPECT_FALSE(Shown(popup->inUseButton));
    EXPECT_TRUE(Shown(popup->purchaseButton));
}

TEST_F(UIPopupProfileLayerTest, BuyingEquipsAtOnceAndTheMenuPictureFollows) {
    SetGold(250);
    popup->OnSelectAvatarCell(2);
    EXPECT_EQ(popup->priceText->text(), "100");
    popup->purchaseButton->Press();
    // 250 less the price of 100. The purchase equips as well, so AvatarId changes without a press
    // on the save button.
    EXPECT_EQ(Gold(), 150);
    EXPECT_EQ(DataManager::PlayerData->AvatarId, 2);
    EXPECT_TRUE(Shown(popup->inUseButton));
    EXPECT_FALSE(Shown(popup->purchaseButton));
    EXPECT_EQ(mainMenu->avatarImage->sprite(), "a2");
    EXPECT_FALSE(Cell(*popup->avatarPanel.Get(), 1).lockMark->activeSelf());
}

TEST_F(UIPopupProfileLayerTest, TheNicknameIsDrawnAsTypedNotAsMarkup) {
    ASSERT_NE(engine::Font::Default(), nullptr);
    EXPECT_EQ(popup->nickNameText->text(), "<color=red>x</color>");
    EXPECT_FALSE(popup->nickNameText->richText());
    // The opening tag has 11 characters, the x is 1 and the closing tag has 8, which makes 20.
    // Read as markup, the x alone would count.
    EXPECT_EQ(popup->nickNameText->characterCount(), 20);
}

TEST_F(UIPopupProfileLayerTest, ChoosingANewAvatarClearsItsBadgeEntry) {
    // Avatar 3 becomes owned and new after the popup was shown, so the choice below must go by the
    // current save.
    DataManager::PlayerData->AvatarOwnedList->push_back(3);
    DataManager::PlayerData->NewAvatarOwnedList = std::vector<int32_t>{3};
    ProfileItemCell& cell = Cell(*popup->avatarPanel.Get(), 2);
    // Turning the toggle on stands for the player's tap: it previews the avatar and drops it from
    // the new list.
    cell.toggle->SetIsOn(true);
    EXPECT_FALSE(ProfileCatalogue::Avatars().HasNew());
    ASSERT_TRUE(popup->previewedAvatar().has_value());
    EXPECT_EQ(popup->previewedAvatar()->Id, 3);
    EXPECT_EQ(popup->avatarImage->sprite(), "a3");
    EXPECT_TRUE(Shown(popup->saveButton));
    // Choosing an owned avatar only previews it; this press is what writes AvatarId.
    popup->saveButton->Press();
    EXPECT_EQ(DataManager::PlayerData->AvatarId, 3);
    EXPECT_TRUE(Shown(popup->inUseButton));
}

}  // namespace
}  // namespace game
