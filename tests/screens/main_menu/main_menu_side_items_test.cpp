/*
 * Checks when the daily gift's entry on the main menu is visible, using the real menu layer and
 * gift component. The fixture puts a save and a configuration into the shared DataManager and
 * ConfigHolder; the cases then change the stage or drop the save and show the menu again. What
 * counts is the active state of mainItem, a separate object from the one that carries the
 * component.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "config/config_holder.h"
#include "config/economy/daily_rewards.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "screens/main_menu/mm_daily_gift_item.h"

namespace game {
namespace {

// A main menu and the daily gift's side item wired to it; the daily gift opens at stage 3.
class MainMenuSideItemsTest : public ::testing::Test {
protected:
    MainMenuSideItemsTest() {
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->DailyGiftConfigSO = std::make_shared<DailyGiftConfigSO>();
        holder->DailyGiftConfigSO->LevelOpen = 3;
        menu = engine::GameObject::Create("menu")->AddComponent<UIMainMenuLayer>();
        engine::GameObject* object = engine::GameObject::Create("gift");
        // Inactive until its menu and mainItem are set, so that waking finds both.
        object->SetActive(false);
        gift = object->AddComponent<MMDailyGiftItem>();
        gift->mUIMainMenuLayer = menu;
        gift->mainItem = engine::GameObject::Create("giftItem");
        object->SetActive(true);
    }
    ~MainMenuSideItemsTest() override { DataManager::PlayerData.reset(); }

    engine::TestHost host;
    UIMainMenuLayer* menu = nullptr;
    MMDailyGiftItem* gift = nullptr;
};

TEST_F(MainMenuSideItemsTest, TheDailyGiftItemShowsFromItsOpeningStageEachTimeTheMenuShows) {
    struct Case {
        std::optional<int> stage;  // none: no save
        bool shown;
    };
    // The case without a save follows one that shows the item, so the menu has to hide it and not
    // just leave it as it was.
    for (const Case& c : {Case{2, false}, Case{3, true}, Case{7, true}, Case{std::nullopt, false}}) {
        if (c.stage) {
            if (!DataManager::PlayerData) DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
            DataManager::PlayerData->LevelDisplay = *c.stage;
        } else {
            DataManager::PlayerData.reset();
        }
        menu->ShowLayerAsync();
        EXPECT_EQ(gift->mainItem->activeSelf(), c.shown) << (c.stage ? *c.stage : 0);
    }
}

TEST_F(MainMenuSideItemsTest, WithoutAGiftConfigurationTheItemShowsFromStage1) {
    ConfigHolder::Instance()->DailyGiftConfigSO.reset();
    DataManager::PlayerData->LevelDisplay = 1;
    EXPECT_TRUE(gift->CheckRequire());
}

}  // namespace
}  // namespace game
