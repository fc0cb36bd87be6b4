#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "config/config_holder.h"
#include "config/pet_database_so.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "currency_bar_scene.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "pets/pet_system.h"
#include "reward_views/fly/canvas_order_raise.h"
#include "screens/common/currency_bars/ui_egg_layer.h"
#include "screens/common/currency_bars/ui_food_layer.h"
#include "screens/common/currency_bars/ui_shard_layer.h"
#include "ui/layers/popup_reward_layer.h"

namespace game {
namespace {

class PetCurrencyBarsTest : public ::testing::Test {
protected:
    PetCurrencyBarsTest() {
        holder->PetDatabase = std::make_shared<PetDatabaseSO>();
        holder->PetDatabase->Pets.push_back(
            std::make_shared<PetDefinitionSO>(PetDefinitionSO{.Id = 3, .ShardIcon = "icons/pet_shard_3"}));
        holder->PetDatabase->EggIcon = "icons/egg";
        holder->PetDatabase->FoodIcon = "icons/food_single";
        DataManager::PlayerData->PetData.emplace();
        DataManager::PlayerData->PetData->Pets.emplace().push_back(PetProgressData{.PetId = 3, .Shards = 12});
    }

    template <class Bar>
    Bar* MakePetBar() {
        auto* bar = scene.MakeBar<Bar>("pet bar");
        bar->currencyText = testing::CurrencyBarScene::TextUnder(bar);
        engine::GameObject* icon = testing::Child("icon", bar->gameObject(), {0, 0});
        bar->currencyIcon = icon->AddComponent<engine::Image>();
        bar->gameObject()->SetActive(true);
        return bar;
    }

