// The Lucky Spin shop on its shipped template over the real service: the token sources and their limits,
// the reset countdown, the store packages, the exchange rows of either wheel kind and every refusal.
#include "screens/lucky_spin/ui_lucky_spin_shop_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_event_bus.h"
#include "core/time/date_time_helper.h"
#include "data/data_manager.h"
#include "screens/lucky_spin/lucky_spin_shop_screen_fixture.h"
#include "services/ad_manager_scene.h"
#include "support/counting_layers.h"

namespace game {
namespace {

using testing::LuckySpinTestWheel;
using testing::Reward;

// The single reward of 1500 gems is the number that later shows up as "x1,500" on a row and as
// 1500 in the reward popup.
LuckySpinExchangeOfferConfig Offer(const std::string& id, LuckySpinExchangeLayout layout, int cost) {
    LuckySpinExchangeOfferConfig offer;
    offer.OfferId = id;
    offer.LayoutPackType = layout;
    offer.Cost = cost;
    offer.Rewards = {Reward(RewardType::Gem, 1500)};
    return offer;
}

// The store is replaced by hooks on the event bus, and purchases end up in bought as pairs of
// product id and source. The hooks must be set before Open, since the shop reads them when it
// fills its packages.
class UILuckySpinShopLayerTest : public testing::LuckySpinPopupScreenTest {
protected:
    UILuckySpinShopLayerTest() {
        auto wheel = LuckySpinTestWheel("w1");
        wheel->ExchangeOffers = {Offer("gem", LuckySpinExchangeLayout::Utility_Gem, 20),
                                 Offer("energy", LuckySpinExchangeLayout::Utility_Energy, 10)};
        config->RotationOrder = {wheel};
        // The three packages differ on purpose in what they lack: small is complete with a limit
        // of 2, medium has neither id nor limit, and large has a limit but no store product. Mega
        // is absent, to cover a row without a package.
        config->IapPackages = {LuckySpinIapPackageConfig{"small", IAPCategory::LuckySpinTokenSmall, 2},
                               LuckySpinIapPackageConfig{"", IAPCategory::LuckySpinTokenMedium, 0},
                               LuckySpinIapPackageConfig{"large", IAPCategory::LuckySpinTokenLarge, 1}};
        GameEventBus::GetIAPProductByCategory = [](IAPCategory category) -> std::optional<IAPProduct> {
            IAPProduct product;
            product.Category = category;
            if (category == IAPCategory::LuckySpinTokenSmall) {
                product.ProductID = "ls_small";
                product.Rewards = {Reward(RewardType::SpinToken, 5), Reward(RewardType::Gem, 1500)};
                return product;
            }
            // Medium gets a product whose ProductID is left empty. That is a different case from
            // nullopt, which means that the store does not know the category.
            if (category == IAPCategory::LuckySpinTokenMedium) return product;
            return std::nullopt;
        };
        // An empty string means that the price is not known yet, and the row shows it as "--".
        GameEventBus::GetProductPriceByProductCategory = [](IAPCategory category) {
            return category == IAPCategory::LuckySpinTokenSmall ? std::string("$0.99") : std::string();
        };
        GameEventBus::OnBuyProduct += engine::Delegate<std::string, std::string>::Closure(
            [this](std::string product, std::string source) { bought.emplace_back(product, source); });
    }
    // The bus is static and the purchase closure holds this fixture, so all three hooks are
    // removed before the fixture goes. Clear drops every listener of OnBuyProduct, not just this
    // one.
    ~UILuckySpinShopLayerTest() override {
        GameEventBus::GetIAPProductByCategory = {};
        GameEventBus::GetProductPriceByProductCategory = {};
        GameEventBus::OnBuyProduct.Clear();
    }

