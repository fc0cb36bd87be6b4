// The Fortune shop on its shipped template over the real service: the free, ad and gem sources with their
// limits and the reset countdown, the store packages, the exchange rows with their art and titles, every
// refusal by its error's name, the rewarded ad and the visit's clock, and the self-closing.
// Sections: the template catalogue and fixture; the free and gem sources with their limits; the packages and
// prices; the exchange rows, their art and titles; the self-closing; the rewarded ad.
#include "screens/fortune/ui_fortune_shop_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/equipment_config_so.h"
#include "config/equipment_database.h"
#include "config/pet_database_so.h"
#include "core/game_event_bus.h"
#include "core/time/date_time_helper.h"
#include "data/data_manager.h"
#include "engine/text/localization.h"
#include "screens/fortune/fortune_screen_fixture.h"
#include "services/ad_manager_scene.h"
#include "services/user_behavior_tracker.h"
#include "services/user_behavior_tracker_state.h"

namespace game {
namespace {

using testing::kFortuneDay;
using testing::kFortuneDayD;
using testing::Reward;

// Each case drives the shop the way the game does: the fixture puts its config, its catalogue and
// its bus callbacks in place, and OpenShop shows the layer and keeps the pointer the helpers read.
// A test then edits the daily save data, the currencies or the clock, redraws with Refresh or
// presses a button, steps the host, and compares widget texts, service amounts and recorded calls.
// Several of the pieces involved are static and outlive a test: the bus callbacks, the grant
// callback and the localization terms. The constructor therefore sets them and the destructor
// resets them, so that no case sees another's setup.
constexpr int32_t kHelmetId = 1003;

// The shipped shops, reward and feedback popups; plain counting layers for the header and the main shop.
class FortuneShopCatalogue : public LayerTemplateCatalogue {
public:
    // The shipped catalogue is asked first and the plain one answers only when that returns null,
    // so a type listed in both would come from its shipped template.
    LayerBase* GetLayerBase(LayerType layerType) override {
        if (LayerBase* shipped = shipped_.GetLayerBase(layerType)) return shipped;
        return plain_.GetLayerBase(layerType);
    }
    // Counts come from the plain catalogue alone. Layers served by the shipped one don't pass
    // through it, so their visibility is checked through the layer manager instead.
    int Shows(LayerType layerType) { return plain_.Shows(layerType); }

private:
    testing::ShippedLayerCatalogue shipped_{LayerType::FortuneEquipmentShopLayer,
                                            LayerType::FortunePetShopLayer, LayerType::PopupRewardLayer,
                                            LayerType::PopupFeedbackLayer};
    // ShopLayer has to be a counting layer here, because the case with too few gems proves its
    // redirect by the number of shows.
    testing::CountingLayerCatalogue plain_{{LayerType::SpinFortuneLayer, LayerType::FortuneEquipmentLayer,
                                            LayerType::ShopLayer, LayerType::GemLayer, LayerType::HeartLayer,
                                            LayerType::NavigationBarLayer}};
};

// The reward is moved into a list of exactly one entry. A null reward still yields a one-entry
// list holding null, which the title test uses to check that the item code copes with an empty
// first reward.
FortuneExchangeOfferConfig Offer(const std::string& id, const std::string& name, int cost,
                                 RewardItemPtr reward) {
    FortuneExchangeOfferConfig offer;
    offer.OfferId = id;
    offer.DisplayName = name;
    offer.Cost = cost;
    offer.Rewards = {std::move(reward)};
    return offer;
}

// The equipment wheel's shop with the default token sources and two packages (limit 2 and no limit), its
// exchange offers a rare helmet for 40 tokens and 30 gems for 15, the store knowing the first package's
// product and price, the second's product without a price until its information arrives, and the shipped
// terms.
class UIFortuneShopLayerTest : public testing::FortuneScreenTest {
protected:
    UIFortuneShopLayerTest() {
        // The terms are loaded before a layer opens, because the tests compare finished texts such
        // as "Limit 1/1" and "Free".
        std::ifstream terms(std::filesystem::path(OSTIV_CONTENT_DIR) / "Localization.json");
        engine::Localization::Main().LoadJson(
            std::string(std::istreambuf_iterator<char>(terms), std::istreambuf_iterator<char>()));
        // Only the packages are filled in; the rest of the record keeps its defaults, which the
        // tests rely on: one free claim, five ads, and 10 tokens for 100 gems once a day. The
        // second package's empty name makes its row fall back to the category's name, and its
        // limit of 0 means unlimited.
        FortuneShopData data;
        data.IapPackages = {
            LuckySpinIapPackageConfig{"pack_small", IAPCategory::FortuneEquipmentTokenSmall, 2},
            LuckySpinIapPackageConfig{"", IAPCategory::FortuneEquipmentTokenMedium, 0}};
        config->EquipmentFortuneShop = std::make_shared<EquipmentFortuneShopSO>();
        config->EquipmentFortuneShop->Records = {data};
        // The empty middle entry makes three entries give two rows. The costs of 40 and 15 lie on
        // either side of the 20 tokens granted in the exchange test, so one row is too dear and
        // the other is affordable.
        config->EquipmentFortune->Records[0]->ExchangeOffers = {
            Offer("helmet", "", 40, Reward(RewardType::Equipment, 1, kHelmetId, RarityType::Rare)),
            std::nullopt, Offer("gems", "Gem pouch", 15, Reward(RewardType::Gem, 30))};
        GameEventBus::GetIAPProductByCategory = [](IAPCategory category) -> std::optional<IAPProduct> {
            IAPProduct product;
            product.Category = category;
            if (category == IAPCategory::FortuneEquipmentTokenSmall) {
                product.ProductID = "fe_small";
                // The gem reward next to the tokens shows that the package row prints the token
                // amount, "10", and neither the 1500 nor a sum.
                product.Rewards = {Reward(RewardType::FortuneSpinToken, 10), Reward(RewardType::Gem, 1500)};
                return product;
            }
            if (category == IAPCategory::FortuneEquipmentTokenMedium) {
                product.ProductID = "fe_medium";
                return product;
            }
            return std::nullopt;
        };
        // storeReady is read through the captured fixture on each call, so a test can flip it
        // after the shop has opened. An empty string stands for a price not known yet, which the
        // row draws as "--".
        GameEventBus::GetProductPriceByProductCategory = [this](IAPCategory category) {
            if (category == IAPCategory::FortuneEquipmentTokenSmall) return std::string("$1.99");
            return category == IAPCategory::FortuneEquipmentTokenMedium && storeReady ? std::string("$4.99")
                                                                                      : std::string();
        };
        GameEventBus::OnBuyProduct += engine::Delegate<std::string, std::string>::Closure(
            [this](std::string product, std::string source) { bought.emplace_back(product, source); });
        UIFortuneShopLayer::OnGranted = [this](FortuneType, std::string_view source, const RewardList&) {
            // The source arrives as a string_view and is copied into a string, so the record stays
            // valid after the callback returns.
            granted.emplace_back(source);
        };
        // The catalogue must be in place before the first layer is shown, since the layer manager
        // gets its layers from it.
        scene.layers->layerReferenceSO = shops;
    }
    // Some of these callbacks capture this fixture, so leaving them set would let a later test
    // call into a destroyed object. OnBuyProduct.Clear drops all its subscribers, not just the one
    // added here.
    ~UIFortuneShopLayerTest() override {
        UIFortuneShopLayer::OnGranted = {};
        GameEventBus::GetIAPProductByCategory = {};
        GameEventBus::GetProductPriceByProductCategory = {};
        GameEventBus::OnBuyProduct.Clear();
        engine::Localization::Main().Clear();
    }

