/*
 * Checks what the fortune shop hands out and when it refuses: daily free claims, rewarded ads, gem
 * purchases, token exchange, paid packages and the claimable hint. The fixture configures both
 * shops and opens the equipment wheel, after which the tests edit the live configuration, set
 * balances or move `now` and call the service. Results are read from three places: the returned
 * error, the resource balances, and the saved counters. Daily counters belong to a wheel and a
 * calendar day, while package counts belong to a session, so moving the clock clears them at
 * different times.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/fortune/service/fortune_service_fixture.h"

namespace game {
namespace {

using testing::kFortuneDay;
using testing::kFortuneDayD;

constexpr IAPCategory kEquipmentPack = IAPCategory::FortuneEquipmentTokenSmall;
constexpr IAPCategory kPetPack = IAPCategory::FortunePetTokenSmall;

// Both wheels open with the equipment wheel running from D; each wheel has a shop of the default numbers,
// one package of limit 2, and the equipment wheel an exchange offer of 5 gold for 3 tokens.
class FortuneShopTest : public testing::FortuneServiceTest {
protected:
    // The configuration is complete before BeginBoth starts the session. The clock starts at noon
    // on day D, so a shift by whole days lands at noon of another day, away from the midnight at
    // which the counters reset.
    FortuneShopTest() {
        config->EquipmentFortuneShop = Shop<EquipmentFortuneShopSO>(kEquipmentPack);
        config->PetFortuneShop = Shop<PetFortuneShopSO>(kPetPack);
        FortuneExchangeOfferConfig offer;
        offer.OfferId = "gold";
        offer.Cost = 3;
        offer.Rewards = {testing::Reward(RewardType::Gold, 5)};
        config->EquipmentFortune->Records[0]->ExchangeOffers = {offer};
        BeginBoth(kFortuneDayD + kFortuneDay / 2);
    }

    template <class ShopSO>
    static std::shared_ptr<ShopSO> Shop(IAPCategory package) {
        FortuneShopData data;
        data.IapPackages = {LuckySpinIapPackageConfig{"pack", package, 2}};
        auto shop = std::make_shared<ShopSO>();
        shop->Records = {data};
        return shop;
    }
    // Hands out the live record, so an edit made through it takes effect at the next service call
    // without a new service or session.
    FortuneShopData& EquipmentShop() { return *config->EquipmentFortuneShop->Records[0]; }
    static int Amount(ResourceTypes resource) { return DataManager::GetResourceAmount(resource); }
    // Sets the balance to `amount` and does not add to it: with 2 held, Give(resource, 7) changes
    // the balance by 5, and a lower amount takes the difference away. Tests can therefore call it
    // repeatedly without tracking what is left.
    static void Give(ResourceTypes resource, int amount) {
        DataManager::ChangeResource(resource, amount - Amount(resource), ActiveEvent::No, IsSave::No);
    }
    // Reads the saved record without passing through the service, so no day change is applied.
    // That makes a stale record visible, which GetDailyShop would reset first.
    static FortuneDailyShopSaveData& Daily(FortuneType type) { return *State(type).DailyShop; }

    // A claim's error, checking that a refusal hands back nothing.
    template <class Claim>
    FortuneError Take(Claim claim) {
        // Both outputs start filled, so finding them empty after a refusal proves that the service
        // cleared them and did not merely leave them alone.
        RewardList rewards = {testing::Reward(RewardType::Gold, 1)};
        engine::Action changed = engine::Action::Closure([] {});
        const FortuneError error = (Service().*claim)(FortuneType::Equipment, rewards, changed);
        if (error != FortuneError::None) {
            EXPECT_TRUE(rewards.empty());
            EXPECT_FALSE(changed);
        } else if (changed) {
            // On success the caller must run the callback to announce the change, so the helper
            // does that as well.
            changed();
        }
        return error;
    }
    static IAPProduct Product(IAPCategory category) {
        IAPProduct product;
        product.Category = category;
        return product;
    }
};

TEST_F(FortuneShopTest, TheFirstAccessAfterMidnightResetsThatWheelOnly) {
    // The free claim comes first because the ad claim is refused without it. After the three
    // claims each equipment counter stands at 1, so the later sum of 0 can come only from the
    // reset.
    ASSERT_EQ(Take(&FortuneService::ClaimDailyFree), FortuneError::None);
    ASSERT_EQ(Take(&FortuneService::GrantRewardedAd), FortuneError::None);
    Give(ResourceTypes::Gem, 100);
    ASSERT_EQ(Take(&FortuneService::BuyGemTokens), FortuneError::None);
    // GetDailyShop returns a pointer into the save data, so this writes the pet wheel's counter
    // directly. It works although the pet wheel is not the one running.
    Service().GetDailyShop(FortuneType::Pet)->FreeClaimCount = 1;
    EXPECT_EQ(Daily(FortuneType::Equipment).DayKey, Text{"20270105"});

    now = kFortuneDayD + kFortuneDay - 1;
    EXPECT_EQ(Service().GetFreeRemaining(FortuneType::Equipment), 0) << "23:59:59 is still the same day";
    EXPECT_EQ(Service().GetNextDailyReset(), engine::DateTime::FromUnixSeconds(kFortuneDayD + kFortuneDay));

    now = kFortuneDayD + kFortuneDay;
    // This access performs the reset. Nothing runs at midnight itself: the pet record below keeps
    // its old key and count until GetDailyShop is called for it.
    const FortuneDailyShopSaveData* equipment = Service().GetDailyShop(FortuneType::Equipment);
    ASSERT_NE(equipment, nullptr);
    EXPECT_EQ(equipment->DayKey, Text{"20270106"});
    EXPECT_EQ(equipment->FreeClaimCount + equipment->RewardedAdClaimCount + equipment->GemPurchaseCount, 0);
    EXPECT_EQ(Daily(FortuneType::Pet).FreeClaimCount, 1) << "the other wheel waits for its own access";
    EXPECT_EQ(Daily(FortuneType::Pet).DayKey, Text{"20270105"});
    EXPECT_EQ(Service().GetDailyShop(FortuneType::Pet)->FreeClaimCount, 0);
}

// Setting the date back (or forward and back again) never opens another day's claims.
TEST_F(FortuneShopTest, AClockSetBackKeepsTheDaysCounts) {
    ASSERT_EQ(Take(&FortuneService::ClaimDailyFree), FortuneError::None);
    // From noon on D the shifts lead to one day back, two days back and the starting time. The
    // saved key stays at D throughout, because a day earlier than the key does not start new
    // counts.
    for (const int64_t shift : {-kFortuneDay, -2 * kFortuneDay, int64_t{0}}) {
        SCOPED_TRACE(shift);
        now = kFortuneDayD + kFortuneDay / 2 + shift;
        EXPECT_EQ(Service().GetFreeRemaining(FortuneType::Equipment), 0);
        EXPECT_EQ(Take(&FortuneService::ClaimDailyFree), FortuneError::DailyLimitReached);
    }
    EXPECT_EQ(Daily(FortuneType::Equipment).DayKey, Text{"20270105"});

    // A claim on a day ahead keeps that day's counts when the clock comes back.
    now = kFortuneDayD + kFortuneDay + 10;
    ASSERT_EQ(Take(&FortuneService::ClaimDailyFree), FortuneError::None);
    // The saved key is now a day ahead of the clock. It must not move back, or the claim could be
    // taken once more on D and again when the next day comes.
    now = kFortuneDayD + kFortuneDay / 2;
    EXPECT_EQ(Take(&FortuneService::ClaimDailyFree), FortuneError::DailyLimitReached);
    EXPECT_EQ(Daily(FortuneType::Equipment).DayKey, Text{"20270106"});
}

TEST_F(FortuneShopTest, AdsNeedTheDaysFreeClaimFirstThenStopAtTheLimit) {
    EquipmentShop().AdsDailyLimit = 2;
    EquipmentShop().AdsTokenAmount = 3;
    // CanClaimRewardedAd gives the same answer as the grant but hands out nothing, so the free
    // claim is still open two lines below.
    EXPECT_EQ(Service().CanClaimRewardedAd(FortuneType::Equipment), FortuneError::DailyFreeRequired);
    EXPECT_EQ(Take(&FortuneService::GrantRewardedAd), FortuneError::DailyFreeRequired);
    EXPECT_TRUE(Service().HasFreeShopClaim(FortuneType::Equipment));

    saves = 0;
    events.clear();
    RewardList rewards;
    engine::Action changed;
    ASSERT_EQ(Service().ClaimDailyFree(FortuneType::Equipment, rewards, changed), FortuneError::None);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->RewardType, RewardType::FortuneSpinToken);
    EXPECT_EQ(rewards[0]->Quantity, 1);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(Service().HasFreeShopClaim(FortuneType::Equipment));
    EXPECT_EQ(Take(&FortuneService::ClaimDailyFree), FortuneError::DailyLimitReached);

    // With a limit of 2 the third attempt is refused. The balance of 7 is 1 token from the free
    // claim plus 2 ads of 3 tokens.
    const std::vector<FortuneError> ads = {FortuneError::None, FortuneError::None,
                                           FortuneError::DailyLimitReached};
    for (size_t i = 0; i < ads.size(); ++i) EXPECT_EQ(Take(&FortuneService::GrantRewardedAd), ads[i]) << i;
    EXPECT_EQ(Amount(ResourceTypes::FortuneSpinToken), 1 + 2 * 3);
    EXPECT_EQ(Service().GetRewardedAdRemaining(FortuneType::Equipment), 0);

    // The day's ads are already used up, yet the answer is InvalidConfig: the token amount is
    // checked before the daily limit.
    EquipmentShop().AdsTokenAmount = 0;
    EXPECT_EQ(Service().CanClaimRewardedAd(FortuneType::Equipment), FortuneError::InvalidConfig);
    EXPECT_EQ(Service().CanClaimRewardedAd(FortuneType::Pet), FortuneError::NotActive);
}

TEST_F(FortuneShopTest, GemTokensTakeExactlyTheirCostOrNothing) {
    EquipmentShop().GemDailyLimit = 2;
    // One gem short of the default cost of 100. A refusal must leave both the balance and the
    // purchase counter untouched, or a failed attempt would use up the day's limit.
    Give(ResourceTypes::Gem, 99);
    EXPECT_EQ(Take(&FortuneService::BuyGemTokens), FortuneError::NotEnoughGem);
    EXPECT_EQ(Amount(ResourceTypes::Gem), 99);
    EXPECT_EQ(Daily(FortuneType::Equipment).GemPurchaseCount, 0);

    Give(ResourceTypes::Gem, 100);
    int gemEvents = 0;
    // The handler holds a reference to the local counter while the event itself is static, so the
    // Clear below has to run before `gemEvents` goes out of scope.
    GameEventBus::OnGemChange += engine::Action::Closure([&gemEvents] { ++gemEvents; });
    RewardList rewards;
    engine::Action changed;
    ASSERT_EQ(Service().BuyGemTokens(FortuneType::Equipment, rewards, changed), FortuneError::None)
        << "the free claim is not needed first";
    EXPECT_EQ(Amount(ResourceTypes::Gem), 0);
    EXPECT_EQ(Amount(ResourceTypes::FortuneSpinToken), 10);
    EXPECT_EQ(gemEvents, 0) << "announced when the caller runs the callback";
    ASSERT_TRUE(changed);
    changed();
    EXPECT_EQ(gemEvents, 1);
    GameEventBus::OnGemChange.Clear();

    // The gems suffice, so the refusal comes from the limit alone: one purchase is already counted
    // and the lowered limit of 1 applies at once. The two broken shops that follow report
    // InvalidConfig despite that used-up limit, which puts the configuration check first.
    Give(ResourceTypes::Gem, 100);
    EquipmentShop().GemDailyLimit = 1;
    EXPECT_EQ(Take(&FortuneService::BuyGemTokens), FortuneError::DailyLimitReached);
    for (const auto& [cost, amount] : std::vector<std::pair<int, int>>{{0, 10}, {100, 0}}) {
        EquipmentShop().GemCost = cost;
        EquipmentShop().GemTokenAmount = amount;
        EXPECT_EQ(Service().CanBuyGemTokens(FortuneType::Equipment), FortuneError::InvalidConfig);
    }
}

TEST_F(FortuneShopTest, ExchangeChecksTheOfferBeforeTheTokensAndCountsPurchases) {
    FortuneExchangeOfferConfig& offer = *config->EquipmentFortune->Records[0]->ExchangeOffers[0];
    RewardList rewards;
    engine::Action changed;
    // Two tokens are fewer than the 3 the offer costs. The unknown offer is nevertheless reported
    // as not found, since the offer is looked up before the balance is compared.
    Give(ResourceTypes::FortuneEquipmentToken, 2);
    EXPECT_EQ(Service().CanExchange(FortuneType::Equipment, "none"), FortuneError::ExchangeOfferNotFound);
    EXPECT_EQ(Service().CanExchange(FortuneType::Equipment, "gold"), FortuneError::NotEnoughExchangeToken);

    // Two exchanges take 2 x 3 of the 7 tokens and leave 1, and add 2 x 5 gold. The list then
    // holds a single reward because the second call replaces the first one's result and does not
    // append to it.
    Give(ResourceTypes::FortuneEquipmentToken, 7);
    const int gold = Amount(ResourceTypes::Gold);
    ASSERT_EQ(Service().Exchange(FortuneType::Equipment, "gold", rewards, changed), FortuneError::None);
    ASSERT_EQ(Service().Exchange(FortuneType::Equipment, "gold", rewards, changed), FortuneError::None);
    EXPECT_EQ(Amount(ResourceTypes::FortuneEquipmentToken), 1);
    EXPECT_EQ(Amount(ResourceTypes::Gold), gold + 10);
    EXPECT_EQ(Service().GetExchangePurchaseCount(FortuneType::Equipment, "gold"), 2);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_NE(rewards[0], offer.Rewards[0]) << "a copy of the configuration";

    // Nine tokens cover each cost in the table, so a refusal can stem only from the offer. The
    // rows spoil one thing each: a free offer, no rewards, an empty entry, a zero quantity and a
    // reward of no type.
    Give(ResourceTypes::FortuneEquipmentToken, 9);
    struct Case {
        int cost;
        RewardList rewards;
    };
    const std::vector<Case> broken = {{0, {testing::Reward(RewardType::Gold, 5)}},
                                      {3, {}},
                                      {3, {nullptr}},
                                      {3, {testing::Reward(RewardType::Gold, 0)}},
                                      {3, {testing::Reward(RewardType::None, 5)}}};
    for (size_t i = 0; i < broken.size(); ++i) {
        offer.Cost = broken[i].cost;
        offer.Rewards = broken[i].rewards;
        EXPECT_EQ(Service().Exchange(FortuneType::Equipment, "gold", rewards, changed),
                  FortuneError::InvalidConfig)
            << i;
        EXPECT_TRUE(rewards.empty());
    }
    EXPECT_EQ(Amount(ResourceTypes::FortuneEquipmentToken), 9);
    EXPECT_EQ(Service().GetExchangePurchaseCount(FortuneType::Equipment, "gold"), 2);
}

TEST_F(FortuneShopTest, APackageOfLimitTwoSellsTwicePerSessionAndTheOtherWheelsIsNotCounted) {
    const IAPProduct equipment = Product(kEquipmentPack);
    const IAPProduct pet = Product(kPetPack);
    EXPECT_FALSE(Service().CanPurchase(FortuneType::Equipment, kPetPack));
    for (int bought = 0; bought < 2; ++bought) {
        EXPECT_TRUE(Service().CanPurchase(FortuneType::Equipment, kEquipmentPack)) << bought;
        Service().HandlePurchaseSuccess(&equipment);
    }
    // A purchase of a package that the running wheel's shop does not list is counted for neither
    // wheel, and a null product is ignored.
    Service().HandlePurchaseSuccess(&pet);
    Service().HandlePurchaseSuccess(nullptr);
    EXPECT_FALSE(Service().CanPurchase(FortuneType::Equipment, kEquipmentPack));
    EXPECT_EQ(Service().GetIapPurchaseCount(FortuneType::Equipment, kEquipmentPack), 2);
    EXPECT_EQ(Service().GetIapPurchaseCount(FortuneType::Equipment, kPetPack), 0);
    EXPECT_EQ(Service().GetIapPurchaseCount(FortuneType::Pet, kPetPack), 0);

    // A limit of 0 means unlimited, so the two purchases already counted no longer block a third.
    // The limit is put back to 2 so that the later checks depend on the session again.
    config->EquipmentFortuneShop->Records[0]->IapPackages[0]->PurchaseLimit = 0;
    EXPECT_TRUE(Service().CanPurchase(FortuneType::Equipment, kEquipmentPack)) << "no limit";
    config->EquipmentFortuneShop->Records[0]->IapPackages[0]->PurchaseLimit = 2;

    now = kFortuneDayD + 3 * kFortuneDay + 10;
    EXPECT_FALSE(Service().CanPurchase(FortuneType::Equipment, kEquipmentPack)) << "the pet wheel runs";
    // A purchase that completes while the other wheel runs is not credited to that wheel, nor does
    // it carry over into the equipment wheel's next session, whose count starts at 0.
    Service().HandlePurchaseSuccess(&equipment);
    EXPECT_EQ(Service().GetIapPurchaseCount(FortuneType::Pet, kEquipmentPack), 0);
    now = kFortuneDayD + 6 * kFortuneDay + 10;
    EXPECT_TRUE(Service().CanPurchase(FortuneType::Equipment, kEquipmentPack)) << "the next session";
    EXPECT_EQ(Service().GetIapPurchaseCount(FortuneType::Equipment, kEquipmentPack), 0);
}

TEST_F(FortuneShopTest, MarkingTheBannerOpenedTwiceSavesOnce) {
    EXPECT_FALSE(Service().HasOpenedBanner(FortuneType::Equipment));
    Service().MarkBannerOpened(FortuneType::Equipment);
    Service().MarkBannerOpened(FortuneType::Equipment);
    EXPECT_TRUE(Service().HasOpenedBanner(FortuneType::Equipment));
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(events.empty()) << "raises nothing";
}

TEST_F(FortuneShopTest, AClaimableRewardIsTokensForASpinAMilestoneOrTheFreeClaim) {
    struct Case {
        const char* name;
        int tokens;
        int spins;
        bool freeTaken;
        FortuneType type;
        bool claimable;
    };
    // Tokens count for both wheels whether or not they run, while the free claim counts only for
    // the running one. Ten spins reach the first milestone, and a free count of 1 uses up the
    // default daily limit.
    const std::vector<Case> cases = {
        {"nothing", 0, 0, true, FortuneType::Equipment, false},
        {"a spin's tokens", 1, 0, true, FortuneType::Equipment, true},
        {"a spin's tokens, the wheel not running", 1, 0, true, FortuneType::Pet, true},
        {"a reached milestone", 0, 10, true, FortuneType::Equipment, true},
        {"the free claim", 0, 0, false, FortuneType::Equipment, true},
        {"the free claim of a wheel not running", 0, 0, false, FortuneType::Pet, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tokens, spins and the free count are set anew for the wheel in each row, so no row
        // inherits a reason to be claimable from the one before.
        Give(ResourceTypes::FortuneSpinToken, c.tokens);
        State(c.type).TotalSuccessfulSpins = c.spins;
        Service().GetDailyShop(c.type)->FreeClaimCount = c.freeTaken ? 1 : 0;
        EXPECT_EQ(Service().HasClaimableReward(c.type), c.claimable);
    }
    // The last row left the pet wheel without spins, and its open free claim does not count while
    // it is not running. Only the tokens could make it claimable, and 2 are fewer than the price
    // of 3.
    config->SingleSpinCost = 3;
    Give(ResourceTypes::FortuneSpinToken, 2);
    EXPECT_FALSE(Service().HasClaimableReward(FortuneType::Pet)) << "less than one spin";
}

}  // namespace
}  // namespace game