    UILuckySpinShopLayer* Open() {
        StartRuntime();
        shop = OpenLayer<UILuckySpinShopLayer>("LuckySpinShopLayer");
        host_.Step();
        return shop;
    }
    // Returns the live save record, so a write changes what the service sees. The shop shows it
    // after Refresh. The record is dereferenced unchecked, so Open has to come first.
    static LuckySpinDailyShopSaveData& Daily() { return *Data().DailyShopData; }
    // ChangeResource takes a difference, so the current amount is subtracted first: with 150 held,
    // SetGems(99) passes -51. The change is made without an event or a save.
    static void SetGems(int gems) {
        DataManager::ChangeResource(ResourceTypes::Gem,
                                    gems - DataManager::GetResourceAmount(ResourceTypes::Gem),
                                    ActiveEvent::No, IsSave::No);
    }
    // Gives null when no row has the category, so a caller that dereferences the result directly
    // relies on the template having that row.
    UILuckySpinIapItem* Package(IAPCategory category) const {
        for (const auto& item : shop->iapItems)
            if (item->Category() == category) return item.Get();
        return nullptr;
    }
    // Looks at activeInHierarchy rather than the row's own flag, because a row that is switched on
    // inside a hidden section is not on show.
    std::vector<UILuckySpinExchangeItem*> ShownExchangeRows() const {
        std::vector<UILuckySpinExchangeItem*> shown;
        for (const auto& item : shop->exchangeItems)
            if (item->gameObject()->activeInHierarchy()) shown.push_back(item.Get());
        return shown;
    }
    // Worked out from the current clock on each call, so the expected text moves along with the
    // time that a test sets.
    std::string TimeToMidnight() const {
        return DateTimeHelper::FormatTime(engine::DateTime(2027, 1, 6) - engine::DateTime::UtcNow(),
                                          TimeDisplayFormat::Standard);
    }

    UILuckySpinShopLayer* shop = nullptr;
    std::vector<std::pair<std::string, std::string>> bought;
};

TEST_F(UILuckySpinShopLayerTest, TheFreeButtonTurnsIntoTheAdButtonThenCountsDownToMidnightUtc) {
    // The limit text gives what is left, not what is used: 3 ads of 5 read as "Limit 2/5". Once
    // the free claim is spent the text changes over to the ad limit, and at 5 ads the button goes
    // off and the countdown takes the place of the label.
    const struct {
        int freeClaims;
        int adClaims;
        bool on, badge, adMark, stateShown;
        const char* state;  // nullptr: the time to midnight UTC
        const char* limit;
    } cases[] = {
        {0, 0, true, true, false, true, "Free", "Limit 1/1"},
        {1, 0, true, false, true, false, "", "Limit 5/5"},
        {1, 3, true, false, true, false, "", "Limit 2/5"},
        {1, 5, false, false, false, true, nullptr, "Limit 0/5"},
    };
    ASSERT_NE(Open(), nullptr);
    for (const auto& c : cases) {
        // The counts are written straight into the save data, so the explicit Refresh is what
        // brings each case onto the screen.
        Daily().DailyFreeClaimCount = c.freeClaims;
        Daily().RewardedAdClaimCount = c.adClaims;
        shop->Refresh();
        const std::string label =
            std::to_string(c.freeClaims) + " free, " + std::to_string(c.adClaims) + " ads";
        EXPECT_EQ(shop->freeButton->interactable(), c.on) << label;
        EXPECT_EQ(shop->freeNotify->activeSelf(), c.badge) << label;
        EXPECT_EQ(shop->freeAdsIcon->activeSelf(), c.adMark) << label;
        EXPECT_EQ(shop->freeStateText->gameObject()->activeSelf(), c.stateShown) << label;
        EXPECT_EQ(shop->freeStateText->text(), c.state != nullptr ? std::string(c.state) : TimeToMidnight())
            << label;
        EXPECT_EQ(shop->freeLimitText->text(), c.limit) << label;
    }
    EXPECT_EQ(shop->ResetCountdownEnd(), engine::DateTime(2027, 1, 6));
}

TEST_F(UILuckySpinShopLayerTest, UsedGemPurchasesCountDownInsteadOfThePrice) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(shop->gemButton->interactable());
    EXPECT_EQ(shop->gemStateText->text(), "<sprite name=gem> 100");
    EXPECT_EQ(shop->gemLimitText->text(), "Limit 1/1");
    Daily().GemPurchaseCount = 1;
    shop->Refresh();
    EXPECT_FALSE(shop->gemButton->interactable());
    EXPECT_EQ(shop->gemStateText->text(), TimeToMidnight());
    EXPECT_EQ(shop->gemLimitText->text(), "Limit 0/1");
    const std::string before = shop->gemStateText->text();
    // An hour passes without a Refresh, so only the running countdown can change the text. The
    // expected time is worked out again at each step, within 300 steps.
    now += 3600;
    ASSERT_TRUE(host_.StepUntil([this] { return shop->gemStateText->text() == TimeToMidnight(); }, 300));
    EXPECT_NE(shop->gemStateText->text(), before) << "the countdown ticks on";
}

// The free claim gives 1 token, and the gem purchase adds 10 for a price of 100, which leads to 11
// tokens and 150 of the 250 gems.
TEST_F(UILuckySpinShopLayerTest, ClaimsGrantThroughTheServiceAndShowTheirRewards) {
    ASSERT_NE(Open(), nullptr);
    SetGems(250);
    shop->freeButton->Press();
    host_.Step(2);
    EXPECT_EQ(Data().TokenAmount, 1);
    EXPECT_EQ(PopupQuantities(), std::vector<int>{1});
    EXPECT_TRUE(shop->freeAdsIcon->activeSelf()) << "the free claim is used";

    shop->gemButton->Press();
    host_.Step(2);
    EXPECT_EQ(Data().TokenAmount, 11);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 150);
    EXPECT_FALSE(shop->gemButton->interactable());
}

