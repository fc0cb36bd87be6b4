/*
 * Checks how challenge passes turn into damage bonuses, extra daily attempts, end times and
 * purchases. A test adds pass configurations, places their ends relative to the fixture's clock
 * and then asks the static ChallengeCardService. The figures of a challenge combine its own pass
 * with the all-challenge pass, and a pass counts towards bonus and attempts while it is running.
 */
#include "challenges/challenge_card_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "config/challenge_card_so.h"
#include "offers/passes/card_pass_fixture.h"
#include "offers/passes/card_pass_service.h"

namespace game {
namespace {

using testing::kPassDay;
using testing::kPassDayD;

class ChallengeCardServiceTest : public testing::CardPassTest {
protected:
    // With `running` false the pass is configured but gets no end, so it exists and contributes
    // nothing; with true it ends three days after kPassDayD.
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

    // Energy adds its own 0.25 to the all-challenge 0.125. Equipment's configured 0.5 is left out
    // because that pass has no end set, and Pet has no pass here, so both are left with 0.125.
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
    // One extra attempt is configured, but the pass is not running: the count depends on the
    // running state as well as on the configuration.
    EXPECT_EQ(ChallengeCardService::GetCard(CardType::EquipmentChallengeCard)->ExtraDailyAttempts(), 0);
    EXPECT_FALSE(ChallengeCardService::GetCard(CardType::GemCard)) << "not a challenge pass";
}

TEST_F(ChallengeCardServiceTest, ANegativeConfiguredBonusReadsAsNothing) {
    AddChallengePass(CardType::EnergyChallengeCard, ChallengeType::Energy, -0.5f, 0, true);
    EXPECT_FLOAT_EQ(ChallengeCardService::GetDamageBonus(ChallengeType::Energy), 0.0f);
    DataManager::PlayerData.reset();
    EXPECT_FLOAT_EQ(ChallengeCardService::GetDamageBonus(ChallengeType::Energy), 0.0f) << "no save record";
}

// Energy 0.2 and all challenges 0.1: the energy run deals 1.3 times damage; the pet challenge, without a
// pass of its own, gets only the all-challenge pass; the end times of both are compared.
TEST_F(ChallengeCardServiceTest, EachChallengeSumsItsOwnPassAndTheAllChallengePass) {
    AddChallengePass(CardType::EnergyChallengeCard, ChallengeType::Energy, 0.2f, 2, true);
    AddChallengePass(CardType::AllChallengeCard, ChallengeType::None, 0.1f, 1, true);
    // Moves this end from day 3 to day 9 while the energy pass stays at day 3, so the Energy row
    // shows that the later of the two ends is returned.
    EndPassAt(CardType::AllChallengeCard, kPassDayD + 9 * kPassDay);
    // Energy expects 0.2 + 0.1 and 2 + 1 attempts. Equipment's own pass was not added and Pet has
    // no card type of its own, so these two rows expect just the all-challenge pass's 0.1 and 1.
    const struct {
        ChallengeType type;
        CardType own;
        float bonus;
        int attempts;
        int64_t end;
    } cases[] = {
        {ChallengeType::Energy, CardType::EnergyChallengeCard, 0.3f, 3, kPassDayD + 9 * kPassDay},
        {ChallengeType::Equipment, CardType::EquipmentChallengeCard, 0.1f, 1, kPassDayD + 9 * kPassDay},
        {ChallengeType::Pet, CardType::None, 0.1f, 1, kPassDayD + 9 * kPassDay},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChallengeCardService::GetCardType(c.type), c.own);
        EXPECT_FLOAT_EQ(1 + ChallengeCardService::GetDamageBonus(c.type), 1 + c.bonus);
        EXPECT_EQ(ChallengeCardService::GetExtraDailyAttempts(c.type), c.attempts);
        EXPECT_EQ(ChallengeCardService::GetCardEndTimeSeconds(c.type), c.end);
    }
    EXPECT_EQ(ChallengeCardService::GetCard(CardType::None), nullptr);
    EXPECT_EQ(ChallengeCardService::GetCardEndTime(CardType::None), 0);

    // A pass that ran out keeps its end and gives nothing.
    SetUtc(kPassDayD + 10 * kPassDay);
    // The clock is now one day past this end. The end is still reported while bonus and attempts
    // drop to 0, so an end time alone does not tell that a pass is running.
    EXPECT_EQ(ChallengeCardService::GetCardEndTime(CardType::AllChallengeCard), kPassDayD + 9 * kPassDay);
    EXPECT_FLOAT_EQ(ChallengeCardService::GetDamageBonus(ChallengeType::Pet), 0);
    EXPECT_EQ(ChallengeCardService::GetExtraDailyAttempts(ChallengeType::Pet), 0);
}

// A purchase runs the pass from today's UTC midnight (D 12:00 on the clock), a second one from the stored
// end; the pass announces the change.
TEST_F(ChallengeCardServiceTest, PurchasesStackFromTodaysMidnight) {
    AddChallengePass(CardType::EquipmentChallengeCard, ChallengeType::Equipment, 0.2f, 1, false);
    int changes = 0;
    // The event is static and the closure holds a reference to a local, so it has to be cleared
    // before the test returns; a later announcement would otherwise write to a dead variable.
    CardPassService::OnCardPassChanged += engine::Action::Closure([&changes] { ++changes; });
    for (const int64_t end : {kPassDayD + 30 * kPassDay, kPassDayD + 60 * kPassDay}) {
        ChallengeCardService::GetCard(CardType::EquipmentChallengeCard)->ClaimPurchased();
        EXPECT_EQ(ChallengeCardService::GetCardEndTime(CardType::EquipmentChallengeCard), end);
    }
    EXPECT_EQ(changes, 2);
    CardPassService::OnCardPassChanged.Clear();
    EXPECT_TRUE(ChallengeCardService::GetCard(CardType::EquipmentChallengeCard)->IsActive());
}

// A pass may be bought again while its whole days left are fewer than the day cap less one; always
// without a cap.
TEST_F(ChallengeCardServiceTest, ThePassCanBeBoughtWhileBelowItsDayCap) {
    auto card = AddPass<ChallengeCardSO>(CardType::EnergyChallengeCard);
    // A cap of 60 puts the limit at 59 whole days: 59 left is refused, 58 is allowed. A cap of 0
    // allows even 400.
    const struct {
        int dayCap;
        int64_t daysLeft;
        bool canBuy;
    } cases[] = {{60, 59, false}, {60, 58, true}, {60, 0, true}, {0, 59, true}, {0, 400, true}};
    for (const auto& c : cases) {
        card->dayCap = c.dayCap;
        // Half a day leads from midnight to the clock's noon, then come the whole days. The 10
        // extra seconds keep the count of whole days from sitting exactly on its boundary.
        EndPassAt(CardType::EnergyChallengeCard, kPassDayD + kPassDay / 2 + c.daysLeft * kPassDay + 10);
        const auto logic = ChallengeCardService::GetCard(CardType::EnergyChallengeCard);
        // The model is built again after dayCap changes, so that this row's cap reaches the logic.
        logic->SetUpData(std::nullopt, card->BuildModel());
        EXPECT_EQ(logic->CanPurchaseCard(), c.canBuy) << c.dayCap << " " << c.daysLeft;
    }
}

}  // namespace
}  // namespace game
