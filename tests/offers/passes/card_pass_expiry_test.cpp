/*
 * Checks when the card pass service announces that a pass has ended and how the buffs of running
 * passes add up. End times sit in the player record; a test sets them, starts the service, lets
 * clock and frames run, and reads what the two static handlers noted. An end is announced only for
 * a pass the service saw running in the same record.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "config/config_holder.h"
#include "config/economy/card_base_so.h"
#include "config/economy/card_pack_so.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "data/event_payloads.h"
#include "data/local_database_manager.h"
#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "offers/passes/card_pass_service.h"

namespace game {
namespace {

// Shared by all tests because the handlers are plain functions, so the fixture's constructor
// resets both.
std::vector<CardType> expired;
int changes = 0;

void OnExpired() {
    expired.push_back(EventManager::GetData<CardPassExpiredEvent>(EventName::CardPassExpired).CardType);
}

void OnChanged() {
    ++changes;
}

class CardPassExpiryTest : public ::testing::Test {
protected:
    CardPassExpiryTest() {
        expired.clear();
        changes = 0;
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        EventManager::Register(EventName::CardPassExpired, engine::Action::Static<&OnExpired>());
        CardPassService::OnCardPassChanged += engine::Action::Static<&OnChanged>();
        TimeService::Init();
    }
    ~CardPassExpiryTest() override {
        CardPassService::Dispose();
        // The delegate is static, so a handler left on it would still be there when the next test
        // adds its own.
        CardPassService::OnCardPassChanged -= engine::Action::Static<&OnChanged>();
        DataManager::PlayerData.reset();
    }

    void EndPass(CardType kind, int64_t inSeconds) {
        DataManager::PlayerData->CardPassEndTimes->Set(kind, TimeService::NowSeconds() + inSeconds);
    }

    // Seconds pass on the device clock as well as in frames.
    void Pass(int seconds) {
        // Time moves one second at a time with frames in between, so the service meets each second
        // instead of one jump.
        for (int i = 0; i < seconds; ++i) {
            host.clock().Advance(std::chrono::seconds(1));
            host.Step(60);
        }
    }

    // As a member it is built before the constructor's body and destroyed after the destructor's,
    // so Init and Dispose both run with a live host.
    engine::TestHost host;
};

TEST_F(CardPassExpiryTest, APassThatEndsWhileRunningIsAnnouncedOnce) {
    EndPass(CardType::GemCard, 2);
    EndPass(CardType::EnergyCard, 100);
    CardPassService::Init();
    // Four seconds run two past the gem pass's end, which leaves time for a repeated announcement
    // to show up.
    Pass(4);

    EXPECT_EQ(expired, std::vector<CardType>{CardType::GemCard});
    EXPECT_EQ(changes, 1);
}

TEST_F(CardPassExpiryTest, TheBuffsOfTwoRunningPassesAddUpUntilOneEndsAndIsAnnounced) {
    auto* config = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    config->CardPackSO = std::make_shared<CardPackSO>();
    // While both passes run the cap bonus is 2 + 3 = 5 and the deduction 60 + 60 = 120. When the
    // gem pass ends, only the energy pass's 2 and 60 remain.
    for (const auto& [kind, cap] : {std::pair{CardType::EnergyCard, 2}, std::pair{CardType::GemCard, 3}}) {
        auto card = std::make_shared<CardBaseSO>();
        card->cardType = kind;
        card->buffs->push_back(std::make_shared<RewardItem>(RewardItem{RewardType::EnergyCap, 0, cap}));
        card->buffs->push_back(std::make_shared<RewardItem>(RewardItem{RewardType::EnergyDeductTime, 0, 60}));
        config->CardPackSO->CardList.push_back(card);
    }
    EndPass(CardType::EnergyCard, 100);
    EndPass(CardType::GemCard, 2);
    CardPassService::Init();
    EXPECT_EQ(CardPassService::EnergyCapBonus(), 5);
    EXPECT_EQ(CardPassService::EnergyRecoverTimeDeduction(), 120);

    Pass(3);
    EXPECT_EQ(CardPassService::EnergyCapBonus(), 2);
    EXPECT_EQ(CardPassService::EnergyRecoverTimeDeduction(), 60);
    EXPECT_EQ(expired, std::vector<CardType>{CardType::GemCard});
    EXPECT_EQ(changes, 1);
}

TEST_F(CardPassExpiryTest, APassAlreadyOverAtStartOrAfterAReplacedRecordIsNotAnnounced) {
    EndPass(CardType::GemCard, -5);
    CardPassService::Init();
    Pass(2);
    EXPECT_TRUE(expired.empty());

    EndPass(CardType::PetCard, 100);
    // The service first sees the pet pass running. The replaced record then says it is over, which
    // must be taken as a new starting point and not as a pass that just ended.
    Pass(2);
    DataManager::PlayerData->CardPassEndTimes->Set(CardType::PetCard, TimeService::NowSeconds() - 1);
    DataManager::OnValidatePlayerData.Invoke();  // the record was replaced by a load
    Pass(2);
    EXPECT_TRUE(expired.empty());
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace game
