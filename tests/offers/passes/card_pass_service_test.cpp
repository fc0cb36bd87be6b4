/*
 * Checks what the pass service answers and grants for a given save and pass configuration:
 * remaining time, the pet shop multiplier, the collective daily claim, merging of rewards, silent
 * purchases and the logic built for each kind of card. The service takes its input from shared
 * state, the pack in ConfigHolder and the times in DataManager::PlayerData, so a test fills both
 * before it asks. One fixture sets end times relative to the current time, the other works on the
 * fixed day D. Claims are asynchronous and are run to their end on the test host.
 */
#include "offers/passes/card_pass_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/challenge_card_so.h"
#include "config/config_holder.h"
#include "config/content_object.h"
#include "config/economy/card_pack_so.h"
#include "config/economy/economy_json.h"
#include "config/pet_card_so.h"
#include "core/game_event_bus.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "offers/passes/card_base_logic.h"
#include "offers/passes/card_pass_fixture.h"
#include "support/await_on_host.h"

namespace game {
namespace {

class CardPassServiceTest : public ::testing::Test {
protected:
    // No save is created and no pack is set here: some checks need their absence, and the other
    // tests supply their own.
    CardPassServiceTest() { config = engine::GameObject::Create("config")->AddComponent<ConfigHolder>(); }
    ~CardPassServiceTest() override { DataManager::PlayerData.reset(); }

    // A save whose pet card ends this many seconds from now; none: no end time stored.
    static void PetCardEndsIn(std::optional<int64_t> seconds) {
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        // Without a value the map gets no entry, which is the state of a card never bought; 0
        // stores an end equal to now.
        if (seconds)
            DataManager::PlayerData->CardPassEndTimes->Set(CardType::PetCard,
                                                           TimeService::NowSeconds() + *seconds);
    }
    // The kind is written onto whatever configuration is passed, so even a plain CardBaseSO can
    // take the pet card's place.
    void UsePetCard(std::shared_ptr<CardBaseSO> card) {
        card->cardType = CardType::PetCard;
        config->CardPackSO = std::make_shared<CardPackSO>();
        config->CardPackSO->CardList = {card};
    }
    static std::shared_ptr<PetCardSO> PetCardOf(float multiplier) {
        auto card = std::make_shared<PetCardSO>();
        card->shopRewardMultiplier = multiplier;
        return card;
    }

