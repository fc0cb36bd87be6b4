/*
 * Checks how energy is spent, granted, recovered and capped on the player's record. The tests set
 * CurrentHeart directly, call one DataManager operation with saving off, and read back the
 * balance. The fixture also collects the DeductEnergy events, so a test can compare what was
 * reported with what was really taken.
 */
#include <gtest/gtest.h>

#include "config/economy/card_pack_so.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "data/economy/economy_fixture.h"
#include "data/event_payloads.h"
#include "offers/passes/card_pass_service.h"

namespace game {
namespace {

class EnergyTest : public testing::EconomyTest {
protected:
    EnergyTest() {
        // The closure holds this fixture, so the destructor must clear the event before the
        // fixture goes away.
        EventManager::Register(
            EventName::DeductEnergy, engine::Action::Closure([this] {
                deducted_.push_back(EventManager::GetData<DeductEnergyEvent>(EventName::DeductEnergy));
            }));
    }
    ~EnergyTest() override { EventManager::Clear(EventName::DeductEnergy); }

    std::vector<DeductEnergyEvent> deducted_;
};

TEST_F(EnergyTest, SpendingMoreThanHeldLeavesZeroAndReportsWhatWasTaken) {
    DataManager::PlayerData->CurrentHeart = 3;
    // Only 3 of the 5 can be taken, and the event carries that 3 rather than the amount asked for.
    DataManager::ChangeHeart(-5, IsSave::No);
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, 0);
    ASSERT_EQ(deducted_.size(), 1u);
    EXPECT_EQ(deducted_[0].Amount, 3);
    EXPECT_EQ(deducted_[0].BalanceAfter, 0);

    DataManager::ChangeHeart(5, IsSave::No);
    // A gain sends no deduction event, so the count stays at 1.
    EXPECT_EQ(deducted_.size(), 1u);
    EXPECT_EQ(LastUserProperty("energy_balance"), std::optional<std::string>("5"));
}

TEST_F(EnergyTest, GrantsStopAtTheHardCapAndTellWhatWasAdded) {
    std::vector<int> received;
    HeartSystem::OnEnergyReceivedAction = [&](int amount) { received.push_back(amount); };
    DataManager::PlayerData->CurrentHeart = 995;
    DataManager::AddEnergy(10, IsSave::No, ActiveEvent::Yes);
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, 999);
    DataManager::AddEnergy(10, IsSave::No, ActiveEvent::Yes);
    // The first grant adds 999 - 995 = 4. The second adds nothing at the cap and is not reported,
    // so the list holds a single 4.
    EXPECT_EQ(received, std::vector<int>{4});
}

TEST_F(EnergyTest, TheEnergySystemSetsTheCaps) {
    HeartSystem* hearts = engine::GameObject::Create("hearts")->AddComponent<HeartSystem>();
    hearts->HeartConfig = std::make_shared<HeartConfigSO>();
    hearts->HeartConfig->EnergyHardCap = 50;
    hearts->HeartConfig->MaxHeart = 20;
    // A running energy pass adds 40 to the recovery cap.
    auto* config = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    config->CardPackSO = std::make_shared<CardPackSO>();
    auto pass = std::make_shared<CardBaseSO>();
    pass->cardType = CardType::EnergyCard;
    pass->buffs->push_back(testing::Reward(RewardType::EnergyCap, 40));
    config->CardPackSO->CardList.push_back(pass);
    // An end time one hour ahead makes the pass count as running.
    DataManager::PlayerData->CardPassEndTimes->Set(CardType::EnergyCard,
                                                   CardPassService::NowSeconds() + 3600);
    host_.Step();
    DataManager::PlayerData->CurrentHeart = 10;
    DataManager::AddEnergy(100, IsSave::No, ActiveEvent::No);
    // The recovery cap is 20 + 40 = 60, above the hard cap of 50, so 10 + 100 stops at 60.
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, 60);  // the recovery cap lifts the hard cap
}

struct RecoverCase {
    int current;
    int recover;
    int expected;
};

// EnergyTest is already a test fixture, so the parameter comes from WithParamInterface and not
// from TestWithParam.
class HeartRecoverTest : public EnergyTest, public ::testing::WithParamInterface<RecoverCase> {};

TEST_P(HeartRecoverTest, NaturalRecoveryStopsAtTheRecoveryCap) {
    DataManager::PlayerData->MaxHeart = 20;
    DataManager::PlayerData->CurrentHeart = GetParam().current;
    DataManager::ValidateHeartRecover(GetParam().recover, IsSave::No);
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, GetParam().expected);
}

// With a cap of 20, 18 + 5 is cut to 20, and 25 stays 25 because recovery does not trim energy
// above the cap. A recovery of zero or less changes nothing.
INSTANTIATE_TEST_SUITE_P(Cases, HeartRecoverTest,
                         ::testing::Values(RecoverCase{18, 5, 20}, RecoverCase{20, 5, 20},
                                           RecoverCase{25, 5, 25}, RecoverCase{10, 3, 13},
                                           RecoverCase{10, 0, 10}, RecoverCase{10, -4, 10}));

TEST_F(EnergyTest, MaxHeartOnlyRisesAndStorageClampTrimsStoredEnergy) {
    DataManager::PlayerData->MaxHeart = 10;
    DataManager::ValidateMaxHeart(4);
    // 4 is below the present 10 and is ignored, while 12 raises it.
    EXPECT_EQ(DataManager::PlayerData->MaxHeart, 10);
    DataManager::ValidateMaxHeart(12);
    EXPECT_EQ(DataManager::PlayerData->MaxHeart, 12);

    DataManager::PlayerData->CurrentHeart = 1500;
    DataManager::ClampEnergyToStorageCap(IsSave::No);
    // No energy system is created here, and 1500 is trimmed to 999.
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, 999);
}

TEST_F(EnergyTest, AFailingEnergyDisplayDoesNotStopTheChange) {
    GameEventBus::OnHeartDataChange += engine::Action::Closure([] { throw std::runtime_error("display"); });
    DataManager::PlayerData->CurrentHeart = 4;
    // The handler's exception must not leave ChangeHeart, and the balance still goes from 4 to 3.
    EXPECT_NO_THROW(DataManager::ChangeHeart(-1, IsSave::No));
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, 3);
    // The event is static, so a handler left in it would throw in later tests.
    GameEventBus::OnHeartDataChange.Clear();
}

}  // namespace
}  // namespace game
