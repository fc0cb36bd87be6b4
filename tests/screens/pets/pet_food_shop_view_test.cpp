#include "screens/pets/pet_food_shop_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/time_service.h"
#include "engine/text/localization.h"
#include "pets/pet_ads.h"
#include "pets/pet_system_links.h"
#include "screens/pets/pet_screen_fixture.h"

namespace game {
namespace {

// Nine offers, three per period: the entry first (an ad daily, free weekly and monthly, one claim each but
// two daily ads), then Gem offers of 10 and 50 Gems with three claims; ids 1 to 9 in that order.
std::vector<std::shared_ptr<PetFoodOffer>> NineOffers() {
    std::vector<std::shared_ptr<PetFoodOffer>> offers;
    for (int period = 0; period < 3; ++period) {
        for (int slot = 0; slot < 3; ++slot) {
            auto offer = std::make_shared<PetFoodOffer>();
            // Periods and slots count from 0, so period 1, slot 2 gives id 6. The fixture numbers
            // its cards by the same formula; the two have to agree for a card to find its offer.
            offer->Id = period * 3 + slot + 1;
            // The cast relies on the enum running daily, weekly, monthly from 0. Index 3 is then
            // the weekly entry and index 6 the monthly one, as the tests use them.
            offer->Period = static_cast<PetOfferPeriod>(period);
            offer->Payment = slot > 0 ? PetOfferPayment::Gem
                                      : (period == 0 ? PetOfferPayment::RewardedAd : PetOfferPayment::Free);
            offer->GemCost = slot == 1 ? 10 : (slot == 2 ? 50 : 0);
            // The three slots of a period give 10, 20 and 30 Food.
            offer->FoodAmount = 10 * (slot + 1);
            offer->Limit = slot > 0 ? 3 : (period == 0 ? 2 : 1);
            offer->Configured = true;
            offers.push_back(offer);
        }
    }
    return offers;
}

// The panel with its three period containers of three cards (ids 1 to 9 by period) and its status line,
// over the pet system's catalogue; rewarded ads are answered by hand.
class PetFoodShopViewTest : public testing::PetScreenTest {
protected:
    PetFoodShopViewTest() {
        engine::Localization::Main().SetTerm("en", "watch", "Watch");
        engine::Localization::Main().SetTerm("en", "claim", "Claim");
        engine::Localization::Main().SetTerm("en", "ui_refresh", "Resets in {0}");
        engine::Localization::Main().SetLanguage("en");
        Catalogue().FoodOffers = NineOffers();
        // Returning true tells the caller that the ad has started. Neither callback runs here, so
        // the claim stays open until the test calls them.
        PetSystemLinks::Get().ShowRewardedVideo = [this](const std::string& placement,
                                                         engine::Action rewarded, engine::Action closedAd) {
            placements.push_back(placement);
            onRewarded = std::move(rewarded);
            onAdClosed = std::move(closedAd);
            return true;
        };
        engine::GameObject* root = Node(nullptr, "PetFoodShop");
        // The parts are attached under an inactive root, so panel and cards become active together
        // at the end, with ids and texts already set.
        root->SetActive(false);
        panel = root->AddComponent<PetFoodShopView>();
        panel->database = PetSystem::Database();
        panel->offersContainer = root->GetComponent<engine::RectTransform>();
        panel->canvasGroup = root->AddComponent<engine::CanvasGroup>();
        panel->layoutElement = root->AddComponent<engine::LayoutElement>();
        panel->scrollRect = Add<engine::ScrollRect>(root, "Scroll");
        panel->shopStatus = Add<engine::Text>(root, "Status");
        panel->foodValue = Add<engine::Text>(root, "Food");
        for (int period = 0; period < 3; ++period) {
            engine::GameObject* container = Node(root, "Period");
            panel->periodContainers[static_cast<size_t>(period)] =
                container->GetComponent<engine::RectTransform>();
            panel->periodResetTexts[static_cast<size_t>(period)] = Add<engine::Text>(container, "Reset");
            for (int slot = 0; slot < 3; ++slot) {
                auto* card = Add<PetFoodOfferView>(container, "Card");
                card->offerId = period * 3 + slot + 1;
                card->nameText = Add<engine::Text>(card->gameObject(), "Name");
                card->amountText = Add<engine::Text>(card->gameObject(), "Amount");
                card->remainingText = Add<engine::Text>(card->gameObject(), "Remaining");
                card->priceText = Add<engine::Text>(card->gameObject(), "Price");
                card->foodIcon = Add<engine::Image>(card->gameObject(), "Icon");
                card->claimButton = Add<engine::Button>(card->gameObject(), "Claim");
                // Cards are added in id order, so the card of an offer sits at index id - 1:
                // cards[1] belongs to offer 2.
                cards.push_back(card);
            }
        }
        root->SetActive(true);
    }
    ~PetFoodShopViewTest() override {
        // The link is global and its lambda captures this fixture, so it must not outlive it. The
        // ad state is static too and would otherwise reach the next test.
        PetSystemLinks::Get().ShowRewardedVideo = nullptr;
        PetAds::ResetStatics();
    }