TEST_F(UILuckySpinShopLayerTest, TooFewGemsOpenTheMainShopWithoutFeedback) {
    // The counting catalogue is put in before the shop opens, so that later layer requests go
    // through it. Listing both the shop and the feedback popup lets the test prove that one was
    // shown and the other was not.
    auto counting = std::make_shared<testing::CountingLayerCatalogue>(std::vector<LayerType>{
        LayerType::ShopLayer, LayerType::GemLayer, LayerType::HeartLayer, LayerType::NavigationBarLayer,
        LayerType::PopupFeedbackLayer, LayerType::PopupRewardLayer});
    scene.layers->layerReferenceSO = counting;
    ASSERT_NE(Open(), nullptr);
    // 99 gems are one short of the price of 100. No purchase may be counted either, or the day's
    // limit would be used up for nothing.
    SetGems(99);
    shop->BuyGemTokens();
    host_.Step(5);
    EXPECT_EQ(counting->Shows(LayerType::ShopLayer), 1);
    EXPECT_EQ(counting->Shows(LayerType::PopupFeedbackLayer), 0);
    EXPECT_EQ(Daily().GemPurchaseCount, 0);
}

TEST_F(UILuckySpinShopLayerTest, WithoutAnAdToShowTheAdButtonSaysSo) {
    ASSERT_NE(Open(), nullptr);
    Daily().DailyFreeClaimCount = 1;
    shop->Refresh();
    shop->freeButton->Press();
    // The ad manager may tell its own notice first; each is read, then closed.
    std::vector<std::string> told;
    for (int i = 0; i < 4; ++i) {
        host_.Step(3);
        // The same message read in two rounds running is noted once. Closing the top layer after
        // each round lets the next notice come into view.
        if (!scene.Feedback().empty() && (told.empty() || told.back() != scene.Feedback()))
            told.push_back(scene.Feedback());
        scene.layers->CloseLastLayerGroup();
    }
    // The message may come at any place among those read, so the list is searched instead of
    // checking its last entry.
    EXPECT_NE(std::find(told.begin(), told.end(), "Ads are not available"), told.end())
        << ::testing::PrintToString(told);
    EXPECT_EQ(Daily().RewardedAdClaimCount, 0);
}