    // Shows the shop for that wheel and steps long enough for its group to open before looking the
    // layer up. The result is also stored in shop, which Package and ShownExchangeRows
    // dereference, so this must run before them. A failed cast returns null, hence the ASSERT_NE
    // in the tests; the check in here is an EXPECT because an ASSERT can't be used in a function
    // that returns a value.
    UIFortuneShopLayer* OpenShop(FortuneType type = FortuneType::Equipment) {
        EXPECT_TRUE(scene.layers->ShowFortuneShopLayer(type, false));
        host_.Step(kFramesPerGroup);
        shop = dynamic_cast<UIFortuneShopLayer*>(
            scene.layers->GetLayerBase(LayerManager::GetFortuneShopLayerType(type)));
        return shop;
    }
    bool ShopShown() const {
        return scene.layers->GetShowingLayerTypes().contains(LayerType::FortuneEquipmentShopLayer);
    }
    // This is a reference to the live save data, so a test can set claim counts without making the
    // claims. The widgets show such an edit only after a Refresh.
    FortuneDailyShopSaveData& Daily() const { return *service->GetDailyShop(FortuneType::Equipment); }
    // The resource call takes a change and not a total, so the difference is passed: with 30 gems
    // held and 100 wanted it adds 70, and with 500 held it takes 400 away.
    static void SetGems(int gems) {
        DataManager::ChangeResource(ResourceTypes::Gem,
                                    gems - DataManager::GetResourceAmount(ResourceTypes::Gem),
                                    ActiveEvent::No, IsSave::No);
    }
    static int Resource(ResourceTypes resource) { return DataManager::GetResourceAmount(resource); }
    UIFortuneIapItem* Package(IAPCategory category) const {
        for (const auto& item : shop->iapItems)
            if (item->Category() == category) return item.Get();
        return nullptr;
    }
    // Keeps the shop's row order and leaves out inactive rows, because a row without an offer is
    // hidden and stays in the list for reuse.
    std::vector<UIFortuneExchangeItem*> ShownExchangeRows() const {
        std::vector<UIFortuneExchangeItem*> shown;
        for (const engine::Ref<UIFortuneExchangeItem>& row : shop->ExchangeRows())
            if (row && row->gameObject()->activeSelf()) shown.push_back(row.Get());
        return shown;
    }
    static std::string TimeToMidnight() {
        // Midnight is fixed as the end of the fixture's day, so the result is right only while the
        // clock stands within that day. At 10:00 it gives 14 hours, at 10:05 it gives 13 hours and
        // 55 minutes.
        return DateTimeHelper::FormatTime(
            engine::DateTime::FromUnixSeconds(kFortuneDayD + kFortuneDay) - engine::DateTime::UtcNow(),
            TimeDisplayFormat::HourMinuteOrMinuteSecond);
    }
    // The text of the child at that path under the object.
    static std::string ChildText(const engine::GameObject& parent, const std::string& name) {
        const engine::Transform* child = parent.transform()->Find(name);
        const engine::Text* text =
            child != nullptr ? child->gameObject()->GetComponent<engine::Text>() : nullptr;
        // The marker tells a missing child or text component apart from a text that is really
        // empty.
        return text != nullptr ? text->text() : std::string("(none)");
    }
    // The feedback messages told while stepping, each closed after it was read (the ad manager may tell its
    // own notice first).
    std::vector<std::string> ReadFeedback() {
        std::vector<std::string> read;
        for (int i = 0; i < 4; ++i) {
            host_.Step(3);
            // A message equal to the last one read is taken as the same message still standing, so
            // the same text told twice in a row is recorded once.
            if (!scene.Feedback().empty() && (read.empty() || read.back() != scene.Feedback()))
                read.push_back(scene.Feedback());
            // The close call takes whatever group is on top, so without this check a round with no
            // feedback popup would close the shop itself.
            if (!scene.layers->GetShowingLayerTypes().contains(LayerType::PopupFeedbackLayer)) continue;
            scene.layers->CloseLastLayerGroup();
        }
        return read;
    }