    void Settle() {
        // Waits for both the claim and the ad to finish; the 600 bounds the wait, so a claim that
        // never ends cannot hang the test.
        host_.StepUntil([this] { return !panel->claiming() && !PetAds::Pending(); }, 600);
    }
    const std::string& Price(int id) const { return cards[static_cast<size_t>(id - 1)]->priceText->text(); }
    const std::string& Status() const { return panel->shopStatus->text(); }

    PetFoodShopView* panel = nullptr;
    std::vector<PetFoodOfferView*> cards;
    std::vector<std::string> placements;
    engine::Action onRewarded;
    engine::Action onAdClosed;
};

TEST_F(PetFoodShopViewTest, NineOffersDrawTheirCardsAndAGemClaimIsCountedUntilSoldOut) {
    SetBalance(ResourceTypes::Gem, 100);
    panel->SetVisible(true);
    EXPECT_TRUE(panel->layoutValid());
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(Price(1), "Watch");
    EXPECT_EQ(Price(4), "Claim");
    EXPECT_EQ(Price(2), "10");
    EXPECT_EQ(cards[1]->nameText->text(), "Daily Gem");
    EXPECT_EQ(cards[1]->remainingText->text(), "3/3");
    EXPECT_EQ(panel->foodValue->text(), "Food: 0");
    // Three claims of offer 2 at 10 Gems for 20 Food use up its limit: 100 - 30 leaves 70 Gems,
    // and 3 * 20 makes 60 Food. Each one has to settle first, since a claim is refused while
    // another runs.
    for (int i = 0; i < 3; ++i) {
        cards[1]->claimButton->Press();
        Settle();
    }
    EXPECT_EQ(Balance(ResourceTypes::Gem), 70);
    EXPECT_EQ(Balance(ResourceTypes::Food), 60);
    EXPECT_EQ(Price(2), "Sold out");
    EXPECT_FALSE(cards[1]->CanClaim());
    EXPECT_EQ(Status(), "Food claimed.");
    // The 70 Gems left would pay for a fourth claim, so the refusal comes from the used-up limit.
    cards[1]->claimButton->Press();
    Settle();
    EXPECT_EQ(Balance(ResourceTypes::Food), 60) << "a used-up offer refuses the claim";
}

// Eight offers, a daily entry paid Free, or a weekly free offer with two claims: the layout or the offer is
// reported, and claims are refused while the bound cards are still drawn.
TEST_F(PetFoodShopViewTest, ABrokenOfferListIsReportedAndRefusesClaims) {
    struct Case {
        const char* name;
        void (*change)(std::vector<std::shared_ptr<PetFoodOffer>>&);
        const char* status;
    };
    const Case cases[] = {
        {"eight offers", [](auto& offers) { offers.pop_back(); },
         "Configure nine Food packs: three per period (entry + two Gem packs)."},
        {"daily entry free", [](auto& offers) { offers[0]->Payment = PetOfferPayment::Free; },
         "Configure nine Food packs: three per period (entry + two Gem packs)."},
        {"weekly free twice", [](auto& offers) { offers[3]->Limit = 2; },
         "Some offers need Food amount, price and limit configuration."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from newly made offers, because a change alters the shared offer objects
        // in place and would carry over into the next row.
        Catalogue().FoodOffers = NineOffers();
        c.change(Catalogue().FoodOffers);
        // From the second row on the panel is already shown; hiding it first makes the next call a
        // fresh opening over the replaced list.
        panel->SetVisible(false);
        panel->SetVisible(true);
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(cards[1]->remainingText->text(), "3/3") << "a bound card is drawn";
        // Card 4 is free in every row, so a lack of Gems cannot be what refuses it.
        cards[3]->claimButton->Press();
        cards[1]->claimButton->Press();
        Settle();
        EXPECT_EQ(Balance(ResourceTypes::Food), 0);
    }
    // The list of the last row is still bound, in which the weekly entry is the offer at fault.
    EXPECT_EQ(Price(4), "Not configured");
}

TEST_F(PetFoodShopViewTest, ResetsFallOnMidnightMondayAndTheFirstOfTheMonth) {
    const engine::DateTime wednesday(2026, 1, 28, 15, 30);  // a Wednesday
    EXPECT_EQ(PetFoodShopView::GetNextReset(PetOfferPeriod::Daily, wednesday), engine::DateTime(2026, 1, 29));
    // The Monday after January 28 is February 2, so a weekly reset may cross the end of a month.
    EXPECT_EQ(PetFoodShopView::GetNextReset(PetOfferPeriod::Weekly, wednesday), engine::DateTime(2026, 2, 2));
    // A reset is strictly later than the time given: at Monday midnight itself the next one is a
    // full week away.
    EXPECT_EQ(PetFoodShopView::GetNextReset(PetOfferPeriod::Weekly, engine::DateTime(2026, 2, 2)),
              engine::DateTime(2026, 2, 9));
    EXPECT_EQ(PetFoodShopView::GetNextReset(PetOfferPeriod::Monthly, engine::DateTime(2026, 12, 31, 23, 59)),
              engine::DateTime(2027, 1, 1));
    struct Case {
        double seconds;
        const char* shown;
    };
    // 90061 seconds are one day, hour, minute and second; from a day up the seconds are dropped. A
    // fraction such as 0.2 rounds up to a second, so the text does not reach zero while time
    // remains, and a negative span reads as zero.
    for (const Case& c : {Case{90061, "01d:01h:01m"}, Case{3661, "01h:01m:01s"}, Case{0.2, "00h:00m:01s"},
                          Case{-4, "00h:00m:00s"}}) {
        EXPECT_EQ(PetFoodOfferView::FormatDuration(engine::TimeSpan::FromSeconds(c.seconds)), c.shown);
    }
}

// A claim on the last day of a month counts until the first of the next; after its one weekly claim the
// free card counts down to Monday instead of "Sold out".
TEST_F(PetFoodShopViewTest, ClaimsCountWithinTheirPeriodAndAUsedEntryCountsDown) {
    // Noon keeps the local date on the 31st for any zone less than 12 hours from UTC.
    SetUtcNow(engine::DateTime(2026, 1, 31, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    panel->SetVisible(true);
    cards[6]->claimButton->Press();  // monthly free
    cards[3]->claimButton->Press();  // weekly free, refused while the first runs
    Settle();
    cards[3]->claimButton->Press();
    Settle();
    // Each entry gives 10 Food, so 20 means that two of the three presses were granted.
    EXPECT_EQ(Balance(ResourceTypes::Food), 20);
    const PetFoodOffer& monthly = *Catalogue().FoodOffers[6];
    EXPECT_EQ(PetFoodShopView::GetRemaining(monthly, TimeService::LocalNow()), 0);
    // The expected span is worked out from the same local clock the shop uses, so the check holds
    // in any time zone.
    const engine::TimeSpan toMonday =
        PetFoodShopView::GetNextReset(PetOfferPeriod::Weekly, TimeService::LocalNow()) -
        TimeService::LocalNow();
    EXPECT_EQ(Price(4), PetFoodOfferView::FormatDuration(toMonday));
    // The claim is weighed against the time passed in: on February 1 it belongs to an earlier
    // month and the one claim is back, with no write to the record.
    EXPECT_EQ(PetFoodShopView::GetRemaining(monthly, engine::DateTime(2026, 2, 1)), 1);
    EXPECT_EQ(PetFoodShopView::GetRemaining(monthly, engine::DateTime(2026, 1, 31, 23, 59)), 0);
}

// The ad card asks for "ad_pet_food_1"; a reward delivered twice claims once, and a refused ad says so.
TEST_F(PetFoodShopViewTest, AnAdClaimIsGrantedOncePerAd) {
    panel->SetVisible(true);
    cards[0]->claimButton->Press();
    EXPECT_EQ(placements, std::vector<std::string>{"ad_pet_food_1"});
    // While the ad is open the Gem card waits as well, since one claim blocks the others.
    EXPECT_EQ(Price(2), "Please wait");
    // Two daily ads are allowed, so granting the second call as well would show up as 20 Food and
    // "0/2".
    onRewarded();
    onRewarded();
    onAdClosed();
    Settle();
    EXPECT_EQ(Balance(ResourceTypes::Food), 10);
    EXPECT_EQ(cards[0]->remainingText->text(), "1/2");

    // False means that no ad started and no callback will come. One ad claim is still left, so the
    // refusal is not due to the limit, and the status is there at once, without settling.
    PetSystemLinks::Get().ShowRewardedVideo = [](const std::string&, engine::Action, engine::Action) {
        return false;
    };
    cards[0]->claimButton->Press();
    EXPECT_EQ(Status(), "Rewarded ad is unavailable. Please try again.");
    EXPECT_EQ(Balance(ResourceTypes::Food), 10);
}

}  // namespace
}  // namespace game
