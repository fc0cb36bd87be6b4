#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/notify_links.h"
#include "config/config_holder.h"
#include "config/economy/free_reward_configs.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/image.h"
#include "pets/pet_system.h"
#include "screens/main_menu/ui_main_menu_layer.h"
#include "screens/notify/free_gold_notify_logic.h"
#include "screens/notify/pet_notify_logic_base.h"
#include "ui/notify/notify_element.h"
#include "ui/notify/notify_factory.h"

namespace game {
namespace {

// The clock reads 2026-01-01 00:00 UTC; free gold comes back 60 minutes after a claim.
class BadgeLogicsTest : public ::testing::Test {
protected:
    BadgeLogicsTest() {
        LinkNotify();
        config = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        config->FreeGoldConfigSO = std::make_shared<FreeGoldConfigSO>();
        config->FreeGoldConfigSO->FreeInterval = 60;
        DataManager::PlayerData.emplace();
    }
    ~BadgeLogicsTest() override { DataManager::PlayerData.reset(); }

    engine::TestHost host;
    ConfigHolder* config = nullptr;
};

TEST_F(BadgeLogicsTest, FreeGoldShowsWithoutAClaimAndFromTheIntervalAfterTheLastOne) {
    struct Case {
        const char* name;
        std::optional<std::string> lastClaim;
        bool withConfig;
        bool expected;
    };
    const Case cases[] = {
        {"never claimed", std::nullopt, true, true},
        {"unreadable claim", std::string("soon"), true, true},
        {"claimed a minute ago", std::string("2025-12-31 23:59:00"), true, false},
        {"claimed exactly the interval ago", std::string("2025-12-31 23:00:00"), true, true},
        {"claimed long ago", std::string("2025-06-01 10:00:00"), true, true},
        {"no configuration", std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        DataManager::PlayerData->LastGetFreeGoldTimeString = c.lastClaim;
        if (!c.withConfig) config->FreeGoldConfigSO.reset();
        FreeGoldNotifyLogic logic;
        EXPECT_EQ(logic.Evaluate(), c.expected) << c.name;
    }
}

TEST_F(BadgeLogicsTest, EveryLogicOfTheGameIsMadeFreshForItsKey) {
    for (NotifyKeyName key : {NotifyKeyName::FreeGold, NotifyKeyName::SummonPetByAds,
                              NotifyKeyName::SummonPetByEgg, NotifyKeyName::SummonPet}) {
        std::unique_ptr<NotifyLogicBase> first = NotifyFactory::Get(key);
        std::unique_ptr<NotifyLogicBase> second = NotifyFactory::Get(key);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->type, key);
        EXPECT_NE(first.get(), second.get());
    }
    EXPECT_FALSE(NotifyFactory::Has(NotifyKeyName::Profile));
}

TEST_F(BadgeLogicsTest, TheSummonBadgeAsksAdvertsThenEggsThenUpgradesAndStopsAtTheFirstYes) {
    struct Case {
        bool ads, egg, upgrade;
        bool expected;
        int asked;
    };
    const Case cases[] = {
        {true, true, true, true, 1},
        {false, true, true, true, 2},
        {false, false, true, true, 3},
        {false, false, false, false, 3},
    };
    for (const Case& c : cases) {
        int asked = 0;
        PetNotifyLogicBase::Answers() = {[&] { return ++asked, c.ads; }, [&] { return ++asked, c.egg; },
                                         [&] { return ++asked, c.upgrade; }};
        SummonPetNotifyLogic logic;
        EXPECT_EQ(logic.Evaluate(), c.expected);
        EXPECT_EQ(asked, c.asked);
    }
    PetNotifyLogicBase::Answers() = {};
    EXPECT_FALSE(SummonPetByAdsNotifyLogic().Evaluate()) << "an unset answer reads as false";
}

TEST_F(BadgeLogicsTest, PetAndFreeGoldBadgesRefreshOnTheirTriggersUntilUnbound) {
    bool eggs = false;
    PetNotifyLogicBase::Answers().CanSummonByEgg = [&] { return eggs; };
    engine::GameObject* object = engine::GameObject::Create("badge");
    object->SetActive(false);
    auto* badge = object->AddComponent<NotifyElement>();
    badge->keyName = NotifyKeyName::SummonPetByEgg;
    badge->notifyImge = object->AddComponent<engine::Image>();
    object->SetActive(true);
    EXPECT_FALSE(badge->IsShowing());
    eggs = true;
    PetSystem::OnPetDataChanged.Invoke();
    EXPECT_TRUE(badge->IsShowing());
    eggs = false;
    DataManager::OnValidatePlayerData.Invoke();
    EXPECT_FALSE(badge->IsShowing());
    eggs = true;
    UIMainMenuLayer::OnLayerInit.Invoke();
    EXPECT_TRUE(badge->IsShowing());
    object->SetActive(false);
    EXPECT_EQ(PetSystem::OnPetDataChanged.Actions().Size(), 0u);
}

}  // namespace
}  // namespace game
