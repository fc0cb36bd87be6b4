/*
 * Checks when a card pass can be claimed and when the three shop badges light up, by writing into
 * the player record and reading the answers back. The fixture starts with nothing to claim, so
 * each table row switches on just the inputs it names. Two tests call the rules directly; the last
 * puts a badge on a scene object and raises events to see when it evaluates again. The record is a
 * static optional that outlives the fixture, so rows clear what the previous row left and the
 * destructor empties it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/notify_links.h"
#include "config/config_holder.h"
#include "config/economy/card_pack_so.h"
#include "config/economy/free_reward_configs.h"
#include "core/game_event_bus.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/image.h"
#include "offers/passes/card_pass_service.h"
#include "screens/main_menu/ui_main_menu_layer.h"
#include "screens/notify/shop_notify_logic_base.h"
#include "screens/shop/shop_free_reward_packs.h"
#include "screens/shop/ui_shop_layer.h"
#include "ui/notify/notify_element.h"

namespace game {
namespace {

constexpr int64_t kDay = 86400;

// A gem pass with a daily reward and the free gems configured, over a record with nothing free: today's gem
// claimed, the gem ad quota used up and cooling down, no energy system. The clock reads 2026-01-01 00:00.
class ShopBadgesTest : public ::testing::Test {
protected:
    ShopBadgesTest() {
        LinkNotify();
        holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->FreeGemConfigSO = std::make_shared<FreeGemConfigSO>();
        holder->CardPackSO = std::make_shared<CardPackSO>();
        // Both card types get a config but just the gem card gets a daily reward, so an energy
        // pass can run and still have nothing to claim.
        for (CardType type : {CardType::EnergyCard, CardType::GemCard}) {
            auto card = std::make_shared<GemCardSO>();
            card->cardType = type;
            if (type == CardType::GemCard)
                card->dailyRewards->push_back(
                    std::make_shared<RewardItem>(RewardItem{.RewardType = RewardType::Gem, .Quantity = 100}));
            holder->CardPackSO->CardList.push_back(card);
        }
        PlayerData& record = DataManager::PlayerData.emplace();
        record.GemFreeClaimDateString = "2026-01-01";
        // The count is taken from the config, which must therefore be filled first; the quota is
        // then exactly used up whatever the limit is.
        record.GemRewardedAdCount = holder->FreeGemConfigSO->AdsLimitPerDay;
        record.GemRewardedAdDateString = "2026-01-01";
        record.GemRewardedAdCooldownStartTimeString = "2026-01-01 00:00:00";
    }
    ~ShopBadgesTest() override { DataManager::PlayerData.reset(); }

    // The lock is driven by the number of completed runs; 5 and 0 lie on either side of the
    // threshold.
    static void SetShopUnlocked(bool unlocked) {
        DataManager::PlayerData->CompletedRunCount = unlocked ? 5 : 0;
    }
    // The free gem depends on its claim date: the day before the clock's date opens it, the
    // clock's own date closes it.
    static void SetFreeGem(bool claimable) {
        DataManager::PlayerData->GemFreeClaimDateString = claimable ? "2025-12-31" : "2026-01-01";
    }
    // The pass of that kind running for a day from now, its last claim at lastClaim (none: never).
    static void RunPass(CardType type, std::optional<int64_t> lastClaim) {
        // With no lastClaim the claim map is left alone, so a day stored earlier for that type
        // stays. Callers that reuse the record have to reset the maps first.
        PlayerData& record = *DataManager::PlayerData;
        record.CardPassEndTimes->Set(type, TimeService::NowSeconds() + kDay);
        if (lastClaim) record.CardPassLastClaimDays->Set(type, *lastClaim);
    }

    // Members are built before the constructor body runs, so the host exists by the time the body
    // creates the config object.
    engine::TestHost host;
    ConfigHolder* holder = nullptr;
};

TEST_F(ShopBadgesTest, APassIsClaimableWhileItRunsWithDailyRewardsUnclaimedSinceTodaysUtcMidnight) {
    const int64_t today = TimeService::TodayUtcSeconds();
    struct Case {
        const char* name;
        CardType type;
        std::optional<int64_t> lastClaim;
        bool ended;
        bool claimable;
    };
    // The last claim is compared by order, not for equality: today - 86400 is earlier than today
    // and opens the claim, while today and today + 86400 both keep it closed.
    const Case cases[] = {
        {"never claimed", CardType::GemCard, std::nullopt, false, true},
        {"claimed yesterday", CardType::GemCard, today - kDay, false, true},
        {"claimed today", CardType::GemCard, today, false, false},
        {"claimed at a day ahead", CardType::GemCard, today + kDay, false, false},
        {"ended", CardType::GemCard, std::nullopt, true, false},
        {"a pass without daily rewards", CardType::EnergyCard, std::nullopt, false, false},
    };
    EXPECT_FALSE(CardPassService::HasAnyClaimableCard()) << "no pass";
    for (const Case& c : cases) {
        // Both maps are replaced for each row. Otherwise the "ended" row would still hold the
        // claim of the row before, dated a day ahead, and would come out false for the wrong
        // reason.
        DataManager::PlayerData->CardPassEndTimes = OrderedMap<CardType, int64_t>{};
        DataManager::PlayerData->CardPassLastClaimDays = OrderedMap<CardType, int64_t>{};
        RunPass(c.type, c.lastClaim);
        // An end equal to the present second already counts as over, so a pass runs while now is
        // less than its end.
        if (c.ended) DataManager::PlayerData->CardPassEndTimes->Set(c.type, TimeService::NowSeconds());
        EXPECT_EQ(CardPassService::HasAnyClaimableCard(), c.claimable) << c.name;
    }
}

TEST_F(ShopBadgesTest, EachBadgeAnswersOnItsInputsAndTheOffersWaitForTheShop) {
    struct Case {
        const char* name;
        bool unlocked, freeGem, pass;
        bool shop, premium, offers;
    };
    // The rows add up to this: premium follows the pass alone, offers need the free gem and an
    // unlocked shop, and the shop badge lights for either. A running pass therefore lights the
    // shop badge even while the shop is locked.
    const Case cases[] = {
        {"nothing free", true, false, false, false, false, false},
        {"the free gem", true, true, false, true, false, true},
        {"the free gem, the shop locked", false, true, false, false, false, false},
        {"a pass, the shop locked", false, false, true, true, true, false},
        {"both", true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SetShopUnlocked(c.unlocked);
        SetFreeGem(c.freeGem);
        // No row stores a claim day, so resetting the end times is enough to remove the pass of
        // the row before.
        DataManager::PlayerData->CardPassEndTimes = OrderedMap<CardType, int64_t>{};
        if (c.pass) RunPass(CardType::GemCard, std::nullopt);
        EXPECT_EQ(ShopNotifyLogic().Evaluate(), c.shop) << c.name;
        EXPECT_EQ(ShopPremiumNotifyLogic().Evaluate(), c.premium) << c.name;
        EXPECT_EQ(ShopOffersNotifyLogic().Evaluate(), c.offers) << c.name;
    }
    // The shop is still unlocked from the last row and the ad count stays at its limit; its date
    // moves back a day. A yes is then possible only if a count from an earlier day no longer
    // holds.
    SetFreeGem(false);
    DataManager::PlayerData->GemRewardedAdCooldownStartTimeString = "";
    DataManager::PlayerData->GemRewardedAdDateString = "2025-12-31";
    EXPECT_TRUE(ShopOffersNotifyLogic().Evaluate())
        << "the gem quota restarts at the first evaluation of a day";
}

// Each of the six events re-evaluates the badge; nothing else does, and unbinding leaves them all.
TEST_F(ShopBadgesTest, TheOffersBadgeFollowsEachOfItsEventsAndLeavesThemWhenUnbound) {
    SetShopUnlocked(true);
    engine::GameObject* object = engine::GameObject::Create("badge");
    // The key and image are set while the object is inactive, so the badge has both when it is
    // enabled. Nothing is free yet, so it starts hidden.
    object->SetActive(false);
    auto* badge = object->AddComponent<NotifyElement>();
    badge->keyName = NotifyKeyName::ShopOffers;
    badge->notifyImge = object->AddComponent<engine::Image>();
    object->SetActive(true);
    ASSERT_FALSE(badge->IsShowing());

    const std::vector<std::pair<const char*, std::function<void()>>> events = {
        {"main menu", [] { UIMainMenuLayer::OnLayerInit.Invoke(); }},
        {"shop closed", [] { UIShopLayer::OnCloseLayerAsync.Invoke(); }},
        {"card pass", [] { CardPassService::OnCardPassChanged.Invoke(); }},
        {"record validated", [] { DataManager::OnValidatePlayerData.Invoke(); }},
        {"gem rewards", [] { ShopFreeRewardPacks::OnGemRewardAvailabilityChanged.Invoke(); }},
        {"energy data", [] { GameEventBus::OnHeartDataChange.Invoke(); }},
    };
    for (const auto& [name, raise] : events) {
        // The record changes first and three steps pass, which must not move the badge; then the
        // event shows it. The second half hides it through the same event, so the next event
        // starts from a hidden badge again.
        SetFreeGem(true);
        host.Step(3);
        EXPECT_FALSE(badge->IsShowing()) << name << ": nothing polls";
        raise();
        EXPECT_TRUE(badge->IsShowing()) << name;
        SetFreeGem(false);
        raise();
        EXPECT_FALSE(badge->IsShowing()) << name;
    }
    // Deactivating the object is what unbinds the badge.
    object->SetActive(false);
    EXPECT_EQ(UIShopLayer::OnCloseLayerAsync.Actions().Size(), 0u);
    EXPECT_FALSE(ShopFreeRewardPacks::OnGemRewardAvailabilityChanged.HasListeners());
    EXPECT_FALSE(GameEventBus::OnHeartDataChange.HasListeners());
    EXPECT_FALSE(DataManager::OnValidatePlayerData.HasListeners());
}

}  // namespace
}  // namespace game