    engine::TestHost host;
    ConfigHolder* config = nullptr;
};

TEST_F(CardPassServiceTest, RemainingSecondsCountToTheStoredEndAndNeverBelowZero) {
    // Has to come first, while there is no save: the loop below creates one.
    EXPECT_EQ(CardPassService::GetRemainingSeconds(CardType::PetCard), 0) << "no save";
    const struct {
        std::optional<int64_t> endsIn;
        int64_t remaining;
    } cases[] = {{std::nullopt, 0}, {-30, 0}, {0, 0}, {90, 90}};
    for (const auto& c : cases) {
        // Each case starts from a new save, so no end is carried over. An end 30 seconds ago gives
        // 0, not -30, and the exact 90 needs the clock to stand still between storing and reading.
        PetCardEndsIn(c.endsIn);
        EXPECT_EQ(CardPassService::GetRemainingSeconds(CardType::PetCard), c.remaining);
        EXPECT_EQ(CardPassService::IsCardActive(CardType::PetCard), c.remaining > 0);
        EXPECT_EQ(CardPassService::GetRemainingSeconds(CardType::SpeedCard), 0) << "another card's end";
    }
}

// The multiplier counts only while the pet card runs, and it can never lower a reward: 1.5 stays
// 1.5, but 0.5 is raised to 1. A configuration without the pet card's class has no multiplier to
// offer and also gives 1.
TEST_F(CardPassServiceTest, ThePetShopMultiplierIsTheRunningPetCardsAndAtLeastOne) {
    const struct {
        const char* name;
        std::optional<int64_t> endsIn;
        std::shared_ptr<CardBaseSO> card;
        double multiplier;
    } cases[] = {
        {"running pet card", 60, PetCardOf(1.5f), 1.5},
        {"ended pet card", -1, PetCardOf(1.5f), 1},
        {"never bought", std::nullopt, PetCardOf(3), 1},
        {"a multiplier below one", 60, PetCardOf(0.5f), 1},
        {"a plain card in the pet card's place", 60, std::make_shared<CardBaseSO>(), 1},
    };
    for (const auto& c : cases) {
        PetCardEndsIn(c.endsIn);
        UsePetCard(c.card);
        EXPECT_DOUBLE_EQ(CardPassService::PetShopRewardMultiplier(), c.multiplier) << c.name;
    }
    // The last case left a running pet card in the save, so the missing pack alone accounts for
    // the 1 here.
    config->CardPackSO.reset();
    EXPECT_DOUBLE_EQ(CardPassService::PetShopRewardMultiplier(), 1) << "no card configuration";
}

TEST_F(CardPassServiceTest, TheShippedPetCardIsReadAsAPetCard) {
    const std::shared_ptr<CardPackSO> pack = LoadContentObject<CardPackSO>(OSTIV_CONTENT_DIR, "CardPackSO");
    ASSERT_NE(pack, nullptr);
    // The pack hands out its models by their base type. The cast succeeds only if loading created
    // the pet card's own class; with a plain model the shop would fall back to a multiplier of 1.
    auto model = std::dynamic_pointer_cast<PetCardModel>(pack->GetCardModel(CardType::PetCard));
    ASSERT_NE(model, nullptr);
    EXPECT_FLOAT_EQ(model->shopRewardMultiplier, 2) << "the configuration's default";
    config->CardPackSO = pack;
    PetCardEndsIn(60);
    EXPECT_DOUBLE_EQ(CardPassService::PetShopRewardMultiplier(), 2);
}

// Two running passes with daily gems, one of them claimed today: the claim takes the other's once, stores
// today for it and grants its gems (no screens: the reward popup counts as closed at once).
TEST_F(CardPassServiceTest, TheDailyClaimTakesEachDuePassOnceADay) {
    DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
    config->CardPackSO = std::make_shared<CardPackSO>();
    const int64_t today = TimeService::TodayUtcSeconds();
    for (const auto& [type, gems] :
         {std::pair{CardType::GemCard, 100}, std::pair{CardType::EnergyCard, 40}}) {
        // Both entries use the gem pass's class, the energy kind included: cardType sets the kind
        // under which end and claim day are stored.
        auto card = std::make_shared<GemCardSO>();
        card->cardType = type;
        card->dailyRewards->push_back(
            std::make_shared<RewardItem>(RewardItem{.RewardType = RewardType::Gem, .Quantity = gems}));
        config->CardPackSO->CardList.push_back(card);
        DataManager::PlayerData->CardPassEndTimes->Set(type, TimeService::NowSeconds() + 86400);
    }
    // With the energy pass's day already stored, 100 gems are due; 140 would mean that its day had
    // been ignored.
    DataManager::PlayerData->CardPassLastClaimDays->Set(CardType::EnergyCard, today);
    const int gemsBefore = DataManager::GetResourceAmount(ResourceTypes::Gem);

    EXPECT_TRUE(testing::AwaitOnHost(host, CardPassService::ClaimAllDailyRewardsAsync()));
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), gemsBefore + 100);
    const int64_t* claimed = DataManager::PlayerData->CardPassLastClaimDays->Find(CardType::GemCard);
    ASSERT_NE(claimed, nullptr);
    EXPECT_EQ(*claimed, today);
    EXPECT_FALSE(CardPassService::HasAnyClaimableCard());
    // The result tells whether something was claimed, so the second call on the same day returns
    // false and leaves the gems as they are.
    EXPECT_FALSE(testing::AwaitOnHost(host, CardPassService::ClaimAllDailyRewardsAsync())) << "nothing due";
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), gemsBefore + 100);
}

// ---- The collective daily claim, merging and silent purchases ----

using testing::kPassDay;
using testing::kPassDayD;
using testing::PassReward;

class CardPassClaimAllTest : public testing::CardPassTest {
protected:
    CardPassClaimAllTest() {
        // The hook is static and the closure holds this fixture, so the destructor has to clear it
        // before the fixture is gone.
        CardPassService::OnDailyRewardsClaimed = [this](const std::string& source) {
            sources.push_back(source);
        };
    }
    ~CardPassClaimAllTest() override { CardPassService::OnDailyRewardsClaimed = {}; }

