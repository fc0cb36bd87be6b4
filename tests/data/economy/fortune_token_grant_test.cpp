/*
 * Checks that each fortune token reward reaches its own balance, and that the screens are told
 * only after the claim has been saved. A claim changes the record at once, while its Deferred part
 * leads to the notice once the save has answered. The second test reads the save file inside the
 * notice to prove that order.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/game_event_bus.h"
#include "data/economy/economy_fixture.h"
#include "data/save_file_writer.h"
#include "events/fortune/model/fortune_factory.h"

namespace game {
namespace {

using testing::Reward;

class FortuneTokenGrantTest : public testing::EconomyTest {
protected:
    // Runs before the base destructor drops the record, so pending writes finish first and no
    // handler outlives its test.
    ~FortuneTokenGrantTest() override {
        SaveFileWriter::Shared().Drain();
        GameEventBus::OnFortuneDataChanged.Clear();
    }
};

// The spin token is one balance for both wheels; each exchange token belongs to its wheel alone.
TEST_F(FortuneTokenGrantTest, ATokenRewardRaisesItsOwnBalanceOnly) {
    // Fetched once, although each case below replaces the record, so GetTokenAmount has to read
    // the current one.
    const auto equipment = FortuneFactory::Get(FortuneType::Equipment);
    const auto pet = FortuneFactory::Get(FortuneType::Pet);
    struct Case {
        const char* name;
        RewardType reward;
        int spin, equipment, pet;
    };
    const Case cases[] = {
        {"spin tokens", RewardType::FortuneSpinToken, 15, 10, 10},
        {"equipment tokens", RewardType::FortuneEquipmentToken, 10, 15, 10},
        {"pet tokens", RewardType::FortunePetToken, 10, 10, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record keeps cases apart: every balance is set to 10, and the claim of 5 brings
        // only its own to 15.
        DataManager::PlayerData.emplace();
        for (ResourceTypes resource : {ResourceTypes::FortuneSpinToken, ResourceTypes::FortuneEquipmentToken,
                                       ResourceTypes::FortunePetToken})
            DataManager::ChangeResource(resource, 10, ActiveEvent::No, IsSave::No);
        ASSERT_TRUE(
            DataManager::TryClaimReward({Reward(c.reward, 5)}, "fortune_spin", "", "fortune_spin").Granted);
        EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::FortuneSpinToken), c.spin);
        EXPECT_EQ(equipment->GetTokenAmount(), c.equipment);
        EXPECT_EQ(pet->GetTokenAmount(), c.pet);
    }
}

TEST_F(FortuneTokenGrantTest, TheFortuneScreensHearOfGrantedTokensOnceTheyAreSaved) {
    int told = 0;
    std::optional<int> savedWhenTold;
    GameEventBus::OnFortuneDataChanged += engine::Action::Closure([&told, &savedWhenTold] {
        ++told;
        // Reads the file at the moment of the notice. If it held no record, savedWhenTold would
        // stay empty and the comparison with 5 would fail.
        const auto saved = testing::RecordInFile(LocalDatabaseManager::kMainFileName);
        if (saved) savedWhenTold = saved->GameResources->GetResource(ResourceTypes::FortuneSpinToken, 0);
    });
    RewardTransactionResult claim = DataManager::TryClaimReward({Reward(RewardType::FortuneSpinToken, 5)},
                                                                "fortune_spin", "", "fortune_spin");
    ASSERT_TRUE(claim.Granted);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::FortuneSpinToken), 5) << "granted at once";
    claim.Deferred();
    // No frame has been stepped since the claim, so the notice cannot depend on Deferred alone.
    EXPECT_EQ(told, 0) << "nothing is told before the save has answered";
    ASSERT_TRUE(StepUntilSaved([&told] { return told > 0; }));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(savedWhenTold, 5) << "the save already holds the tokens";
}

}  // namespace
}  // namespace game
