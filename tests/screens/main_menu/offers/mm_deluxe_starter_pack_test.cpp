/*
 * Follows the deluxe starter pack's menu button from locked to completed, with the real service,
 * badge hub and layer manager behind it. The fixture sets up the configuration, the product lookup
 * and a fixed clock, starts the service and only then wakes the button. Tests unlock the hero
 * layer, record a purchase and raise its event, or move the clock, then read the button object's
 * active state and the hub's badge. The service and the lookup hook are static, so the destructor
 * takes them down again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "config/config_holder.h"
#include "core/game_event_bus.h"
#include "core/state/game_state_manager.h"
#include "data/data_manager.h"
#include "data/economy/economy_fixture.h"
#include "data/save_file_writer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "screens/main_menu/offers/mm_deluxe_starter_pack.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_collection.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_service.h"
#include "shop/offers/offer_pack_fixture.h"
#include "support/counting_layers.h"
#include "ui/layers/layer_manager.h"
#include "ui/notify/notify_hub.h"

namespace game {
namespace {

constexpr const char* kDeluxeButtonProduct = "com.brackwell.ostiv.deluxe.1";

// The main menu's deluxe button over a two-day schedule, the pack's product, the badge hub and a layer
// manager whose popups count their shows; the hero layer, which opens the pack, starts locked.
class MMDeluxeStarterPackTest : public testing::EconomyTest {
protected:
    MMDeluxeStarterPackTest() {
        auto collection = std::make_shared<DeluxeStarterPackCollection>();
        collection->dataGroups = {{1, {testing::Reward(RewardType::Gold, 100)}},
                                  {2, {testing::Reward(RewardType::Gem, 10)}}};
        engine::GameObject* root = engine::GameObject::Create("root");
        root->AddComponent<ConfigHolder>()->DeluxeStarterPackCollection = collection;
        GameEventBus::GetIAPProductByCategory = [](IAPCategory category) -> std::optional<IAPProduct> {
            if (category != IAPCategory::DeluxeStarterPack) return std::nullopt;
            return testing::CatalogueEntry(category, kDeluxeButtonProduct, IAPProductType::BundlePack);
        };
        hub = root->AddComponent<NotifyHub>();
        layers = root->AddComponent<LayerManager>();
        layers->layerReferenceSO = popups;
        // The clock is fixed before the service starts, at noon. The schedule test later moves it
        // to one in the morning of the next day, 13 hours on, so a day counts by the calendar and
        // not by 24 hours.
        host_.clock().Set(std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} + std::chrono::hours{12});
        DeluxeStarterPackService::Init();
        layers->ShowMainMenuLayer();
        host_.Step(3);
        engine::GameObject* object = engine::GameObject::Create("DeluxeButton");
        // Woken last, with its category set and the service running, so its first check runs
        // against the complete setup.
        object->SetActive(false);
        object->AddComponent<engine::Button>();
        button = object->AddComponent<MMDeluxeStarterPack>();
        button->iapCategory = IAPCategory::DeluxeStarterPack;
        object->SetActive(true);
    }
    ~MMDeluxeStarterPackTest() override {
        DeluxeStarterPackService::Dispose();
        SaveFileWriter::Shared().Drain();
        GameEventBus::GetIAPProductByCategory = {};
    }

    static void UnlockHero() {
        // Edits the save and raises no event, so the button changes only at the next check a test
        // causes.
        DataManager::PlayerData->UnlockedProgressionLayers->push_back(LayerType::HeroLayer);
    }
    static void Purchase() {
        // The transaction is written before the event, so a listener to the purchase finds it in
        // the save.
        DataManager::PlayerData->TransactionDataList->push_back(testing::PurchaseOf(kDeluxeButtonProduct));
        GameEventBus::OnPurchaseSuccess.Invoke(testing::CatalogueEntry(
            IAPCategory::DeluxeStarterPack, kDeluxeButtonProduct, IAPProductType::BundlePack));
    }
    bool Shown() const { return button->gameObject()->activeSelf(); }
    // The badge after the hub's next frame.
    bool Badge() {
        host_.Step();
        return hub->GetNotifyState(NotifyKeyName::DeluxeStarterPack);
    }

    std::shared_ptr<testing::CountingLayerCatalogue> popups =
        std::make_shared<testing::CountingLayerCatalogue>(
            std::vector<LayerType>{LayerType::MainMenuLayer, LayerType::PopupDeluxeStarterPack});
    NotifyHub* hub = nullptr;
    LayerManager* layers = nullptr;
    MMDeluxeStarterPack* button = nullptr;
};

// Shown while the pack is open, configured and not completed: on offer, then while days remain; the badge
// while a day is claimable. Each change of the pack checks the button again.
TEST_F(MMDeluxeStarterPackTest, TheButtonShowsWhileThePackIsOnOfferOrRunningAndItsBadgeWhileADayWaits) {
    EXPECT_FALSE(Shown()) << "the hero layer is locked";
    EXPECT_TRUE(button->IsListening()) << "a hidden button keeps listening";
    UnlockHero();
    GameStateManager::OnGameStateChange.Invoke(GameState::InGame);
    EXPECT_FALSE(Shown()) << "only the main menu checks it";
    GameStateManager::OnGameStateChange.Invoke(GameState::MainMenu);
    EXPECT_TRUE(Shown()) << "on offer, checked on the return to the main menu";
    EXPECT_FALSE(Badge());

    Purchase();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Badge()) << "day 1 is claimable";
    // Claiming day 1 uses up what is claimable today, so the badge goes while the button stays for
    // day 2.
    ASSERT_TRUE(DeluxeStarterPackService::TryClaimDay(1));
    EXPECT_TRUE(Shown()) << "day 2 is still to come";
    EXPECT_FALSE(Badge());

    host_.clock().Set(std::chrono::sys_days{std::chrono::year{2026} / 3 / 11} + std::chrono::hours{1});
    // Moving the clock tells nobody; this call makes the service look at the new day.
    DeluxeStarterPackService::OnDayChanged();
    EXPECT_TRUE(Badge());
    ASSERT_TRUE(DeluxeStarterPackService::TryClaimDay(2));
    EXPECT_FALSE(Shown()) << "completed";
    EXPECT_FALSE(Badge());
}

TEST_F(MMDeluxeStarterPackTest, TheButtonIsHiddenWithoutASchedule) {
    UnlockHero();
    // With the hero layer open, the emptied schedule is the one reason left to hide the button.
    // This is the same collection the fixture filled.
    ConfigHolder::Instance()->DeluxeStarterPackCollection->dataGroups.clear();
    button->RefreshDisplay();
    EXPECT_FALSE(Shown());
}

TEST_F(MMDeluxeStarterPackTest, APressOpensThePopup) {
    UnlockHero();
    button->RefreshDisplay();
    ASSERT_TRUE(Shown());
    button->button->Press();
    host_.Step(3);
    EXPECT_EQ(popups->Shows(LayerType::PopupDeluxeStarterPack), 1);
}

}  // namespace
}  // namespace game