    // The speed pass is always configured but gets an end only on request. Its energy item is Rare
    // and the gem pass's is Common, so the two lists share one item that can be merged, the gems.
    void RunGemAndSpeed(bool speedRuns) {
        auto gem = AddPass<GemCardSO>(CardType::GemCard);
        *gem->dailyRewards = {PassReward(RewardType::Gem, 100), PassReward(RewardType::Energy, 5)};
        auto speed = AddPass<SpeedCardSO>(CardType::SpeedCard);
        *speed->dailyRewards = {PassReward(RewardType::Gem, 20),
                                PassReward(RewardType::Energy, 5, RarityType::Rare)};
        EndPassAt(CardType::GemCard, kPassDayD + 10 * kPassDay);
        if (speedRuns) EndPassAt(CardType::SpeedCard, kPassDayD + 10 * kPassDay);
    }

    std::vector<std::string> sources;
};

TEST_F(CardPassClaimAllTest, TwoClaimablePassesGiveOneMergedCardDailyGrantAndOneAloneItsOwnSource) {
    for (const bool speedRuns : {true, false}) {
        SCOPED_TRACE(speedRuns ? "gem and speed" : "gem alone");
        // The first round stores claim days, so the second needs a new save and a new pack to be
        // claimable again.
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        config->CardPackSO = std::make_shared<CardPackSO>();
        sources.clear();
        RunGemAndSpeed(speedRuns);
        const int gems = Gems();
        ASSERT_TRUE(CardPassService::HasAnyClaimableCard());

        EXPECT_TRUE(testing::AwaitOnHost(host, CardPassService::ClaimAllDailyRewardsAsync()));
        // One entry means one grant. Two passes claimed together report the common source, while a
        // single pass keeps its own name.
        EXPECT_EQ(sources, std::vector<std::string>{speedRuns ? "card_daily" : "card_gem"});
        // Both passes give 100 + 20 = 120 gems. In the second round the speed pass has no end
        // stored, so its 20 are left out and no day is stored for it.
        EXPECT_EQ(Gems(), gems + (speedRuns ? 120 : 100));
        EXPECT_NE(LastClaimDay(CardType::GemCard), nullptr);
        EXPECT_EQ(LastClaimDay(CardType::SpeedCard) != nullptr, speedRuns);
        EXPECT_FALSE(CardPassService::HasAnyClaimableCard());
    }
}

