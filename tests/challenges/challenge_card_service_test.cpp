#include "challenges/challenge_card_service.h"

#include <gtest/gtest.h>

#include <memory>

#include "config/challenge_card_so.h"
#include "offers/passes/card_pass_fixture.h"

namespace game {
namespace {

using testing::kPassDay;
using testing::kPassDayD;

class ChallengeCardServiceTest : public testing::CardPassTest {
protected:
    void AddChallengePass(CardType cardType, ChallengeType challengeType, float bonus, int attempts,
                          bool running) {
        auto card = AddPass<ChallengeCardSO>(cardType);
        card->challengeType = challengeType;
        card->challengeDamageBonus = bonus;
        card->challengeExtraDailyAttempts = attempts;
        if (running) EndPassAt(cardType, kPassDayD + 3 * kPassDay);
    }
};

TEST_F(ChallengeCardServiceTest, TheBonusesComeFromTheRunningPassesModels) {
    AddChallengePass(CardType::EnergyChallengeCard, ChallengeType::Energy, 0.25f, 2, true);
    AddChallengePass(CardType::EquipmentChallengeCard, ChallengeType::Equipment, 0.5f, 1, false);
    AddChallengePass(CardType::AllChallengeCard, ChallengeType::None, 0.125f, -3, true);

    EXPECT_FLOAT_EQ(ChallengeCardService::GetDamageBonus(ChallengeType::Energy), 0.375f);
    EXPECT_FLOAT_EQ(ChallengeCardService::GetDamageBonus(ChallengeType::Equipment), 0.125f) << "not running";
    EXPECT_FLOAT_EQ(ChallengeCardService::GetDamageBonus(ChallengeType::Pet), 0.125f)
        << "the all-challenge pass";

    const auto energy = ChallengeCardService::GetCard(CardType::EnergyChallengeCard);
    ASSERT_TRUE(energy);
    EXPECT_EQ(energy->ChallengeType(), ChallengeType::Energy);
    EXPECT_EQ(energy->ExtraDailyAttempts(), 2);
    EXPECT_FALSE(energy->CanClaimFree());
    const auto all = ChallengeCardService::GetCard(CardType::AllChallengeCard);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->ChallengeType(), ChallengeType::None);
    EXPECT_EQ(all->ExtraDailyAttempts(), 0) << "a negative count reads as 0";
    EXPECT_EQ(ChallengeCardService::GetCard(CardType::EquipmentChallengeCard)->ExtraDailyAttempts(), 0);
    EXPECT_FALSE(ChallengeCardService::GetCard(CardType::GemCard)) << "not a challenge pass";
}

TEST_F(ChallengeCardServiceTest, ANegativeConfiguredBonusReadsAsNothing) {
    AddChallengePass(CardType::EnergyChallengeCard, ChallengeType::Energy, -0.5f, 0, true);
    EXPECT_FLOAT_EQ(ChallengeCardService::GetDamageBonus(ChallengeType::Energy), 0.0f);
    DataManager::PlayerData.reset();
    EXPECT_FLOAT_EQ(ChallengeCardService::GetDamageBonus(ChallengeType::Energy), 0.0f) << "no save record";
}

}  // namespace
}  // namespace game
