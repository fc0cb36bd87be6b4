/*
 * Stores events in one SQLite table and hands them out in batches for upload. TryInsertEvents adds
 * rows with attempt_count 0, the two payload builders take the newest rows of one attempt count
 * and raise it in the same transaction, and DeleteEvents removes rows by id. Open has to succeed
 * before the other instance operations that touch the table. They share the prepared statements
 * and storedBytes_, a cached payload total that has to be dropped or adjusted whenever rows come
 * or go.
 */
#include "analytics_sdk/sqlite_store.h"

#include <sqlite3.h>

#include <stdexcept>
#include <system_error>

namespace game {

// Holds the compiled statements for one connection. They can be prepared only once the table
// exists, so Open builds this after creating the schema.
struct SQLiteStore::Statements {
    // The insert skips an event_id already stored, starts attempt_count at 0 and keeps the payload
    // size in its own column so that totals need not read the text. Ordering by sequence is
    // ordering by insertion.
    explicit Statements(engine::SqliteDatabase& database)
        : insert(database.Prepare("INSERT OR IGNORE INTO tallybin_events "
                                  "(event_id, payload, attempt_count, created_at_ms, payload_bytes) "
                                  "VALUES (?, ?, 0, ?, ?)")),
          deleteExpired(database.Prepare("DELETE FROM tallybin_events WHERE created_at_ms < ?")),
          storedBytes(database.Prepare("SELECT COALESCE(SUM(payload_bytes), 0) FROM tallybin_events")),
          oldestRows(
              database.Prepare("SELECT sequence, payload_bytes FROM tallybin_events ORDER BY sequence ASC")),
          deleteUpTo(database.Prepare("DELETE FROM tallybin_events WHERE sequence <= ?")),
          rowsOfAttempt(database.Prepare("SELECT event_id, payload, created_at_ms FROM tallybin_events "
                                         "WHERE attempt_count = ? ORDER BY sequence DESC")),
          reserve(database.Prepare("UPDATE tallybin_events SET attempt_count = attempt_count + 1 "
                                   "WHERE event_id = ? AND attempt_count = ?")),
          anyUnattempted(database.Prepare("SELECT 1 FROM tallybin_events WHERE attempt_count = 0 LIMIT 1")),
          lowestTier(database.Prepare("SELECT attempt_count FROM tallybin_events WHERE attempt_count > 0 "
                                      "ORDER BY attempt_count ASC LIMIT 1")),
          deleteById(database.Prepare("DELETE FROM tallybin_events WHERE event_id = ?")),
          readOldest(database.Prepare("SELECT sequence, event_id, payload, attempt_count, created_at_ms, "
                                      "payload_bytes FROM tallybin_events ORDER BY sequence ASC LIMIT ?")) {}

