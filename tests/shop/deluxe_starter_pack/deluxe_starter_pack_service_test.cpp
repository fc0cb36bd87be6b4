// The deluxe starter pack's days, claims and the repair of its save state.
#include "shop/deluxe_starter_pack/deluxe_starter_pack_service.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/time/time_service.h"
#include "data/data_manager_links.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_fixture.h"

namespace game {
namespace {

using Service = DeluxeStarterPackService;
using testing::Reward;

// The loop starts at 0 and ends one past the largest allowed day, so a service that accepted a day
// outside the schedule would add an unexpected member to the set.
std::set<int> ClaimableDays() {
    std::set<int> days;
    for (int day = 0; day <= Service::kMaxDays + 1; ++day)
        if (Service::CanClaimDay(day)) days.insert(day);
    return days;
}

// Runs the service for one test and counts its OnChanged calls. Init comes before the handler is
// added and the destructor goes in reverse: the handler captures this, so it must leave the static
// OnChanged before the fixture is destroyed. Tests set changes_ back to 0 when they count from a
// later point.
class DeluxeStarterPackServiceTest : public testing::DeluxeStarterPackTest {
protected:
    DeluxeStarterPackServiceTest() {
        Service::Init();
        changed_ = MulticastDelegate<>::Handler::Closure([this] { ++changes_; });
        Service::OnChanged += changed_;
    }
    ~DeluxeStarterPackServiceTest() override {
        Service::OnChanged -= changed_;
        Service::Dispose();
    }

