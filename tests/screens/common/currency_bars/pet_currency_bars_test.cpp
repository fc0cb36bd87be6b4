#include <gtest/gtest.h>

#include <memory>

#include "config/config_holder.h"
#include "config/pet_database_so.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "currency_bar_scene.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "pets/pet_system.h"
#include "screens/common/currency_bars/ui_egg_layer.h"
#include "screens/common/currency_bars/ui_shard_layer.h"

namespace game {
namespace {

class PetCurrencyBarsTest : public ::testing::Test {
protected:
    PetCurrencyBarsTest() {
        holder->PetDatabase = std::make_shared<PetDatabaseSO>();
        holder->PetDatabase->Pets.push_back(PetDefinitionSO{.Id = 3, .IconShard = "icons/pet_shard_3"});
        holder->PetDatabase->EggIcon = "icons/egg";
        DataManager::PlayerData->PetData.emplace();
        DataManager::PlayerData->PetData->Pets.emplace().push_back(PetProgressData{.PetId = 3, .Shards = 12});
    }

    template <class Bar>
    Bar* MakePetBar() {
        auto* bar = scene.MakeBar<Bar>("pet bar");
        bar->currencyText = testing::CurrencyBarScene::TextUnder(bar);
        engine::GameObject* icon = testing::CurrencyBarScene::Child("icon", bar->gameObject(), {0, 0});
        bar->currencyIcon = icon->AddComponent<engine::Image>();
        bar->gameObject()->SetActive(true);
        return bar;
    }

    testing::CurrencyBarScene scene;
    ConfigHolder* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
};

// A pet without definition or record shows 0 and no icon; one with both its shards and shard icon.
TEST_F(PetCurrencyBarsTest, AShardBarShowsItsPetsShardsAndIcon) {
    struct Case {
        int petId;
        const char* shown;
        const char* icon;
    };
    for (const Case& c : {Case{3, "12", "icons/pet_shard_3"}, Case{99, "0", ""}}) {
        SCOPED_TRACE(c.petId);
        auto* bar = MakePetBar<UIShardLayer>();
        bar->Bind(c.petId);
        EXPECT_EQ(bar->currencyText->text(), c.shown);
        EXPECT_EQ(bar->currencyIcon->sprite(), c.icon);
        EXPECT_EQ(bar->currencyIcon->gameObject()->activeSelf(), *c.icon != '\0') << "hidden without an icon";
        engine::DestroyImmediate(bar->gameObject());
    }
}

// The egg bar counts on "EggChange" and a disabled one drops its count.
TEST_F(PetCurrencyBarsTest, TheEggBarCountsOnItsNoticeAndStopsWhenDisabled) {
    testing::CurrencyBarScene::SetBalance(ResourceTypes::Egg, 4);
    auto* bar = MakePetBar<UIEggLayer>();
    EXPECT_EQ(bar->currencyText->text(), "4");
    EXPECT_EQ(bar->currencyIcon->sprite(), "icons/egg");
    testing::CurrencyBarScene::ChangeBalance(ResourceTypes::Egg, 1'000);
    scene.host.Step(10);
    EXPECT_EQ(bar->currencyText->text(), "1,004");

    testing::CurrencyBarScene::ChangeBalance(ResourceTypes::Egg, 1'000);
    scene.host.Step(5);
    bar->gameObject()->SetActive(false);
    const std::string left = bar->currencyText->text();
    scene.host.Step(10);
    EXPECT_EQ(bar->currencyText->text(), left);
    engine::DestroyImmediate(bar->gameObject());
}

}  // namespace
}  // namespace game
