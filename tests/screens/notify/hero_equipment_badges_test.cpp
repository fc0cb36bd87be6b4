/*
 * Checks the merge, upgrade and navigation badges of the hero equipment screen against a small
 * catalogue and a hand-built save. Helpers put items, worn slots and Ruby straight into the static
 * save, and the rules are then read either through the shared Compute call or through live badges
 * that refresh on events. The run state is static too, so teardown ends any run before the save
 * goes away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/config_holder.h"
#include "config/equipment_config_so.h"
#include "config/equipment_database.h"
#include "config/equipment_progression_config_so.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/image.h"
#include "equipment/equipment_item_view.h"
#include "equipment/equipment_run_state.h"
#include "run/equipment/equipment_run_snapshot.h"
#include "screens/equipment/current_equipment_view.h"
#include "screens/notify/hero_equipment_notify_logic_base.h"
#include "support/equipment_loadout.h"
#include "ui/notify/notify_element.h"
#include "ui/notify/notify_factory.h"

namespace game {
namespace {

// Head items 1001 and 1002 in the catalogue; the six slots at level 3, whose next step costs 10 Ruby.
// The equipment screen is unlocked in the save.
class HeroEquipmentBadgesTest : public ::testing::Test {
protected:
    HeroEquipmentBadgesTest() {
        NotifyFactory::Register<HeroEquipmentNavNotifyLogic>();
        NotifyFactory::Register<HeroEquipmentUpgradeNotifyLogic>();
        NotifyFactory::Register<HeroEquipmentMergeNotifyLogic>();
        config = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        config->EquipmentDatabase = std::make_shared<EquipmentDatabaseSO>();
        for (int id : {1001, 1002})
            config->EquipmentDatabase->equipmentConfigs.push_back(
                std::make_shared<EquipmentConfigSO>(EquipmentConfigSO{.Id = id}));
        // The cost of a step is 2.5 doubled once for each level above 1, rounded up. Level 3 gives
        // 2.5 x 4 = 10 and level 6 gives 2.5 x 32 = 80; level 6 is still below the maximum of 7,
        // so it has a step to price.
        auto progression = std::make_shared<EquipmentProgressionConfigSO>();
        progression->MaxSlotLevel = 7;
        progression->BaseUpgradeCost = 2.5f;
        progression->UpgradeCostGrowth = 2;
        progression->CostRounding = EquipmentCostRounding::Ceiling;
        config->EquipmentProgressionConfig = progression;
        // The reference is used to fill the new record in place; the equipment layer is added here
        // because both badge rules stay false without it.
        PlayerData& player = DataManager::PlayerData.emplace();
        player.UnlockedProgressionLayers->push_back(LayerType::HeroEquipmentLayer);
        testing::ClearEquipmentLoadout(player, 3);
        host.Step();
    }
    ~HeroEquipmentBadgesTest() override {
        // Runs after every test, including those that began no run, so an open run cannot hide
        // badges in the next one.
        EquipmentRunState::EndRun();
        DataManager::PlayerData.reset();
    }

    // Adds copies with consecutive owner ids and returns the first: if the next id is 7, three
    // copies take 7, 8 and 9 and the result is 7. The item id is not checked against the
    // catalogue, which lets a test own unknown items.
    int64_t Own(int itemId, RarityType rarity, int copies = 1) {
        PlayerData& player = *DataManager::PlayerData;
        const int64_t first = player.NextEquipmentOwnerId;
        for (int copy = 0; copy < copies; ++copy)
            player.EquipmentOwnedList->push_back(EquipmentItemSaveData{
                .OwnerId = player.NextEquipmentOwnerId++, .ItemId = itemId, .RarityType = rarity});
        return first;
    }
    // The slot list is indexed by the enum's value, so its order must match EquipmentType. Only
    // the owner id is written; the item stays in the owned list.
    static void Wear(EquipmentType type, int64_t ownerId) {
        (*DataManager::PlayerData->EquippedEquipmentSlotList)[static_cast<size_t>(type)]->OwnerId = ownerId;
    }
    static void SetRuby(int amount) {
        PlayerData& player = *DataManager::PlayerData;
        // Passes the difference to the wanted total, for example 1 when going from 9 to 10. The
        // live-badge test raises the Ruby event itself afterwards.
        player.GameResources->ChangeResource(ResourceTypes::Ruby,
                                             amount - player.GameResources->GetResource(ResourceTypes::Ruby));
    }
    // Compute reports both answers at once; this helper and Upgrade each return one of them.
    static bool Merge() {
        bool canMerge = false;
        bool canUpgrade = false;
        HeroEquipmentNotifyLogicBase::Compute(canMerge, canUpgrade);
        return canMerge;
    }
    static bool Upgrade() {
        bool canMerge = false;
        bool canUpgrade = false;
        HeroEquipmentNotifyLogicBase::Compute(canMerge, canUpgrade);
        return canUpgrade;
    }
    // A live badge of the key under the parent (the scene root when none).
    static NotifyElement* Badge(NotifyKeyName key, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create("badge");
        object->SetActive(false);
        // Key, image and parent are all set before activation, because the badge evaluates itself
        // then and an upgrade badge takes its slot from the parent.
        if (parent != nullptr) object->SetParent(parent, false);
        auto* badge = object->AddComponent<NotifyElement>();
        badge->keyName = key;
        badge->notifyImge = object->AddComponent<engine::Image>();
        object->SetActive(true);
        return badge;
    }

    engine::TestHost host;
    ConfigHolder* config = nullptr;
};

TEST_F(HeroEquipmentBadgesTest, MergeNeedsThreeIdenticalUnwornKnownCopiesOfAMergeableRarity) {
    Own(1001, RarityType::Epic, 2);
    EXPECT_FALSE(Merge()) << "two copies";
    const int64_t third = Own(1001, RarityType::Epic);
    EXPECT_TRUE(Merge());
    // A possible merge is enough to light the navigation badge.
    EXPECT_TRUE(HeroEquipmentNavNotifyLogic().Evaluate());
    // The worn copy no longer counts, which leaves two of the three needed.
    Wear(EquipmentType::HeadArmor, third);
    EXPECT_FALSE(Merge()) << "the third copy is worn";
    EXPECT_FALSE(HeroEquipmentMergeNotifyLogic().Evaluate());

    Own(1002, RarityType::Mythic, 3);
    EXPECT_FALSE(Merge()) << "Mythic cannot be merged";
    // Two Rare and one Common copy make three of the same item, but they are grouped by rarity as
    // well, so no group reaches three.
    Own(1002, RarityType::Rare, 2);
    Own(1002, RarityType::Common);
    EXPECT_FALSE(Merge()) << "copies of different rarities are not identical";

    // The save now lists three Common entries for item 1002: one from before, this one, and a
    // duplicate with the same owner id. Only two distinct ids exist, so the group stays at two.
    const int64_t repeated = Own(1002, RarityType::Common);
    DataManager::PlayerData->EquipmentOwnedList->push_back(
        EquipmentItemSaveData{.OwnerId = repeated, .ItemId = 1002, .RarityType = RarityType::Common});
    EXPECT_FALSE(Merge()) << "a repeated owner id counts once";
}

TEST_F(HeroEquipmentBadgesTest, ItemsTheCatalogueDoesNotKnowStayOwnedButNeverCount) {
    Own(4040, RarityType::Rare, 3);
    EXPECT_FALSE(Merge());
    EXPECT_EQ(DataManager::PlayerData->EquipmentOwnedList->size(), 3u) << "nothing is dropped";
    // Replaces the whole catalogue; the owned list is untouched, so the same three items become
    // mergeable.
    config->EquipmentDatabase->SetEquipmentConfigs(
        {std::make_shared<EquipmentConfigSO>(EquipmentConfigSO{.Id = 4040})});
    EXPECT_TRUE(Merge()) << "a catalogue that knows them counts them again";
}

TEST_F(HeroEquipmentBadgesTest, NothingShowsWhileTheEquipmentScreenIsLocked) {
    Own(1001, RarityType::Epic, 3);
    // The upgrade needs a worn item: the head slot at level 3 costs 10, well within 100 Ruby. Both
    // rules are true first, so the later false results come from the lock alone.
    Wear(EquipmentType::HeadArmor, Own(1002, RarityType::Common));
    SetRuby(100);
    EXPECT_TRUE(Merge());
    EXPECT_TRUE(Upgrade());
    DataManager::PlayerData->UnlockedProgressionLayers->clear();
    EXPECT_FALSE(Merge());
    EXPECT_FALSE(Upgrade());
}

TEST_F(HeroEquipmentBadgesTest, ARunHidesTheMergeBadgeAndItsEndRefreshesAtOnce) {
    Own(1001, RarityType::Epic, 3);
    NotifyElement* merge = Badge(NotifyKeyName::HeroEquipmentMerge);
    EXPECT_TRUE(merge->IsShowing());
    // No test code refreshes the badge here; starting and ending the run must do it through the
    // events the badge is bound to.
    ASSERT_TRUE(EquipmentRunState::BeginRun(EquipmentRunSnapshot::Build({}, nullptr, {})));
    EXPECT_FALSE(merge->IsShowing()) << "refreshed at the run's start";
    EquipmentRunState::EndRun();
    EXPECT_TRUE(merge->IsShowing()) << "refreshed at the run's end";
    merge->gameObject()->SetActive(false);
    EXPECT_EQ(EquipmentRunState::RunEnded.Actions().Size(), 0u) << "unbinding leaves every trigger";
}

TEST_F(HeroEquipmentBadgesTest, ARubyChangeRefreshesTheUpgradeBadgeAndASlotBadgeAsksAboutItsOwnSlot) {
    Wear(EquipmentType::HeadArmor, Own(1001, RarityType::Common));
    (*DataManager::PlayerData->EquippedEquipmentSlotList)[1]->Level = 6;  // body: costs 80, nothing worn
    SetRuby(9);
    // The badges are created while Ruby is one short, so they start dark and need the event to
    // change. This one has no slot above it and asks about all slots.
    NotifyElement* anywhere = Badge(NotifyKeyName::HeroEquipmentUpgrade);
    engine::GameObject* bodySlot = engine::GameObject::Create("BodySlot");
    // The view on the parent names the slot that a badge below it asks about.
    bodySlot->AddComponent<CurrentEquipmentView>()->equipmentType = EquipmentType::BodyArmor;
    engine::GameObject* headSlot = engine::GameObject::Create("HeadSlot");
    headSlot->AddComponent<CurrentEquipmentView>()->equipmentType = EquipmentType::HeadArmor;
    NotifyElement* body = Badge(NotifyKeyName::HeroEquipmentUpgrade, bodySlot);
    NotifyElement* head = Badge(NotifyKeyName::HeroEquipmentUpgrade, headSlot);
    NotifyElement* nav = Badge(NotifyKeyName::HeroEquipmentNav);
    EXPECT_FALSE(anywhere->IsShowing()) << "9 Ruby against 10";
    // 10 Ruby pays for the head slot only; the body slot would need 80 and is empty, so the head
    // slot alone lights the general and navigation badges.
    SetRuby(10);
    GameEventBus::OnRubyChange.Invoke();
    EXPECT_TRUE(anywhere->IsShowing());
    EXPECT_TRUE(head->IsShowing());
    EXPECT_FALSE(body->IsShowing()) << "its own slot wears nothing";
    EXPECT_TRUE(nav->IsShowing());
}

}  // namespace
}  // namespace game