    // Kept as a member so that the destructor removes the same handler the constructor added.
    MulticastDelegate<>::Handler changed_;
    int changes_ = 0;
};

struct DaysCase {
    const char* name;
    // When the purchase is seen and when the days are asked: day, hour, minute.
    int purchaseDay, purchaseHour, purchaseMinute;
    int nowDay, nowHour, nowMinute;
    // Claimed at the asking time, in this order.
    std::vector<int> claims;
    // Days open since the purchase day, counting that day itself: bought on day 0 and asked on day
    // 4 gives 4 - 0 + 1 = 5. The result is held between 1 and the schedule's length, so day 30
    // gives 7, not 31, and a clock at day 1 after a purchase on day 5 gives 1, not -3.
    int unlockedDays;
    std::set<int> claimable;
    // 0 when no day is left to claim, as in EveryDayClaimed.
    int firstClaimable;
    // False in the rows that have claimed the newest unlocked day, even when older days still
    // wait: with day 5 claimed on clock day 4, days 1 to 4 stay claimable.
    bool claimableToday;
};

class DeluxeStarterPackDaysTest : public DeluxeStarterPackServiceTest,
                                  public ::testing::WithParamInterface<DaysCase> {};

TEST_P(DeluxeStarterPackDaysTest, DaysUnlockAtEachUtcMidnightFromThePurchaseAndStayClaimableUntilClaimed) {
    const DaysCase& row = GetParam();
    // The clock is set before Purchase because the purchase stamps the current UTC day. The stamp
    // is that day's midnight, so the hour of the purchase does not shift later unlocks: one made
    // at 23:59 has its second day open a minute later.
    SetNow(row.purchaseDay, row.purchaseHour, row.purchaseMinute);
    Purchase();
    EXPECT_EQ(Data().DeluxeStarterPackPurchaseDay, DayStart(row.purchaseDay));
    SetNow(row.nowDay, row.nowHour, row.nowMinute);
    for (int day : row.claims) EXPECT_TRUE(Service::TryClaimDay(day)) << "day " << day;

    EXPECT_EQ(Service::UnlockedDays(), row.unlockedDays);
    EXPECT_EQ(ClaimableDays(), row.claimable);
    EXPECT_EQ(Service::FirstClaimableDay(), row.firstClaimable);
    EXPECT_EQ(Service::CanClaimAny(), !row.claimable.empty());
    EXPECT_EQ(Service::CanClaimToday(), row.claimableToday);
    EXPECT_EQ(Service::ClaimedCount(), static_cast<int>(row.claims.size()));
    EXPECT_EQ(Data().DeluxeStarterPackClaimedDays, static_cast<int>(row.claims.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Days, DeluxeStarterPackDaysTest,
    ::testing::Values(DaysCase{"BoughtAt2359", 0, 23, 59, 0, 23, 59, {}, 1, {1}, 1, true},
                      DaysCase{"OneMinuteAfterA2359Purchase", 0, 23, 59, 1, 0, 0, {}, 2, {1, 2}, 1, true},
                      DaysCase{"FiveDaysMissed", 0, 9, 0, 4, 18, 0, {}, 5, {1, 2, 3, 4, 5}, 1, true},
                      DaysCase{
                          "TodayClaimedAnEarlierDayNot", 0, 9, 0, 4, 18, 0, {5}, 5, {1, 2, 3, 4}, 1, false},
                      DaysCase{"DayThreeBeforeDayOne", 0, 9, 0, 2, 8, 0, {3, 1}, 3, {2}, 2, false},
                      DaysCase{"PastTheSchedule", 0, 9, 0, 30, 8, 0, {}, 7, {1, 2, 3, 4, 5, 6, 7}, 1, true},
                      DaysCase{"EveryDayClaimed", 0, 9, 0, 6, 8, 0, {1, 2, 3, 4, 5, 6, 7}, 7, {}, 0, false},
                      DaysCase{"ClockSetBackBeforeThePurchase", 5, 9, 0, 1, 8, 0, {}, 1, {1}, 1, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DeluxeStarterPackServiceTest, NothingIsClaimableBeforePurchaseAndADayIsClaimedOnce) {
    EXPECT_FALSE(Service::IsPurchased());
    EXPECT_EQ(Service::UnlockedDays(), 0);
    EXPECT_FALSE(Service::TryClaimDay(1));
    // 0 stands for no unlock time, since without a purchase there is no day to count from.
    EXPECT_EQ(Service::GetUnlockUtcSeconds(1), 0);
    EXPECT_EQ(Data().DeluxeStarterPackPurchaseDay, 0) << "no purchase, no stamp";

    Purchase();
    // Schedule day n unlocks at the midnight n - 1 days after the purchase day, so on clock day 2
    // the schedule days 1 to 3 are open and day 4 is not.
    SetNow(2, 8, 0);
    EXPECT_TRUE(Service::TryClaimDay(3));
    EXPECT_FALSE(Service::TryClaimDay(3)) << "a second claim of the same day";
    EXPECT_FALSE(Service::TryClaimDay(4)) << "not unlocked yet";
    EXPECT_FALSE(Service::TryClaimDay(0));
    // Day n is bit n - 1 of the mask, so a lone claim of day 3 is 1 << 2. The refused calls for
    // days 3, 4 and 0 have changed nothing.
    EXPECT_EQ(Data().DeluxeStarterPackClaimedMask, 0b100);
    EXPECT_EQ(Service::GetUnlockUtcSeconds(4), DayStart(3));
    // The next claim time is the next unlock, even though days 1 and 2 are claimable at this
    // moment.
    EXPECT_EQ(Service::NextClaimUtcSeconds(), DayStart(3));
    EXPECT_FALSE(Service::IsCompleted());
}

TEST_F(DeluxeStarterPackServiceTest, TheClaimMarksSavesAndTellsTheDayBeforeItsRewardsArePaid) {
    Purchase();
    SetNow(1, 7, 30);
    std::vector<std::string> placements;
    std::vector<std::string> sources;
    // The present hook is kept so that it can be put back after the claim; the replacement refers
    // to vectors that live only in this test.
    const auto savedEarned = DataManagerLinks::Get().VirtualCurrencyEarned;
    DataManagerLinks::Get().VirtualCurrencyEarned = [&](const std::string&, int, int, int,
                                                        const std::string& source,
                                                        const std::string& placement, const std::string&) {
        sources.push_back(source);
        placements.push_back(placement);
    };
    // A snapshot of the player's state taken inside OnChanged. The -1 in savedMask tells a missing
    // save record from a saved mask of 0.
    struct Seen {
        int32_t mask = 0;
        int32_t count = 0;
        int64_t lastClaimDay = 0;
        int32_t savedMask = -1;
        int gold = -1;
    };
    std::optional<Seen> seen;
    // The handler runs in the middle of TryClaimDay, which is the one place where the order can be
    // seen: after the call returns, the marks, the save and the gold are all there and look the
    // same in any order.
    const auto watch = MulticastDelegate<>::Handler::Closure([&] {
        const std::optional<PlayerData> saved = SavedRecord();
        seen = Seen{Data().DeluxeStarterPackClaimedMask, Data().DeluxeStarterPackClaimedDays,
                    Data().DeluxeStarterPackLastClaimDay, saved ? saved->DeluxeStarterPackClaimedMask : -1,
                    DataManager::GetResourceAmount(ResourceTypes::Gold)};
    });
    Service::OnChanged += watch;
    bool done = false;

    ASSERT_TRUE(Service::TryClaimDay(2, [&done] { done = true; }));
    Service::OnChanged -= watch;
    DataManagerLinks::Get().VirtualCurrencyEarned = savedEarned;

    // Stays empty if OnChanged never ran, so this check must come before the snapshot is read.
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->mask, 0b10);
    EXPECT_EQ(seen->count, 1);
    // The claim was made at 07:30 but is stored as the midnight of its UTC day, like the purchase
    // day.
    EXPECT_EQ(seen->lastClaimDay, DayStart(1));
    EXPECT_EQ(seen->savedMask, 0b10) << "the save is asked for before OnChanged";
    EXPECT_EQ(seen->gold, 0) << "the rewards come after OnChanged";
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 200);
    // Comparing whole vectors also proves that the earning is reported exactly once; the placement
    // carries the claimed day's number, the source does not.
    EXPECT_EQ(sources, std::vector<std::string>{"deluxe_starter_pack"});
    EXPECT_EQ(placements, std::vector<std::string>{"deluxe_starter_pack_day_2"});
    EXPECT_TRUE(done) << "without screens the claim finishes at once";
}

TEST_F(DeluxeStarterPackServiceTest, AGrantThatIsRefusedLeavesTheDayClaimable) {
    // Equipment the catalogue does not hold cannot be granted.
    holder_->DeluxeStarterPackCollection->dataGroups[0].Rewards = {Reward(RewardType::Equipment, 1, 999)};
    Purchase();
    bool done = false;
    // True here means that the claim was accepted, not that it paid: the callback still runs, and
    // the day's mark is absent afterwards.
    EXPECT_TRUE(Service::TryClaimDay(1, [&done] { done = true; }));
    EXPECT_TRUE(done);
    EXPECT_TRUE(Service::CanClaimDay(1));
    EXPECT_EQ(Data().DeluxeStarterPackClaimedMask, 0);
    EXPECT_EQ(Data().DeluxeStarterPackClaimedDays, 0);
    // The saved copy must be unmarked too, or the day would be lost after the next load although
    // nothing was paid.
    EXPECT_EQ(SavedRecord()->DeluxeStarterPackClaimedMask, 0);
}

TEST_F(DeluxeStarterPackServiceTest, AClockSetBackUnlocksNothingNewAndClaimsNothingTwice) {
    Purchase();
    SetNow(2, 12, 0);
    ASSERT_TRUE(Service::TryClaimDay(2));
    ASSERT_TRUE(Service::TryClaimDay(3));

    // Back on the purchase day the count falls to 1, but claims are remembered by the mask, so
    // days 2 and 3 are refused now and stay claimed later.
    SetNow(0, 6, 0);
    EXPECT_EQ(Service::UnlockedDays(), 1);
    EXPECT_EQ(ClaimableDays(), std::set<int>{1});
    EXPECT_FALSE(Service::TryClaimDay(2));
    EXPECT_FALSE(Service::TryClaimDay(3));
    ASSERT_TRUE(Service::TryClaimDay(1));
    EXPECT_EQ(Data().DeluxeStarterPackLastClaimDay, DayStart(2)) << "the last claim does not move back";

    // Ten days before the purchase the count still does not drop below 1. Day 1 is claimed by now,
    // so nothing is claimable, and the gold equals days 1, 2 and 3 paid once each.
    SetNow(-10, 6, 0);
    EXPECT_EQ(Service::UnlockedDays(), 1);
    EXPECT_TRUE(ClaimableDays().empty());
    EXPECT_EQ(Service::ClaimedCount(), 3);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 600);

    // Four days are unlocked again and the mask holds the first three, which leaves day 4.
    SetNow(3, 0, 0);
    EXPECT_EQ(ClaimableDays(), std::set<int>{4});
}

// A save state as it might be loaded, and what the service must turn it into. Claims are trusted
// from the count when the mask is empty: a count of 4 becomes the mask 15, which is bits 0 to 3. A
// count of 40 is cut to 31 days, which fill 0x7FFFFFFF and leave the sign bit clear.
struct SyncCase {
    const char* name;
    int32_t claimedDays;
    int32_t mask;
    int64_t purchaseDay;
    int64_t lastClaimDay;
    bool inPurchases;
    int32_t wantMask;
    int32_t wantClaimedDays;
    // An existing purchase day is kept. With none, it is worked out from the last claim: four
    // claimed days put it three days earlier, so that the fourth day falls on the last claim. With
    // no last claim either, it becomes today.
    int64_t wantPurchaseDay;
};

class DeluxeStarterPackSyncTest : public DeluxeStarterPackServiceTest,
                                  public ::testing::WithParamInterface<SyncCase> {};

// Integer division and multiplication round the seconds down to a UTC midnight: 1,780,000,000
// becomes 1,779,926,400, the form in which the service stores days.
constexpr int64_t kLastClaim = 1'780'000'000 / 86400 * 86400;
constexpr int64_t kAnyDay = 1'770'000'000 / 86400 * 86400;

TEST_P(DeluxeStarterPackSyncTest, TheFirstQueryRepairsTheSaveState) {
    const SyncCase& row = GetParam();
    Data().DeluxeStarterPackClaimedDays = row.claimedDays;
    Data().DeluxeStarterPackClaimedMask = row.mask;
    Data().DeluxeStarterPackPurchaseDay = row.purchaseDay;
    Data().DeluxeStarterPackLastClaimDay = row.lastClaimDay;
    if (row.inPurchases) Data().TransactionDataList->push_back(testing::PurchaseOf(testing::kDeluxeProduct));

    // This call sets off the repair, so it has to come before the fields are read.
    EXPECT_EQ(Service::ClaimedCount(), row.wantClaimedDays);
    EXPECT_EQ(Data().DeluxeStarterPackClaimedMask, row.wantMask);
    EXPECT_EQ(Data().DeluxeStarterPackClaimedDays, row.wantClaimedDays);
    const int64_t wantPurchaseDay = row.wantPurchaseDay < 0 ? DayStart(0) : row.wantPurchaseDay;
    EXPECT_EQ(Data().DeluxeStarterPackPurchaseDay, wantPurchaseDay);
    const std::optional<PlayerData> saved = SavedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->DeluxeStarterPackClaimedMask, row.wantMask) << "the repair is saved";
}

// A wanted purchase day of -1 is today.
INSTANTIATE_TEST_SUITE_P(Sync, DeluxeStarterPackSyncTest,
                         ::testing::Values(SyncCase{"CountOfFourWithoutMask", 4, 0, 0, kLastClaim, false, 15,
                                                    4, kLastClaim - 3 * 86400},
                                           SyncCase{"CountOfFourWithAPurchaseDay", 4, 0, kAnyDay, kLastClaim,
                                                    false, 15, 4, kAnyDay},
                                           SyncCase{"CountAboveTheMask", 40, 0, 0, 0, false, 0x7FFFFFFF, 31,
                                                    -1},
                                           SyncCase{"RestoreOnANewDevice", 0, 0, 0, 0, true, 0, 0, -1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(DeluxeStarterPackServiceTest, ARestoredPurchaseStartsItsScheduleToday) {
    // The purchase is put straight into the record without the purchase event, so no day is
    // stamped until the service is asked. The first query then stamps day 4, and the player starts
    // with one open day, not five.
    Data().TransactionDataList->push_back(testing::PurchaseOf(testing::kDeluxeProduct));
    SetNow(4, 3, 0);
    EXPECT_TRUE(Service::IsPurchased());
    EXPECT_EQ(Service::UnlockedDays(), 1);
    EXPECT_EQ(ClaimableDays(), std::set<int>{1});
    EXPECT_EQ(Data().DeluxeStarterPackPurchaseDay, DayStart(4));
}

TEST_F(DeluxeStarterPackServiceTest, OnlyThePacksPurchaseIsFollowed) {
    // Another product of a different category goes through the same event, so the service has to
    // tell its own pack apart before it stamps or notifies.
    GameEventBus::OnPurchaseSuccess.Invoke(testing::CatalogueEntry(
        IAPCategory::StarterPack, "com.brackwell.ostiv.starter.1", IAPProductType::StarterPack));
    EXPECT_EQ(changes_, 0);
    Purchase();
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(Data().DeluxeStarterPackPurchaseDay, DayStart(0));
}

TEST_F(DeluxeStarterPackServiceTest, TheUtcDayChangeRefreshesARunningPackAndTheLocalOneDoesNot) {
    TimeService::OnDayChanged.Invoke();
    EXPECT_EQ(changes_, 0) << "not purchased";
    Purchase();
    // The purchase raised OnChanged itself, so the count starts again here to isolate the day
    // events. The same is done after the seven claims below.
    changes_ = 0;
    TimeService::OnLocalDayChanged.Invoke();
    EXPECT_EQ(changes_, 0);
    TimeService::OnDayChanged.Invoke();
    EXPECT_EQ(changes_, 1);

    SetNow(6, 12, 0);
    for (int day = 1; day <= 7; ++day) ASSERT_TRUE(Service::TryClaimDay(day));
    EXPECT_TRUE(Service::IsCompleted());
    EXPECT_EQ(Service::NextClaimUtcSeconds(), 0);
    changes_ = 0;
    TimeService::OnDayChanged.Invoke();
    EXPECT_EQ(changes_, 0) << "completed";
}

TEST_F(DeluxeStarterPackServiceTest, ADaysRewardsAreCopiesOfItsTypedEntries) {
    // Group index 1 is day 2. The null and the None entry are skipped in the returned list, so the
    // gem sits at index 0 there and at index 2 in the schedule.
    holder_->DeluxeStarterPackCollection->dataGroups[1].Rewards = {nullptr, Reward(RewardType::None, 5),
                                                                   Reward(RewardType::Gem, 30)};
    RewardList rewards = Service::GetDayRewards(2);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(*rewards[0], (RewardItem{RewardType::Gem, 0, 30, RarityType::Common}));
    // Editing the returned item must not reach the schedule, which is read again for later queries
    // and claims.
    rewards[0]->Quantity = 1;
    EXPECT_EQ(holder_->DeluxeStarterPackCollection->dataGroups[1].Rewards[2]->Quantity, 30);
    EXPECT_TRUE(Service::GetDayRewards(0).empty());
    EXPECT_TRUE(Service::GetDayRewards(8).empty());
}

TEST_F(DeluxeStarterPackServiceTest, AnEmptyOrMissingScheduleIsNotConfiguredAndPaysNothing) {
    Purchase();
    // The emptied schedule is tried before the missing one, because clear needs a collection that
    // still exists.
    for (const bool missing : {false, true}) {
        if (missing) {
            holder_->DeluxeStarterPackCollection.reset();
        } else {
            holder_->DeluxeStarterPackCollection->dataGroups.clear();
        }
        EXPECT_FALSE(Service::IsConfigured());
        EXPECT_EQ(Service::TotalDays(), 0);
        EXPECT_EQ(Service::UnlockedDays(), 0);
        EXPECT_FALSE(Service::CanClaimAny());
        EXPECT_FALSE(Service::TryClaimDay(1));
        // No days at all does not count as finished, although zero of zero days are claimed.
        EXPECT_FALSE(Service::IsCompleted());
        EXPECT_EQ(Service::Category(), IAPCategory::DeluxeStarterPack);
    }
    EXPECT_TRUE(Service::IsPurchased()) << "the purchase itself is kept";
}

TEST_F(DeluxeStarterPackServiceTest, ResetAllForgetsThePurchasesDaysAndTheShownFlag) {
    Purchase();
    ASSERT_TRUE(Service::TryClaimDay(1));
    Data().DeluxeStarterPackShownAfterGame = true;
    // The purchase list is emptied first, because a pack still listed there counts as purchased
    // and would be given a new purchase day by the next query.
    Data().TransactionDataList->clear();
    changes_ = 0;
    Service::ResetAll(true);
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(Data().DeluxeStarterPackClaimedMask, 0);
    EXPECT_EQ(Data().DeluxeStarterPackClaimedDays, 0);
    EXPECT_EQ(Data().DeluxeStarterPackLastClaimDay, 0);
    EXPECT_EQ(Data().DeluxeStarterPackPurchaseDay, 0);
    EXPECT_FALSE(Data().DeluxeStarterPackShownAfterGame);
    EXPECT_FALSE(Service::IsPurchased());
    EXPECT_EQ(SavedRecord()->DeluxeStarterPackClaimedMask, 0);
}

TEST_F(DeluxeStarterPackServiceTest, WithoutASaveRecordEveryQueryAnswersNothing) {
    Purchase();
    DataManager::PlayerData.reset();
    EXPECT_EQ(Service::ClaimedCount(), 0);
    EXPECT_EQ(Service::UnlockedDays(), 0);
    EXPECT_FALSE(Service::IsDayClaimed(1));
    EXPECT_FALSE(Service::TryClaimDay(1));
    EXPECT_EQ(Service::GetUnlockUtcSeconds(1), 0);
    EXPECT_EQ(Service::NextClaimUtcSeconds(), 0);
    // Has no expectation after it: the check is that a reset without a record returns at all.
    Service::ResetAll(true);
}

TEST(DeluxeStarterPackCountBitsTest, CountsTheBitsOfTheValueTakenAsUnsigned) {
    EXPECT_EQ(DeluxeStarterPackService::CountBits(0), 0);
    EXPECT_EQ(DeluxeStarterPackService::CountBits(0b1011), 3);
    // -1 has all 32 bits set, so this covers the sign bit, which a count over signed values could
    // handle differently.
    EXPECT_EQ(DeluxeStarterPackService::CountBits(-1), 32);
}

TEST(DeluxeStarterPackCollectionTest, ValidationCutsTheScheduleTo31DaysAndDropsUnpayableRewards) {
    DeluxeStarterPackCollection collection;
    // Two days more than the limit of 31, so the cut must take days 32 and 33 from the end and
    // leave day 31 last.
    for (int day = 1; day <= 33; ++day)
        collection.dataGroups.push_back({day, {Reward(RewardType::Gem, day)}});
    // Null, typeless and zero-quantity entries are dropped one by one; the valid gold entry beside
    // them stays, and so does the day.
    collection.dataGroups[0].Rewards = {nullptr, Reward(RewardType::None, 3), Reward(RewardType::Gold, 0),
                                        Reward(RewardType::Gold, 10)};
    collection.Validate();
    ASSERT_EQ(collection.dataGroups.size(), 31u);
    EXPECT_EQ(collection.dataGroups.back().day, 31);
    ASSERT_EQ(collection.dataGroups[0].Rewards.size(), 1u);
    EXPECT_EQ(collection.dataGroups[0].Rewards[0]->Quantity, 10);
}

}  // namespace
}  // namespace game
