#include "shop/chest_shop_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/economy/chest_config_so.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/economy/economy_fixture.h"
#include "support/await_on_host.h"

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

TEST_F(ChestShopServiceTest, AFreeChestGivesEquipmentWhenItCanAndRunsItsHookBeforeTheSave) {
    ConfigHolder::Instance()->ChestConfigSO->ChestTypes[0].Drops = {
        {ChestDropKind::Ruby, RarityType::Common, 1000}, {ChestDropKind::Equipment, RarityType::Rare, 1}};
    int hookRuns = 0;
    std::vector<SaveWriteOutcome> saves;
    ChestOpenHooks hooks;
    hooks.beforeSave = [&hookRuns] {
        ++hookRuns;
        DataManager::PlayerData->LevelDisplay = 42;
    };
    hooks.onSaved = [&saves](SaveWriteOutcome outcome) { saves.push_back(outcome); };
    std::vector<ChestOpenResult> results;
    ASSERT_TRUE(ChestShopService::TryOpenBatch(KeyType::Silver, ChestPaymentMethod::Free, 1, results, hooks));
    EXPECT_EQ(results, std::vector<ChestOpenResult>{ChestOpenResult::ForEquipment(1, RarityType::Rare)});
    EXPECT_EQ(hookRuns, 1);
    EXPECT_EQ(openedCounts_, std::vector<int>{1});
    const auto saved = SavedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->EquipmentOwnedList->size(), 1u);
    EXPECT_EQ(saved->LevelDisplay, 42) << "what the hook recorded is written with the item";
    ASSERT_TRUE(testing::StepUntilOrWallClockLimit(host_, [&saves] { return !saves.empty(); }));
    EXPECT_EQ(saves, std::vector<SaveWriteOutcome>{SaveWriteOutcome::Written});
}

TEST_F(ChestShopServiceTest, OnlyOneFreeChestOpensAndPaidOpeningsAreRefused) {
    struct Case {
        const char* name;
        ChestPaymentMethod method;
        int count;
    };
    const Case cases[] = {
        {"two free chests", ChestPaymentMethod::Free, 2},
        {"gems", ChestPaymentMethod::Gems, 1},
        {"keys", ChestPaymentMethod::Key, 1},
        {"an advert", ChestPaymentMethod::RewardedAd, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ChestOpenResult> results{ChestOpenResult{}};
        EXPECT_FALSE(ChestShopService::TryOpenBatch(KeyType::Silver, c.method, c.count, results));
        EXPECT_TRUE(results.empty());
    }
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Ruby), 0);
    EXPECT_TRUE(openedCounts_.empty());
}

}  // namespace
}  // namespace game
