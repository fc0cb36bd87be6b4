#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analytics_sdk/event_payload_builder.h"
#include "engine/sqlite/sqlite_database.h"

namespace game {

// One stored event.
struct SQLiteEventRow {
    int64_t Sequence = 0;
    std::string EventId;
    std::string Payload;
    int32_t AttemptCount = 0;
    int64_t CreatedAtMillis = 0;
    int64_t PayloadBytes = 0;
};

// The on-disk events between recording and confirmed upload: one table, each row with an attempt count
// that an upload raises in the transaction that builds its batch. WAL journal, full synchronous commits:
// a committed insert survives a kill. No lock: one thread uses a store at a time.
class SQLiteStore {
public:
    static constexpr const char* DatabaseFileName = "tallybin.db";

    SQLiteStore();
    ~SQLiteStore();
    SQLiteStore(const SQLiteStore&) = delete;
    SQLiteStore& operator=(const SQLiteStore&) = delete;

    // Opens or creates the file with its table and indexes; nothing when already open. Throws
    // engine::SqliteError (the store then stays closed).
    void Open(const std::filesystem::path& databasePath);
    // Throws engine::SqliteError when the connection refuses to close; it is forgotten either way.
    void Close();
    bool IsOpen() const;

    // Every operation below throws std::logic_error("SQLite is not open.") on a closed store and
    // engine::SqliteError on a failure; each runs as one transaction, which a failure rolls back.

    // Inserts the events unattempted (a stored event_id keeps its row as it is) within the byte budget.
    // With bulk deletion, expired rows and then the oldest rows make room; without it, a batch that does
    // not fit is refused whole. False when refused.
    bool TryInsertEvents(std::span<const AnalyticsEventPtr> events, int64_t retentionCutoffMillis,
                         int64_t maxStoredPayloadBytes, bool allowBulkDeletion);
    // Deletes expired rows, then the oldest rows beyond the budget.
    void MaintainStorage(int64_t retentionCutoffMillis, int64_t maxStoredPayloadBytes);
    bool HasUnattemptedEvents();
    // The smallest attempt count above 0; none when every row is unattempted.
    std::optional<int32_t> GetLowestRetryTier();
    // A batch of the newest rows of a tier, whose attempt counts it raises by one; none for an empty tier.
    EventPayloadBatchPtr BuildUnattemptedPayload(int64_t maxPayloadBytes);
    EventPayloadBatchPtr BuildRetryPayload(int32_t attemptTier, int64_t maxPayloadBytes);
    void DeleteEvents(std::span<const std::string> eventIds);
    std::vector<SQLiteEventRow> ReadOldestEvents(int32_t limit);

    // The rows a database file holds, read without changing it; none when there is no file or it cannot
    // be read.
    static std::optional<int64_t> CountStoredEvents(const std::filesystem::path& databasePath);

    // A SQLite error with code 11 (corrupt) or 26 (not a database).
    static bool IsCorruption(const std::exception& error);
    // Moves a closed database to its path + ".corrupt", dropping an older quarantine and the side files.
    // False, with the reason in failure, when there is nothing to move or the move fails.
    static bool TryQuarantineCorruptDatabase(const std::filesystem::path& databasePath,
                                             std::filesystem::path& quarantinePath, std::string& failure);

private:
    struct Statements;

    Statements& RequireOpen();
    EventPayloadBatchPtr BuildPayloadForAttempt(int32_t attemptCount, int64_t maxPayloadBytes);
    void DeleteExpired(int64_t retentionCutoffMillis);
    int64_t StoredPayloadBytes();
    void DeleteOldestForBytes(int64_t bytes);

    // Forgets the known total when a transaction did not commit.
    template <class Work>
    auto ForgettingStoredBytesOnFailure(Work&& work) -> decltype(work());

    engine::SqliteDatabase database_;
    // Prepared once per open; finalized before the connection closes.
    std::unique_ptr<Statements> statements_;
    // The table's payload bytes as last summed and kept up to date since; none when unknown. Spares the
    // insert of every batch a scan of the whole table.
    std::optional<int64_t> storedBytes_;
};

}  // namespace game