    engine::RectTransform* Source() { return testing::Rect("reward slot", scene.root, {-300, -600}); }
    // The reward popup's hand-off of a reward of that type from source: the seconds it waits, and whether
    // it flew the reward itself.
    static float Dispatch(RewardType type, engine::RectTransform* source, bool& defaultFlight) {
        defaultFlight = false;
        return PopupRewardLayerBase::DispatchRewardFlight(type, source,
                                                          [&defaultFlight] { defaultFlight = true; });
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

// The egg and food bars take their rewards' flights: one icon each onto the bar's icon, the canvas raised
// meanwhile, 0.8 s reported to the popup, the figure written on landing. The shard bar flies nothing.
TEST_F(PetCurrencyBarsTest, TheEggAndFoodBarsFlyTheirRewardsAndTheShardBarNone) {
    const struct {
        RewardType type;
        ResourceTypes resource;
        bool flies;
    } cases[] = {{RewardType::Egg, ResourceTypes::Egg, true}, {RewardType::Food, ResourceTypes::Food, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        UIPetCurrencyLayer* bar = c.type == RewardType::Egg
                                      ? static_cast<UIPetCurrencyLayer*>(MakePetBar<UIEggLayer>())
                                      : MakePetBar<UIFoodLayer>();
        testing::CurrencyBarScene::SetBalance(c.resource, 25);
        bool defaultFlight = false;
        EXPECT_FLOAT_EQ(Dispatch(c.type, Source(), defaultFlight), 0.8f);
        EXPECT_FALSE(defaultFlight);
        EXPECT_EQ(bar->flyPoolSize(), 1);
        EXPECT_EQ(bar->canvas()->sortingOrder(), CanvasOrderRaise::kFlightSortingOrder);
        EXPECT_EQ(bar->currencyText->text(), "0") << "written by the landing, not before";
        scene.host.Step(9);
        EXPECT_EQ(bar->currencyText->text(), "25");
        scene.host.Step(11);
        EXPECT_EQ(bar->canvas()->sortingOrder(), testing::CurrencyBarScene::kBarOrder);
        engine::DestroyImmediate(bar->gameObject());
    }
    auto* shards = MakePetBar<UIShardLayer>();
    shards->Bind(3);
    bool defaultFlight = false;
    EXPECT_FLOAT_EQ(Dispatch(RewardType::Shard, Source(), defaultFlight),
                    PopupRewardLayerBase::DefaultFlightDuration);
    EXPECT_TRUE(defaultFlight);
    EXPECT_EQ(shards->flyPoolSize(), 0);
    engine::DestroyImmediate(shards->gameObject());
}

// Flights and counts belong to the bar: a disabled one hides its icon and puts its order back at once and
// no landing writes it; a destroyed one ends its flight and count (ASan checks nothing touches it).
TEST_F(PetCurrencyBarsTest, APetBarDisabledOrDestroyedMidFlightIsNeverWritten) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "disabled");
        testing::CurrencyBarScene::SetBalance(ResourceTypes::Egg, 4);
        auto* bar = MakePetBar<UIEggLayer>();
        bool defaultFlight = false;
        Dispatch(RewardType::Egg, Source(), defaultFlight);
        testing::CurrencyBarScene::ChangeBalance(ResourceTypes::Egg, 10);
        scene.host.Step(3);
        if (destroy) {
            engine::Destroy(bar->gameObject());
            scene.host.Step(20);
            continue;
        }
        bar->gameObject()->SetActive(false);
        EXPECT_EQ(bar->canvas()->sortingOrder(), testing::CurrencyBarScene::kBarOrder);
        scene.host.Step(20);
        EXPECT_EQ(bar->currencyText->text(), "4") << "neither the landing nor the count wrote the figure";
        engine::DestroyImmediate(bar->gameObject());
    }
}

// Flights a tenth of a second apart hold the order at 900 until a second after the last landing; a canvas
// above 900 keeps its own order; the icons are named after the channel.
TEST_F(PetCurrencyBarsTest, TheFlightOrderHoldsUntilASecondAfterTheLastLanding) {
    for (int ownOrder : {testing::CurrencyBarScene::kBarOrder, 1200}) {
        SCOPED_TRACE(ownOrder);
        auto* bar = MakePetBar<UIEggLayer>();
        bar->canvas()->SetSortingOrder(ownOrder);
        const int raised = std::max(ownOrder, CanvasOrderRaise::kFlightSortingOrder);
        bool defaultFlight = false;
        Dispatch(RewardType::Egg, Source(), defaultFlight);
        scene.host.Step(3);
        Dispatch(RewardType::Egg, Source(), defaultFlight);
        EXPECT_EQ(bar->canvas()->sortingOrder(), raised);
        EXPECT_NE(bar->transform()->Find("EggRewardFly"), nullptr);
        scene.host.Step(16);  // 1.9 s: the second landed at 1.1 s
        EXPECT_EQ(bar->canvas()->sortingOrder(), raised);
        scene.host.Step(3);
        EXPECT_EQ(bar->canvas()->sortingOrder(), ownOrder);
        engine::DestroyImmediate(bar->gameObject());
    }
}

// Hiding or clearing the stack mid-flight hides every icon and restores the order at once; the landings
// then write nothing, and a change while hidden is written at once, without a count.
TEST_F(PetCurrencyBarsTest, AHiddenPetBarDropsItsFlightsAndWritesChangesAtOnce) {
    for (bool stackClear : {false, true}) {
        SCOPED_TRACE(stackClear ? "stack cleared" : "hidden");
        testing::CurrencyBarScene::SetBalance(ResourceTypes::Egg, 4);
        auto* bar = MakePetBar<UIEggLayer>();
        bool defaultFlight = false;
        Dispatch(RewardType::Egg, Source(), defaultFlight);
        Dispatch(RewardType::Egg, Source(), defaultFlight);
        testing::CurrencyBarScene::SetBalance(ResourceTypes::Egg, 9);
        scene.host.Step(3);
        if (stackClear) {
            bar->OnStackClear();
            bar->canvasGroup()->SetAlpha(0);
        } else {
            bar->HideLayerAsync();
        }
        EXPECT_EQ(bar->canvas()->sortingOrder(), testing::CurrencyBarScene::kBarOrder);
        EXPECT_FALSE(bar->transform()->Find("EggRewardFly")->gameObject()->activeSelf());
        scene.host.Step(20);
        EXPECT_EQ(bar->currencyText->text(), "4") << "no landing wrote the figure";
        testing::CurrencyBarScene::ChangeBalance(ResourceTypes::Egg, 1'000);
        EXPECT_EQ(bar->currencyText->text(), "1,009");
        engine::DestroyImmediate(bar->gameObject());
    }
}

// A shown bar counts from 1,000 to 1,500 through figures between and ends on 1,500 exactly.
TEST_F(PetCurrencyBarsTest, AShownPetBarCountsToTheExactBalance) {
    testing::CurrencyBarScene::SetBalance(ResourceTypes::Food, 1'000);
    auto* bar = MakePetBar<UIFoodLayer>();
    testing::CurrencyBarScene::ChangeBalance(ResourceTypes::Food, 500);
    EXPECT_EQ(bar->currencyText->text(), "1,000");
    scene.host.Step(5);
    EXPECT_NE(bar->currencyText->text(), "1,000");
    EXPECT_NE(bar->currencyText->text(), "1,500");
    scene.host.Step(10);
    EXPECT_EQ(bar->currencyText->text(), "1,500");
    engine::DestroyImmediate(bar->gameObject());
}

}  // namespace
}  // namespace game