TEST_F(UILuckySpinShopLayerTest, AWatchedAdGrantsItsToken) {
    // The ad source has to be loaded before the press, or the button would take the path without
    // an ad. As a local it lasts until the grant has been checked.
    testing::QuickRewardedAds ads;
    ASSERT_TRUE(ads.Loaded(host_));
    ASSERT_NE(Open(), nullptr);
    Daily().DailyFreeClaimCount = 1;
    shop->Refresh();
    shop->freeButton->Press();
    // The grant arrives some frames after the press, so the test waits up to 120 steps for the
    // token before it reads the counts.
    ASSERT_TRUE(host_.StepUntil([] { return Data().TokenAmount == 1; }, 120));
    EXPECT_EQ(Daily().RewardedAdClaimCount, 1);
    EXPECT_EQ(shop->freeLimitText->text(), "Limit 4/5");
}

TEST_F(UILuckySpinShopLayerTest, PackagesShowTheirStoreEntryLimitAndPrice) {
    ASSERT_NE(Open(), nullptr);
    // Purchases are counted per category in the session data, under the category's integer value.
    // One of two bought leaves "Limit 1/2".
    Session().IapPurchaseCountByCategory->Set(static_cast<int32_t>(IAPCategory::LuckySpinTokenSmall), 1);
    shop->Refresh();
    UILuckySpinIapItem* small = Package(IAPCategory::LuckySpinTokenSmall);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->titleText->text(), "small");
    EXPECT_EQ(small->rewardText->text(), "5");
    // 1500 gems appear in the short form "1K50", unlike the exchange rows, which write the same
    // amount out as "x1,500".
    EXPECT_EQ(small->gemRewardText->text(), "1K50");
    EXPECT_EQ(small->priceText->text(), "$0.99");
    EXPECT_EQ(small->limitText->text(), "Limit 1/2");
    EXPECT_TRUE(small->buyButton->interactable());
    small->buyButton->Press();
    EXPECT_EQ(bought, (std::vector<std::pair<std::string, std::string>>{{"ls_small", "lucky_spin"}}));

    // The second purchase reaches the limit of 2. The row pointer taken earlier is still used
    // after Refresh, so the shop has to reuse its rows and not rebuild them.
    Session().IapPurchaseCountByCategory->Set(static_cast<int32_t>(IAPCategory::LuckySpinTokenSmall), 2);
    shop->Refresh();
    EXPECT_EQ(small->limitText->text(), "Limit 0/2");
    EXPECT_FALSE(small->buyButton->interactable()) << "sold out for the session";

    UILuckySpinIapItem* medium = Package(IAPCategory::LuckySpinTokenMedium);
    EXPECT_EQ(medium->titleText->text(), "LuckySpinTokenMedium") << "no package id: the category";
    EXPECT_EQ(medium->priceText->text(), "--") << "no price known yet";
    EXPECT_FALSE(medium->limitText->gameObject()->activeSelf()) << "no limit";
    // Large and mega end with the same dead button for different reasons: large has a package but
    // no store product, mega has no package at all.
    EXPECT_FALSE(Package(IAPCategory::LuckySpinTokenLarge)->buyButton->interactable())
        << "unknown to the store";
    EXPECT_FALSE(Package(IAPCategory::LuckySpinTokenMega)->buyButton->interactable()) << "no package";
}

TEST_F(UILuckySpinShopLayerTest, AStoreProductWithoutAnIdIsNotConfigured) {
    ASSERT_NE(Open(), nullptr);
    // The press must lead to a message and raise no purchase event, since there is no product id
    // to send.
    Package(IAPCategory::LuckySpinTokenMedium)->buyButton->Press();
    host_.Step(2);
    EXPECT_EQ(scene.Feedback(), "Product is not configured");
    EXPECT_TRUE(bought.empty());
}

