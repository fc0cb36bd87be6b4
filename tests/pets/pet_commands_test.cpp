/*
 * Runs the pet commands (upgrade, summon, equip, food claims, marking as seen) against real saves,
 * and checks that each one either commits whole or leaves the pets and balances as they were. A
 * command changes the player record, writes it to disk, and only then announces the change and
 * reports spent gems. One command runs at a time, guarded by IsMutating, and an operation id keeps
 * a repeated delivery from paying twice. Several tests set global hooks and clear them again at
 * their end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/progression_unlock/progression_unlock_links.h"
#include "data/local_database_manager.h"
#include "data/records/record_codec.h"
#include "events/carnival/carnival_runtime.h"
#include "pets/pet_ads.h"
#include "pets/pet_system.h"
#include "pets/pet_system_fixture.h"
#include "pets/pet_system_links.h"
#include "pets/pet_transaction.h"

namespace game {
namespace {

using testing::PetSystemTest;

// A record too large to be written makes the next save fail.
void MakeRecordUnwritable(bool unwritable) {
    // One byte over the limit, so the name alone is too large whatever else the record holds.
    // Passing false sets an empty name, not the one held before.
    DataManager::PlayerData->NickName =
        unwritable ? std::string(LocalDatabaseManager::kMaxSaveFileBytes + 1, 'x') : std::string();
}

// Comparing the encoded bytes checks the whole pet record at once, completed operations included,
// without naming its fields.
std::vector<uint8_t> EncodedPets() {
    return Encode(*PetSystem::State());
}

TEST_F(PetSystemTest, ASecondCommandWhileOneIsInFlightIsBusy) {
    Own(1, 1, 5);
    SetBalance(ResourceTypes::Food, 100);
    // Both commands start before the host is stepped, so the second meets the first still in
    // flight. It is refused rather than queued, hence level 2 and not 3.
    auto first = testing::Start(PetSystem::UpgradeAsync(1));
    auto second = testing::Start(PetSystem::UpgradeAsync(1));
    ASSERT_TRUE(testing::StepUntilInWallTime(host_, [&] { return first->done && second->done; }));
    EXPECT_TRUE(first->value->Success());
    EXPECT_TRUE(first->value->LocalSaved);
    EXPECT_EQ(second->value->Error, PetFailure::Busy);
    EXPECT_EQ(PetSystem::Find(1)->Level, 2);
    EXPECT_FALSE(PetSystem::IsMutating);
}

TEST_F(PetSystemTest, AnOperationIdIsAppliedOnce) {
    // The second delivery of "ad-1" also reports success, yet gives nothing: the shards, the ad
    // count and the experience stay at what one roll brings.
    for (int delivery = 0; delivery < 2; ++delivery) {
        const PetCommandResult result = Run(PetSystem::SummonAsync(PetSummonPayment::RewardedAd, 1, "ad-1"));
        EXPECT_TRUE(result.Success() && result.LocalSaved);
    }
    int32_t shards = 0;
    // The test does not fix which pet the roll picks, so the shards are summed over all of them.
    for (const Nested<PetProgressData>& pet : *State().Pets) shards += pet->Shards;
    EXPECT_EQ(shards, Catalogue().ShardsPerRoll);
    EXPECT_EQ(State().AdsUsed, 1);
    EXPECT_EQ(State().TotalSummonXp, 1);
}

// Ten eggs are needed and nine are held. The same id "eggs" then succeeds once the balance
// suffices, so a refusal must not record the id as completed. Ten rolls bring ten experience, and
// a batch of five is not an accepted size.
TEST_F(PetSystemTest, ARefusedSummonChangesNothing) {
    SetBalance(ResourceTypes::Egg, 9);
    const std::vector<uint8_t> before = EncodedPets();
    EXPECT_EQ(Run(PetSystem::SummonAsync(PetSummonPayment::Egg, 10, "eggs")).Error,
              PetFailure::InsufficientResources);
    EXPECT_EQ(Balance(ResourceTypes::Egg), 9);
    EXPECT_EQ(EncodedPets(), before);

    SetBalance(ResourceTypes::Egg, 10);
    const PetCommandResult batch = Run(PetSystem::SummonAsync(PetSummonPayment::Egg, 10, "eggs"));
    ASSERT_TRUE(batch.Success());
    EXPECT_EQ(batch.Rolls->size(), 10u);
    EXPECT_EQ(Balance(ResourceTypes::Egg), 0);
    EXPECT_EQ(State().TotalSummonXp, 10);
    EXPECT_EQ(Run(PetSystem::SummonAsync(PetSummonPayment::Gem, 5, "five")).Error,
              PetFailure::InvalidRequest);
}

// Both a mutation that fails half-way and a write that fails leave the pets, the balances and the
// completed operations as they were; the operation may then be retried.
TEST_F(PetSystemTest, AFailedTransactionRollsBackWhole) {
    Own(2, 3, 7);
    SetBalance(ResourceTypes::Food, 150);
    // With an entry already in the list, a rollback that merely emptied it would show up in the
    // encoded bytes.
    State().CompletedOperations->push_back("earlier");
    const std::vector<uint8_t> before = EncodedPets();
    int notices = 0;
    PetSystem::Changed.Register(ActionSealed<>::Handler::Closure([&notices] { ++notices; }));

    const PetCommandResult thrown = Run(PetSystem::MutateAsync(
        [](PetTransaction& tx) -> PetCommandResult {
            // Both changes are made before the throw, so Food stands at 50 and pet 2 at level 9
            // when the rollback begins.
            tx.ChangeBalance(ResourceTypes::Food, -100);
            PetSystem::GetOrCreate(2).Level = 9;
            throw std::runtime_error("mutation failed");
        },
        "op-throw", false, false));
    EXPECT_EQ(thrown.Error, PetFailure::SaveFailed);
    EXPECT_EQ(thrown.Message, "Pet transaction failed; resource and progress changes were rolled back.");
    EXPECT_EQ(Balance(ResourceTypes::Food), 150);
    EXPECT_EQ(EncodedPets(), before);

    // This time the mutation itself succeeds and the write fails. The upgrade must then be undone
    // in memory as well, or the running game would be ahead of the file.
    MakeRecordUnwritable(true);
    const PetCommandResult unwritten = Run(PetSystem::UpgradeAsync(2));
    MakeRecordUnwritable(false);
    EXPECT_EQ(unwritten.Error, PetFailure::SaveFailed);
    EXPECT_EQ(Balance(ResourceTypes::Food), 150);
    EXPECT_EQ(EncodedPets(), before);
    // Changed is raised for committed changes only, so neither failure may reach the listener.
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(PetSystem::IsMutating);
}

// Another save holds the file while the command waits; the player record is replaced meanwhile.
TEST_F(PetSystemTest, AProfileReplacedBeforeCommitRefusesTheCommand) {
    Own(1, 1, 5);
    SetBalance(ResourceTypes::Food, 100);
    int notices = 0;
    PetSystem::Changed.Register(ActionSealed<>::Handler::Closure([&notices] { ++notices; }));
    // Assigned inside the callback below, so it stays null until the first save gets that far; the
    // wait condition checks for that before reading it.
    std::shared_ptr<testing::Finished<PetCommandResult>> upgrade;
    auto holding = testing::Start(LocalDatabaseManager::SavePlayerTransactionAsync(
        PlayerData{},
        [&](PlayerData&) {
            // Started while the outer save is running, the upgrade cannot commit yet. A different
            // CreateTimeString is enough for it to see that the profile is no longer the one it
            // began with, and the food and shards it would have used do not buy a level.
            upgrade = testing::Start(PetSystem::UpgradeAsync(1));
            DataManager::PlayerData->CreateTimeString = "another account";
            return false;
        },
        nullptr));
    ASSERT_TRUE(
        testing::StepUntilInWallTime(host_, [&] { return holding->done && upgrade && upgrade->done; }));
    EXPECT_EQ(upgrade->value->Error, PetFailure::InvalidRequest);
    EXPECT_EQ(upgrade->value->Message, "Pet profile or configuration changed before commit.");
    EXPECT_EQ(PetSystem::Find(1)->Level, 1);
    EXPECT_EQ(notices, 0);
}

TEST_F(PetSystemTest, SpentGemsAreReportedOnceAfterTheWrite) {
    std::vector<int64_t> xpOnDiskAtReport;
    CarnivalRuntime::Bridge = [&](CarnivalTaskType type, int amount) {
        EXPECT_EQ(type, CarnivalTaskType::SpendGems);
        EXPECT_EQ(amount, Catalogue().GemSingleCost);
        // The bridge reads the main file at the moment it is called. Finding the experience of 1
        // there proves that the write came before the report; −1 would mean that no saved pet data
        // was found.
        const auto saved = testing::RecordInFile(LocalDatabaseManager::kMainFileName);
        xpOnDiskAtReport.push_back(saved && saved->PetData ? saved->PetData->TotalSummonXp : -1);
    };
    SetBalance(ResourceTypes::Gem, 300);
    MakeRecordUnwritable(true);
    EXPECT_EQ(Run(PetSystem::SummonAsync(PetSummonPayment::Gem, 1, "gems-1")).Error, PetFailure::SaveFailed);
    MakeRecordUnwritable(false);
    EXPECT_TRUE(xpOnDiskAtReport.empty()) << "Gems given back are not reported";
    EXPECT_EQ(Balance(ResourceTypes::Gem), 300);

    // The same id is used again after the failed write, which must not have marked it as done. The
    // single entry in the list shows one report for the two attempts.
    EXPECT_TRUE(Run(PetSystem::SummonAsync(PetSummonPayment::Gem, 1, "gems-1")).Success());
    EXPECT_EQ(xpOnDiskAtReport, std::vector<int64_t>{1});
    // The bridge holds references to locals of this test, so it must be cleared before they go.
    CarnivalRuntime::Bridge = {};
}

TEST_F(PetSystemTest, AFreeSummonOfAnOwnedPetGivesTheFirstDrawableUnownedPet) {
    // All the weight on the first entry confines the draw to that entry's pets, whatever the roll.
    for (const std::shared_ptr<PetSummonRate>& rate : Catalogue().SummonRates)
        rate->Weights = {100, 0, 0, 0, 0, 0};
    for (int32_t id = 1; id <= 4; ++id) Own(id);
    // Index 4 is pet 5, the first one not owned. Without an actor it is passed over, and the
    // shards go to pet 6.
    Catalogue().Pets[4]->ActorTemplate.clear();
    const PetCommandResult result = Run(PetSystem::SummonAsync(PetSummonPayment::Free, 1, "free"));
    ASSERT_TRUE(result.Success()) << result.Message.value_or("");
    ASSERT_EQ(result.Rolls->size(), 1u);
    EXPECT_EQ(result.Rolls->front().PetId, 6) << "pet 5 has no actor and could never be placed";
    EXPECT_EQ(PetSystem::Find(6)->Shards, Catalogue().ShardsPerRoll);
}

TEST_F(PetSystemTest, EquipMovesAPetBetweenOpenSlots) {
    ProgressionUnlockLinks::Get().IsPetSlotUnlocked = [](int) { return true; };
    Own(1);
    Own(2);
    State().EquippedPetIds = std::vector<int32_t>{1, 2, 0};
    // Slot −1 leaves the choice to the command; a pet that is already equipped stays where it is,
    // and the call still succeeds.
    EXPECT_TRUE(Run(PetSystem::EquipAsync(1, -1)).Success());
    EXPECT_EQ(*State().EquippedPetIds, (std::vector<int32_t>{1, 2, 0})) << "already equipped";
    // The move clears the pet's old slot 0 and displaces pet 2 from slot 1, so {1, 2, 0} becomes
    // {0, 1, 0}. No pet may be in two slots, since the bonus resolver drops all bonuses in that
    // case.
    EXPECT_TRUE(Run(PetSystem::EquipAsync(1, 1)).Success());
    EXPECT_EQ(*State().EquippedPetIds, (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ(Run(PetSystem::EquipAsync(2, 2)).Error, PetFailure::Locked) << "the pet card is not active";
    EXPECT_EQ(Run(PetSystem::EquipAsync(3, 0)).Error, PetFailure::Locked) << "pet 3 is not owned";
    ProgressionUnlockLinks::Get().IsPetSlotUnlocked = nullptr;
}

// The limit follows the calendar week in UTC, not seven days from a claim: only five days lie
// between the Wednesday and the Monday. The count restarts at 1 instead of going on to 3, and
// three accepted claims of 10 make 30 Food.
TEST_F(PetSystemTest, TheWeeklyFoodLimitRenewsOnMonday) {
    PetFoodOffer& offer = *Catalogue().FoodOffers.front();
    offer.Period = PetOfferPeriod::Weekly;
    offer.Limit = 2;
    SetUtcNow(engine::DateTime(2026, 3, 11, 9, 0, 0, 0, engine::DateTimeKind::Utc));  // a Wednesday
    EXPECT_EQ(Run(PetSystem::ClaimFoodAsync(1, "w-1")).FoodGranted, 10);
    EXPECT_TRUE(Run(PetSystem::ClaimFoodAsync(1, "w-2")).Success());
    EXPECT_EQ(Run(PetSystem::ClaimFoodAsync(1, "w-3")).Error, PetFailure::InvalidRequest);
    SetUtcNow(engine::DateTime(2026, 3, 16, 0, 30, 0, 0, engine::DateTimeKind::Utc));  // the next Monday
    EXPECT_TRUE(Run(PetSystem::ClaimFoodAsync(1, "w-4")).Success());
    EXPECT_EQ(State().OfferClaims->front()->Count, 1);
    EXPECT_EQ(Balance(ResourceTypes::Food), 30);
}

// 5 × 1.5 = 7.5 goes up to 8, but 3 × 1.5 = 4.5 goes down to 4, where rounding halves up would
// give 5.
TEST_F(PetSystemTest, TheFoodRewardRoundsHalvesToEven) {
    PetSystemLinks::Get().PetShopRewardMultiplier = [] { return 1.5; };
    PetFoodOffer offer;
    offer.FoodAmount = 5;
    EXPECT_EQ(PetSystem::GetFoodReward(&offer), 8);
    offer.FoodAmount = 3;
    EXPECT_EQ(PetSystem::GetFoodReward(&offer), 4);
    EXPECT_EQ(PetSystem::GetFoodReward(nullptr), 0);
    PetSystemLinks::Get().PetShopRewardMultiplier = nullptr;
}

TEST_F(PetSystemTest, AnAdRewardWaitsForATransactionInFlight) {
    PetProgressData& seen = PetSystem::GetOrCreate(1);
    // A pet still marked as new gives MarkSeenAsync something to write; the assertion below makes
    // sure that it really is in flight when the reward arrives.
    seen.IsNew = true;
    auto marking = testing::Start(PetSystem::MarkSeenAsync());
    ASSERT_TRUE(PetSystem::IsMutating);
    // Called directly, the summon would come back as Busy. Sent through PetAds it waits for the
    // running transaction, so the reward is not lost.
    auto reward = testing::Start(PetAds::RunRewardedCommandAsync(
        [](std::string id) { return PetSystem::SummonAsync(PetSummonPayment::RewardedAd, 1, std::move(id)); },
        "ad-during-mark"));
    ASSERT_TRUE(testing::StepUntilInWallTime(host_, [&] { return marking->done && reward->done; }));
    EXPECT_TRUE(marking->value->Success());
    EXPECT_TRUE(reward->value->Success()) << "the watched ad still gives its summon";
    EXPECT_EQ(State().AdsUsed, 1);
}

}  // namespace
}  // namespace game
