#include "offers/passes/card_pass_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

#include "config/config_holder.h"
#include "config/content_object.h"
#include "config/economy/card_pack_so.h"
#include "config/economy/economy_json.h"
#include "config/pet_card_so.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "support/await_on_host.h"

namespace game {
namespace {

class CardPassServiceTest : public ::testing::Test {
protected:
    CardPassServiceTest() { config = engine::GameObject::Create("config")->AddComponent<ConfigHolder>(); }
    ~CardPassServiceTest() override { DataManager::PlayerData.reset(); }

    // A save whose pet card ends this many seconds from now; none: no end time stored.
    static void PetCardEndsIn(std::optional<int64_t> seconds) {
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        if (seconds)
            DataManager::PlayerData->CardPassEndTimes->Set(CardType::PetCard,
                                                           TimeService::NowSeconds() + *seconds);
    }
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
    EXPECT_EQ(CardPassService::GetRemainingSeconds(CardType::PetCard), 0) << "no save";
    const struct {
        std::optional<int64_t> endsIn;
        int64_t remaining;
    } cases[] = {{std::nullopt, 0}, {-30, 0}, {0, 0}, {90, 90}};
    for (const auto& c : cases) {
        PetCardEndsIn(c.endsIn);
        EXPECT_EQ(CardPassService::GetRemainingSeconds(CardType::PetCard), c.remaining);
        EXPECT_EQ(CardPassService::IsCardActive(CardType::PetCard), c.remaining > 0);
        EXPECT_EQ(CardPassService::GetRemainingSeconds(CardType::SpeedCard), 0) << "another card's end";
    }
}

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
    config->CardPackSO.reset();
    EXPECT_DOUBLE_EQ(CardPassService::PetShopRewardMultiplier(), 1) << "no card configuration";
}

TEST_F(CardPassServiceTest, TheShippedPetCardIsReadAsAPetCard) {
    const std::shared_ptr<CardPackSO> pack = LoadContentObject<CardPackSO>(OSTIV_CONTENT_DIR, "CardPackSO");
    ASSERT_NE(pack, nullptr);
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
        auto card = std::make_shared<GemCardSO>();
        card->cardType = type;
        card->dailyRewards.push_back(
            std::make_shared<RewardItem>(RewardItem{.RewardType = RewardType::Gem, .Quantity = gems}));
        config->CardPackSO->CardList.push_back(card);
        DataManager::PlayerData->CardPassEndTimes->Set(type, TimeService::NowSeconds() + 86400);
    }
    DataManager::PlayerData->CardPassLastClaimDays->Set(CardType::EnergyCard, today);
    const int gemsBefore = DataManager::GetResourceAmount(ResourceTypes::Gem);

    EXPECT_TRUE(testing::AwaitOnHost(host, CardPassService::ClaimAllDailyRewardsAsync()));
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), gemsBefore + 100);
    const int64_t* claimed = DataManager::PlayerData->CardPassLastClaimDays->Find(CardType::GemCard);
    ASSERT_NE(claimed, nullptr);
    EXPECT_EQ(*claimed, today);
    EXPECT_FALSE(CardPassService::HasAnyClaimableCard());
    EXPECT_FALSE(testing::AwaitOnHost(host, CardPassService::ClaimAllDailyRewardsAsync())) << "nothing due";
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), gemsBefore + 100);
}

}  // namespace
}  // namespace game
