/*
 * Checks that LinkFeatures connects the screens, the entry checks and the shop rows to the
 * features they ask, which they reach only through tables of callables. Each test makes its own
 * host, calls LinkFeatures first and then calls through the tables as a screen would. The answers
 * are taken both before and after the state behind them exists, which shows that they are looked
 * up at each call. The last test does the same for the factory that adds a layer's class by its
 * layer type.
 */
#include "app/feature_links.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "config/config_holder.h"
#include "config/pet_database_so.h"
#include "config/remote_data/remote_config_datas.h"
#include "data/data_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "offers/x2_speed/ui_popup_speed_card_layer.h"
#include "screens/run/ui_game_play_layer.h"
#include "screens/shop/shop_row_links.h"
#include "shop/offers/pack_time_counter.h"
#include "ui/events/entry_check_links.h"
#include "ui/layers/layer_opener_links.h"
#include "ui/layers/screen_layer_factory.h"

namespace game {
namespace {

TEST(FeatureLinksTest, ScreenOpenersAndEntryChecksReachThePetsProgressionAndRemoteValues) {
    engine::TestHost host;
    LinkFeatures();
    const LayerOpenerLinks& openers = LayerOpenerLinks::Get();
    ASSERT_TRUE(openers.IsPetDataReady && openers.IsLayerUnlocked && openers.TryGetLayerLockedMessage);
    // With neither a config holder nor a player record the openers answer false, so a screen may
    // ask them this early.
    EXPECT_FALSE(openers.IsPetDataReady());
    EXPECT_FALSE(openers.IsLayerUnlocked(LayerType::PetLayer));

    // The openers need both parts, the pet database in the holder and a player record; the same
    // callables as above answer differently once these exist.
    auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    holder->PetDatabase = std::make_shared<PetDatabaseSO>();
    DataManager::PlayerData.emplace();
    EXPECT_TRUE(openers.IsPetDataReady());
    EXPECT_TRUE(openers.IsLayerUnlocked(LayerType::PetLayer)) << "no milestone holds the pets back";
    EXPECT_FALSE(openers.IsLayerUnlocked(LayerType::HeroLayer)) << "not recorded";
    // An open layer has no message at all, and a locked one has its text, so the optional itself
    // tells the two apart.
    EXPECT_EQ(openers.TryGetLayerLockedMessage(LayerType::PetLayer), std::nullopt);
    EXPECT_EQ(openers.TryGetLayerLockedMessage(LayerType::HeroLayer),
              std::optional<std::string>("This feature is locked!"));

    // The rating keys are not read from the remote configuration: the class-wide values govern.
    engine::PlayerPrefs::SetInt("rate_us_routine", 4);
    // The stored preference says 4 and the class-wide value 3; the 3 expected below shows which of
    // them is read.
    RemoteConfigDatas::RateUsRoutineValue = 3;
    const EntryCheckLinks& checks = EntryCheckLinks::Get();
    ASSERT_TRUE(checks.RateUsStartLevelValue && checks.RateUsRoutineValue);
    // Not set in this test, so 6 is the value the class starts with.
    EXPECT_EQ(checks.RateUsStartLevelValue(), 6);
    EXPECT_EQ(checks.RateUsRoutineValue(), 3);
    // These values belong to the process and not to the host. Left in place, the 3 and the player
    // record would reach the tests that run after this one.
    RemoteConfigDatas::ResetStatics();
    engine::PlayerPrefs::DeleteAll();
    DataManager::PlayerData.reset();
}

// The shop's rows and the menu's offer check ask the offer packs (none without their manager), hand a pack
// countdown its last-chance action and hear of the shop screen's shows.
TEST(FeatureLinksTest, TheShopRowsReachTheOfferPacksAndTheShopScreen) {
    engine::TestHost host;
    LinkFeatures();
    const ShopRowLinks& links = ShopRowLinks::Get();
    ASSERT_TRUE(links.CanShowPackBundle && links.IsShowLastTime && links.SetLastTimeAction);
    // No offer manager has been made, and the links must take that as no offer instead of failing.
    EXPECT_FALSE(links.CanShowPackBundle(IAPCategory::StarterPack));
    EXPECT_FALSE(links.IsShowLastTime(IAPCategory::StarterPack));
    // The menu's offer check asks the same manager.
    const EntryCheckLinks& checks = EntryCheckLinks::Get();
    ASSERT_TRUE(checks.HasValidOfferPacks && checks.ShowOfferPack);
    EXPECT_FALSE(checks.HasValidOfferPacks());

    engine::GameObject* counterObject = engine::GameObject::Create("counter");
    auto* counter = counterObject->AddComponent<PackTimeCounter>();
    int lastChances = 0;
    // The link is handed the game object and finds the countdown on it, so the shop row does not
    // need to know the countdown's class.
    links.SetLastTimeAction(*counterObject, [&lastChances] { ++lastChances; });
    ASSERT_TRUE(counter->OnLastTimeAction);
    counter->OnLastTimeAction();
    EXPECT_EQ(lastChances, 1);
    // An empty action clears the one set before, so a row can let go of a countdown that it no
    // longer follows.
    links.SetLastTimeAction(*counterObject, {});
    EXPECT_FALSE(counter->OnLastTimeAction);
}

TEST(FeatureLinksTest, RunScreensGetTheHudClassUnderTheirOwnLayerTypes) {
    engine::TestHost host;
    LinkFeatures();
    struct LinkedLayerCase {
        LayerType layerType;
        bool hud;
    };
    // Two layer types share the HUD class, so the type asked for must be stored on the layer; the
    // class alone could not tell a pet challenge from a normal run.
    for (const LinkedLayerCase& c : {LinkedLayerCase{LayerType::GamePlayLayer, true},
                                     LinkedLayerCase{LayerType::PetChallengeLayer, true},
                                     LinkedLayerCase{LayerType::PopupSpeedCardLayer, false}}) {
        engine::GameObject* object = engine::GameObject::Create("template");
        object->SetActive(false);
        LayerBase* layer = AddLayerOfType(*object, c.layerType);
        EXPECT_EQ(layer->layerType(), c.layerType);
        EXPECT_EQ(dynamic_cast<UIGamePlayLayer*>(layer) != nullptr, c.hud) << static_cast<int>(c.layerType);
        // A layer that is not the HUD must be the speed card, so a factory that falls back to some
        // other class fails here.
        EXPECT_EQ(dynamic_cast<UIPopupSpeedCardLayer*>(layer) != nullptr, !c.hud);
    }
}

}  // namespace
}  // namespace game
