/*
 * Exercises an SQLite-backed event store against real files in scratch folders: inserting under a
 * byte budget, reserving rows for sending, deleting them and recovering from a damaged file. A new
 * row has attempt count 0, and building a payload raises the count of each row it takes, which is
 * how unattempted rows and retry tiers are told apart. The fixture opens a store before each of
 * its tests; the budget table and the damaged-file test also create their own.
 */
#include "analytics_sdk/sqlite_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "analytics_sdk/sdk_event_samples.h"
#include "engine/platform/scratch_folder.h"

namespace game {
namespace {

using testing::SizedSdkEvent;

constexpr int64_t kStoreTestMillis = 1'700'000'000'000;
constexpr int64_t kRoomyBudget = 1'000'000;

class SQLiteStoreTest : public ::testing::Test {
protected:
    void SetUp() override { store_.Open(Path()); }

    std::filesystem::path Path() const { return folder_.Path() / SQLiteStore::DatabaseFileName; }

    // Cutoff 0 and the roomy budget keep expiry and eviction out of the way. A failed ASSERT_TRUE
    // leaves only this helper, so the calling test still runs on.
    void Insert(std::vector<AnalyticsEventPtr> events) {
        ASSERT_TRUE(store_.TryInsertEvents(events, 0, kRoomyBudget, true));
    }
    std::vector<std::pair<std::string, int32_t>> Attempts() {
        std::vector<std::pair<std::string, int32_t>> attempts;
        for (const SQLiteEventRow& row : store_.ReadOldestEvents(1000))
            attempts.emplace_back(row.EventId, row.AttemptCount);
        return attempts;
    }

    // Declared before the store because members are destroyed in reverse order: the store goes
    // first, then the folder holding its file.
    engine::testing::ScratchFolder folder_;
    SQLiteStore store_;
};

TEST_F(SQLiteStoreTest, AStoredIdKeepsItsRowAndItsAttemptCount) {
    const auto event = SizedSdkEvent(1, 100);
    Insert({event});
    ASSERT_NE(store_.BuildUnattemptedPayload(kRoomyBudget), nullptr);
    // Event 1 has been taken once, so its count is 1. Storing the same id again must not replace
    // the row, or the count would fall back to 0.
    Insert({event, SizedSdkEvent(2, 100)});
    EXPECT_EQ(Attempts(), (std::vector<std::pair<std::string, int32_t>>{{event->Id(), 1},
                                                                        {SizedSdkEvent(2, 100)->Id(), 0}}));
}

// With bulk deletion, expired rows go first, then the oldest until the batch fits. At budget 300
// with 101 new bytes, dropping event 1 leaves 200; 200 + 101 = 301 is still too much, so event 2
// goes as well. With 100 new bytes the total is exactly 300 and event 2 stays. A batch of 301
// bytes is refused without deleting anything.
TEST_F(SQLiteStoreTest, TheByteBudgetRefusesOrEvicts) {
    struct Case {
        const char* name;
        int64_t budget;
        bool allowBulkDeletion;
        size_t incomingBytes;
        bool inserted;
        std::vector<int64_t> remaining;  // numbers of the stored events afterwards
    };
    // Stored beforehand: events 1 (expired), 2 and 3, 100 bytes each.
    const Case cases[] = {
        {"fits", 400, false, 100, true, {1, 2, 3, 9}},
        {"no bulk deletion: over budget refused, nothing deleted", 350, false, 100, false, {1, 2, 3}},
        {"one byte over evicts the oldest row", 300, true, 101, true, {3, 9}},
        {"bulk deletion drops expired rows first", 300, true, 100, true, {2, 3, 9}},
        {"a batch above the whole budget is never inserted", 300, true, 301, false, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::ScratchFolder folder;
        SQLiteStore store;
        store.Open(folder.Path() / SQLiteStore::DatabaseFileName);
        // Event 1 lies one millisecond before the cutoff and counts as expired; 2 and 3 lie
        // exactly on it and do not.
        const int64_t cutoff = kStoreTestMillis;
        ASSERT_TRUE(store.TryInsertEvents(std::vector{SizedSdkEvent(1, 100, cutoff - 1)}, 0, 1000, false));
        ASSERT_TRUE(store.TryInsertEvents(
            std::vector{SizedSdkEvent(2, 100, cutoff), SizedSdkEvent(3, 100, cutoff)}, 0, 1000, false));
        EXPECT_EQ(store.TryInsertEvents(std::vector{SizedSdkEvent(9, c.incomingBytes, cutoff)}, cutoff,
                                        c.budget, c.allowBulkDeletion),
                  c.inserted);
        std::vector<std::string> expected;
        for (int64_t number : c.remaining) expected.push_back(SizedSdkEvent(number, 100)->Id());
        std::vector<std::string> stored;
        for (const SQLiteEventRow& row : store.ReadOldestEvents(100)) stored.push_back(row.EventId);
        EXPECT_EQ(stored, expected);
    }
}

TEST_F(SQLiteStoreTest, MaintenanceDropsExpiredRowsAndTheOldestBeyondTheBudget) {
    Insert({SizedSdkEvent(1, 100, kStoreTestMillis - 1), SizedSdkEvent(2, 100, kStoreTestMillis),
            SizedSdkEvent(3, 100, kStoreTestMillis), SizedSdkEvent(4, 100, kStoreTestMillis)});
    // Event 1 expires, leaving 300 bytes; event 2 then goes to get under 250, so 3 and 4 stay with
    // 200.
    store_.MaintainStorage(kStoreTestMillis, 250);
    const auto rows = store_.ReadOldestEvents(10);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].EventId, SizedSdkEvent(3, 100)->Id());
}

TEST_F(SQLiteStoreTest, ABatchReservesExactlyItsRowsNewestFirst) {
    Insert({SizedSdkEvent(1, 100), SizedSdkEvent(2, 100), SizedSdkEvent(3, 100)});
    // Two 100-byte bodies and the newline between them make exactly 201 bytes.
    const auto batch = store_.BuildUnattemptedPayload(201);
    ASSERT_NE(batch, nullptr);
    ASSERT_EQ(batch->Events.size(), 2u);
    EXPECT_EQ(batch->Events[0]->Id(), SizedSdkEvent(3, 100)->Id());
    EXPECT_EQ(batch->Body, SizedSdkEvent(3, 100)->Json() + "\n" + SizedSdkEvent(2, 100)->Json());
    EXPECT_EQ(Attempts(), (std::vector<std::pair<std::string, int32_t>>{{SizedSdkEvent(1, 100)->Id(), 0},
                                                                        {SizedSdkEvent(2, 100)->Id(), 1},
                                                                        {SizedSdkEvent(3, 100)->Id(), 1}}));

    EXPECT_TRUE(store_.HasUnattemptedEvents());
    EXPECT_EQ(store_.GetLowestRetryTier(), 1);
    ASSERT_NE(store_.BuildRetryPayload(1, 100), nullptr);  // one row of tier 1 moves to tier 2
    // A non-null result shows that the previous call moved the row up one tier; the other sent row
    // stays in tier 1.
    ASSERT_NE(store_.BuildRetryPayload(2, 100), nullptr);
    ASSERT_NE(store_.BuildRetryPayload(3, 100), nullptr);
    // Event 1 needs exactly 100 bytes, as a single row has no separator. Taking it leaves nothing
    // unattempted, so the last call returns null.
    ASSERT_NE(store_.BuildUnattemptedPayload(100), nullptr);
    EXPECT_FALSE(store_.HasUnattemptedEvents());
    EXPECT_EQ(store_.GetLowestRetryTier(), 1);
    EXPECT_EQ(store_.BuildUnattemptedPayload(100), nullptr);
}

TEST_F(SQLiteStoreTest, TiersAreFoundAndDeletedRowsGo) {
    EXPECT_FALSE(store_.HasUnattemptedEvents());
    EXPECT_EQ(store_.GetLowestRetryTier(), std::nullopt);
    Insert({SizedSdkEvent(1, 100), SizedSdkEvent(2, 100)});
    // An unknown id in the list does not stop the known one from being deleted.
    const std::vector<std::string> ids{SizedSdkEvent(2, 100)->Id(), "not-stored"};
    store_.DeleteEvents(ids);
    EXPECT_EQ(Attempts(), (std::vector<std::pair<std::string, int32_t>>{{SizedSdkEvent(1, 100)->Id(), 0}}));
}

TEST_F(SQLiteStoreTest, DeletedAndDeliveredRowsFreeTheirBudget) {
    constexpr int64_t kBudget = 300;
    const auto insertOne = [this](int64_t number) {
        // Bulk deletion is off, so a full store refuses instead of evicting. Three rows fill the
        // 300 bytes, and event 4 fits only once deleting event 2 brings the total back to 200.
        return store_.TryInsertEvents(std::vector{SizedSdkEvent(number, 100)}, 0, kBudget, false);
    };
    ASSERT_TRUE(insertOne(1));
    ASSERT_TRUE(insertOne(2));
    ASSERT_TRUE(insertOne(1)) << "an id already stored adds no bytes";
    ASSERT_TRUE(insertOne(3));
    EXPECT_FALSE(insertOne(4));
    store_.DeleteEvents(std::vector{SizedSdkEvent(2, 100)->Id()});
    EXPECT_TRUE(insertOne(4));
    EXPECT_FALSE(insertOne(5));
}

TEST_F(SQLiteStoreTest, AClosedStoreRefusesWork) {
    store_.Close();
    EXPECT_FALSE(store_.IsOpen());
    try {
        store_.HasUnattemptedEvents();
        FAIL() << "a closed store answered";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "SQLite is not open.");
    }
}

