#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reward_item.h"
#include "engine/time.h"
#include "screens/auto_play/passes/auto_play_pass_steps.h"
#include "screens/auto_play/passes/menu_passes_fixture.h"
#include "screens/auto_play/passes/shop_pass.h"
#include "screens/shop/shop_free_reward_packs.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/popup_reward_layer_data.h"

namespace game::testing {
namespace {

class ShopPassTest : public MenuPassesTest {
protected:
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
    StartToTheMenu(ShopOpeningRuns(), true);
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

// Offline the ad button only answers with the no-internet notice: the pass plans no ad there.
TEST_F(ShopPassTest, OfflineThePassPlansNoRewardedAd) {
    StartToTheMenu(ShopOpeningRuns(), false);
    const std::vector<std::string> actions = ShopPass().PlannedActions(Options(true));
    EXPECT_TRUE(Plans(actions, "free gold"));
    EXPECT_FALSE(Plans(actions, "gem ad"));
    EXPECT_FALSE(Plans(actions, "chest ad"));
}

// What the game puts up over the shop while the pass runs (the no-internet notice of an ad pressed offline
// has no group of its own on the stack, and takes every press) is sent away by its own control, and the
// pass goes on and ends on the menu.
TEST_F(ShopPassTest, ANoticeOrARewardPopupPutUpOverTheShopIsSentAwayByItsOwnControl) {
    struct Cover {
        const char* name;
        std::function<void(LayerManager&)> show;
    };
    const std::vector<Cover> covers{
        {"the no-internet notice", [](LayerManager& layers) { layers.ShowPopupNoInternet(); }},
        {"a reward popup",
         [](LayerManager& layers) {
             PopupRewardLayerData data;
             data.RewardItems.push_back(
                 std::make_shared<RewardItem>(RewardItem{.RewardType = RewardType::Gem, .Quantity = 5}));
             layers.ShowPopupRewardLayer(std::move(data));
         }},
    };
    StartToTheMenu(ShopOpeningRuns(), true);
    for (const Cover& cover : covers) {
        SCOPED_TRACE(cover.name);
        told_.clear();
        // In its own folder the pass always has the gem pack to buy.
        AutoPlayMenuPasses passes(Options(true));
        ASSERT_TRUE(passes.BeginVisit());
        const engine::Ref<LayerManager> layers = LayerManager::Instance();
        for (int frame = 0; frame < kPassFrames && !layers->IsTopLayer(LayerType::ShopLayer); ++frame) {
            host_.Step();
            passes.Update(engine::Time::unscaledDeltaTime());
        }
        ASSERT_TRUE(layers->IsTopLayer(LayerType::ShopLayer)) << AllTold();
        cover.show(*layers);
        RunPass(passes);
        EXPECT_TRUE(ToldStarting("autoplay: pass shop done in ")) << AllTold();
        EXPECT_TRUE(MenuIsSettled());
    }
}

}  // namespace
}  // namespace game::testing