TEST(CardPassMergeTest, ItemsOfTheSameTypeIdAndRarityAddUpAndTheSourceStaysAsItWas) {
    RewardList target{PassReward(RewardType::Gem, 10)};
    const RewardItemPtr gem = PassReward(RewardType::Gem, 5);
    const RewardList source{
        gem,
        nullptr,
        PassReward(RewardType::Energy, 2),
        PassReward(RewardType::Energy, 3, RarityType::Rare),
        std::make_shared<RewardItem>(RewardItem{RewardType::Energy, 7, 4, RarityType::Common}),
        PassReward(RewardType::Energy, 1)};
    // The gem item raises the target from 10 to 15 and the null entry is skipped. The common
    // energy of 2 becomes a new entry that the last item raises to 3; the rare one and the one
    // with id 7 differ in one key and stay apart. The second call brings the gems to 20.
    CardPassService::AddMerged(target, source);
    CardPassService::AddMerged(target, {gem});

    const std::vector<RewardItem> expected{{RewardType::Gem, 0, 20, RarityType::Common},
                                           {RewardType::Energy, 0, 3, RarityType::Common},
                                           {RewardType::Energy, 0, 3, RarityType::Rare},
                                           {RewardType::Energy, 7, 4, RarityType::Common}};
    ASSERT_EQ(target.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(*target[i], expected[i]) << i;
    EXPECT_EQ(gem->Quantity, 5) << "source items are copied, never changed";
    // The new entry must be a copy: if the target shared the source's object, adding the last 1
    // would have changed the source's 2 to 3.
    EXPECT_NE(target[1], source[2]);
}

TEST_F(CardPassServiceTest, ASilentPurchaseIsDecidedByTheConfigurationsClass) {
    struct Row {
        const char* name;
        std::shared_ptr<CardBaseSO> card;
        bool silent;
    };
    const std::vector<Row> rows{{"challenge", std::make_shared<ChallengeCardSO>(), true},
                                {"pet", std::make_shared<PetCardSO>(), true},
                                {"speed", std::make_shared<SpeedCardSO>(), true},
                                {"gem", std::make_shared<GemCardSO>(), false},
                                {"energy", std::make_shared<EnergyCardSO>(), false},
                                {"plain", std::make_shared<CardBaseSO>(), false}};
    for (const Row& row : rows) {
        row.card->cardType = CardType::GemCard;  // the class decides, not the kind
        row.card->category = IAPCategory::GemCard;
        config->CardPackSO = std::make_shared<CardPackSO>();
        config->CardPackSO->CardList = {row.card};
        // All rows carry the same kind and category, so only the class of the configuration can
        // make the answers differ.
        EXPECT_EQ(CardPassService::IsSilentRewardPurchase(IAPCategory::GemCard), row.silent) << row.name;
        // No pass in the pack has this category, and without a match the purchase is not silent.
        EXPECT_FALSE(CardPassService::IsSilentRewardPurchase(IAPCategory::PetCard)) << row.name;
    }
    config->CardPackSO.reset();
    EXPECT_FALSE(CardPassService::IsSilentRewardPurchase(IAPCategory::GemCard));
}

TEST_F(CardPassServiceTest, BuildLogicGivesEachKindItsClassModelAndProduct) {
    const std::shared_ptr<CardPackSO> pack = LoadContentObject<CardPackSO>(OSTIV_CONTENT_DIR, "CardPackSO");
    ASSERT_TRUE(pack);
    config->CardPackSO = pack;
    // The product lookup is a shared hook. It is kept here and put back after the loop, so later
    // tests don't get the made-up products.
    const auto lookup = GameEventBus::GetIAPProductByCategory;
    GameEventBus::GetIAPProductByCategory = [](IAPCategory category) -> std::optional<IAPProduct> {
        IAPProduct product;
        // The answer repeats the category asked for, so the product found in a logic object shows
        // which category was looked up for its kind.
        product.Category = category;
        product.ProductID = "id." + std::to_string(static_cast<int>(category));
        return product;
    };
    for (int kind = 1; kind <= 7; ++kind) {
        const auto cardType = static_cast<CardType>(kind);
        const std::unique_ptr<CardBaseLogic> logic = CardPassService::BuildLogic(cardType);
        ASSERT_TRUE(logic) << kind;
        EXPECT_EQ(logic->type, cardType);
        // Compares pointers: the logic has to work on the pack's own model, not on a copy of it.
        EXPECT_EQ(logic->CardModel(), pack->GetCardModel(cardType));
        ASSERT_TRUE(logic->IapProduct());
        // The category follows from the kind: kind 1 looks up category 701 and kind 7 looks up
        // 707.
        EXPECT_EQ(logic->IapProduct()->Category, static_cast<IAPCategory>(700 + kind));
        EXPECT_EQ(logic->GetDurationDays(), 30);
    }
    EXPECT_FALSE(CardPassService::BuildLogic(CardType::None));
    GameEventBus::GetIAPProductByCategory = lookup;
    const auto* energy = pack->GetCardModel(CardType::EnergyCard).get();
    EXPECT_EQ(CardPassService::GetRewardQuantity(energy->buffs.get(), RewardType::EnergyCap), 10);
    // A missing list counts as holding nothing, so callers may pass a null pointer.
    EXPECT_EQ(CardPassService::GetRewardQuantity(nullptr, RewardType::EnergyCap), 0);
    const auto* challenge =
        dynamic_cast<const ChallengeCardModel*>(pack->GetCardModel(CardType::AllChallengeCard).get());
    ASSERT_NE(challenge, nullptr);
    // The card for all challenges reports None instead of one particular challenge.
    EXPECT_EQ(challenge->ChallengeType(), ChallengeType::None);
}

}  // namespace
}  // namespace game
