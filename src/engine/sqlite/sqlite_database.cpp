/*
 * Wraps the SQLite C API in move-only owners for a connection and its prepared statements, and
 * turns failing result codes into SqliteError. Open switches on extended result codes, and Prepare
 * hands out statements that keep the raw connection pointer to read error details from it. A
 * statement is bound, stepped and read, then reset before it is bound again. SqliteTransaction is
 * built on Execute and rolls back unless COMMIT succeeded.
 */
#include "engine/sqlite/sqlite_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <climits>
#include <utility>

#include "engine/platform/log.h"

namespace engine {
namespace {

[[noreturn]] void ThrowSqliteError(sqlite3* database, int code) {
    const char* detail = database ? sqlite3_errmsg(database) : sqlite3_errstr(code);
    // The extended code keeps the primary one in its low byte: a unique constraint failure is
    // 2067, and 2067 & 0xff is 19, SQLITE_CONSTRAINT.
    throw SqliteError(database ? sqlite3_extended_errcode(database) : code,
                      fmt::format("SQLite error: {}", detail ? detail : sqlite3_errstr(code)));
}

int SqliteTextLength(std::string_view text) {
    // SQLite takes lengths as int and reads a negative one as "up to the terminating NUL", which a
    // string_view need not have.
    if (text.size() > static_cast<size_t>(INT_MAX))
        throw SqliteError(SQLITE_TOOBIG, "SQLite error: text too big");
    return static_cast<int>(text.size());
}

}  // namespace

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : database_(std::exchange(other.database_, nullptr)),
      statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(statement_);
        database_ = std::exchange(other.database_, nullptr);
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

void SqliteStatement::ThrowIfFailed(int code) const {
    if (code != SQLITE_OK) ThrowSqliteError(database_, code);
}

void SqliteStatement::Bind(int index, int64_t value) {
    ThrowIfFailed(sqlite3_bind_int64(statement_, index, value));
}

void SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's buffer may go
    // away before Step.
    ThrowIfFailed(
        sqlite3_bind_text(statement_, index, text.data(), SqliteTextLength(text), SQLITE_TRANSIENT));
}

bool SqliteStatement::Step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // The statement's own code is the one to report; resetting keeps it usable.
    sqlite3_reset(statement_);
    ThrowSqliteError(database_, code);
}

void SqliteStatement::Run() {
    // When Step throws, Reset below is skipped, so the statement is rewound but keeps its
    // bindings.
    while (Step()) {
    }
    Reset();
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    // sqlite3_reset keeps the bindings; clearing them makes a parameter that is not bound again
    // NULL instead of the previous run's value.
    sqlite3_clear_bindings(statement_);
}

int64_t SqliteStatement::ColumnInt64(int column) const {
    // Columns count from 0, unlike parameters; a NULL column reads as 0.
    return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
    // The text is fetched before its length because this call may convert the value, and the byte
    // count must match the converted form. A NULL column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    const int length = sqlite3_column_bytes(statement_, column);
    return text ? std::string(text, static_cast<size_t>(length)) : std::string();
}

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept
    : database_(std::exchange(other.database_, nullptr)) {}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
    if (this != &other) {
        if (database_) sqlite3_close_v2(database_);
        database_ = std::exchange(other.database_, nullptr);
    }
    return *this;
}

SqliteDatabase::~SqliteDatabase() {
    if (database_ && sqlite3_close_v2(database_) != SQLITE_OK)
        Log::Error("An SQLite connection did not close cleanly");
}

SqliteDatabase SqliteDatabase::OpenReadWrite(const std::filesystem::path& path) {
    return Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
}

SqliteDatabase SqliteDatabase::OpenReadOnly(const std::filesystem::path& path) {
    return Open(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
}

SqliteDatabase SqliteDatabase::Open(const std::filesystem::path& path, int flags) {
    sqlite3* database = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &database, flags, nullptr);
    if (code != SQLITE_OK) {
        // A failed open usually still yields a handle, so its extended code is read before the
        // handle is closed.
        const int extended = database ? sqlite3_extended_errcode(database) : code;
        const std::string message = fmt::format("SQLite error: {}", sqlite3_errstr(code));
        sqlite3_close_v2(database);
        throw SqliteError(extended, message);
    }
    sqlite3_extended_result_codes(database, 1);
    return SqliteDatabase(database);
}

void SqliteDatabase::Close() {
    // Clearing the member first leaves the object closed even when this throws, and makes a second
    // Close do nothing.
    sqlite3* database = std::exchange(database_, nullptr);
    if (!database) return;
    const int code = sqlite3_close(database);
    if (code != SQLITE_OK) {
        // Statements still open keep it alive; the zombie closes when they go.
        sqlite3_close_v2(database);
        throw SqliteError(code, fmt::format("SQLite error: {}", sqlite3_errstr(code)));
    }
}

void SqliteDatabase::Execute(const char* sql) {
    char* error = nullptr;
    const int code = sqlite3_exec(database_, sql, nullptr, nullptr, &error);
    // The message is freed before any throw; ThrowSqliteError reads its text from the connection
    // instead.
    sqlite3_free(error);
    if (code != SQLITE_OK) ThrowSqliteError(database_, code);
}

SqliteStatement SqliteDatabase::Prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in the text is compiled, as the tail pointer is null.
    const int code = sqlite3_prepare_v3(database_, sql.data(), SqliteTextLength(sql),
                                        SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK) ThrowSqliteError(database_, code);
    return SqliteStatement(database_, statement);
}

int64_t SqliteDatabase::Changes() const {
    return sqlite3_changes64(database_);
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& database) : database_(database) {
    // IMMEDIATE takes the write lock now, so a competing writer shows up here and not at the first
    // write. If this throws, the destructor does not run and nothing is rolled back.
    database_.Execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
    if (finished_) return;
    try {
        database_.Execute("ROLLBACK");
    } catch (const SqliteError& error) {
        // SQLite may have rolled back by itself already (after a full disk or an I/O error).
        Log::Warning("An SQLite rollback failed: {}", error.what());
    }
}

void SqliteTransaction::Commit() {
    database_.Execute("COMMIT");
    // Set only after COMMIT succeeded; when it throws, the destructor still attempts the rollback.
    finished_ = true;
}

}  // namespace engine
