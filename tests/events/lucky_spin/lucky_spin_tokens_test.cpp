/*
 * Checks how the spin service hands out and takes tokens: the daily free claim, rewarded ads, gem
 * purchases, paid packages and the exchange shop. A test usually adjusts the shared config, opens
 * a session, calls the service, and then compares the returned error with the save data, the event
 * log and the save count. A refused call matters as much as a granted one, so many checks confirm
 * that balances stayed as they were. Day and session limits are crossed by assigning to the clock
 * variable, not by waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/lucky_spin/lucky_spin_fixture.h"

namespace game {
namespace {

using testing::kLuckySpinDuration;
using testing::kLuckySpinStart;
using testing::Reward;

// 2027-01-06 00:00:00 UTC, the day after kLuckySpinStart.
constexpr int64_t kNextUtcDay = 1799193600;

class LuckySpinTokensTest : public testing::LuckySpinTest {
protected:
    // Every test starts with one valid offer on the first wheel, 30 tokens for 500 gold. Both
    // handlers append to the same log, so a test can compare the order of events as well as their
    // number. The exchange entry carries the numeric value of the reward type it was raised with.
    LuckySpinTokensTest() {
        LuckySpinExchangeOfferConfig offer;
        offer.OfferId = "gold30";
        offer.Cost = 30;
        offer.Rewards = {Reward(RewardType::Gold, 500)};
        config->RotationOrder[0]->ExchangeOffers = {offer};
        GameEventBus::OnLuckySpinExchangeTokenChanged +=
            MulticastDelegate<RewardType>::Handler::Closure([this](RewardType type) {
                events.push_back("exchange " + std::to_string(static_cast<int>(type)));
            });
        GameEventBus::OnGemChange += engine::Action::Closure([this] { events.push_back("gem"); });
    }
    // The two events are static and their handlers capture this fixture. Left subscribed, they
    // would write into a destroyed object when a later test raises the event.
    ~LuckySpinTokensTest() override {
        GameEventBus::OnLuckySpinExchangeTokenChanged.Clear();
        GameEventBus::OnGemChange.Clear();
    }
    static int Gems() { return DataManager::GetResourceAmount(ResourceTypes::Gem); }
    // ChangeResource takes a difference, not a balance: going from 99 to 150 passes 51. The event
    // is switched off so that preparing a balance adds no "gem" entry to the log.
    static void SetGems(int gems) {
        DataManager::ChangeResource(ResourceTypes::Gem, gems - Gems(), ActiveEvent::No, IsSave::No);
    }

    // Out-parameters reused from call to call. A refused claim empties the rewards and leaves no
    // action, so nothing from the previous success lingers.
    RewardList rewards;
    engine::Action action;
};

TEST_F(LuckySpinTokensTest, OneFreeClaimADayThenAdsUntilTheirLimit) {
    StartSession();
    // The free claim comes first in the day; until it is made, an ad is refused with its own error
    // and not with the limit error.
    EXPECT_EQ(Service().CanClaimRewardedAd(), LuckySpinError::DailyFreeRequired);
    ASSERT_EQ(Service().ClaimDailyFree(rewards, action), LuckySpinError::None);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(*rewards[0], (RewardItem{RewardType::SpinToken, 0, 1}));
    EXPECT_EQ(Data().TokenAmount, 1);
    EXPECT_EQ(Data().DailyShopData->LastDailyFreeClaimTimestamp, kLuckySpinStart);
    EXPECT_EQ(Service().ClaimDailyFree(rewards, action), LuckySpinError::DailyLimitReached);
    EXPECT_TRUE(rewards.empty());
    EXPECT_FALSE(action);

    for (int ad = 1; ad <= 5; ++ad)
        EXPECT_EQ(Service().GrantRewardedAd(rewards, action), LuckySpinError::None);
    EXPECT_EQ(Service().CanClaimRewardedAd(), LuckySpinError::DailyLimitReached);
    EXPECT_EQ(Service().GrantRewardedAd(rewards, action), LuckySpinError::DailyLimitReached);
    // One token from the free claim and one from each of the five ads make 6; the refused sixth ad
    // added nothing.
    EXPECT_EQ(Data().TokenAmount, 6);

    // The limit follows the UTC calendar day. The last second of the day is still refused, and one
    // second later both the free claim and the ads are open again.
    now = kNextUtcDay - 1;
    EXPECT_EQ(Service().ClaimDailyFree(rewards, action), LuckySpinError::DailyLimitReached);
    now = kNextUtcDay;
    EXPECT_EQ(Service().ClaimDailyFree(rewards, action), LuckySpinError::None) << "a new UTC day";
    EXPECT_EQ(Service().GrantRewardedAd(rewards, action), LuckySpinError::None);
}

TEST_F(LuckySpinTokensTest, GemsBuyTenTokensOnceADayAndTheGemDisplayHearsWhenTheActionIsReleased) {
    StartSession();
    // One gem short of the price, which the later purchase shows to be 100 (150 falls to 50). The
    // refusal must leave both balances alone.
    SetGems(99);
    EXPECT_EQ(Service().BuyGemTokens(rewards, action), LuckySpinError::NotEnoughGem);
    EXPECT_EQ(Gems(), 99);
    EXPECT_EQ(Data().TokenAmount, 0);

    SetGems(150);
    ASSERT_EQ(Service().BuyGemTokens(rewards, action), LuckySpinError::None);
    EXPECT_EQ(Gems(), 50);
    EXPECT_EQ(Data().TokenAmount, 10);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->Quantity, 10);
    EXPECT_EQ(std::count(events.begin(), events.end(), "gem"), 0) << "held back with the action";
    // The purchase has already changed the gem balance here; what the action holds back is the
    // announcement. A caller that drops the action leaves the gem display showing the old amount.
    ASSERT_TRUE(action);
    action();
    EXPECT_EQ(std::count(events.begin(), events.end(), "gem"), 1);
    EXPECT_TRUE(StepUntilSaved([this] { return std::count(events.begin(), events.end(), "token") == 1; }));
    EXPECT_EQ(Service().CanBuyGemTokens(), LuckySpinError::DailyLimitReached);
}

TEST_F(LuckySpinTokensTest, AGemPurchaseSettingBelowOneIsInvalidConfig) {
    // Each row breaks one setting: the daily limit, the cost, then the token count. A limit of 0
    // is invalid here, unlike a package limit, where 0 means unlimited.
    for (const auto& [cost, tokens, limit] :
         std::vector<std::tuple<int, int, int>>{{100, 10, 0}, {0, 10, 1}, {100, 0, 1}}) {
        config->GemPurchase = {cost, tokens, limit};
        StartSession();
        // Plenty for any of the costs, so a shortage of gems cannot be what causes the refusal.
        SetGems(1000);
        EXPECT_EQ(Service().CanBuyGemTokens(), LuckySpinError::InvalidConfig)
            << cost << "/" << tokens << "/" << limit;
        EXPECT_EQ(Service().BuyGemTokens(rewards, action), LuckySpinError::InvalidConfig);
        EXPECT_EQ(Gems(), 1000);
    }
}

TEST_F(LuckySpinTokensTest, APackageLimitedToTwoSellsTwicePerSession) {
    config->IapPackages = {LuckySpinIapPackageConfig{"small", IAPCategory::LuckySpinTokenSmall, 2},
                           LuckySpinIapPackageConfig{"mega", IAPCategory::LuckySpinTokenMega, 0}};
    StartSession();
    EXPECT_FALSE(Service().CanPurchase(IAPCategory::LuckySpinTokenLarge)) << "no such package";
    for (int bought = 0; bought < 2; ++bought) {
        EXPECT_TRUE(Service().CanPurchase(IAPCategory::LuckySpinTokenSmall)) << bought;
        Service().RecordIapPurchase(IAPCategory::LuckySpinTokenSmall);
    }
    EXPECT_FALSE(Service().CanPurchase(IAPCategory::LuckySpinTokenSmall));
    EXPECT_EQ(Service().GetIapPurchaseCount(IAPCategory::LuckySpinTokenSmall), 2);
    // Each recorded purchase saves at once, so two purchases give two saves.
    EXPECT_EQ(saves, 2);
    for (int bought = 0; bought < 5; ++bought) Service().RecordIapPurchase(IAPCategory::LuckySpinTokenMega);
    EXPECT_TRUE(Service().CanPurchase(IAPCategory::LuckySpinTokenMega)) << "limit 0: no limit";

    // Moving the clock by one full duration lands in the next session, and the count reads 0
    // without another StartSession call.
    now += kLuckySpinDuration;
    EXPECT_TRUE(Service().CanPurchase(IAPCategory::LuckySpinTokenSmall)) << "the next session";
    EXPECT_EQ(Service().GetIapPurchaseCount(IAPCategory::LuckySpinTokenSmall), 0);
}

TEST_F(LuckySpinTokensTest, AnExchangeTakesItsCostAndCountsTheOffer) {
    StartSession();
    // Exactly the cost of the offer, so the exchange succeeds and leaves 0, and the second attempt
    // below fails for lack of tokens.
    Data().EquipmentTokenAmount = 30;
    EXPECT_EQ(Service().CanExchange("w1", "none"), LuckySpinError::ExchangeOfferNotFound);
    ASSERT_EQ(Service().Exchange("w1", "gold30", rewards, action), LuckySpinError::None);
    EXPECT_EQ(Data().EquipmentTokenAmount, 0);
    EXPECT_EQ(Service().GetExchangePurchaseCount("gold30"), 1);
    // The whole log is compared: the token change is announced once, before the data change, and
    // no gem event slips in.
    EXPECT_EQ(events, (std::vector<std::string>{"exchange 23", "data"}));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->Quantity, 500);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 500);
    EXPECT_EQ(Service().Exchange("w1", "gold30", rewards, action), LuckySpinError::NotEnoughExchangeToken);

    // The caller passes the id of the wheel its shop was opened on. Once the session has moved on,
    // that id no longer matches and the offer counts start again from 0.
    now += kLuckySpinDuration;
    EXPECT_EQ(Service().CanExchange("w1", "gold30"), LuckySpinError::ExchangeShopUnavailable)
        << "a shop opened on the previous wheel";
    EXPECT_EQ(Service().GetExchangePurchaseCount("gold30"), 0);
}

TEST_F(LuckySpinTokensTest, UnfitOffersAreInvalidConfigAndTakeNothing) {
    // Four copies of the valid offer, each spoiled in one way: no cost, no rewards, a reward
    // without a type, a reward of quantity 0. Distinct ids let each be asked for separately.
    std::vector<LuckySpinExchangeOfferConfig> offers(4, *config->RotationOrder[0]->ExchangeOffers[0]);
    offers[0].Cost = 0;
    offers[1].Rewards = {};
    offers[2].Rewards = {Reward(RewardType::None, 5)};
    offers[3].Rewards = {Reward(RewardType::Gold, 0)};
    for (size_t i = 0; i < offers.size(); ++i) {
        offers[i].OfferId = "o" + std::to_string(i);
        config->RotationOrder[0]->ExchangeOffers.emplace_back(offers[i]);
    }
    StartSession();
    // More than the 30 a copy costs, so the refusals come from the config and not from the
    // balance.
    Data().EquipmentTokenAmount = 100;
    for (size_t i = 0; i < offers.size(); ++i)
        EXPECT_EQ(Service().Exchange("w1", offers[i].OfferId, rewards, action), LuckySpinError::InvalidConfig)
            << i;
    // Gem is not an exchange token, so the whole shop closes, even for the offer that is itself
    // valid.
    config->RotationOrder[0]->ExchangeTokenType = RewardType::Gem;
    EXPECT_EQ(Service().CanExchange("w1", "gold30"), LuckySpinError::ExchangeShopUnavailable);
    EXPECT_EQ(Data().EquipmentTokenAmount, 100);
}

// The offer's tokens were taken before anyone asked whether the inventory could take its rewards.
TEST_F(LuckySpinTokensTest, AnOfferTheInventoryCannotTakeKeepsTheTokens) {
    (*config->RotationOrder[0]->ExchangeOffers[0]).Rewards = {Reward(RewardType::Equipment, 1, 1001)};
    StartSession();
    Data().EquipmentTokenAmount = 30;
    // A copy of the entire save, so a change to any compared field shows, not just a change to the
    // token balance.
    const LuckySpinSaveData before = Data();
    EXPECT_EQ(Service().Exchange("w1", "gold30", rewards, action), LuckySpinError::InvalidConfig);
    EXPECT_EQ(Data(), before);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(saves, 0);
}

TEST_F(LuckySpinTokensTest, AddTokenNeverGoesBelowZeroNorPastTheLargestBalance) {
    StartSession();
    Data().TokenAmount = 3;
    // 3 - 5 would be -2 and is held at 0. The second argument decides about saving: the change is
    // announced either way, but false leaves the save count at 0.
    Service().AddToken(-5, false);
    EXPECT_EQ(Data().TokenAmount, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"token", "data"}));
    EXPECT_EQ(saves, 0);
    // 2147483640 + 10 is 3 past the largest 32-bit int. The balance must stop at 2147483647 and
    // not wrap to a negative number.
    Data().TokenAmount = 2147483640;
    Service().AddToken(10, true);
    EXPECT_EQ(Data().TokenAmount, 2147483647);
    EXPECT_EQ(saves, 1);
    events.clear();
    // Adding nothing is no change, so it raises no event even when a save is asked for.
    Service().AddToken(0, true);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Service().GetExchangeTokenAmount(RewardType::Gem), 0);
    EXPECT_FALSE(LuckySpinService::IsExchangeToken(RewardType::SpinToken));
    EXPECT_TRUE(LuckySpinService::IsExchangeToken(RewardType::PetToken));
}

TEST_F(LuckySpinTokensTest, WithoutASessionEverySourceIsUnavailable) {
    // With no wheel in the rotation there is no session to open. The error must be the same for
    // every source, ahead of any check of limits, price or offer.
    config->RotationOrder.clear();
    EXPECT_EQ(Service().ClaimDailyFree(rewards, action), LuckySpinError::FeatureUnavailable);
    EXPECT_EQ(Service().CanClaimRewardedAd(), LuckySpinError::FeatureUnavailable);
    EXPECT_EQ(Service().CanBuyGemTokens(), LuckySpinError::FeatureUnavailable);
    EXPECT_EQ(Service().CanExchange("w1", "gold30"), LuckySpinError::FeatureUnavailable);
    EXPECT_FALSE(Service().CanPurchase(IAPCategory::LuckySpinTokenSmall));
}

}  // namespace
}  // namespace game
