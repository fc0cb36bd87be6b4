#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A failed SQLite call, with its extended result code.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int resultCode, const std::string& message)
        : std::runtime_error(message), resultCode_(resultCode) {}
    int ResultCode() const { return resultCode_; }
    // The primary code (SQLITE_CORRUPT 11, SQLITE_NOTADB 26, ...), without the extended bits.
    int PrimaryCode() const { return resultCode_ & 0xff; }

private:
    int resultCode_;
};

// One prepared statement of a connection; values are bound by parameter index (1-based), never spliced into
// the text. Must not outlive its connection. Not thread-safe, like the connection.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    void Bind(int index, int64_t value);
    void Bind(int index, std::string_view text);
    // True with a row to read, false when done; SqliteError on failure.
    bool Step();
    // Steps to the end and resets; for statements without result rows.
    void Run();
    // Resets to run again and clears the bindings.
    void Reset();

    int64_t ColumnInt64(int column) const;
    std::string ColumnText(int column) const;

private:
    friend class SqliteDatabase;
    SqliteStatement(sqlite3* database, sqlite3_stmt* statement)
        : database_(database), statement_(statement) {}
    void ThrowIfFailed(int code) const;

    sqlite3* database_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

// One SQLite connection, for one thread at a time. Every failure throws SqliteError.
class SqliteDatabase {
public:
    SqliteDatabase() = default;
    SqliteDatabase(SqliteDatabase&& other) noexcept;
    SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;
    ~SqliteDatabase();

    // Opens the file read-write, creating it when missing. The file is read lazily: a file that is no
    // database fails on the first statement.
    static SqliteDatabase OpenReadWrite(const std::filesystem::path& path);
    // Opens an existing file for reading only; SqliteError when it is missing.
    static SqliteDatabase OpenReadOnly(const std::filesystem::path& path);

    bool IsOpen() const { return database_ != nullptr; }
    // Closes the connection; SqliteError when it refuses (the connection is then still gone from here).
    void Close();

    // Runs fixed statements without parameters or results (table definitions, transaction control).
    void Execute(const char* sql);
    SqliteStatement Prepare(std::string_view sql);
    // Rows changed by the last finished INSERT, UPDATE or DELETE.
    int64_t Changes() const;

private:
    explicit SqliteDatabase(sqlite3* database) : database_(database) {}
    static SqliteDatabase Open(const std::filesystem::path& path, int flags);

    sqlite3* database_ = nullptr;
};

// BEGIN IMMEDIATE on construction; rolls back on destruction unless committed.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& database);
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;
    ~SqliteTransaction();

    void Commit();

private:
    SqliteDatabase& database_;
    bool finished_ = false;
};

}  // namespace engine
