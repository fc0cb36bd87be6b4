#include "screens/main_menu/ui_main_menu_layer.h"

#include <gtest/gtest.h>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

TEST(UIMainMenuLayerTest, InstanceIsTheLiveMenuFromAwakeToDestruction) {
    engine::TestHost host;
    EXPECT_FALSE(UIMainMenuLayer::Instance());

    engine::GameObject* object = engine::GameObject::Create("menu");
    object->SetActive(false);
    UIMainMenuLayer* menu = object->AddComponent<UIMainMenuLayer>();
    EXPECT_EQ(menu->layerType(), LayerType::MainMenuLayer);
    EXPECT_FALSE(UIMainMenuLayer::Instance());  // not awake yet

    object->SetActive(true);
    EXPECT_EQ(UIMainMenuLayer::Instance().Get(), menu);

    engine::Destroy(object);
    host.Step();
    EXPECT_FALSE(UIMainMenuLayer::Instance());
}

TEST(UIMainMenuLayerTest, DestroyingAnOlderMenuKeepsTheNewerOne) {
    engine::TestHost host;
    UIMainMenuLayer* older = engine::GameObject::Create("old")->AddComponent<UIMainMenuLayer>();
    UIMainMenuLayer* newer = engine::GameObject::Create("new")->AddComponent<UIMainMenuLayer>();
    EXPECT_EQ(UIMainMenuLayer::Instance().Get(), newer);

    engine::DestroyImmediate(older->gameObject());
    EXPECT_EQ(UIMainMenuLayer::Instance().Get(), newer);
}

}  // namespace
}  // namespace game
