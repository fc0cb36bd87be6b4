#include "shop/chest_shop_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/economy/chest_config_so.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/economy/economy_fixture.h"

namespace game {
namespace {

// Silver chests hold 5 rubies each.
class ChestShopServiceTest : public testing::EconomyTest {
protected:
    ChestShopServiceTest() {
        ConfigHolder& holder = HolderWithEquipment({1});
        holder.ChestConfigSO = std::make_shared<ChestConfigSO>();
        ChestTypeConfig silver;
        silver.KeyType = KeyType::Silver;
        silver.RubyMin = 5;
        silver.RubyMax = 5;
        silver.Drops = {{ChestDropKind::Ruby, RarityType::Common, 1}};
        holder.ChestConfigSO->ChestTypes.push_back(silver);
        EventManager::Register(
            EventName::ChestOpened, engine::Action::Closure([this] {
                openedCounts_.push_back(EventManager::GetData<int>(EventName::ChestOpened));
            }));
    }
    ~ChestShopServiceTest() override {
        EventManager::Clear(EventName::ChestOpened);
        SaveFileWriter::Shared().Drain();
    }

    std::vector<int> openedCounts_;
};

TEST_F(ChestShopServiceTest, RewardChestsGrantTheirRubiesSaveAndAnnounceTheCount) {
    std::vector<ChestOpenResult> results;
    ASSERT_TRUE(ChestShopService::TryOpenRewardChests(KeyType::Silver, 3, results));
    EXPECT_EQ(results, std::vector<ChestOpenResult>(3, ChestOpenResult{0, RarityType::Common, 5}));
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Ruby), 15);
    EXPECT_EQ(openedCounts_, std::vector<int>{3});
    const auto saved = SavedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GameResources->GetResource(ResourceTypes::Ruby, 0), 15);
}

TEST_F(ChestShopServiceTest, ChestsThatCannotOpenGrantNothing) {
    struct Case {
        const char* name;
        KeyType key;
        int count;
    };
    const Case cases[] = {
        {"no chest", KeyType::Silver, 0},
        {"a key type without a chest", KeyType::Gold, 1},
        {"an undefined key type", KeyType{7}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ChestOpenResult> results{ChestOpenResult{}};
        EXPECT_FALSE(ChestShopService::TryOpenRewardChests(c.key, c.count, results));
        EXPECT_TRUE(results.empty());
    }
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Ruby), 0);
    EXPECT_TRUE(openedCounts_.empty());
}

}  // namespace
}  // namespace game
