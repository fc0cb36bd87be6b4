/*
 * Checks which icon and background a reward is shown with. A lookup takes a matching row of the
 * reward table first and otherwise builds one for shards, eggs and food from the pet database. The
 * table is not handed that database, so the first test puts a hand-made one on a ConfigHolder in
 * the host's scene. The second test sets up the game from its content folder and asks for the
 * rewards its products grant, so a missing picture in the content fails there.
 */
#include "config/rewards/reward_item_so.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/game_setup.h"
#include "config/config_holder.h"
#include "config/pet_database_so.h"
#include "core/game_event_bus.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "shop/purchase_manager.h"

namespace game {
namespace {

TEST(RewardItemSOTest, TableRowsThenRowsMadeFromThePetDatabase) {
    engine::TestHost host;
    ConfigHolder* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    holder->PetDatabase = std::make_shared<PetDatabaseSO>();
    holder->PetDatabase->FoodIcon = "pets/food";
    holder->PetDatabase->EggIcon = "pets/egg";
    // The pet's id matters for the shard rows below: shard 4 takes this pet's own icon and the
    // background of its Rare rarity.
    holder->PetDatabase->Pets = {std::make_shared<PetDefinitionSO>(
        PetDefinitionSO{.Id = 4, .Rarity = RarityType::Rare, .ShardIcon = "pets/4/shard"})};
    for (const char* background : {"bg/common", "bg/uncommon", "bg/rare", "bg/epic"}) {
        // The size is read before the push, so the four backgrounds get the rarities 0, 1, 2 and 3
        // in turn.
        holder->PetDatabase->RarityVisuals.push_back(std::make_shared<PetRarityVisual>(
            PetRarityVisual{.Rarity = static_cast<RarityType>(holder->PetDatabase->RarityVisuals.size()),
                            .ShardBackground = background}));
    }
    host.Step();

    RewardItemSO table;
    // Two rows share Gold with id 0, and the lookup keeps the first. Food has a row for id 1 only,
    // so food 0 has to come from the pet database.
    table.rewardItems = {{0, RewardType::Gold, "gold/first", "bg/first"},
                         {0, RewardType::Gold, "gold/second", "bg/second"},
                         {0, RewardType::Shard, "shard/generic", "bg/shard"},
                         {1, RewardType::Food, "food/bundle", "bg/food"}};
    struct Case {
        RewardType type;
        int32_t itemId;
        // std::nullopt means that no row comes back at all. An empty text inside the pair means a
        // row that lacks that picture.
        std::optional<std::pair<std::string, std::string>> expected;  // icon, background
    };
    // For RarityShard the item id is a rarity: 3 joins the icon of the generic shard row with that
    // rarity's "bg/epic". Rarity 5 is accepted but has no visual here, so its background stays
    // empty, while 9 gives no row.
    const Case cases[] = {
        {RewardType::Gold, 0, {{"gold/first", "bg/first"}}},
        {RewardType::Gold, 3, std::nullopt},
        {RewardType::Shard, 0, {{"shard/generic", "bg/shard"}}},
        {RewardType::Shard, 4, {{"pets/4/shard", "bg/rare"}}},
        {RewardType::Shard, 7, std::nullopt},  // a pet the database does not hold
        {RewardType::RarityShard, 9, std::nullopt},
        {RewardType::RarityShard, 3, {{"shard/generic", "bg/epic"}}},
        {RewardType::RarityShard, 5, {{"shard/generic", ""}}},  // a rarity without a background
        {RewardType::Egg, 0, {{"pets/egg", ""}}},
        {RewardType::Egg, 5, std::nullopt},
        {RewardType::Food, 0, {{"pets/food", ""}}},
        {RewardType::Food, 1, {{"food/bundle", "bg/food"}}},
        {RewardType::Food, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << "/" << c.itemId);
        const std::optional<RewardItemSOData> row = table.GetRewardItem(c.type, c.itemId);
        ASSERT_EQ(row.has_value(), c.expected.has_value());
        // Both sides agree that there is no row, so nothing is left to compare.
        if (!row) continue;
        // A built row carries the type and id that were asked for, not those of its source: rarity
        // shard 3 borrows its icon from the row Shard/0.
        EXPECT_EQ(row->RewardType, c.type);
        EXPECT_EQ(row->ItemId, c.itemId);
        EXPECT_EQ(std::make_pair(row->Icon, row->Background), *c.expected);
    }

    // The cache holds what it was built from until it is rebuilt.
    table.rewardItems.insert(table.rewardItems.begin(), {0, RewardType::Gold, "gold/new", ""});
    EXPECT_EQ(table.GetRewardItem(RewardType::Gold, 0)->Icon, "gold/first");
    // After the rebuild the inserted row stands ahead of the other Gold/0 rows, and the first one
    // wins.
    table.RebuildCache();
    EXPECT_EQ(table.GetRewardItem(RewardType::Gold, 0)->Icon, "gold/new");

    // Without the generic shard row a rarity shard still gets its rarity's background.
    RewardItemSO withoutShardRow;
    const std::optional<RewardItemSOData> epic = withoutShardRow.GetRewardItem(RewardType::RarityShard, 3);
    ASSERT_TRUE(epic.has_value());
    EXPECT_EQ(std::make_pair(epic->Icon, epic->Background),
              std::make_pair(std::string(), std::string("bg/epic")));
}

class ShippedRewardItemsTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the host already exists when the game is
    // set up on it.
    ShippedRewardItemsTest() { SetUpGame(OSTIV_CONTENT_DIR); }
    // The hook is static and would outlive this fixture. It is cleared while host_ still exists,
    // since members are destroyed after this body.
    ~ShippedRewardItemsTest() override { GameEventBus::GetAllIAPProducts = {}; }
    engine::TestHost host_;
};

TEST_F(ShippedRewardItemsTest, EveryGrantedRewardHasAnIconAndABackground) {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    ASSERT_TRUE(holder);
    ASSERT_TRUE(holder->RewardItemSO);
    const RewardItemSO& table = *holder->RewardItemSO;

    // Equipment and heroes take their pictures from their own databases.
    std::vector<std::pair<RewardType, int32_t>> granted = {
        {RewardType::Gold, 0},      {RewardType::Gem, 0},    {RewardType::Ruby, 0},
        {RewardType::Diamond, 0},   {RewardType::Energy, 0}, {RewardType::SampleBooster, 0},
        {RewardType::RemoveAds, 0}, {RewardType::Key, 0},    {RewardType::Key, 1},
        {RewardType::Chest, 0},     {RewardType::Chest, 1},  {RewardType::Egg, 0},
        {RewardType::Food, 0},      {RewardType::Food, 1},   {RewardType::Shard, 0},
    };
    engine::Ref<PurchaseManager> purchases = PurchaseManager::Instance();
    ASSERT_TRUE(purchases);
    for (const IAPProduct& product : purchases->Products) {
        for (const RewardItemPtr& reward : product.Rewards) {
            if (!reward || reward->RewardType == RewardType::Equipment ||
                reward->RewardType == RewardType::Hero)
                continue;
            // Only chests and keys are looked up by their own id. Other rewards are asked for with
            // id 0, so a key with id 1 becomes Key/1 while gold becomes Gold/0 whatever its id.
            // Repeated pairs merely repeat a lookup.
            const bool keyed =
                reward->RewardType == RewardType::Chest || reward->RewardType == RewardType::Key;
            granted.emplace_back(reward->RewardType, keyed ? reward->ItemId : 0);
        }
    }
    for (const auto& [type, itemId] : granted) {
        // Names the pair in a failure message as numbers, for example "3/0" for the type with
        // value 3 and id 0.
        SCOPED_TRACE(::testing::Message() << static_cast<int>(type) << "/" << itemId);
        const std::optional<RewardItemSOData> row = table.GetRewardItem(type, itemId);
        ASSERT_TRUE(row.has_value());
        EXPECT_FALSE(row->Icon.empty());
        EXPECT_FALSE(row->Background.empty());
    }
    // Both rows can be dereferenced here: the loop has covered chest 0 and chest 1, and a missing
    // row would have ended the test there.
    EXPECT_FALSE(table.GetRewardItem(RewardType::Chest, 0)->Icon ==
                 table.GetRewardItem(RewardType::Chest, 1)->Icon)
        << "a chest picture per key type";
}

}  // namespace
}  // namespace game