    engine::SqliteStatement insert;
    engine::SqliteStatement deleteExpired;
    engine::SqliteStatement storedBytes;
    engine::SqliteStatement oldestRows;
    engine::SqliteStatement deleteUpTo;
    engine::SqliteStatement rowsOfAttempt;
    engine::SqliteStatement reserve;
    engine::SqliteStatement anyUnattempted;
    engine::SqliteStatement lowestTier;
    engine::SqliteStatement deleteById;
    engine::SqliteStatement readOldest;
};

namespace {

// Leaves a statement reusable however the caller's use of it ends.
struct SqliteStoreStatementReset {
    engine::SqliteStatement& statement;
    // Several readers stop before the last row, which would leave the SELECT active and its read
    // position open.
    ~SqliteStoreStatementReset() { statement.Reset(); }
};

}  // namespace

// Constructor and destructor are defined here because Statements is an incomplete type in the
// header, and unique_ptr needs the full type to delete it.
SQLiteStore::SQLiteStore() = default;
SQLiteStore::~SQLiteStore() = default;

void SQLiteStore::Open(const std::filesystem::path& databasePath) {
    if (IsOpen()) return;
    engine::SqliteDatabase database = engine::SqliteDatabase::OpenReadWrite(databasePath);
    {
        // Both pragmas answer with a row, so they run as statements.
        engine::SqliteStatement journal = database.Prepare("PRAGMA journal_mode=WAL");
        journal.Run();
    }
    // Unlike WAL mode, which is stored in the file, this setting belongs to the connection and is
    // needed on each open.
    database.Execute("PRAGMA synchronous=FULL");
    database.Execute(
        "CREATE TABLE IF NOT EXISTS tallybin_events ("
        "sequence INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
        "event_id TEXT, payload TEXT, attempt_count INTEGER, created_at_ms INTEGER, payload_bytes INTEGER)");
    // This unique index is what makes INSERT OR IGNORE skip a repeated event_id; it also serves
    // the lookups by id.
    database.Execute("CREATE UNIQUE INDEX IF NOT EXISTS idx_events_event_id ON tallybin_events(event_id)");
    database.Execute("CREATE INDEX IF NOT EXISTS idx_events_created_at ON tallybin_events(created_at_ms)");
    // Matches the tier query, equality on attempt_count and then newest sequence first, so the
    // rows come out in order without a sort.
    database.Execute(
        "CREATE INDEX IF NOT EXISTS idx_events_attempt_sequence ON tallybin_events(attempt_count, sequence "
        "DESC)");
    // Everything is built in locals and moved into the members last, so a throw on the way leaves
    // the store closed.
    auto statements = std::make_unique<Statements>(database);
    database_ = std::move(database);
    statements_ = std::move(statements);
}

void SQLiteStore::Close() {
    // The next Open may name another file, for which this total would be wrong.
    storedBytes_.reset();
    // Statements go first, since SQLite can refuse to close a connection that still has
    // unfinalized ones.
    statements_.reset();
    database_.Close();
}

bool SQLiteStore::IsOpen() const {
    return database_.IsOpen();
}

SQLiteStore::Statements& SQLiteStore::RequireOpen() {
    if (!statements_) throw std::logic_error("SQLite is not open.");
    return *statements_;
}

// A rollback restores the rows but not the cached total. With 1000 bytes stored and 200 more
// counted, a failed commit would leave 1200 cached against 1000 in the table. Only exceptions
// clear it; a plain return keeps the value.
template <class Work>
auto SQLiteStore::ForgettingStoredBytesOnFailure(Work&& work) -> decltype(work()) {
    try {
        return work();
    } catch (...) {
        storedBytes_.reset();
        throw;
    }
}

void SQLiteStore::DeleteExpired(int64_t retentionCutoffMillis) {
    engine::SqliteStatement& statement = RequireOpen().deleteExpired;
    // The comparison is strict, so a row created exactly at the cutoff stays.
    statement.Bind(1, retentionCutoffMillis);
    statement.Run();
    if (database_.Changes() > 0) storedBytes_.reset();
}

int64_t SQLiteStore::StoredPayloadBytes() {
    // The full sum is taken only when the total is unknown; an empty table gives 0.
    if (storedBytes_) return *storedBytes_;
    engine::SqliteStatement& statement = RequireOpen().storedBytes;
    SqliteStoreStatementReset reset{statement};
    storedBytes_ = statement.Step() ? statement.ColumnInt64(0) : 0;
    return *storedBytes_;
}

// Frees at least the given number of bytes by whole rows, oldest first. For 250 bytes and rows of
// 100, 200 and 300, the running sum reaches 300 at the second row, so the first two go. If all
// rows together fall short, none is deleted.
void SQLiteStore::DeleteOldestForBytes(int64_t bytes) {
    Statements& statements = RequireOpen();
    std::optional<int64_t> lastSequence;
    {
        // The block ends the scan before the DELETE changes the same table.
        SqliteStoreStatementReset reset{statements.oldestRows};
        int64_t running = 0;
        while (statements.oldestRows.Step()) {
            running += statements.oldestRows.ColumnInt64(1);
            if (running >= bytes) {
                lastSequence = statements.oldestRows.ColumnInt64(0);
                break;
            }
        }
    }
    if (!lastSequence) return;
    statements.deleteUpTo.Bind(1, *lastSequence);
    statements.deleteUpTo.Run();
    storedBytes_.reset();
}

bool SQLiteStore::TryInsertEvents(std::span<const AnalyticsEventPtr> events, int64_t retentionCutoffMillis,
                                  int64_t maxStoredPayloadBytes, bool allowBulkDeletion) {
    Statements& statements = RequireOpen();
    int64_t batchBytes = 0;
    for (const AnalyticsEventPtr& event : events) batchBytes += static_cast<int64_t>(event->Json().size());
    // A batch larger than the whole budget is refused before any stored row is given up for it.
    // This also keeps the subtraction below from going negative.
    if (batchBytes > maxStoredPayloadBytes) return false;

    return ForgettingStoredBytesOnFailure([&] {
        engine::SqliteTransaction transaction(database_);
        // Expired rows go first so that their bytes do not push out rows still worth keeping.
        if (allowBulkDeletion) DeleteExpired(retentionCutoffMillis);
        const int64_t stored = StoredPayloadBytes();
        // With a budget of 1000, a batch of 200 and 900 stored, 900 exceeds 800 and 100 bytes have
        // to be freed. Nothing has been changed yet when the batch is refused here, so the cached
        // total stays right.
        if (stored > maxStoredPayloadBytes - batchBytes) {
            if (!allowBulkDeletion) return false;
            DeleteOldestForBytes(stored + batchBytes - maxStoredPayloadBytes);
            // DeleteOldestForBytes clears the cached total, and the loop below dereferences it, so
            // it has to be summed again here.
            StoredPayloadBytes();
        }
        for (const AnalyticsEventPtr& event : events) {
            const auto bytes = static_cast<int64_t>(event->Json().size());
            statements.insert.Bind(1, event->Id());
            statements.insert.Bind(2, event->Json());
            statements.insert.Bind(3, event->CreatedAtMillis());
            statements.insert.Bind(4, bytes);
            statements.insert.Run();
            // An ignored duplicate changes no row and must not be counted. The room made above did
            // include it, so slightly more may have been freed than was needed.
            if (database_.Changes() == 1) *storedBytes_ += bytes;
        }
        transaction.Commit();
        return true;
    });
}

void SQLiteStore::MaintainStorage(int64_t retentionCutoffMillis, int64_t maxStoredPayloadBytes) {
    // Makes a closed store fail with its own logic_error before a transaction is begun.
    RequireOpen();
    ForgettingStoredBytesOnFailure([&] {
        engine::SqliteTransaction transaction(database_);
        DeleteExpired(retentionCutoffMillis);
        const int64_t stored = StoredPayloadBytes();
        if (stored > maxStoredPayloadBytes) DeleteOldestForBytes(stored - maxStoredPayloadBytes);
        transaction.Commit();
    });
}

bool SQLiteStore::HasUnattemptedEvents() {
    engine::SqliteStatement& statement = RequireOpen().anyUnattempted;
    SqliteStoreStatementReset reset{statement};
    return statement.Step();
}

std::optional<int32_t> SQLiteStore::GetLowestRetryTier() {
    engine::SqliteStatement& statement = RequireOpen().lowestTier;
    SqliteStoreStatementReset reset{statement};
    // No row means there is nothing to retry, which differs from tier 0, the unattempted events.
    if (!statement.Step()) return std::nullopt;
    return static_cast<int32_t>(statement.ColumnInt64(0));
}

// Selecting and reserving share one transaction, so a batch is returned only when all its rows
// have moved to the next attempt count. A row taken from tier 2 is in tier 3 afterwards, even if
// the process dies during the upload.
EventPayloadBatchPtr SQLiteStore::BuildPayloadForAttempt(int32_t attemptCount, int64_t maxPayloadBytes) {
    Statements& statements = RequireOpen();
    engine::SqliteTransaction transaction(database_);
    EventPayloadBatchPtr batch;
    {
        engine::SqliteStatement& rows = statements.rowsOfAttempt;
        SqliteStoreStatementReset reset{rows};
        rows.Bind(1, attemptCount);
        // The builder pulls rows one at a time, newest first, and a null event tells it that the
        // tier is exhausted. The block resets the SELECT before the updates change the
        // attempt_count it filters on.
        batch = EventPayloadBuilder::BuildPayload(
            [&rows]() -> AnalyticsEventPtr {
                if (!rows.Step()) return nullptr;
                return AnalyticsEvent::FromStored(rows.ColumnText(0), rows.ColumnText(1),
                                                  rows.ColumnInt64(2));
            },
            maxPayloadBytes);
    }
    if (!batch) return nullptr;
    for (const AnalyticsEventPtr& event : batch->Events) {
        statements.reserve.Bind(1, event->Id());
        // The expected count is part of the WHERE clause, so a row no longer in this tier is left
        // alone and shows up as zero changes.
        statements.reserve.Bind(2, attemptCount);
        statements.reserve.Run();
        if (database_.Changes() != 1)
            throw std::runtime_error("SQLite payload reservation changed an unexpected number of rows.");
    }
    transaction.Commit();
    return batch;
}

EventPayloadBatchPtr SQLiteStore::BuildUnattemptedPayload(int64_t maxPayloadBytes) {
    return BuildPayloadForAttempt(0, maxPayloadBytes);
}

EventPayloadBatchPtr SQLiteStore::BuildRetryPayload(int32_t attemptTier, int64_t maxPayloadBytes) {
    return BuildPayloadForAttempt(attemptTier, maxPayloadBytes);
}

void SQLiteStore::DeleteEvents(std::span<const std::string> eventIds) {
    engine::SqliteStatement& statement = RequireOpen().deleteById;
    // Cleared up front, so the total is unknown whether or not the commit succeeds. Ids without a
    // row delete nothing and are no error.
    storedBytes_.reset();
    engine::SqliteTransaction transaction(database_);
    for (const std::string& id : eventIds) {
        statement.Bind(1, id);
        statement.Run();
    }
    transaction.Commit();
}

std::vector<SQLiteEventRow> SQLiteStore::ReadOldestEvents(int32_t limit) {
    engine::SqliteStatement& statement = RequireOpen().readOldest;
    SqliteStoreStatementReset reset{statement};
    // SQLite reads a negative LIMIT as no limit; 0 returns no rows. Reading here leaves the
    // attempt counts as they are.
    statement.Bind(1, static_cast<int64_t>(limit));
    std::vector<SQLiteEventRow> rows;
    while (statement.Step()) {
        rows.push_back({statement.ColumnInt64(0), statement.ColumnText(1), statement.ColumnText(2),
                        static_cast<int32_t>(statement.ColumnInt64(3)), statement.ColumnInt64(4),
                        statement.ColumnInt64(5)});
    }
    return rows;
}

std::optional<int64_t> SQLiteStore::CountStoredEvents(const std::filesystem::path& databasePath) {
    std::error_code missing;
    if (!std::filesystem::exists(databasePath, missing)) return std::nullopt;
    // Uses its own read-only connection, so no open store is needed. A file without the events
    // table fails in Prepare and also answers with none.
    try {
        engine::SqliteDatabase database = engine::SqliteDatabase::OpenReadOnly(databasePath);
        engine::SqliteStatement count = database.Prepare("SELECT COUNT(*) FROM tallybin_events");
        if (!count.Step()) return std::nullopt;
        return count.ColumnInt64(0);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool SQLiteStore::IsCorruption(const std::exception& error) {
    // Gives null for exceptions of other types, which therefore do not count as corruption.
    const auto* sqliteError = dynamic_cast<const engine::SqliteError*>(&error);
    return sqliteError &&
           (sqliteError->PrimaryCode() == SQLITE_CORRUPT || sqliteError->PrimaryCode() == SQLITE_NOTADB);
}

bool SQLiteStore::TryQuarantineCorruptDatabase(const std::filesystem::path& databasePath,
                                               std::filesystem::path& quarantinePath, std::string& failure) {
    quarantinePath.clear();
    failure.clear();
    if (databasePath.empty()) {
        failure = "no database path";
        return false;
    }
    quarantinePath = databasePath;
    // Appends to the file name itself, so tallybin.db becomes tallybin.db.corrupt in the same
    // folder.
    quarantinePath += ".corrupt";
    std::error_code error;
    if (!std::filesystem::exists(databasePath, error)) {
        // exists also answers false when the check itself fails; the error code tells the two
        // cases apart.
        failure = error ? error.message() : "the database file does not exist";
        return false;
    }
    // Removing a file that is not there sets no error, so a first quarantine passes through.
    std::filesystem::remove(quarantinePath, error);
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path sideFile = databasePath;
        sideFile += suffix;
        // Each call overwrites the error code, so later steps are skipped once one has failed and
        // the first reason is kept. The side files go before the rename because a new database at
        // this path must not meet the old one's journal or WAL.
        if (!error) std::filesystem::remove(sideFile, error);
    }
    if (!error) std::filesystem::rename(databasePath, quarantinePath, error);
    if (error) {
        failure = error.message();
        return false;
    }
    return true;
}

}  // namespace game
