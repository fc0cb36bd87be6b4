/*
 * Tests the main menu layer in two parts: which menu counts as the active instance as menus wake
 * and are destroyed, and what the awake menu shows. The second part uses a fixture with a stage
 * text and builds side columns on demand, then checks the stage line after explicit calls and the
 * columns after a stepped frame. The stage comes from the static player data, which the fixture
 * creates and drops.
 */
#include "screens/main_menu/ui_main_menu_layer.h"

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {
namespace {

TEST(UIMainMenuLayerTest, InstanceIsTheLiveMenuFromAwakeToDestruction) {
    engine::TestHost host;
    EXPECT_FALSE(UIMainMenuLayer::ActiveInstance());

    engine::GameObject* object = engine::GameObject::Create("menu");
    // On an inactive object the added component does not wake, which separates creation from
    // waking: the type is known already, but the instance is not set.
    object->SetActive(false);
    UIMainMenuLayer* menu = object->AddComponent<UIMainMenuLayer>();
    EXPECT_EQ(menu->layerType(), LayerType::MainMenuLayer);
    EXPECT_FALSE(UIMainMenuLayer::ActiveInstance());  // not awake yet

    object->SetActive(true);
    EXPECT_EQ(UIMainMenuLayer::ActiveInstance().Get(), menu);

    engine::Destroy(object);
    // Destroy takes effect with the stepped frame, unlike DestroyImmediate in the next test.
    host.Step();
    EXPECT_FALSE(UIMainMenuLayer::ActiveInstance());
}

TEST(UIMainMenuLayerTest, DestroyingAnOlderMenuKeepsTheNewerOne) {
    engine::TestHost host;
    UIMainMenuLayer* older = engine::GameObject::Create("old")->AddComponent<UIMainMenuLayer>();
    UIMainMenuLayer* newer = engine::GameObject::Create("new")->AddComponent<UIMainMenuLayer>();
    EXPECT_EQ(UIMainMenuLayer::ActiveInstance().Get(), newer);

    // The older menu is torn down while the instance already points to the newer one, so it may
    // clear the instance only if that is still itself.
    engine::DestroyImmediate(older->gameObject());
    EXPECT_EQ(UIMainMenuLayer::ActiveInstance().Get(), newer);
}

class UIMainMenuLayerScreenTest : public ::testing::Test {
protected:
    UIMainMenuLayerScreenTest() {
        // The stage number goes in at {0}, so the expected lines below rest on this term.
        engine::Localization::Main().SetTerm("en", "ui_ingame_stage", "Stage {0}");
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        engine::GameObject* object = engine::GameObject::Create("menu");
        // The object is active, so the menu wakes here, before its text is linked; the tests
        // therefore call the methods that fill the text themselves.
        menu = object->AddComponent<UIMainMenuLayer>();
        engine::GameObject* stage = engine::GameObject::Create("StageText");
        stage->SetParent(object, false);
        stage->AddComponent<engine::RectTransform>();
        menu->stageText = stage->AddComponent<engine::Text>();
    }
    ~UIMainMenuLayerScreenTest() override { DataManager::PlayerData.reset(); }

    // A column: its root, and under it the content with one child per entry (active, ignores layout).
    void AddColumn(engine::ObjectLink<engine::RectTransform>& content,
                   engine::ObjectLink<engine::GameObject>& root,
                   const std::vector<std::pair<bool, bool>>& children) {
        // Both links are references to the menu's own fields, so calling this again points the
        // menu at a new column and leaves the earlier objects in the scene.
        root = engine::GameObject::Create("root");
        engine::GameObject* contentObject = engine::GameObject::Create("content");
        contentObject->SetParent(root.Get(), false);
        content = contentObject->AddComponent<engine::RectTransform>();
        for (const auto& [active, ignoresLayout] : children) {
            engine::GameObject* child = engine::GameObject::Create("item");
            child->SetParent(contentObject, false);
            child->AddComponent<engine::RectTransform>();
            // Children that take part in the layout get no LayoutElement at all, so a missing one
            // has to count as taking part.
            if (ignoresLayout) child->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
            child->SetActive(active);
        }
    }

    engine::TestHost host;
    UIMainMenuLayer* menu = nullptr;
};

TEST_F(UIMainMenuLayerScreenTest, TheStageLineReadsTheDisplayedStageAndAtLeastOne) {
    // A displayed stage of 0 is raised to 1, so 0 and 1 give the same line.
    for (const auto& [display, line] :
         std::vector<std::pair<int, std::string>>{{0, "Stage 1"}, {1, "Stage 1"}, {7, "Stage 7"}}) {
        DataManager::PlayerData->LevelDisplay = display;
        menu->InitData();
        EXPECT_EQ(menu->stageText->text(), line) << display;
        EXPECT_TRUE(menu->stageText->gameObject()->activeSelf());
    }
    DataManager::PlayerData->LevelDisplay = 3;
    menu->ShowLayerAsync();
    EXPECT_EQ(menu->stageText->text(), "Stage 3") << "each show";
    // With no player data there is no stage to read, so the refresh has to hide the line instead
    // of reading through the empty pointer.
    DataManager::PlayerData.reset();
    menu->RefreshStageText();
    EXPECT_FALSE(menu->stageText->gameObject()->activeSelf()) << "hidden without a save";
}

TEST_F(UIMainMenuLayerScreenTest, ASideColumnShowsExactlyWhileOneOfItsButtonsTakesPartInTheLayout) {
    struct Case {
        std::vector<std::pair<bool, bool>> children;  // active, ignores layout
        bool shown;
    };
    // A column needs a child that is both active and part of the layout. The second case has one
    // child failing each condition and stays hidden; the third adds the active state to a child
    // that does not ignore the layout, and shows.
    const std::vector<Case> cases = {{{}, false},
                                     {{{false, false}, {true, true}}, false},
                                     {{{false, false}, {true, false}}, true},
                                     {{{true, false}}, true}};
    for (size_t index = 0; index < cases.size(); ++index) {
        AddColumn(menu->leftScrollContent, menu->leftRoot, cases[index].children);
        AddColumn(menu->rightScrollContent, menu->rightRoot, cases[index].children);
        // The left column starts in the opposite state, so the result cannot be right by chance;
        // the right one starts active, as it was created.
        menu->leftRoot->SetActive(!cases[index].shown);
        // Nothing tells the menu that its columns changed; it has to notice within one frame.
        host.Step();
        EXPECT_EQ(menu->leftRoot->activeSelf(), cases[index].shown) << index;
        EXPECT_EQ(menu->rightRoot->activeSelf(), cases[index].shown) << index;
    }
}

}  // namespace
}  // namespace game