TEST(SQLiteStoreQuarantineTest, AFileThatIsNoDatabaseIsCorruptAndMovedAside) {
    engine::testing::ScratchFolder folder;
    const auto path = folder.Path() / SQLiteStore::DatabaseFileName;
    std::ofstream(path) << std::string(4096, 'g');
    std::ofstream(folder.Path() / "tallybin.db-wal") << "stale";
    SQLiteStore store;
    try {
        store.Open(path);
        FAIL() << "garbage opened as a database";
    } catch (const std::exception& error) {
        EXPECT_TRUE(SQLiteStore::IsCorruption(error));
    }
    EXPECT_FALSE(store.IsOpen());

    std::filesystem::path quarantined;
    std::string failure;
    // Besides renaming the damaged file, this must remove the old write-ahead log: SQLite finds a
    // log by the database's name, so a leftover one would sit beside the new database that Open()
    // creates below.
    ASSERT_TRUE(SQLiteStore::TryQuarantineCorruptDatabase(path, quarantined, failure)) << failure;
    EXPECT_EQ(quarantined.filename(), "tallybin.db.corrupt");
    EXPECT_EQ(std::filesystem::file_size(quarantined), 4096u);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "tallybin.db-wal"));
    store.Open(path);
    EXPECT_FALSE(store.HasUnattemptedEvents());

    store.Close();
    EXPECT_FALSE(
        SQLiteStore::TryQuarantineCorruptDatabase(folder.Path() / "missing.db", quarantined, failure));
    EXPECT_FALSE(SQLiteStore::TryQuarantineCorruptDatabase("", quarantined, failure));
}

}  // namespace
}  // namespace game
