/*
 * Builds pass cards out of bare scene objects and checks which buttons, texts and reward items
 * they show for a given player record, card configuration and store catalogue. MakeCard wires the
 * widgets, wakes the card and lets it draw once. After that a test changes the record, the
 * catalogue hooks or the card's fields and calls UpdateVisual, or raises a store event, to get a
 * second drawing. The player record, the GameEventBus hooks and the localization terms are global
 * state, so they must be in place before the card that reads them is drawn. Some tests also call
 * the static rounding, reward and naming helpers directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "challenges/challenge_card_text.h"
#include "challenges/challenge_database_so.h"
#include "config/challenge_card_so.h"
#include "config/config_holder.h"
#include "config/economy/card_pack_so.h"
#include "core/game_event_bus.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "offers/energy/heart_system.h"
#include "offers/passes/card_base_logic.h"
#include "offers/passes/challenge_card_visual.h"
#include "offers/passes/energy_card_visual.h"
#include "offers/passes/energy_challenge_card_visual.h"
#include "offers/passes/gem_card_visual.h"
#include "shop/purchase_manager.h"

namespace game {
namespace {

// Seconds in one day. Pass end times are kept in seconds, so the tests write them as days times
// this, plus odd hours where the rounding matters.
constexpr int64_t kCardDay = 86400;

// Makes a new item on each call, so no two lists in these tests share a reward that one of them
// could change.
RewardItemPtr CardVisualReward(RewardType type, int quantity) {
    return std::make_shared<RewardItem>(RewardItem{type, 0, quantity, RarityType::Common});
}

// A save, a pack holding the cards the test makes, and a catalogue with a product (300 gems) for every
// category, priced "$4.99".
class CardVisualTest : public ::testing::Test {
protected:
    // The order counts for what comes later: the configuration holder, the record, the catalogue
    // and the terms all exist before a test makes its first card, because a card draws itself as
    // soon as it starts.
    CardVisualTest() {
        config = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        config->CardPackSO = std::make_shared<CardPackSO>();
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        UseTestCatalogue();
        // The terms carry a {0} for the number, so a test can tell a formatted line such as "2
        // days left" from a bare key.
        engine::Localization::Main().SetTerm("en", CardBaseVisual::RemainingDaysTerm, "{0} days left");
        engine::Localization::Main().SetTerm("en", CardBaseVisual::ActiveDaysTerm, "{0} days per purchase");
    }
    ~CardVisualTest() override { DataManager::PlayerData.reset(); }

    // Replaces the store's catalogue hooks (a purchase manager installs its own when it wakes).
    static void UseTestCatalogue() {
        // The product is derived from the category alone: its name and ID end in the category's
        // number. Tests rebuild "card." plus that number to address one card's product in store
        // events.
        GameEventBus::GetIAPProductByCategory = [](IAPCategory category) -> std::optional<IAPProduct> {
            IAPProduct product;
            product.Category = category;
            product.Name = "card_name_" + std::to_string(static_cast<int>(category));
            product.ProductID = "card." + std::to_string(static_cast<int>(category));
            product.Rewards = {CardVisualReward(RewardType::Gem, 300)};
            return product;
        };
        GameEventBus::GetProductPriceByProductCategory = [](IAPCategory) { return std::string("$4.99"); };
    }

    // Parents the object before it gets its RectTransform. The widget helpers below all build on
    // this one.
    static engine::GameObject* Node(const char* name, engine::GameObject* parent) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetParent(parent, false);
        object->AddComponent<engine::RectTransform>();
        return object;
    }
    static engine::Text* Label(const char* name, engine::GameObject* parent) {
        return Node(name, parent)->AddComponent<engine::Text>();
    }
    // Sets only the quantity label, which is the part of a reward item whose text the tests read.
    static UIItemTemplate* Item(const char* name, engine::GameObject* parent) {
        engine::GameObject* object = Node(name, parent);
        auto* item = object->AddComponent<UIItemTemplate>();
        item->quantityText = Label("Quantity", object);
        return item;
    }

    // The card of the configuration (also in the pack) with every base widget, woken with its kind and
    // started.
    template <class TVisual>
    TVisual& MakeCard(const std::shared_ptr<CardBaseSO>& so) {
        // The configuration goes into the pack before the card wakes, so that code looking the
        // card up there finds it. A test that makes two cards has both in the list.
        config->CardPackSO->CardList.push_back(so);
        engine::GameObject* object = engine::GameObject::Create("card");
        // Kept inactive while the fields are filled. Activated earlier, the card would wake
        // without its kind, its configuration and its buttons.
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        auto* card = object->template AddComponent<TVisual>();
        card->type = so->cardType;
        card->cardSO = so;
        card->buttonPurchase = Node("Buy", object)->AddComponent<engine::Button>();
        card->buttonCannotPurchase = Node("CannotBuy", object)->AddComponent<engine::Button>();
        card->buttonClaim = Node("Claim", object)->AddComponent<engine::Button>();
        card->textName = Label("Name", object);
        card->textsPurchase.resize(1);
        card->textsPurchase[0] = Label("Price", object);
        card->objRemaining = Node("Remaining", object);
        // The label is a child of the Remaining node, so the card has two objects to show or hide
        // for one fact.
        card->textTimeRemaining = Label("RemainingText", card->objRemaining.Get());
        card->textsActiveDays.resize(1);
        card->textsActiveDays[0] = Label("ActiveDays", object);
        // The overload is picked at compile time from TVisual. The equipment and all-challenges
        // cards have none of their own and take the one for ChallengeCardVisual, their base. A new
        // kind of card that fits no overload does not compile.
        AddOwnWidgets(*card, object);
        // Waking happens here and starting in the step after it, so the caller receives a card
        // that has already drawn once.
        object->SetActive(true);
        host.Step();
        return *card;
    }
    static void AddOwnWidgets(GemCardVisual& card, engine::GameObject* object) {
        card.itemPurchaseReward = Item("PurchaseReward", object);
        card.itemDailyReward = Item("DailyReward", object);
        card.itemRewardsWhenPlay = Item("PlayReward", object);
    }
    static void AddOwnWidgets(ChallengeCardVisual& card, engine::GameObject* object) {
        card.itemPurchaseReward = Item("PurchaseReward", object);
        card.textDamageBonus = Label("DamageBonus", object);
        card.textExtraAttempts = Label("ExtraAttempts", object);
    }
    static void AddOwnWidgets(EnergyChallengeCardVisual& card, engine::GameObject* object) {
        card.textBonus = Label("Bonus", object);
    }
    static void AddOwnWidgets(EnergyCardVisual& card, engine::GameObject* object) {
        card.itemCapCurrent = Item("CapCurrent", object);
        card.itemCapUpgraded = Item("CapUpgraded", object);
        card.itemRechargeCurrent = Item("RechargeCurrent", object);
        card.itemRechargeUpgraded = Item("RechargeUpgraded", object);
    }

    // The category links the card to its catalogue product, while the daily and play rewards are
    // the card's own. The quantities 300, 100 and 10 all differ, so a reward drawn in the wrong
    // place is noticed.
    static std::shared_ptr<GemCardSO> GemCard() {
        auto card = std::make_shared<GemCardSO>();
        card->cardType = CardType::GemCard;
        card->category = IAPCategory::GemCard;
        *card->dailyRewards = {CardVisualReward(RewardType::Gem, 100)};
        *card->playRewards = {CardVisualReward(RewardType::Gold, 10)};
        return card;
    }
    // Counts from the current time, so a negative number of seconds gives a pass that has already
    // ended. It writes to the current record and must therefore follow any replacement of that
    // record.
    static void EndsIn(CardType type, int64_t seconds) {
        DataManager::PlayerData->CardPassEndTimes->Set(type, TimeService::NowSeconds() + seconds);
    }
    // Stores the same day value that the card logic reports as today, so the claim counts as made
    // whatever the hour of the test run.
    static void ClaimedToday(CardType type) {
        DataManager::PlayerData->CardPassLastClaimDays->Set(type, CardBaseLogic::GetTodayUtcSeconds());
    }
    static bool Shown(const engine::ObjectLink<engine::Button>& button) {
        return button->gameObject()->activeSelf();
    }

    // As a member it is built before the constructor's body creates the first object, and it
    // outlives the destructor's body.
    engine::TestHost host;
    ConfigHolder* config = nullptr;
};

// One of the three buttons shows: claiming takes the place of buying, and with 59 whole days left of a
// 60-day cap only the stack-limit button stays.
TEST_F(CardVisualTest, ClaimBeatsBuyAndTheStackLimitLeavesOnlyTheCannotBuyButton) {
    GemCardVisual& card = MakeCard<GemCardVisual>(GemCard());
    // A missing endsIn leaves the record without an end time, which is different from an end time
    // in the past. The extra 3600 seconds keep the time left inside a day instead of on its edge:
    // (59 * 86400 + 3600) / 86400 is about 59.04, so 59 whole days. The last two rows differ only
    // in the claim, which shows that an open claim wins even at the limit.
    const struct {
        const char* name;
        std::optional<int64_t> endsIn;
        bool claimedToday;
        bool claim, buy, cannotBuy;
    } cases[] = {
        {"never bought", std::nullopt, false, false, true, false},
        {"running, today unclaimed", 10 * kCardDay, false, true, false, false},
        {"running, claimed today", 10 * kCardDay, true, false, true, false},
        {"58 whole days left", 58 * kCardDay + 3600, true, false, true, false},
        {"59 whole days left", 59 * kCardDay + 3600, true, false, false, true},
        {"59 whole days left, today unclaimed", 59 * kCardDay + 3600, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each row, so no end time or claim carries over. The card itself is
        // reused, which also checks that it reads the current record and hides the buttons of the
        // row before.
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        if (c.endsIn) EndsIn(CardType::GemCard, *c.endsIn);
        if (c.claimedToday) ClaimedToday(CardType::GemCard);
        // The helpers above only write to the record; this call makes the card read it again.
        card.UpdateVisual();
        EXPECT_EQ(Shown(card.buttonClaim), c.claim);
        EXPECT_EQ(Shown(card.buttonPurchase), c.buy);
        EXPECT_EQ(Shown(card.buttonCannotPurchase), c.cannotBuy);
    }
}

// Whole days left show, a started day does not: 23 hours hide the remaining days like an ended pass.
TEST_F(CardVisualTest, OnlyWholeDaysLeftShowTheRemainingDays) {
    GemCardVisual& card = MakeCard<GemCardVisual>(GemCard());
    // The day count is cut, not rounded: 23 hours are 82800 of 86400 seconds and give 0, and 2
    // days 23 hours are about 2.96 days and give 2.
    const struct {
        std::optional<int64_t> endsIn;
        bool shown;
        const char* text;
    } cases[] = {{std::nullopt, false, nullptr},
                 {-kCardDay, false, nullptr},
                 {23 * 3600, false, nullptr},
                 {kCardDay, true, "1 days left"},
                 {2 * kCardDay + 23 * 3600, true, "2 days left"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endsIn.value_or(0));
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        if (c.endsIn) EndsIn(CardType::GemCard, *c.endsIn);
        card.UpdateVisual();
        EXPECT_EQ(card.objRemaining->activeSelf(), c.shown);
        // The node and its label are each asked for their own state, so hiding only one of them
        // fails the test.
        EXPECT_EQ(card.textTimeRemaining->gameObject()->activeSelf(), c.shown);
        // The text is compared only where it shows; what a hidden label holds is left open.
        if (c.text) {
            EXPECT_EQ(card.textTimeRemaining->text(), c.text);
        }
    }
}

// The gem card names its product, prices it, tells the days one purchase gives and draws its three
// rewards; without a catalogue it falls back to its kind's name and no price.
TEST_F(CardVisualTest, TheGemCardShowsItsProductAndItsThreeRewards) {
    GemCardVisual& card = MakeCard<GemCardVisual>(GemCard());
    EXPECT_EQ(card.textName->text(), "card_name_" + std::to_string(static_cast<int>(IAPCategory::GemCard)));
    EXPECT_EQ(card.textsPurchase[0]->text(), "$4.99");
    // GemCard() sets no number of days, so this line fails if the length that one purchase gives
    // changes elsewhere.
    EXPECT_EQ(card.textsActiveDays[0]->text(), "30 days per purchase");
    EXPECT_EQ(card.itemPurchaseReward->quantityText->text(), "300");
    EXPECT_EQ(card.itemDailyReward->quantityText->text(), "100");
    EXPECT_EQ(card.itemRewardsWhenPlay->quantityText->text(), "10");

    // Both hooks are emptied, so the redraw has to check them before calling. The name and the
    // price then need a fallback, and the old "$4.99" has to be cleared instead of left standing.
    GameEventBus::GetIAPProductByCategory = nullptr;
    GameEventBus::GetProductPriceByProductCategory = nullptr;
    card.UpdateVisual();
    EXPECT_EQ(card.textName->text(), "GemCard");
    EXPECT_EQ(card.textsPurchase[0]->text(), "");
    EXPECT_FALSE(card.itemPurchaseReward->gameObject()->activeSelf()) << "no product, no purchase reward";
    // The daily reward comes from the card's configuration and not from the product, so it stays
    // without a catalogue.
    EXPECT_TRUE(card.itemDailyReward->gameObject()->activeSelf());
}

// Store information for one product redraws only the card selling it.
TEST_F(CardVisualTest, StoreInformationRedrawsOnlyTheCardOfItsProduct) {
    auto energy = std::make_shared<EnergyCardSO>();
    energy->cardType = CardType::EnergyCard;
    energy->category = IAPCategory::EnergyCard;
    EnergyCardVisual& energyCard = MakeCard<EnergyCardVisual>(energy);
    GemCardVisual& gemCard = MakeCard<GemCardVisual>(GemCard());
    // Changed only after both cards have drawn "$4.99". A card that shows "$9.99" later must have
    // been redrawn, and one that still shows "$4.99" was not.
    GameEventBus::GetProductPriceByProductCategory = [](IAPCategory) { return std::string("$9.99"); };
    GameEventBus::OnReceivePackInfoFromStore.Invoke("card." +
                                                    std::to_string(static_cast<int>(IAPCategory::GemCard)));
    EXPECT_EQ(gemCard.textsPurchase[0]->text(), "$9.99");
    EXPECT_EQ(energyCard.textsPurchase[0]->text(), "$4.99");
}

// A completed purchase of the card's product redraws it: the refresh is registered once the product is
// known.
TEST_F(CardVisualTest, ACompletedPurchaseOfItsProductRedrawsTheCard) {
    PurchaseManager* purchases = engine::GameObject::Create("purchases")->AddComponent<PurchaseManager>();
    // Has to come after the manager is added, which replaces the hooks, and before the card is
    // made, which looks up its product when it starts.
    UseTestCatalogue();
    GemCardVisual& card = MakeCard<GemCardVisual>(GemCard());
    EXPECT_FALSE(card.objRemaining->activeSelf());
    // Changes the record without a call to UpdateVisual. The remaining days can therefore appear
    // only through the refresh that the completed purchase sets off.
    EndsIn(CardType::GemCard, 30 * kCardDay);
    purchases->OnPurchaseComplete("card." + std::to_string(static_cast<int>(IAPCategory::GemCard)));
    EXPECT_TRUE(card.objRemaining->activeSelf());
    EXPECT_EQ(card.textTimeRemaining->text(), "30 days left");
}

// Base cap 30 with a cap buff of 10, a base interval of 360 seconds less a deduction of 120.
TEST_F(CardVisualTest, TheEnergyCardShowsTheCapAndIntervalWithoutAndWithThePass) {
    // The heart system and its configuration come before the card, because the card's first
    // drawing already needs the base cap and interval.
    HeartSystem* hearts = engine::GameObject::Create("hearts")->AddComponent<HeartSystem>();
    hearts->HeartConfig = std::make_shared<HeartConfigSO>();
    hearts->HeartConfig->MaxHeart = 30;
    hearts->HeartConfig->RecoverTime = 360;
    auto energy = std::make_shared<EnergyCardSO>();
    energy->cardType = CardType::EnergyCard;
    energy->category = IAPCategory::EnergyCard;
    *energy->buffs = {CardVisualReward(RewardType::EnergyCap, 10),
                      CardVisualReward(RewardType::EnergyDeductTime, 120)};
    EnergyCardVisual& card = MakeCard<EnergyCardVisual>(energy);
    // The current items show the base values: 30 and 360 / 60 = 6 minutes. The upgraded ones add
    // the buffs: 30 + 10 = 40 and (360 - 120) / 60 = 4 minutes.
    EXPECT_EQ(card.itemCapCurrent->quantityText->text(), "30/30");
    EXPECT_EQ(card.itemCapUpgraded->quantityText->text(), "40/40");
    EXPECT_EQ(card.itemRechargeCurrent->quantityText->text(), "6m");
    EXPECT_EQ(card.itemRechargeUpgraded->quantityText->text(), "4m");

    // Minutes are rounded half to even and never fall below 1: 90 seconds are 1.5 and give 2, 150
    // are 2.5 and also give 2, 210 are 3.5 and give 4, while 0 and 20 seconds are lifted to 1.
    const struct {
        int seconds;
        int minutes;
    } cases[] = {{20, 1}, {0, 1}, {90, 2}, {150, 2}, {210, 4}, {1800, 30}};
    for (const auto& c : cases) EXPECT_EQ(EnergyCardVisual::Minutes(c.seconds), c.minutes) << c.seconds;
}

// A card whose kind no logic serves draws nothing and its buttons do nothing.
TEST_F(CardVisualTest, ACardWithoutLogicStaysAsAuthored) {
    // A bare base configuration with no kind set, so the card finds no logic for it.
    auto plain = std::make_shared<CardBaseSO>();
    GemCardVisual& card = MakeCard<GemCardVisual>(plain);
    EXPECT_EQ(card.logic(), nullptr);
    EXPECT_EQ(card.textName->text(), "");
    // Pressing must get past the missing logic without a crash; no other result is expected.
    card.buttonPurchase->Press();
    card.buttonClaim->Press();
    // All three buttons stay as MakeCard left them. The rule that a single button shows holds only
    // for a card with logic.
    EXPECT_TRUE(Shown(card.buttonPurchase) && Shown(card.buttonClaim) && Shown(card.buttonCannotPurchase));
}

// The challenge card's lines show only what the pass gives: a damage bonus in whole percent (rounded half to
// even) naming its challenge, and extra attempts as "+N" or through the card's own term.
TEST_F(CardVisualTest, TheChallengeCardShowsItsBonusLinesOnlyWhenThePassGivesThem) {
    // The percent is {1} and the challenge name {0}, and this term uses them in reverse order, so
    // the line follows the term's placeholders and not the order of the arguments.
    engine::Localization::Main().SetTerm("en", "damage_in_challenge", "{1} damage in {0}");
    engine::Localization::Main().SetTerm("en", "challenge_mode_energy", "the energy challenge");
    engine::Localization::Main().SetTerm("en", "extra_tries", "{0} more tries");
    auto challenge = std::make_shared<ChallengeCardSO>();
    challenge->cardType = CardType::EnergyChallengeCard;
    challenge->category = IAPCategory::EnergyChallengeCard;
    challenge->challengeType = ChallengeType::Energy;
    // 0.125 is exact in binary, so 12.5 percent is a true tie and goes to the even 12. Rounding
    // half up would give 13.
    challenge->challengeDamageBonus = 0.125f;
    challenge->challengeExtraDailyAttempts = 2;
    auto energy = std::make_shared<ChallengeConfigSO>();
    energy->DisplayDetailNameKey = "challenge_mode_energy";
    ChallengeCardVisual& card = MakeCard<EquipmentChallengeCardVisual>(challenge);
    // Set after the card has drawn once, hence the explicit redraw. The authored configuration
    // supplies the name through its DisplayDetailNameKey.
    card.challengeConfig = energy;
    card.UpdateVisual();
    ASSERT_TRUE(card.textDamageBonus->gameObject()->activeSelf());
    EXPECT_EQ(card.textDamageBonus->text(), "+12% damage in the energy challenge");
    ASSERT_TRUE(card.textExtraAttempts->gameObject()->activeSelf());
    EXPECT_EQ(card.textExtraAttempts->text(), "+2");
    // Without a term the attempts read "+2"; with one, the plain number 2 fills {0} and the plus
    // sign is gone.
    card.extraAttemptsTerm = "extra_tries";
    card.damageBonusTerm = "";
    card.UpdateVisual();
    EXPECT_EQ(card.textExtraAttempts->text(), "2 more tries");
    EXPECT_EQ(card.textDamageBonus->text(), "+12%") << "no term: the percent alone";

    // Both values are set but give nothing to show: 0.004 is 0.4 percent, which rounds to 0, and a
    // negative number of attempts hides its line instead of printing "+-1".
    auto none = std::make_shared<ChallengeCardSO>();
    none->cardType = CardType::AllChallengeCard;
    none->category = IAPCategory::AllChallengeCard;
    none->challengeDamageBonus = 0.004f;
    none->challengeExtraDailyAttempts = -1;
    ChallengeCardVisual& plain = MakeCard<AllChallengeCardVisual>(none);
    EXPECT_FALSE(plain.textDamageBonus->gameObject()->activeSelf()) << "0.4 % rounds to 0";
    EXPECT_FALSE(plain.textExtraAttempts->gameObject()->activeSelf());
}

// Without an authored configuration the all-challenges card names every challenge, a one-challenge card the
// detail name of that challenge's configuration in the database.
TEST_F(CardVisualTest, TheBonusLineNamesTheChallengeWithoutAnAuthoredConfiguration) {
    engine::Localization::Main().SetTerm("en", "all_challenge", "every challenge");
    engine::Localization::Main().SetTerm("en", "detail_energy", "the energy challenge");
    // Runs before the term "x" is set, so the key itself comes back. The percent is passed as a
    // whole number, 20 and not 0.2.
    EXPECT_EQ(ChallengeCardText::BuildDamageBonusLine("x", nullptr, ChallengeType::None, 20), "x");
    engine::Localization::Main().SetTerm("en", "x", "{1} in {0}");
    EXPECT_EQ(ChallengeCardText::BuildDamageBonusLine("x", nullptr, ChallengeType::None, 20),
              "+20% in every challenge");
    // Has to stand before the database is assigned below: a one-challenge name without a database
    // is empty, not an error.
    EXPECT_EQ(ChallengeCardText::GetChallengeName(nullptr, ChallengeType::Energy), "") << "no database";
    config->ChallengeDatabase = std::make_shared<ChallengeDatabaseSO>();
    auto energy = std::make_shared<ChallengeConfigSO>();
    // The lookup goes by this type, and the key found is then translated, so the result is the
    // term's text and not "detail_energy".
    energy->ChallengeType = ChallengeType::Energy;
    energy->DisplayDetailNameKey = "detail_energy";
    config->ChallengeDatabase->Challenges = {energy};
    EXPECT_EQ(ChallengeCardText::GetChallengeName(nullptr, ChallengeType::Energy), "the energy challenge");
}

// The energy challenge card's bonus line, its buffs and its queries; a product whose list starts with an
// empty entry shows its second reward, an empty list hides the purchase reward.
TEST_F(CardVisualTest, TheEnergyChallengeCardShowsItsBonusAndAnswersItsQueries) {
    engine::Localization::Main().SetTerm("en", "damage_in_challenge", "{1} damage in {0}");
    auto challenge = std::make_shared<ChallengeCardSO>();
    challenge->cardType = CardType::EnergyChallengeCard;
    challenge->category = IAPCategory::EnergyChallengeCard;
    challenge->challengeType = ChallengeType::Energy;
    challenge->challengeDamageBonus = 0.2f;
    *challenge->buffs = {CardVisualReward(RewardType::EnergyCap, 10)};
    EnergyChallengeCardVisual& card = MakeCard<EnergyChallengeCardVisual>(challenge);
    ASSERT_TRUE(card.textBonus->gameObject()->activeSelf());
    // Only the percent is compared. The card has no authored configuration and there is no
    // database, so the name in the rest of the line is left open.
    EXPECT_EQ(card.textBonus->text().substr(0, 4), "+20%");
    ASSERT_EQ(card.Buffs().size(), 1u);
    // The empty entry in front must be skipped rather than returned or read; the result is the
    // gold item with quantity 7.
    const RewardList rewards{nullptr, CardVisualReward(RewardType::Gold, 7)};
    ASSERT_NE(EnergyChallengeCardVisual::GetFirstReward(rewards), nullptr);
    EXPECT_EQ(EnergyChallengeCardVisual::GetFirstReward(rewards)->Quantity, 7);
    EXPECT_EQ(EnergyChallengeCardVisual::GetFirstReward({}), nullptr);
    // Follows the same rounding as EnergyCardVisual::Minutes, so a change to one of the two should
    // be weighed for the other.
    const struct {
        int seconds;
        int minutes;
    } cases[] = {{0, 1}, {90, 2}, {150, 2}, {210, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(EnergyChallengeCardVisual::ToMinutes(c.seconds), c.minutes) << c.seconds;

    // Installed before the next card is made, since that card asks for its product when it starts.
    // The product exists but has no rewards, unlike the missing product in the gem card's test.
    GameEventBus::GetIAPProductByCategory = [](IAPCategory category) -> std::optional<IAPProduct> {
        IAPProduct product;
        product.Category = category;
        product.ProductID = "card.empty";
        return product;
    };
    ChallengeCardVisual& empty = MakeCard<ChallengeCardVisual>(challenge);
    EXPECT_FALSE(empty.itemPurchaseReward->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