TEST_F(UILuckySpinShopLayerTest, AnEquipmentWheelShowsItsOffersPricedInEquipmentTokens) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(shop->heroExchangeSections[0]->activeSelf());
    EXPECT_FALSE(shop->mountExchangeSections[0]->activeSelf());
    // The hidden rows are filtered out, so two offers give two rows, in the order of the wheel's
    // offers.
    const std::vector<UILuckySpinExchangeItem*> rows = ShownExchangeRows();
    ASSERT_EQ(rows.size(), 2u) << "the key row has no offer on this wheel";
    EXPECT_EQ(rows[0]->OfferId(), "gem");
    EXPECT_EQ(rows[0]->priceText->text(), "<sprite name=equipmenttoken> 20");
    EXPECT_EQ(rows[0]->rewardAmountTexts[0]->text(), "x1,500");
}

TEST_F(UILuckySpinShopLayerTest, APetWheelShowsOnlyTheMountSectionsWithPetTokenPrices) {
    // The token type is what turns the wheel into a pet wheel, and it is changed before Open
    // because the runtime starts there. The offers stay the same two.
    config->RotationOrder[0]->ExchangeTokenType = RewardType::PetToken;
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(shop->heroExchangeSections[0]->activeSelf());
    EXPECT_TRUE(shop->mountExchangeSections[0]->activeSelf());
    const std::vector<UILuckySpinExchangeItem*> rows = ShownExchangeRows();
    ASSERT_EQ(rows.size(), 2u);
    for (UILuckySpinExchangeItem* row : rows) {
        EXPECT_EQ(row->SpinType(), LuckySpinExchangeType::Mount);
        EXPECT_TRUE(row->priceText->text().starts_with("<sprite name=pettoken> ")) << row->priceText->text();
    }
}

TEST_F(UILuckySpinShopLayerTest, AnUnaffordableExchangeIsRedAndOffAndAnAffordableOneExchanges) {
    ASSERT_NE(Open(), nullptr);
    // 15 tokens lie between the two prices, 20 for the gem offer and 10 for the energy offer, so
    // one refresh shows both the refused and the allowed look.
    Data().EquipmentTokenAmount = 15;
    shop->Refresh();
    const std::vector<UILuckySpinExchangeItem*> rows = ShownExchangeRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0]->exchangeButton->interactable());
    EXPECT_EQ(rows[0]->priceText->color(), UILuckySpinExchangeItem::kUnaffordableColor);
    EXPECT_TRUE(rows[1]->exchangeButton->interactable());
    EXPECT_EQ(rows[1]->priceText->color(), UILuckySpinExchangeItem::kAffordableColor);

    rows[1]->exchangeButton->Press();
    host_.Step(2);
    // 15 - 10 leaves 5, which is also below the price of the offer just taken, so its own button
    // has to go off without a Refresh from the test.
    EXPECT_EQ(Data().EquipmentTokenAmount, 5);
    EXPECT_EQ(PopupQuantities(), std::vector<int>{1500});
    EXPECT_FALSE(rows[1]->exchangeButton->interactable()) << "redrawn: 5 tokens are too few";

    // Calls the shop directly because the button of this row is off. The refusal must then come
    // from the exchange itself and be shown as feedback.
    shop->Exchange("w1", "gem");
    host_.Step(2);
    EXPECT_EQ(scene.Feedback(), "NotEnoughExchangeToken");
}

TEST_F(UILuckySpinShopLayerTest, TheTokenCaptionReadsFreeOrPlain) {
    engine::Text* text = engine::GameObject::Create("caption")->AddComponent<engine::Text>();
    UILuckySpinShopLayer::RefreshTokenRewardText(text, 3, true);
    EXPECT_EQ(text->text(), "<color=#FFFF00>3</color> FREE\nSPIN TOKEN");
    UILuckySpinShopLayer::RefreshTokenRewardText(text, 10, false);
    EXPECT_EQ(text->text(), "<color=#FFFF00>10</color> SPIN TOKEN");
    EXPECT_TRUE(text->richText());
    // A missing text is accepted: the call has to return without touching it, and the test passes
    // simply by getting past this line.
    UILuckySpinShopLayer::RefreshTokenRewardText(nullptr, 1, true);
}

}  // namespace
}  // namespace game