    std::shared_ptr<FortuneShopCatalogue> shops = std::make_shared<FortuneShopCatalogue>();
    UIFortuneShopLayer* shop = nullptr;
    bool storeReady = false;
    std::vector<std::pair<std::string, std::string>> bought;
    std::vector<std::string> granted;
};

TEST_F(UIFortuneShopLayerTest, TheFreeButtonTurnsIntoTheAdButtonThenIntoItsLimitCountingDownToMidnightUtc) {
    // Free claims are used up first, then ads. With the free claim open the limit reads 1 - 0 =
    // "1/1"; once it is used the line counts ads, so 4 ads watched leave 5 - 4 = "1/5", and 5
    // leave "0/5" with the countdown in place of the label.
    const struct {
        int freeClaims;
        int adClaims;
        bool on, badge, adIcon, stateShown;
        const char* state;  // nullptr: the time to midnight UTC
        const char* limit;
        bool limited;
    } cases[] = {
        {0, 0, true, true, false, true, "Free", "Limit 1/1", false},
        {1, 0, true, true, true, false, "", "Limit 5/5", false},
        {1, 4, true, true, true, false, "", "Limit 1/5", false},
        {1, 5, false, false, false, true, nullptr, "Limit 0/5", true},
    };
    ASSERT_NE(OpenShop(), nullptr);
    for (const auto& c : cases) {
        const std::string label =
            std::to_string(c.freeClaims) + " free, " + std::to_string(c.adClaims) + " ads";
        Daily().FreeClaimCount = c.freeClaims;
        Daily().RewardedAdClaimCount = c.adClaims;
        shop->Refresh();
        EXPECT_EQ(shop->freeButton->interactable(), c.on) << label;
        EXPECT_EQ(shop->freeNotify->activeSelf(), c.badge) << label;
        EXPECT_EQ(shop->freeAdsIcon->activeSelf(), c.adIcon) << label;
        EXPECT_EQ(shop->freeStateText->gameObject()->activeSelf(), c.stateShown) << label;
        // The state text is compared even while its object is hidden: in the ad state it has to be
        // emptied, not left at "Free".
        EXPECT_EQ(shop->freeStateText->text(), c.state != nullptr ? std::string(c.state) : TimeToMidnight())
            << label;
        EXPECT_EQ(shop->freeRewardText->text(), "x1") << label;
        EXPECT_EQ(shop->freeLimitText->text(), c.limit) << label;
        EXPECT_EQ(shop->freeLimitButton->gameObject()->activeSelf(), c.limited) << label;
        // The limit button takes the free button's place, so exactly one of the two is active in
        // each state.
        EXPECT_EQ(shop->freeButton->gameObject()->activeSelf(), !c.limited) << label;
        // The countdown runs in all four states, including those where claims are still left.
        EXPECT_TRUE(shop->CountdownRunning()) << label;
    }
}

TEST_F(UIFortuneShopLayerTest, TheLimitButtonFollowsTheCountdownOnEveryTick) {
    ASSERT_NE(OpenShop(), nullptr);
    // One free claim and five ads use up both sources, the state in which the limit button
    // replaces the free one.
    Daily().FreeClaimCount = 1;
    Daily().RewardedAdClaimCount = 5;
    shop->Refresh();
    // The limit button is an object of its own with its own State text, so the time written to the
    // source text has to be carried over to it on each tick.
    const engine::GameObject& copy = *shop->freeLimitButton->gameObject();
    ASSERT_TRUE(copy.activeSelf());
    host_.Step(2);
    EXPECT_EQ(ChildText(copy, "State"), TimeToMidnight());
    // Taken before the clock moves, so the last check can prove that the text really changed and
    // did not merely match.
    const std::string before = TimeToMidnight();
    SetClock(kFortuneDayD + 10 * 3600 + 5 * 60);
    // The text changes on the countdown's own tick and not at once, so the test steps until it
    // matches, for a bounded number of frames. Both sides are read again on each try.
    ASSERT_TRUE(host_.StepUntil([&] { return ChildText(copy, "State") == TimeToMidnight(); }, 300));
    EXPECT_NE(ChildText(copy, "State"), before) << "the copy ticks on with the source";
}

TEST_F(UIFortuneShopLayerTest, TheFreeClaimGrantsThroughTheServiceAndTurnsTheButtonIntoTheAdButton) {
    ASSERT_NE(OpenShop(), nullptr);
    shop->freeButton->Press();
    host_.Step(kFramesPerGroup);
    EXPECT_EQ(service->GetSpinTokenAmount(), 1);
    ASSERT_NE(scene.RewardPopup(), nullptr);
    // A list of one entry also shows that a single press reports a single grant.
    EXPECT_EQ(granted, std::vector<std::string>{"free"});
    EXPECT_EQ(Daily().FreeClaimCount, 1);
    EXPECT_TRUE(shop->freeAdsIcon->activeSelf());
    EXPECT_EQ(shop->freeLimitText->text(), "Limit 5/5");
}

TEST_F(UIFortuneShopLayerTest, GemsBuyTheirTokensOnceADayThenTheButtonCountsDownToMidnightUtc) {
    ASSERT_NE(OpenShop(), nullptr);
    EXPECT_EQ(shop->gemStateText->text(), "<sprite name=gem> 100");
    EXPECT_EQ(shop->gemRewardText->text(), "x10");
    EXPECT_EQ(shop->gemLimitText->text(), "Limit 1/1");
    // Exactly the price, so the purchase has to succeed and leave 0; the next test covers one gem
    // less.
    SetGems(100);
    shop->gemButton->Press();
    host_.Step(kFramesPerGroup);
    EXPECT_EQ(service->GetSpinTokenAmount(), 10);
    EXPECT_EQ(Resource(ResourceTypes::Gem), 0);
    EXPECT_FALSE(shop->gemButton->interactable());
    EXPECT_TRUE(shop->gemLimitButton->gameObject()->activeSelf());
    EXPECT_EQ(shop->gemLimitText->text(), "Limit 0/1");
    EXPECT_EQ(shop->gemStateText->text(), TimeToMidnight());
    EXPECT_EQ(granted, std::vector<std::string>{"gem"});
}

TEST_F(UIFortuneShopLayerTest, TooFewGemsOpenTheMainShopWithoutFeedback) {
    ASSERT_NE(OpenShop(), nullptr);
    // One gem short of the price. The button still has to accept the press, because the press is
    // what leads the player to the main shop; only the daily limit disables it.
    SetGems(99);
    shop->gemButton->Press();
    host_.Step(kFramesPerGroup);
    EXPECT_EQ(shops->Shows(LayerType::ShopLayer), 1);
    EXPECT_TRUE(scene.Feedback().empty());
    // The redirect must leave both the day's purchase count and the gems as they were.
    EXPECT_EQ(Daily().GemPurchaseCount, 0);
    EXPECT_EQ(Resource(ResourceTypes::Gem), 99);
}

// A used day stays used when the clock is set back: the refusal reaches the player by its name.
TEST_F(UIFortuneShopLayerTest, ASecondGemPurchaseTheSameDayIsRefusedAlsoAfterTheClockIsSetBack) {
    // The purchase is made on the day after the fixture's day, so that setting the clock back
    // later lands on an earlier date.
    SetClock(kFortuneDayD + kFortuneDay + 10 * 3600);
    ASSERT_NE(OpenShop(), nullptr);
    SetGems(500);
    shop->BuyGemTokens();
    host_.Step(kFramesPerGroup);
    // Closes the group the purchase opened, so that the refusal is read with the shop on top
    // again.
    scene.layers->CloseLastLayerGroup();
    host_.Step(kFramesPerGroup);
    SetClock(kFortuneDayD + 10 * 3600);
    shop->Refresh();
    EXPECT_FALSE(shop->gemButton->interactable());
    // Called directly because the button is disabled by now; the refusal has to come from the
    // service and not only from the widget.
    shop->BuyGemTokens();
    EXPECT_EQ(ReadFeedback(), std::vector<std::string>{"DailyLimitReached"});
    // 500 - 100 = 400, and the 10 tokens below match: only the first purchase went through.
    EXPECT_EQ(Resource(ResourceTypes::Gem), 400);
    EXPECT_EQ(service->GetSpinTokenAmount(), 10);
}

TEST_F(UIFortuneShopLayerTest, PackageRowsShowTheirProductLimitAndPriceAndBuyThroughTheStore) {
    State(FortuneType::Equipment)
        .IapPurchaseCountByCategory->Set(static_cast<int32_t>(IAPCategory::FortuneEquipmentTokenSmall), 1);
    ASSERT_NE(OpenShop(), nullptr);
    // The first package allows 2 purchases, so 1 leaves "1/2" and 2 leave "0/2" with the limit
    // button shown. The second has no limit: after 9 purchases it is still buyable and has no
    // limit line. Its product carries no rewards, so its token amount reads "0".
    const struct {
        IAPCategory category;
        int purchases;
        const char* title;
        const char* tokens;
        const char* price;
        const char* limit;  // nullptr: no limit line
        bool buyable, limited;
    } cases[] = {
        {IAPCategory::FortuneEquipmentTokenSmall, 1, "pack_small", "10", "$1.99", "Limit 1/2", true, false},
        {IAPCategory::FortuneEquipmentTokenSmall, 2, "pack_small", "10", "$1.99", "Limit 0/2", false, true},
        {IAPCategory::FortuneEquipmentTokenMedium, 9, "FortuneEquipmentTokenMedium", "0", "--", nullptr, true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + std::string(" after ") + std::to_string(c.purchases));
        State(FortuneType::Equipment)
            .IapPurchaseCountByCategory->Set(static_cast<int32_t>(c.category), c.purchases);
        shop->Refresh();
        UIFortuneIapItem* row = Package(c.category);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->titleText->text(), c.title);
        EXPECT_EQ(row->rewardText->text(), c.tokens);
        EXPECT_EQ(row->priceText->text(), c.price);
        EXPECT_EQ(row->limitText->gameObject()->activeSelf(), c.limit != nullptr);
        if (c.limit != nullptr) {
            EXPECT_EQ(row->limitText->text(), c.limit);
        }
        EXPECT_EQ(row->buyButton->interactable(), c.buyable);
        EXPECT_EQ(row->limitButton->gameObject()->activeSelf(), c.limited);
    }
    // The template has a row for this category although neither the shop nor the store knows it.
    // Such a row stays without a package, and it shows no limit button either, since nothing was
    // used up.
    UIFortuneIapItem* none = Package(IAPCategory::FortuneEquipmentTokenLarge);
    ASSERT_NE(none, nullptr) << "a row whose category the shop does not sell";
    EXPECT_FALSE(none->HasPackage());
    EXPECT_FALSE(none->limitText->gameObject()->activeSelf());
    EXPECT_FALSE(none->buyButton->interactable());
    EXPECT_FALSE(none->limitButton->gameObject()->activeSelf());

