/*
 * Checks the free gold row's cycle: a free claim, then a wait during which ads give gold up to a
 * limit, then the next free claim. The saved claim time and the stored ad count decide what the
 * row shows, so tests that start in mid-cycle write both before calling Show. Clicks and the
 * reward handler are called directly, and the test host's clock is moved to end the wait.
 */
#include "screens/shop/shop_free_gold_pack.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "config/economy/free_reward_configs.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// The free gold row over a fresh record: 500 gold every 240 minutes, 300 per ad, five ads between claims.
// The clock reads 2026-01-01 00:00 UTC.
class ShopFreeGoldPackTest : public ::testing::Test {
protected:
    // Leaves the row inactive, so a test can still prepare the record and the ad count before Show
    // activates it.
    ShopFreeGoldPackTest() {
        DataManager::PlayerData.emplace();
        engine::GameObject* object = engine::GameObject::Create("gold");
        object->SetActive(false);
        pack = object->AddComponent<ShopFreeGoldPack>();
        pack->configSO = std::make_shared<FreeGoldConfigSO>(FreeGoldConfigSO{
            .FreeGoldAmount = 500, .FreeInterval = 240, .AdsGoldAmount = 300, .AdsLimitPerDay = 5});
        pack->freeButton = Child<engine::Button>(*object, "free");
        pack->adsButton = Child<engine::Button>(*object, "ads");
        pack->nextFreeTimeText = Child<engine::Text>(*object, "next");
        pack->adsCountText = Child<engine::Text>(*object, "count");
        pack->goldAmountText = Child<engine::Text>(*object, "amount");
        pack->nextFreeTimeGO = pack->nextFreeTimeText->gameObject();
    }
    // The record is static and would otherwise carry its gold and claim time into the next test.
    ~ShopFreeGoldPackTest() override { DataManager::PlayerData.reset(); }

    template <class T>
    static T* Child(engine::GameObject& parent, const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetParent(&parent, false);
        return object->AddComponent<T>();
    }
    void Show() {
        pack->gameObject()->SetActive(true);
        host.Step();
    }
    static int Gold() { return DataManager::GetResourceAmount(ResourceTypes::Gold); }
    // The three signs of the wait together: no free button, the ad button and the time until the
    // next claim.
    bool Waiting() const {
        return !pack->freeButton->gameObject()->activeSelf() && pack->adsButton->gameObject()->activeSelf() &&
               pack->nextFreeTimeGO->activeSelf();
    }

    engine::TestHost host;
    ShopFreeGoldPack* pack = nullptr;
};

TEST_F(ShopFreeGoldPackTest, AFirstLaunchOffersTheFreeGoldAndItsClaimStartsTheWaitWithEveryAdLeft) {
    Show();
    EXPECT_TRUE(pack->freeButton->gameObject()->activeSelf());
    EXPECT_FALSE(pack->adsButton->gameObject()->activeSelf());
    EXPECT_EQ(pack->goldAmountText->text(), "500");

    pack->freeButton->onClick().Invoke();
    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(DataManager::PlayerData->LastGetFreeGoldTimeString, "2026-01-01 00:00:00");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ShopFreeGoldPack::AdsFreeGoldCount), 0);
    EXPECT_TRUE(Waiting());
    EXPECT_TRUE(pack->adsButton->interactable());
    // The text counts the ads left, not those watched: none used of five gives 5/5.
    EXPECT_EQ(pack->adsCountText->text(), "5/5");
    EXPECT_EQ(pack->goldAmountText->text(), "300");
    host.Step(2);
    const std::string label = TextUtility::GetI2("free") + ": ";
    // rfind with position 0 can match only at the start, so 0 means the text begins with the
    // label.
    EXPECT_EQ(pack->nextFreeTimeText->text().rfind(label, 0), 0u) << pack->nextFreeTimeText->text();
    EXPECT_GT(pack->nextFreeTimeText->text().size(), label.size()) << "the time left follows";
    // The button is hidden by now, so the handler is called directly: it must check the interval
    // itself.
    pack->OnFreeButtonClicked();
    EXPECT_EQ(Gold(), 500) << "a second tap before the interval";
}

TEST_F(ShopFreeGoldPackTest, AdsGrantUntilTheLimitAndOnlyTheNextFreeClaimSetsTheCountBack) {
    DataManager::PlayerData->LastGetFreeGoldTimeString = "2026-01-01 00:00:00";
    // Four of the five ads are used, so the text reads 1/5 and the next reward is the last.
    engine::PlayerPrefs::SetInt(ShopFreeGoldPack::AdsFreeGoldCount, 4);
    Show();
    ASSERT_TRUE(Waiting());
    EXPECT_EQ(pack->adsCountText->text(), "1/5");
    pack->OnVideoRewarded();
    EXPECT_EQ(Gold(), 300);
    EXPECT_FALSE(pack->adsButton->interactable());
    EXPECT_EQ(pack->adsCountText->text(), "0/5");

    // Exactly 240 minutes after the claim: the interval counts as over at its very end, not a
    // moment later.
    host.clock().Set(std::chrono::sys_days{std::chrono::year{2026} / 1 / 1} + 240min);
    ASSERT_TRUE(host.StepUntil([this] { return pack->freeButton->gameObject()->activeSelf(); }, 180))
        << "the countdown's end offers the free gold again";
    // Still 5, the four set above plus the one granted. The end of the wait doesn't touch the
    // count; the claim below does.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ShopFreeGoldPack::AdsFreeGoldCount), 5)
        << "a new interval keeps it";
    pack->freeButton->onClick().Invoke();
    // 300 from the ad and 500 from the second free claim.
    EXPECT_EQ(Gold(), 800);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ShopFreeGoldPack::AdsFreeGoldCount), 0);
    EXPECT_TRUE(pack->adsButton->interactable());
}

}  // namespace
}  // namespace game
