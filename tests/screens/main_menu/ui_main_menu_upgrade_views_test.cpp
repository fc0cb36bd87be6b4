/*
 * Builds a main menu with three upgrade cards in a test host and checks what the cards and the
 * first-loss hint show. The fixture wires menu, controller and cards by hand; each test then edits
 * the static save record or its gold and asks the controller to refresh, because setting the data
 * here does not redraw a card. Purchases go through a card's own button, so the price check, the
 * level in the save and the menu's hint are exercised together. Animations advance only with
 * host.Step, so the order of steps and expectations matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "config/hero_database.h"
#include "data/data_manager.h"
#include "data/records/player_default_config.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/main_menu_upgrade_manager.h"
#include "screens/main_menu/ui_main_menu_layer.h"
#include "screens/main_menu/ui_main_menu_upgrade_controller.h"
#include "screens/main_menu/ui_player_stats_upgrade_menu_item.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// The three cards under a main menu with a hand, hero 3 selected, the save on stage 1 with the feature
// unlocked. The max-health upgrade costs 10 at level 1, the power-up 400.
class UIMainMenuUpgradeViewsTest : public ::testing::Test {
protected:
    UIMainMenuUpgradeViewsTest() {
        engine::Localization::Main().SetTerm("en", "ui_mm_upgrade_level", "Lv. {0}");
        engine::Localization::Main().SetTerm("en", "ui_not_enough_gold", "Not enough gold");
        auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->PlayerDefaultConfig = std::make_shared<PlayerDefaultConfigSO>();
        holder->HeroDatabase = std::make_shared<HeroDatabaseSO>();
        holder->HeroDatabase->SetHeroes({std::make_shared<HeroData>(HeroData{.HeroID = 3})});
        holder->HeroDatabase->SetHeroAssets(
            {std::make_shared<HeroAssetConfig>(HeroAssetConfig{.HeroID = 3, .HeroPrefab = "Hero_3"})});
        // The save is static and shared by the whole program, so each test starts from a new
        // record; the lines below fill it before the menu is activated.
        DataManager::PlayerData.emplace();
        DataManager::PlayerData->HeroMasteryDataList.emplace().push_back(HeroMasteryData{3, 1});
        DataManager::PlayerData->SelectedHeroId = 3;
        DataManager::PlayerData->LevelDisplay = 1;
        DataManager::PlayerData->MainMenuUpgradeData->IsUnlocked = true;

        engine::GameObject* menuObject = engine::GameObject::Create("menu");
        // The object stays inactive while components are added and fields assigned, so code that
        // runs on activation finds the controller, cards and hand already in place.
        // SetActive(true) must therefore stay the last step.
        menuObject->SetActive(false);
        menuObject->AddComponent<engine::RectTransform>()->SetSizeDelta({1000.0f, 1000.0f});
        menuObject->AddComponent<engine::Canvas>();
        menu = menuObject->AddComponent<UIMainMenuLayer>();
        menu->Reset();
        engine::GameObject* controllerObject = engine::GameObject::Create("upgrades");
        controllerObject->SetParent(menuObject, false);
        controllerObject->AddComponent<engine::RectTransform>();
        controller = controllerObject->AddComponent<UIMainMenuUpgradeController>();
        controller->maxHpItem = AddCard(*controllerObject, -300.0f);
        controller->incomeItem = AddCard(*controllerObject, 0.0f);
        controller->powerUpItem = AddCard(*controllerObject, 300.0f);
        menu->upgradeController = controller;
        engine::GameObject* hand = engine::GameObject::Create("hand");
        hand->SetParent(menuObject, false);
        hand->AddComponent<engine::RectTransform>();
        menu->firstLossUpgradeHand = hand;
        menuObject->SetActive(true);
    }
    // The event and the save are static and outlive the fixture. Handlers left in the event would
    // still point at this test's objects when the next test raises it.
    ~UIMainMenuUpgradeViewsTest() override {
        MainMenuUpgradeManager::OnUpgradeChanged.Clear();
        DataManager::PlayerData.reset();
    }

    // Builds one card with the texts and button the tests read. The width is 200 and the callers
    // place cards 300 apart, which leaves a gap of 100 between neighbours.
    static UIPlayerStatsUpgradeMenuItem* AddCard(engine::GameObject& parent, float x) {
        engine::GameObject* object = engine::GameObject::Create("card");
        object->SetParent(&parent, false);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchoredPosition({x, 0.0f});
        rect->SetSizeDelta({200.0f, 300.0f});
        auto* card = object->AddComponent<UIPlayerStatsUpgradeMenuItem>();
        // The lambda copies the card's object pointer and makes each text a child of it, so hiding
        // the card hides its texts too.
        const auto text = [object](const char* name) {
            engine::GameObject* child = engine::GameObject::Create(name);
            child->SetParent(object, false);
            child->AddComponent<engine::RectTransform>();
            return child->AddComponent<engine::Text>();
        };
        card->levelText = text("level");
        card->levelProgressText = text("progress");
        card->costText = text("cost");
        card->upgradeButton = object->AddComponent<engine::Button>();
        return card;
    }
    // ChangeGold takes a difference, so the wanted total is turned into one: going from 5 to 1000
    // passes 995. No event is raised and nothing is saved, so callers refresh the cards
    // themselves.
    static void SetGold(int gold) {
        DataManager::ChangeGold(gold - DataManager::GetResourceAmount(ResourceTypes::Gold), ActiveEvent::No,
                                IsSave::No);
    }
    // The reference points into the current save record and must not be kept once PlayerData is
    // replaced or reset.
    static MainMenuUpgradeData& Record() { return *DataManager::PlayerData->MainMenuUpgradeData; }

    engine::TestHost host;
    UIMainMenuLayer* menu = nullptr;
    UIMainMenuUpgradeController* controller = nullptr;
};

TEST_F(UIMainMenuUpgradeViewsTest, WhileTheFeatureIsLockedTheCardsAreHidden) {
    Record().IsUnlocked = false;
    EXPECT_FALSE(controller->ApplyUnlockState());
    EXPECT_FALSE(controller->maxHpItem->gameObject()->activeSelf());
    // Setting the flag alone leaves the cards as they are; the refresh reads it again and brings
    // them back.
    Record().IsUnlocked = true;
    controller->RefreshAllItems();
    EXPECT_TRUE(controller->powerUpItem->gameObject()->activeSelf());
}

TEST_F(UIMainMenuUpgradeViewsTest, EachCardShowsItsLevelAndProgressThroughTheRank) {
    struct Case {
        int level;
        const char* maxHp;
        const char* powerUp;
    };
    // Max-health ranks span ten levels and count steps from the rank's first level: level 10 is
    // 9/9 and level 11 starts again at 0/9. Power-up ranks grow: level 1 stands alone, levels 2 to
    // 5 count out of 4, levels 6 to 10 out of 5, so level 10 is 4/5 and level 11 opens a rank of
    // 6.
    for (const Case& c : {Case{1, "0/9", "0/1"}, Case{2, "1/9", "0/4"}, Case{5, "4/9", "3/4"},
                          Case{10, "9/9", "4/5"}, Case{11, "0/9", "0/6"}}) {
        Record().MaxHpLevel = c.level;
        Record().PowerUpLevel = c.level;
        controller->RefreshAllItems();
        EXPECT_EQ(controller->maxHpItem->levelProgressText->text(), c.maxHp) << c.level;
        EXPECT_EQ(controller->powerUpItem->levelProgressText->text(), c.powerUp) << c.level;
        EXPECT_EQ(controller->maxHpItem->levelText->text(), "Lv. " + std::to_string(c.level));
    }
}

TEST_F(UIMainMenuUpgradeViewsTest, AShortPurchaseShowsTheRedPriceTellsWhyAndShakesTheCard) {
    // The layer manager has to exist before the press, since the feedback popup is observed
    // through it.
    auto* layers = engine::GameObject::Create("layers")->AddComponent<LayerManager>();
    // 5 gold against a price of 10 makes the purchase fail, so the level checked below must still
    // be 1.
    SetGold(5);
    controller->RefreshAllItems();
    UIPlayerStatsUpgradeMenuItem& card = *controller->maxHpItem.Get();
    EXPECT_EQ(card.costText->color(), UIPlayerStatsUpgradeMenuItem::kCannotAffordColor);
    card.upgradeButton->Press();
    EXPECT_TRUE(layers->IsShowing()) << "the feedback popup";
    EXPECT_EQ(Record().MaxHpLevel, 1);
    host.Step(5);
    EXPECT_NE(card.transform()->localRotation(), engine::IdentityRotation()) << "shaking";
    // 45 steps have passed since the press, enough for the shake to end and leave no leftover
    // rotation.
    host.Step(40);
    EXPECT_EQ(card.transform()->localRotation(), engine::IdentityRotation()) << "back when done";
    SetGold(1000);
    controller->RefreshAllItems();
    EXPECT_EQ(card.costText->color(), engine::Vector4(1.0f)) << "the authored colour";
}

TEST_F(UIMainMenuUpgradeViewsTest, TheFirstLossFocusHoldsThePowerUpCardUntilItIsBought) {
    // 420 covers the power-up's 400 and leaves 20, which still pays for the max-health upgrade at
    // 10. Both halves of the test depend on this amount.
    SetGold(420);
    controller->RefreshAllItems();
    menu->ShowFirstLossUpgradeHint();
    ASSERT_TRUE(menu->IsHintShown());
    auto* powerUp = controller->powerUpItem->gameObject()->GetComponent<engine::RectTransform>();
    EXPECT_EQ(menu->HintTarget(), powerUp);
    // The focus lock is taken during an update, not by the call that shows the hint, hence one
    // step before checking it.
    host.Step();
    ASSERT_TRUE(menu->IsPowerUpFocusLocked()) << "no layer manager: the menu counts as on top";
    ASSERT_NE(menu->FocusOverlay(), nullptr);
    EXPECT_FLOAT_EQ(menu->FocusOverlay()->color().w, 0.0f);

    // The overlay starts fully transparent; a click beside the card dims it and starts one pulse
    // of the card.
    menu->OnPowerUpFocusOverlayClicked();
    EXPECT_FLOAT_EQ(menu->FocusOverlay()->color().w, UIMainMenuLayer::kFocusDimAlpha);
    host.Step(10);
    EXPECT_GT(powerUp->transform()->localScale().x, 1.0f);
    // The small tolerance absorbs float rounding at the peak of the pulse.
    EXPECT_LE(powerUp->transform()->localScale().x, 1.0f + UIMainMenuLayer::kFocusPulseGrowth + 1e-4f);
    host.Step(20);
    EXPECT_FLOAT_EQ(powerUp->transform()->localScale().x, 1.0f);

    controller->powerUpItem->upgradeButton->Press();
    EXPECT_EQ(Record().PowerUpLevel, 2);
    EXPECT_FALSE(menu->IsPowerUpFocusLocked());
    EXPECT_EQ(menu->HintTarget(), controller->maxHpItem->gameObject()->GetComponent<engine::RectTransform>())
        << "20 gold left: the max-health card is affordable";
    EXPECT_FALSE(menu->FocusOverlay()->gameObject()->activeSelf());
}

TEST_F(UIMainMenuUpgradeViewsTest, WithoutThePowerUpTheHintPointsAtTheMaxHealthCardAndGoesAtAnOutsideTouch) {
    SetGold(0);
    // Starts as true so that the false expected below proves the call wrote to it.
    bool isPowerUp = true;
    EXPECT_EQ(controller->GetFirstLossHintTarget(isPowerUp),
              controller->maxHpItem->gameObject()->GetComponent<engine::RectTransform>());
    EXPECT_FALSE(isPowerUp);
    // With 0 gold the hint still falls back to the max-health card, while the affordable variant
    // returns null for the same card.
    EXPECT_EQ(controller->GetAffordableMaxHpTarget(), nullptr);
    menu->ShowFirstLossUpgradeHint();
    EXPECT_TRUE(menu->IsHintShown());
    host.Step(3);
    EXPECT_FALSE(menu->IsPowerUpFocusLocked());

    DataManager::PlayerData->LevelDisplay = 2;
    // The hint is hidden first, so the last expectation shows that the new call declined to show
    // it.
    menu->HideFirstLossUpgradeHint();
    menu->ShowFirstLossUpgradeHint();
    EXPECT_FALSE(menu->IsHintShown()) << "past stage 1";
}

}  // namespace
}  // namespace game