    // The purchase goes out under the store's product id and not the category, and an unknown
    // price does not block it.
    Package(IAPCategory::FortuneEquipmentTokenMedium)->buyButton->Press();
    EXPECT_EQ(bought, (std::vector<std::pair<std::string, std::string>>{{"fe_medium", "fortune_spin"}}));
}

TEST_F(UIFortuneShopLayerTest, AnUnknownPriceReadsDashesUntilTheStoreTellsIt) {
    ASSERT_NE(OpenShop(), nullptr);
    UIFortuneIapItem* medium = Package(IAPCategory::FortuneEquipmentTokenMedium);
    EXPECT_EQ(medium->priceText->text(), "--");
    // Set before the event is raised, because the row asks for its price again while handling it.
    storeReady = true;
    GameEventBus::OnReceivePackInfoFromStore.Invoke("fe_medium");
    // No Refresh is called in between: the row updates itself when the event names its product.
    EXPECT_EQ(medium->priceText->text(), "$4.99");
}

TEST_F(UIFortuneShopLayerTest, ExchangeRowsFollowTheOffersPricedInTheWheelsTokenAndRedWhileTooDear) {
    // 20 tokens cover the 15 for the gems but not the 40 for the helmet, so both price colours
    // show up in one draw.
    ASSERT_TRUE(service->AddExchangeToken(FortuneType::Equipment, 20));
    const int gems = Resource(ResourceTypes::Gem);
    ASSERT_NE(OpenShop(), nullptr);
    std::vector<UIFortuneExchangeItem*> rows = ShownExchangeRows();
    ASSERT_EQ(rows.size(), 2u) << "the empty entry has no row";
    EXPECT_EQ(rows[0]->OfferId(), "helmet");
    EXPECT_EQ(rows[0]->priceText->text(), "<sprite name=equipmenttoken> 40");
    EXPECT_EQ(rows[0]->priceText->color(), UIFortuneExchangeItem::kUnaffordableColor);
    EXPECT_FALSE(rows[0]->exchangeButton->interactable());
    EXPECT_EQ(rows[1]->priceText->color(), UIFortuneExchangeItem::kAffordableColor);
    EXPECT_EQ(rows[1]->rewardAmountText->text(), "x30");
    EXPECT_TRUE(rows[1]->exchangeButton->interactable());
    // The template stays hidden and in front of the rows made from it.
    EXPECT_LT(shop->exchangeTemplate->transform()->GetSiblingIndex(),
              rows[0]->transform()->GetSiblingIndex());
    EXPECT_FALSE(shop->exchangeTemplate->gameObject()->activeSelf());

    rows[1]->exchangeButton->Press();
    host_.Step(kFramesPerGroup);
    EXPECT_EQ(Resource(ResourceTypes::Gem), gems + 30);
    // 20 - 15 = 5 tokens are left, below the same offer's price, so the press must also redraw the
    // row as no longer affordable.
    EXPECT_EQ(service->GetExchangeTokenAmount(FortuneType::Equipment), 5);
    EXPECT_EQ(granted, std::vector<std::string>{"exchange"});
    EXPECT_FALSE(rows[1]->exchangeButton->interactable()) << "redrawn: 5 tokens are too few";
    // This compares pointers in order, so it fails if a redraw builds new rows or reorders them.
    EXPECT_EQ(ShownExchangeRows(), rows) << "the rows are reused";

    // Keeps only the helmet offer, so the second row loses its offer and has to hide.
    config->EquipmentFortune->Records[0]->ExchangeOffers.resize(1);
    shop->Refresh();
    EXPECT_EQ(ShownExchangeRows().size(), 1u) << "a row without an offer hides";
}

// The inventory refusing an exchange's equipment reaches the player by the error's name; the tokens stay.
TEST_F(UIFortuneShopLayerTest, AnExchangeTheInventoryCannotTakeIsRefusedByName) {
    // Exactly the helmet's price, so a lack of tokens can't be the reason for the refusal.
    ASSERT_TRUE(service->AddExchangeToken(FortuneType::Equipment, 40));
    // With the next owner id at the largest int64 value, the counter can't advance past a new item
    // without overflowing.
    DataManager::PlayerData->NextEquipmentOwnerId = std::numeric_limits<int64_t>::max();
    ASSERT_NE(OpenShop(), nullptr);
    shop->Exchange("helmet");
    EXPECT_EQ(ReadFeedback(), std::vector<std::string>{"InvalidConfig"});
    EXPECT_EQ(service->GetExchangeTokenAmount(FortuneType::Equipment), 40);
    EXPECT_TRUE(granted.empty());
}

TEST_F(UIFortuneShopLayerTest, EquipmentRewardsShowTheirRarityAndTypeArtAndOthersTheCatalogues) {
    auto database = std::make_shared<EquipmentDatabaseSO>();
    auto helmet = std::make_shared<EquipmentConfigSO>();
    helmet->Id = kHelmetId;
    helmet->Icon = "equipment/helmet";
    helmet->EquipmentType = EquipmentType::HeadArmor;
    database->SetEquipmentConfigs({helmet});
    // The rarity picks the background and the type background, while the type icon is looked up by
    // equipment type first and rarity second. The helmet is a rare head armor, so each lookup has
    // one entry to find.
    database->rarityBackgrounds = {{RarityType::Rare, "rarity/rare"}};
    database->equipmentTypeBackgrounds = {{RarityType::Rare, "type/rare"}};
    database->equipmentTypeIcons = {{EquipmentType::HeadArmor, {{RarityType::Rare, "type/head_rare"}}}};
    // Set before the shop opens, so that the rows find the art on their first draw.
    holder->EquipmentDatabase = database;
    ASSERT_NE(OpenShop(), nullptr);
    const std::vector<UIFortuneExchangeItem*> rows = ShownExchangeRows();
    ASSERT_EQ(rows.size(), 2u);
    const struct {
        const UIFortuneExchangeItem* row;
        const char *icon, *background, *typeBackground, *typeIcon;
        bool typeShown;
    } cases[] = {
        {rows[0], "equipment/helmet", "rarity/rare", "type/rare", "type/head_rare", true},
        {rows[1], "icons/gem", "backgrounds/reward_rare", nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row->OfferId());
        EXPECT_EQ(c.row->rewardIcon->sprite(), c.icon);
        EXPECT_TRUE(c.row->rewardIcon->enabled());
        EXPECT_EQ(c.row->rewardBackground->sprite(), c.background);
        EXPECT_EQ(c.row->typeBackground->gameObject()->activeSelf(), c.typeShown);
        EXPECT_EQ(c.row->typeIcon->gameObject()->activeSelf(), c.typeShown);
        // The gem row has no type art to compare: its type objects are hidden, and the table holds
        // null for them.
        if (c.typeShown) {
            EXPECT_EQ(c.row->typeBackground->sprite(), c.typeBackground);
            EXPECT_EQ(c.row->typeIcon->sprite(), c.typeIcon);
        }
    }
}

TEST_F(UIFortuneShopLayerTest, TitlesNameThePetThenTheOfferThenTheEquipment) {
    auto pets = std::make_shared<PetDatabaseSO>();
    auto fox = std::make_shared<PetDefinitionSO>();
    fox->Id = 2;
    fox->DisplayName = "Fox";
    pets->Pets = {fox};
    holder->PetDatabase = pets;
    auto database = std::make_shared<EquipmentDatabaseSO>();
    auto helmet = std::make_shared<EquipmentConfigSO>();
    helmet->Id = kHelmetId;
    helmet->DisplayName = "Iron helmet";
    database->SetEquipmentConfigs({helmet});
    holder->EquipmentDatabase = database;
    // A known pet wins over the offer's own name, so shard 2 reads "Fox" and not "Shards"; the
    // unknown pet 7 falls back to the offer's name. The equipment's name is used when the offer
    // has none, and with nothing to fall back on, as for the unknown id 4040, the title is empty.
    const struct {
        const char* name;
        RewardItemPtr reward;
        const char* title;
    } cases[] = {
        {"Shards", Reward(RewardType::Shard, 5, 2), "Fox"},
        {"Shards", Reward(RewardType::Shard, 5, 7), "Shards"},
        {"Gem pouch", Reward(RewardType::Gem, 30), "Gem pouch"},
        {"", Reward(RewardType::Equipment, 1, kHelmetId), "Iron helmet"},
        {"", Reward(RewardType::Equipment, 1, 4040), ""},
        {"", Reward(RewardType::Gem, 30), ""},
    };
    for (const auto& c : cases) {
        const FortuneExchangeOfferConfig offer = Offer("o", c.name, 1, c.reward);
        EXPECT_EQ(UIFortuneExchangeItem::GetTitle(offer, UIFortuneExchangeItem::GetFirstReward(offer)),
                  c.title)
            << c.name << " / " << static_cast<int>(c.reward->RewardType) << " " << c.reward->ItemId;
    }
    // The offer's list holds one null entry, so its first reward is null and its amount is 0, with
    // no dereference on the way.
    FortuneExchangeOfferConfig empty = Offer("o", "", 1, nullptr);
    EXPECT_EQ(UIFortuneExchangeItem::GetFirstReward(empty), nullptr);
    EXPECT_EQ(UIFortuneExchangeItem::GetFirstRewardAmount(empty), 0);
}

TEST_F(UIFortuneShopLayerTest, AWheelChangeClosesTheShopOnceWhateverTheNumberOfRequests) {
    // The main shop is opened underneath first, to show later that the closing stops at the
    // wheel's own screens.
    scene.layers->ShowShopLayer();
    host_.Step(kFramesPerGroup);
    ASSERT_NE(OpenShop(), nullptr);
    ASSERT_TRUE(ShopShown());
    GameEventBus::OnFortuneChanged.Invoke(FortuneType::Equipment);
    EXPECT_FALSE(shop->IsClosing()) << "its own wheel is no change";
    GameEventBus::OnFortuneEnded.Invoke(FortuneType::Pet);
    EXPECT_FALSE(shop->IsClosing()) << "the other wheel's end";
    // Together with the end of its own wheel below, four requests reach the shop, and they must
    // add up to one close.
    for (int i = 0; i < 3; ++i) GameEventBus::OnFortuneChanged.Invoke(FortuneType::Pet);
    GameEventBus::OnFortuneEnded.Invoke(FortuneType::Equipment);
    EXPECT_TRUE(shop->IsClosing());
    // Waits longer than a single close needs, so that a repeated one would have time to take the
    // main shop down as well.
    host_.Step(3 * kFramesPerGroup);
    EXPECT_FALSE(ShopShown());
    EXPECT_TRUE(scene.layers->GetShowingLayerTypes().contains(LayerType::ShopLayer))
        << "only the wheel's screens close";
    // Refresh is called on the closed shop on purpose: it must not start the countdown again.
    shop->Refresh();
    EXPECT_FALSE(shop->CountdownRunning()) << "a closing shop draws nothing";
}

TEST_F(UIFortuneShopLayerTest, WithoutAnAdToShowTheAdButtonSaysSoAndTheVisitsClockRunsOn) {
    // Starts the visit's clock. LiveopsResumedAt is negative while that clock is stopped and zero
    // or more while it runs, which the last checks rely on.
    UserBehaviorTracker::SendLiveopsOpenTracking("wheel", 0, std::nullopt, false);
    ASSERT_NE(OpenShop(), nullptr);
    // With the free claim used, the same button now asks for an ad.
    Daily().FreeClaimCount = 1;
    shop->Refresh();
    shop->freeButton->Press();
    const std::vector<std::string> read = ReadFeedback();
    // Searches the messages instead of comparing the whole list, because the ad manager may add a
    // notice of its own.
    EXPECT_NE(std::find(read.begin(), read.end(), "Ads are not available"), read.end())
        << ::testing::PrintToString(read);
    EXPECT_GE(UserBehaviorTrackerState::Get().LiveopsResumedAt, 0.0) << "resumed after the refusal";
    EXPECT_EQ(Daily().RewardedAdClaimCount, 0);
}

TEST_F(UIFortuneShopLayerTest, AnAdRewardLandingAfterTheShopClosedGrantsOnceWithTheClockStoppedMeanwhile) {
    testing::QuickRewardedAds ads;
    // The ad has to be loaded before the press, or the button would take the refusal path of the
    // test above.
    ASSERT_TRUE(ads.Loaded(host_));
    UserBehaviorTracker::SendLiveopsOpenTracking("wheel", 0, std::nullopt, false);
    ASSERT_NE(OpenShop(), nullptr);
    Daily().FreeClaimCount = 1;
    shop->Refresh();
    shop->freeButton->Press();
    EXPECT_LT(UserBehaviorTrackerState::Get().LiveopsResumedAt, 0.0) << "stopped while the ad plays";
    // Closed while the ad is still running, so the grant has to reach the service without an open
    // shop.
    shop->Close();
    host_.Step(kFramesPerGroup);
    ASSERT_FALSE(ShopShown());
    ASSERT_TRUE(host_.StepUntil([this] { return service->GetSpinTokenAmount() > 0; }, 120));
    // The extra frames give a second grant time to land, so the amount of 1 below really means
    // once.
    host_.Step(20);
    EXPECT_EQ(service->GetSpinTokenAmount(), 1);
    EXPECT_EQ(Daily().RewardedAdClaimCount, 1);
    EXPECT_EQ(granted, std::vector<std::string>{"ad"});
    EXPECT_GE(UserBehaviorTrackerState::Get().LiveopsResumedAt, 0.0) << "running again once the ad closed";
}

}  // namespace
}  // namespace game
