// The challenge badges over the real progress service: lit while a challenge can be played now.
#include "screens/challenges/challenge_notify_logic.h"

#include <gtest/gtest.h>

#include <memory>

#include "screens/challenges/challenge_screen_fixture.h"

namespace game {
namespace {

class ChallengeNotifyLogicTest : public testing::ChallengeScreenFixture {
protected:
    ChallengeEnergyNotifyLogic energy;
    ChallengePetNotifyLogic pet;
    ChallengeEquipmentNotifyLogic equipment;
    ChallengeNotifyLogic any;
};

TEST_F(ChallengeNotifyLogicTest, EachKindHasItsKeyAndPollsEverySecond) {
    EXPECT_EQ(any.type, NotifyKeyName::Challenge);
    EXPECT_EQ(energy.type, NotifyKeyName::ChallengeEnergy);
    EXPECT_EQ(equipment.type, NotifyKeyName::ChallengeEquipment);
    EXPECT_EQ(pet.type, NotifyKeyName::ChallengePet);
    EXPECT_EQ(any.PollInterval(), 1.0f);
    const struct {
        ChallengeType type;
        NotifyKeyName key;
    } keys[] = {{ChallengeType::Energy, NotifyKeyName::ChallengeEnergy},
                {ChallengeType::Equipment, NotifyKeyName::ChallengeEquipment},
                {ChallengeType::Pet, NotifyKeyName::ChallengePet},
                {ChallengeType::None, NotifyKeyName::None}};
    for (const auto& row : keys) EXPECT_EQ(ChallengeNotifyLogicBase::GetNotifyKey(row.type), row.key);
}

// The energy challenge is unlocked and has attempts; the pet feature is locked; no equipment challenge is
// configured.
TEST_F(ChallengeNotifyLogicTest, ABadgeIsLitOnlyForAnUnlockedChallengeWithAnAttemptLeft) {
    EXPECT_TRUE(energy.Evaluate());
    EXPECT_FALSE(pet.Evaluate()) << "the pet feature is locked";
    EXPECT_FALSE(equipment.Evaluate()) << "no configuration of that type";
    EXPECT_TRUE(any.Evaluate());

    EnergyProgress().AttemptsRemaining = 0;
    EXPECT_FALSE(energy.Evaluate());
    EXPECT_FALSE(any.Evaluate());

    EnergyProgress().AttemptsRemaining = 1;
    LockAll();
    EXPECT_FALSE(energy.Evaluate()) << "the challenge screen is locked";
    EXPECT_FALSE(any.Evaluate());
}

// Attached, a spent attempt asks the badge to refresh at once; detached, nothing does.
TEST_F(ChallengeNotifyLogicTest, AProgressChangeRefreshesAnAttachedBadge) {
    int refreshes = 0;
    energy.Attach(nullptr, [&refreshes] { ++refreshes; });
    ASSERT_TRUE(ChallengeProgressService::TrySpendAttempt(&Energy(), 1, false));
    EXPECT_EQ(refreshes, 1);
    energy.Detach();
    ASSERT_TRUE(ChallengeProgressService::TrySpendAttempt(&Energy(), 1, false));
    EXPECT_EQ(refreshes, 1);
}

// The poll fetches the record, so a refill due since the last reset is applied (and saved) by the badge.
TEST_F(ChallengeNotifyLogicTest, EvaluatingAppliesADueRefill) {
    EnergyProgress().AttemptsRemaining = 0;
    EnergyProgress().LastDailyRecoveryUnixMs = 0;
    EXPECT_TRUE(energy.Evaluate());
    EXPECT_EQ(EnergyProgress().AttemptsRemaining, 3);
}

}  // namespace
}  // namespace game
