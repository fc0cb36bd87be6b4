#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screens/auto_play/passes/auto_play_pass_steps.h"
#include "screens/auto_play/passes/menu_passes_fixture.h"
#include "screens/auto_play/passes/shop_pass.h"
#include "screens/shop/shop_free_reward_packs.h"

namespace game::testing {
namespace {

class ShopPassTest : public MenuPassesTest {
protected:
    void SetUp() override {
        MenuPassesTest::SetUp();
        StartToTheMenu(ShopOpeningRuns(), true);
    }
    static size_t Transactions() {
        return Record().TransactionDataList ? Record().TransactionDataList->size() : 0;
    }
    static bool Plans(const std::vector<std::string>& actions, const std::string& action) {
        return std::find(actions.begin(), actions.end(), action) != actions.end();
    }
};

// Outside the bot's own folder the shop pass claims what is free and watches the sandbox's ad, and buys
// nothing; in its own folder it also buys the smallest gem pack from the sandbox store.
TEST_F(ShopPassTest, ClaimsTheFreePacksAndBuysOnlyInTheBotsOwnFolder) {
    const ShopPass shop;
    EXPECT_FALSE(Plans(shop.PlannedActions(Options(false)), "gem pack"));
    ASSERT_TRUE(Plans(shop.PlannedActions(Options(true)), "gem pack"));

    const int gold = DataManager::GetResourceAmount(ResourceTypes::Gold);
    const size_t transactions = Transactions();
    {
        AutoPlayMenuPasses passes(Options(false));
        Visit(passes);
    }
    EXPECT_TRUE(ToldStarting("autoplay: pass shop: free gold, free gem")) << AllTold();
    EXPECT_TRUE(ToldStarting("autoplay: pass shop done in ")) << AllTold();
    EXPECT_GT(DataManager::GetResourceAmount(ResourceTypes::Gold), gold) << "the free gold";
    EXPECT_FALSE(ShopFreeRewardPacks::CanClaimFreeGem()) << "the free gem";
    EXPECT_EQ(Transactions(), transactions) << "nothing bought";
    EXPECT_TRUE(MenuIsSettled());

    told_.clear();
    const int gems = DataManager::GetResourceAmount(ResourceTypes::Gem);
    {
        AutoPlayMenuPasses passes(Options(true));
        Visit(passes);
    }
    EXPECT_TRUE(ToldStarting("autoplay: pass shop: ")) << AllTold();
    EXPECT_TRUE(ToldStarting("autoplay: pass shop done in ")) << AllTold();
    EXPECT_EQ(Transactions(), transactions + 1) << AllTold();
    EXPECT_GT(DataManager::GetResourceAmount(ResourceTypes::Gem), gems);
    EXPECT_TRUE(MenuIsSettled());
}

}  // namespace
}  // namespace game::testing
