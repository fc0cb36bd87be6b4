/*
 * Checks when the notification badges for free gold, pet summons, pet upgrades and heroes light
 * up. Some tests build a logic object and call Evaluate on it directly, which tests the rule
 * alone; others attach a NotifyElement to an object and raise events, which also tests binding,
 * refreshing and unbinding. Both kinds read the static save, the ConfigHolder and the pet system,
 * so each table row starts from a fresh save or overwrites the fields it depends on. Resources are
 * mostly changed without events, so that a badge can only react to the trigger under test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/notify_links.h"
#include "config/config_holder.h"
#include "config/economy/free_reward_configs.h"
#include "config/hero_database.h"
#include "config/hero_mastery_config_so.h"
#include "config/pet_database_so.h"
#include "config/progression_unlock/layer_progression_unlock_config.h"
#include "config/progression_unlock/progression_bar_config.h"
#include "core/game_event_bus.h"
#include "data/balances.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/image.h"
#include "pets/pet_ads.h"
#include "pets/pet_system.h"
#include "pets/pet_system_links.h"
#include "pets/pet_test_catalogue.h"
#include "progression/hero_progression_service.h"
#include "screens/main_menu/ui_main_menu_layer.h"
#include "screens/notify/free_gold_notify_logic.h"
#include "screens/notify/hero_notify_logic.h"
#include "screens/notify/pet_notify_logic_base.h"
#include "screens/notify/pet_upgrade_notify_logic.h"
#include "screens/pets/pet_element_info_view.h"
#include "ui/notify/notify_element.h"
#include "ui/notify/notify_factory.h"

namespace game {
namespace {

// The clock reads 2026-01-01 00:00 UTC; free gold comes back 60 minutes after a claim.
class BadgeLogicsTest : public ::testing::Test {
protected:
    BadgeLogicsTest() {
        // The tests below look logics up by key and register none themselves, so the linking has
        // to come before any badge or factory call.
        LinkNotify();
        config = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        config->FreeGoldConfigSO = std::make_shared<FreeGoldConfigSO>();
        config->FreeGoldConfigSO->FreeInterval = 60;
        DataManager::PlayerData.emplace();
    }
    ~BadgeLogicsTest() override { DataManager::PlayerData.reset(); }
    // Sets an exact egg count by applying the difference to the current one, without event or
    // save. A bound badge therefore keeps its old state until a test raises a trigger.
    static void SetEggs(int eggs) {
        Balances::ChangeResource(ResourceTypes::Egg,
                                 eggs - DataManager::GetResourceAmount(ResourceTypes::Egg), ActiveEvent::No,
                                 IsSave::No);
    }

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
    // With the clock at midnight and an interval of 60 minutes, a claim at 23:59 is 1 minute old
    // and hides the badge, while one at 23:00 is exactly 60 minutes old and shows it: the limit is
    // inclusive. Text that cannot be read as a time counts as no claim.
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
        // The configuration is not put back afterwards, so the row without it has to stay last in
        // the table.
        if (!c.withConfig) config->FreeGoldConfigSO.reset();
        FreeGoldNotifyLogic logic;
        EXPECT_EQ(logic.Evaluate(), c.expected) << c.name;
    }
}

TEST_F(BadgeLogicsTest, EveryLogicOfTheGameIsMadeFreshForItsKey) {
    for (NotifyKeyName key : {NotifyKeyName::FreeGold, NotifyKeyName::SummonPetByAds,
                              NotifyKeyName::SummonPetByEgg, NotifyKeyName::SummonPet,
                              NotifyKeyName::PetUpgrade, NotifyKeyName::Hero, NotifyKeyName::HeroUpgrade}) {
        std::unique_ptr<NotifyLogicBase> first = NotifyFactory::Get(key);
        // Both objects are alive at the same time, so different addresses prove that the factory
        // made two and did not hand out a shared one.
        std::unique_ptr<NotifyLogicBase> second = NotifyFactory::Get(key);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->type, key);
        EXPECT_NE(first.get(), second.get());
    }
    // A key without a logic is reported as absent.
    EXPECT_FALSE(NotifyFactory::Has(NotifyKeyName::Profile));
}

// Two pet adverts a cycle; a single egg summon costs 3 eggs; pet 1's first upgrade costs 3 food and a shard.
TEST_F(BadgeLogicsTest, SummonBadgesAskThePetSystem) {
    config->PetDatabase = std::make_shared<PetDatabaseSO>(testing::ValidPetCatalogue());
    config->PetDatabase->EggSingleCost = 3;
    // The stub reports that a video started but calls neither callback, so a request made in this
    // test stays pending until the statics are reset.
    PetSystemLinks::Get().ShowRewardedVideo = [](const std::string&, engine::Action, engine::Action) {
        return true;
    };
    struct Case {
        const char* name;
        int adsUsed;
        bool adPending;
        int eggs;
        bool upgrade;
        bool byAds, byEgg, any;
    };
    // The last column is true when an advert, an egg summon or a pet upgrade is available. The
    // final row has neither adverts nor eggs, so only the upgrade can light it. The pending row
    // still has one of two adverts left, which shows that the open request alone blocks the badge.
    const Case cases[] = {
        {"an advert left", 1, false, 0, false, true, false, true},
        {"an advert pending", 1, true, 0, false, false, false, false},
        {"no advert, eggs for one summon", 2, false, 3, false, false, true, true},
        {"eggs short of one summon", 2, false, 2, false, false, false, false},
        {"an affordable upgrade", 2, false, 0, true, false, false, true},
    };
    for (const Case& c : cases) {
        DataManager::PlayerData.emplace();
        // Every row writes a different CreateTimeString before the pet system initialises, so no
        // two saves in the loop carry the same one.
        DataManager::PlayerData->CreateTimeString = c.name;
        PetSystem::InitializeIfNeeded();
        // Taken only after initialisation, because the reference points into the pet state of the
        // save made for this row.
        PetSaveData& pets = *PetSystem::State();
        pets.AdsUsed = c.adsUsed;
        // This is the date of the test clock, so the used count belongs to the current cycle: 1 of
        // 2 leaves an advert, 2 of 2 leaves none.
        pets.AdsDate = "2026-01-01";
        PetProgressData& pet = PetSystem::GetOrCreate(1);
        pet.Owned = true;
        // Every row gets 10 food, more than the 3 needed, so the shards alone decide: 5 make the
        // upgrade affordable, 0 do not.
        pet.Shards = c.upgrade ? 5 : 0;
        Balances::ChangeResource(ResourceTypes::Food, 10, ActiveEvent::No, IsSave::No);
        if (c.adPending) {
            // The completion coroutine is needed only to make the request valid; as the video
            // never finishes, its result plays no part.
            ASSERT_TRUE(PetAds::Request(
                "ad_pet_summon",
                [](std::string) -> engine::Task<PetCommandResult> { co_return PetCommandResult{}; },
                nullptr));
        }
        SetEggs(c.eggs);
        EXPECT_EQ(SummonPetByAdsNotifyLogic().Evaluate(), c.byAds) << c.name;
        EXPECT_EQ(SummonPetByEggNotifyLogic().Evaluate(), c.byEgg) << c.name;
        EXPECT_EQ(SummonPetNotifyLogic().Evaluate(), c.any) << c.name;
        // Drops the pending request, which would otherwise block the advert badge in the following
        // rows.
        PetAds::ResetStatics();
    }
    // The links are shared across tests, so the stub is removed again.
    PetSystemLinks::Get().ShowRewardedVideo = nullptr;
}

// Pets 1 and 2 are owned; with 10 food pet 1's upgrade is affordable when it holds a shard, pet 2's never.
TEST_F(BadgeLogicsTest, AnUpgradeBadgeInsideAPetCellAsksAboutThatCellsPetAlone) {
    config->PetDatabase = std::make_shared<PetDatabaseSO>(testing::ValidPetCatalogue());
    struct Case {
        const char* name;
        bool affordable;
        std::optional<int> cellPetId;  // none: the badge sits outside any cell
        bool suppressed;
        bool expected;
    };
    // A badge outside any cell asks about all pets, one inside a cell only about the cell's PetId.
    // Id 0 stands for a cell without a pet, and a suppressed cell stays dark even when its pet
    // could be upgraded.
    const Case cases[] = {
        {"outside a cell, nothing affordable", false, std::nullopt, false, false},
        {"outside a cell, one pet affordable", true, std::nullopt, false, true},
        {"in the affordable pet's cell", true, 1, false, true},
        {"in another pet's cell", true, 2, false, false},
        {"in an unbound cell", true, 0, false, false},
        {"in a display-only cell of the affordable pet", true, 1, true, false},
        {"in the pet's cell, nothing affordable", false, 1, false, false},
    };
    for (const Case& c : cases) {
        DataManager::PlayerData.emplace();
        DataManager::PlayerData->CreateTimeString = c.name;
        PetSystem::InitializeIfNeeded();
        // Both pets are owned, so pet 2 fails for lack of shards and not for lack of ownership.
        for (int32_t id : {1, 2}) PetSystem::GetOrCreate(id).Owned = true;
        PetSystem::GetOrCreate(1).Shards = c.affordable ? 5 : 0;
        Balances::ChangeResource(ResourceTypes::Food, 10, ActiveEvent::No, IsSave::No);

        engine::GameObject* cell = engine::GameObject::Create("cell");
        // Rows without a cell id leave the parent as a plain object with no pet view.
        if (c.cellPetId) {
            auto* view = cell->AddComponent<PetElementInfoView>();
            view->PetId = *c.cellPetId;
            view->SuppressUpgradeNotify = c.suppressed;
        }
        engine::GameObject* dot = engine::GameObject::Create("badge");
        // The badge hangs below the cell, and the logic gets the badge's image as its owner; that
        // link is its way to the surrounding cell, so both must be set before Evaluate.
        dot->transform()->SetParent(cell->transform(), false);
        PetUpgradeNotifyLogic logic;
        logic.SetOwner(dot->AddComponent<engine::Image>());
        EXPECT_EQ(logic.Evaluate(), c.expected) << c.name;
    }
}

TEST_F(BadgeLogicsTest, SummonBadgesNeedThePetDatabaseAndUnlockedPets) {
    SetEggs(1);
    EXPECT_FALSE(SummonPetByAdsNotifyLogic().Evaluate()) << "no pet database";
    EXPECT_FALSE(SummonPetByEggNotifyLogic().Evaluate()) << "no pet database";
    config->PetDatabase = std::make_shared<PetDatabaseSO>(testing::ValidPetCatalogue());
    // A cost of 0 is raised to 1: one egg lights the badge and zero eggs do not, so a bad value
    // cannot make summons look free.
    config->PetDatabase->EggSingleCost = 0;
    EXPECT_TRUE(SummonPetByAdsNotifyLogic().Evaluate());
    EXPECT_TRUE(SummonPetByEggNotifyLogic().Evaluate()) << "a cost below 1 counts as 1";
    SetEggs(0);
    EXPECT_FALSE(SummonPetByEggNotifyLogic().Evaluate()) << "a cost below 1 counts as 1";

    // Up to here no milestone mentions pets and they count as open. A milestone whose target is
    // the pet layer locks them until that layer is listed in the save.
    auto target = std::make_shared<LayerProgressionUnlockConfig>();
    target->TargetLayerType = LayerType::PetLayer;
    auto milestone = std::make_shared<ProgressionMilestoneConfig>();
    milestone->unlockTarget = target;
    config->ProgressionBarConfigSO = std::make_shared<ProgressionBarConfigSO>();
    config->ProgressionBarConfigSO->Milestones =
        std::vector<std::shared_ptr<ProgressionMilestoneConfig>>{milestone};
    EXPECT_FALSE(SummonPetByAdsNotifyLogic().Evaluate()) << "pets behind a milestone not reached";
    DataManager::PlayerData->UnlockedProgressionLayers->push_back(LayerType::PetLayer);
    EXPECT_TRUE(SummonPetByAdsNotifyLogic().Evaluate());
}

TEST_F(BadgeLogicsTest, PetAndFreeGoldBadgesRefreshOnTheirTriggersUntilUnbound) {
    config->PetDatabase = std::make_shared<PetDatabaseSO>();
    engine::GameObject* object = engine::GameObject::Create("badge");
    // The badge is configured while inactive, since activation binds it and evaluates it for the
    // key it has at that moment.
    object->SetActive(false);
    auto* badge = object->AddComponent<NotifyElement>();
    badge->keyName = NotifyKeyName::SummonPetByEgg;
    badge->notifyImge = object->AddComponent<engine::Image>();
    object->SetActive(true);
    EXPECT_FALSE(badge->IsShowing());
    // The egg count flips before each trigger, so every expectation needs a real refresh: 1 with
    // the pet event, 0 with validation, 1 with the menu's initialisation.
    SetEggs(1);
    PetSystem::Changed.Invoke();
    EXPECT_TRUE(badge->IsShowing());
    SetEggs(0);
    DataManager::OnValidatePlayerData.Invoke();
    EXPECT_FALSE(badge->IsShowing());
    SetEggs(1);
    UIMainMenuLayer::OnLayerInit.Invoke();
    EXPECT_TRUE(badge->IsShowing());
    object->SetActive(false);
    // Deactivating unbinds the badge; a handler left behind would be called for an object no
    // longer in use.
    EXPECT_EQ(PetSystem::Changed.Actions().Size(), 0u);
}

// Hero 1 is owned at mastery level 1 and his step to level 2 costs 10 diamonds. Both hero badges light
// only once the hero screen is open and follow their four triggers, which they leave when unbound.
TEST_F(BadgeLogicsTest, HeroBadgesShowAnAffordableStepOnceTheHeroScreenIsOpen) {
    config->HeroDatabase = std::make_shared<HeroDatabaseSO>();
    auto assets = std::make_shared<HeroAssetConfig>(HeroAssetConfig{.HeroID = 1, .HeroPrefab = "Hero_1"});
    assets->MasteryConfig = std::make_shared<HeroMasteryConfigSO>();
    // An entry holds the price of reaching its level, so this one is the step from 1 to 2. With no
    // entry for level 3, a hero at level 2 has nothing left to buy.
    assets->MasteryConfig->MasteryLevels.push_back(std::make_shared<HeroMasteryLevelConfig>(
        HeroMasteryLevelConfig{.MasterLevel = 2, .DiamondCost = 10}));
    config->HeroDatabase->SetHeroes({std::make_shared<HeroData>(HeroData{.HeroID = 1})});
    config->HeroDatabase->SetHeroAssets({assets});
    for (NotifyKeyName key : {NotifyKeyName::Hero, NotifyKeyName::HeroUpgrade}) {
        SCOPED_TRACE(static_cast<int>(key));
        // Each key gets a new save, and the reference stays valid for this pass only. The 10
        // diamonds below match the price exactly.
        PlayerData& record = DataManager::PlayerData.emplace();
        record.HeroMasteryDataList->push_back(HeroMasteryData{.HeroID = 1, .LevelMastery = 1});
        Balances::ChangeResource(ResourceTypes::Diamond, 10, ActiveEvent::No, IsSave::No);
        engine::GameObject* object = engine::GameObject::Create("badge");
        object->SetActive(false);
        auto* badge = object->AddComponent<NotifyElement>();
        badge->keyName = key;
        badge->notifyImge = object->AddComponent<engine::Image>();
        object->SetActive(true);
        EXPECT_FALSE(badge->IsShowing()) << "the hero screen is locked";
        EXPECT_FALSE(HeroNotifyLogicBase::HasAnyReadyHero());

        // Adding the layer raises nothing by itself; the access event on the next line makes the
        // badge look again.
        record.UnlockedProgressionLayers->push_back(LayerType::HeroLayer);
        GameEventManager::OnProgressionFeatureAccessChanged.Invoke();
        EXPECT_TRUE(badge->IsShowing());
        // This change raises its event, so dropping from 10 to 9 refreshes the badge without
        // further help.
        Balances::ChangeResource(ResourceTypes::Diamond, -1, ActiveEvent::Yes, IsSave::No);
        EXPECT_FALSE(badge->IsShowing()) << "9 diamonds";
        // Back to 10, this time silently, so that the validation event is what lights the badge.
        Balances::ChangeResource(ResourceTypes::Diamond, 1, ActiveEvent::No, IsSave::No);
        DataManager::OnValidatePlayerData.Invoke();
        EXPECT_TRUE(badge->IsShowing());
        record.HeroMasteryDataList->back()->LevelMastery = 2;
        HeroProgressionService::NotifyProgressionChanged();
        EXPECT_FALSE(badge->IsShowing()) << "mastery complete";

        object->SetActive(false);
        PetSystem::ResetStatics();  // the pet system's own hooks, made by the validation above
        // HasListeners covers every subscriber, so these checks hold only if nothing else in the
        // test is still subscribed.
        EXPECT_FALSE(HeroProgressionService::OnHeroProgressionChanged.HasListeners());
        EXPECT_FALSE(GameEventManager::OnProgressionFeatureAccessChanged.HasListeners());
        EXPECT_FALSE(GameEventBus::OnDiamondChange.HasListeners());
        EXPECT_FALSE(DataManager::OnValidatePlayerData.HasListeners());
    }
}

}  // namespace
}  // namespace game
