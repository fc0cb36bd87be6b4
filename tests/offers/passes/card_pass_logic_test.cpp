// Index: purchases and the stack limit; the daily claim by UTC day; purchases that claim the day; run-start
// rewards; reward flights.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/economy/card_pack_so.h"
#include "config/pet_card_so.h"
#include "core/object_action_manager.h"
#include "engine/ui/rect_transform.h"
#include "offers/passes/card_base_logic.h"
#include "offers/passes/card_pass_fixture.h"
#include "offers/passes/card_pass_links.h"
#include "offers/passes/card_pass_service.h"
#include "offers/passes/daily_reward_card_logic.h"

namespace game {
namespace {

using testing::kPassDay;
using testing::kPassDayD;
using testing::PassReward;

class CardPassLogicTest : public testing::CardPassTest {
protected:
    // A running gem pass with 100 daily gems.
    std::shared_ptr<GemCardSO> RunGemPass() {
        // The pass ends at D+20 00:00, so it is running at each time the claim tests set, the
        // latest being D+5 01:00.
        auto gem = AddPass<GemCardSO>(CardType::GemCard);
        gem->dailyRewards->push_back(PassReward(RewardType::Gem, 100));
        EndPassAt(CardType::GemCard, kPassDayD + 20 * kPassDay);
        return gem;
    }
    // Builds a new logic object for each question, so the answer rests on the save, the
    // configuration and the clock rather than on an object kept from an earlier claim.
    static bool CanClaim(CardType cardType) { return CardPassService::BuildLogic(cardType)->CanClaimFree(); }
    static void ClaimFree(CardType cardType) {
        // The closure refers to this local, so it has to run before this method returns, and the
        // check below shows that it did. It is expected after a refused claim as well, because
        // tests also call this on a day already claimed.
        bool done = false;
        CardPassService::BuildLogic(cardType)->ClaimFree(engine::Action::Closure([&done] { done = true; }));
        EXPECT_TRUE(done) << "no screens: the popup closes at once";
    }
};

// ---- Purchases and the stack limit ----

struct PurchaseCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and made of
    // letters, digits or underscores.
    const char* name;
    int durationDays;
    int dayCap;
    int purchases;
    // Days after D 00:00 of the stored end; none: nothing stored.
    std::optional<int64_t> endDays;
    // Asked once the row's purchases are applied: in the row with two purchases, false is the
    // refusal of a third.
    bool canBuyAgain;
};

class PassPurchaseTest : public CardPassLogicTest, public ::testing::WithParamInterface<PurchaseCase> {};

// The clock reads D 12:00, but the days count from D 00:00: one purchase of 30 days is stored as
// D+30 00:00, which leaves 29 and a half days. A further purchase adds to the stored end, not to
// today, so two give D+60 and three give D+90.
TEST_P(PassPurchaseTest, APurchaseRunsFromTodaysUtcMidnightWithinTheDayCap) {
    const PurchaseCase& row = GetParam();
    auto energy = AddPass<EnergyCardSO>(CardType::EnergyCard);
    energy->durationDays = row.durationDays;
    energy->dayCap = row.dayCap;
    for (int i = 0; i < row.purchases; ++i) CardPassService::ApplyPurchase(CardType::EnergyCard);

    const int64_t* end = StoredEnd(CardType::EnergyCard);
    // A purchase of zero days must leave no entry at all, rather than an end at today's midnight.
    if (row.endDays) {
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(*end, kPassDayD + *row.endDays * kPassDay);
    } else {
        EXPECT_EQ(end, nullptr);
    }
    EXPECT_EQ(CardPassService::BuildLogic(CardType::EnergyCard)->CanPurchaseCard(), row.canBuyAgain);
}

// With a cap of 60, a pass that ends at D+30 can be extended and one that ends at D+60 cannot. A
// cap of 0 means no limit: even at D+90 another purchase is allowed.
INSTANTIATE_TEST_SUITE_P(
    Rows, PassPurchaseTest,
    ::testing::Values(PurchaseCase{"OneAtNoonEndsOnDayThirtyAtMidnight", 30, 60, 1, 30, true},
                      PurchaseCase{"TheSecondAddsThirtyMoreAndTheThirdIsRefused", 30, 60, 2, 60, false},
                      PurchaseCase{"ACapOfZeroNeverRefuses", 30, 0, 3, 90, true},
                      PurchaseCase{"ZeroDaysAddsNothing", 0, 60, 1, std::nullopt, true}),
    [](const auto& row) { return std::string(row.param.name); });

// Remaining days are rounded down. At one second past D+1 00:00 the end at D+60 is 59 days less a
// second away, which counts as 58 and allows a purchase. Two seconds earlier it is 59 days and one
// second away, which counts as 59 and refuses it. Duration and cap keep the configuration's
// defaults.
TEST_F(CardPassLogicTest, TheThirdPurchaseOpensOnceFewerThanFiftyNineWholeDaysRemain) {
    AddPass<EnergyCardSO>(CardType::EnergyCard);
    EndPassAt(CardType::EnergyCard, kPassDayD + 60 * kPassDay);
    // One object serves both checks: it reads the clock at each call, so moving the clock is
    // enough to change its answer.
    const std::unique_ptr<CardBaseLogic> logic = CardPassService::BuildLogic(CardType::EnergyCard);
    SetUtc(kPassDayD + kPassDay + 1);  // 58 days and a little less than a day left
    EXPECT_EQ(logic->GetRemainingDays(), 58);
    EXPECT_TRUE(logic->CanPurchaseCard());
    SetUtc(kPassDayD + kPassDay - 1);  // one second more than 59 days
    EXPECT_FALSE(logic->CanPurchaseCard());
}

TEST_F(CardPassLogicTest, APassWhoseEndIsNowIsInactive) {
    auto energy = AddPass<EnergyCardSO>(CardType::EnergyCard);
    energy->buffs->push_back(PassReward(RewardType::EnergyCap, 10));
    // Taken from the service, so the ends below are set against the same clock that the service
    // compares them with.
    const int64_t now = CardPassService::NowSeconds();
    EndPassAt(CardType::EnergyCard, now + 1);
    EXPECT_TRUE(CardPassService::IsCardActive(CardType::EnergyCard));
    EXPECT_EQ(CardPassService::EnergyCapBonus(), 10);
    // The end itself no longer belongs to the pass: with one second left it is active and gives
    // its 10 energy, with none left it gives 0.
    EndPassAt(CardType::EnergyCard, now);
    EXPECT_FALSE(CardPassService::IsCardActive(CardType::EnergyCard));
    EXPECT_EQ(CardPassService::GetRemainingSeconds(CardType::EnergyCard), 0);
    EXPECT_EQ(CardPassService::EnergyCapBonus(), 0);
    EXPECT_EQ(CardPassService::GetEndTimeSeconds(CardType::EnergyCard), now) << "kept after the end";
}

// ---- The daily claim by UTC day ----

TEST_F(CardPassLogicTest, AClaimAtTwentyThreeFiftyNineOpensAgainAtMidnightUtc) {
    RunGemPass();
    // This is 23:59:00 on day D. The claim is bound to the UTC date and not to a span of 24 hours,
    // so the next one opens 60 seconds later.
    SetUtc(kPassDayD + kPassDay - 60);
    const int gems = Gems();
    ASSERT_TRUE(CanClaim(CardType::GemCard));
    ClaimFree(CardType::GemCard);
    EXPECT_EQ(Gems(), gems + 100);
    ASSERT_NE(LastClaimDay(CardType::GemCard), nullptr);
    // The stored value is the midnight that began the day, not the moment of the claim.
    EXPECT_EQ(*LastClaimDay(CardType::GemCard), kPassDayD);
    SetUtc(kPassDayD + kPassDay - 1);
    EXPECT_FALSE(CanClaim(CardType::GemCard));
    ClaimFree(CardType::GemCard);
    EXPECT_EQ(Gems(), gems + 100) << "nothing twice on one day";
    SetUtc(kPassDayD + kPassDay);
    EXPECT_TRUE(CanClaim(CardType::GemCard));
}

TEST_F(CardPassLogicTest, AClockSetBackADayAfterAClaimReopensNothingAndTheNextRealDayOpens) {
    RunGemPass();
    SetUtc(kPassDayD + kPassDay + 3600);
    ClaimFree(CardType::GemCard);
    const int gems = Gems();
    // The first time is 01:00 on the day before the claim, the second 02:00 on the day of the
    // claim. Neither may open the pass again, and asking must not move the stored day either.
    for (const int64_t back : {kPassDayD + 3600, kPassDayD + kPassDay + 7200}) {
        SetUtc(back);
        EXPECT_FALSE(CanClaim(CardType::GemCard)) << back;
    }
    EXPECT_EQ(*LastClaimDay(CardType::GemCard), kPassDayD + kPassDay) << "the set-back clock stored nothing";
    SetUtc(kPassDayD + 2 * kPassDay);
    EXPECT_TRUE(CanClaim(CardType::GemCard));
    ClaimFree(CardType::GemCard);
    EXPECT_EQ(Gems(), gems + 100);
}

TEST_F(CardPassLogicTest, AClaimOnAClockRunAheadStrandsNothingOnceItIsSetRight) {
    RunGemPass();
    // The claim is made at D+5 01:00, and the clock then goes back to D. A rule that merely waited
    // for a day later than the stored one would keep the pass closed until D+6; here it must open
    // at D+1.
    SetUtc(kPassDayD + 5 * kPassDay + 3600);
    ClaimFree(CardType::GemCard);
    SetUtc(kPassDayD + 3600);
    EXPECT_FALSE(CanClaim(CardType::GemCard)) << "the day of the set-back clock counts as claimed";
    SetUtc(kPassDayD + kPassDay);
    EXPECT_TRUE(CanClaim(CardType::GemCard)) << "the next real day opens";
}

TEST_F(CardPassLogicTest, AStoredDayOfAnEarlierPassOrAnEndedPassOrAnEmptyListDecide) {
    auto gem = RunGemPass();
    DataManager::PlayerData->CardPassLastClaimDays->Set(CardType::GemCard, kPassDayD - 40 * kPassDay);
    EXPECT_TRUE(CanClaim(CardType::GemCard)) << "a day of an earlier pass";
    // Each step undoes the one before, so that a single cause is tested at a time: first an end
    // equal to now, then a running pass again with an empty reward list.
    EndPassAt(CardType::GemCard, CardPassService::NowSeconds());
    EXPECT_FALSE(CanClaim(CardType::GemCard)) << "ended";
    EndPassAt(CardType::GemCard, kPassDayD + 20 * kPassDay);
    gem->dailyRewards->clear();
    EXPECT_FALSE(CanClaim(CardType::GemCard)) << "nothing configured";
}

// A grant the claim refuses stores no day: the reward stays claimable.
TEST_F(CardPassLogicTest, ARefusedDailyGrantMarksNoDay) {
    auto gem = RunGemPass();
    // The chest with id -1 is what gets the grant refused. The list is granted as a whole or not
    // at all, so the 100 gems that stand before it are not paid either.
    gem->dailyRewards->push_back(
        std::make_shared<RewardItem>(RewardItem{RewardType::Chest, -1, 1, RarityType::Common}));
    const int gems = Gems();
    ClaimFree(CardType::GemCard);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(LastClaimDay(CardType::GemCard), nullptr);
    EXPECT_TRUE(CanClaim(CardType::GemCard));
}

// ---- Purchases that claim the day ----

struct ClaimingPurchaseCase {
    const char* name;
    CardType cardType;
    bool claimsToday;
};

class ClaimingPurchaseTest : public CardPassLogicTest,
                             public ::testing::WithParamInterface<ClaimingPurchaseCase> {};

TEST_P(ClaimingPurchaseTest, ASpeedOrPetPurchaseClaimsTodayAGemPurchaseDoesNot) {
    const ClaimingPurchaseCase& row = GetParam();
    // Points into the configuration, which the pack keeps alive after the pointer returned by
    // AddPass is gone. A row with another kind of card needs its own branch below, as the pointer
    // would otherwise stay null.
    RewardList* daily = nullptr;
    if (row.cardType == CardType::SpeedCard) daily = AddPass<SpeedCardSO>(row.cardType)->dailyRewards.get();
    if (row.cardType == CardType::PetCard) daily = AddPass<PetCardSO>(row.cardType)->dailyRewards.get();
    if (row.cardType == CardType::GemCard) daily = AddPass<GemCardSO>(row.cardType)->dailyRewards.get();
    daily->push_back(PassReward(RewardType::Gem, 25));
    const int gems = Gems();

    CardPassService::ApplyPurchase(row.cardType);
    EXPECT_TRUE(CardPassService::IsCardActive(row.cardType));
    // The speed and pet passes pay the first day's 25 gems with the purchase and store the day, so
    // nothing is left to claim. The gem pass pays nothing yet and stays claimable.
    EXPECT_EQ(Gems(), gems + (row.claimsToday ? 25 : 0));
    EXPECT_EQ(LastClaimDay(row.cardType) != nullptr, row.claimsToday);
    EXPECT_EQ(CanClaim(row.cardType), !row.claimsToday);
}

INSTANTIATE_TEST_SUITE_P(Rows, ClaimingPurchaseTest,
                         ::testing::Values(ClaimingPurchaseCase{"Speed", CardType::SpeedCard, true},
                                           ClaimingPurchaseCase{"Pet", CardType::PetCard, true},
                                           ClaimingPurchaseCase{"Gem", CardType::GemCard, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- Run-start rewards and reward flights ----

TEST_F(CardPassLogicTest, PlayRewardsAreGrantedOnlyAtTheStartOfACampaignRun) {
    auto gem = RunGemPass();
    gem->playRewards->push_back(PassReward(RewardType::Gem, 10));
    // These 5 gems are daily rewards and must not be paid at a run's start: a total of 15 instead
    // of 10 would show that the two lists had been mixed.
    AddPass<SpeedCardSO>(CardType::SpeedCard)->dailyRewards->push_back(PassReward(RewardType::Gem, 5));
    EndPassAt(CardType::SpeedCard, kPassDayD + 20 * kPassDay);
    // The link is shared by the whole process and its replacement refers to a local of this test,
    // so the former function is kept here and put back at the end.
    const std::function<bool()> linked = CardPassLinks::Get().IsCampaignRun;
    bool campaign = false;
    CardPassLinks::Get().IsCampaignRun = [&campaign] { return campaign; };
    const int gems = Gems();

    EXPECT_FALSE(CardPassService::ClaimAllOnStartGame(nullptr)) << "a challenge run";
    EXPECT_EQ(Gems(), gems);
    campaign = true;
    (void)CardPassService::ClaimAllOnStartGame(nullptr);
    EXPECT_EQ(Gems(), gems + 10) << "the gem pass's once; the speed pass has none";
    (void)CardPassService::BuildLogic(CardType::GemCard)->TryClaimOnStartGame(nullptr);
    // Play rewards have no daily mark: a second start on the same day pays another 10.
    EXPECT_EQ(Gems(), gems + 20) << "once per run start";
    EndPassAt(CardType::GemCard, CardPassService::NowSeconds());
    EXPECT_FALSE(CardPassService::ClaimAllOnStartGame(nullptr)) << "ended";
    CardPassLinks::Get().IsCampaignRun = linked;
}

TEST_F(CardPassLogicTest, EachRewardTypeFliesOnceFromTheStartRectangle) {
    engine::GameObject* button = engine::GameObject::Create("start");
    auto* rect = button->AddComponent<engine::RectTransform>();
    std::vector<int32_t> flights;
    // Kept in a variable because the same callback has to be passed to Remove at the end. It
    // refers to locals of this test and must not stay registered after them.
    const auto fly = ObjectActionManager<engine::RectTransform*>::Callback::Closure(
        [&flights, rect](int32_t key, engine::RectTransform* from) {
            if (from == rect) flights.push_back(key);
        });
    for (RewardType type : {RewardType::Gem, RewardType::Gold})
        ObjectActionManager<engine::RectTransform*>::Instance().Append(static_cast<int32_t>(type), fly);

    // Two gem items give one flight, the null item is skipped and the order of first appearance is
    // kept, so the list ends as gem, gold.
    CardBaseLogic::PlayRewardFlyAnimation({PassReward(RewardType::Gem, 1), nullptr,
                                           PassReward(RewardType::Gem, 2), PassReward(RewardType::Gold, 3)},
                                          rect);
    CardBaseLogic::PlayRewardFlyAnimation({PassReward(RewardType::Gem, 1)}, nullptr);
    EXPECT_EQ(flights, (std::vector<int32_t>{static_cast<int32_t>(RewardType::Gem),
                                             static_cast<int32_t>(RewardType::Gold)}));
    for (RewardType type : {RewardType::Gem, RewardType::Gold})
        ObjectActionManager<engine::RectTransform*>::Instance().Remove(static_cast<int32_t>(type), fly);
}

}  // namespace
}  // namespace game
