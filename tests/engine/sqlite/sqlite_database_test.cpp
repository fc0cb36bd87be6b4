/*
 * Checks the statements, transactions and error codes of the SQLite wrapper against a real file.
 * The fixture creates the notes table anew for each test; the tests prepare statements on it, run
 * or step them, and read the outcome back through the same connection.
 */
#include "engine/sqlite/sqlite_database.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/scratch_folder.h"

namespace engine {
namespace {

class SqliteDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        database_ = SqliteDatabase::OpenReadWrite(folder_.Path() / "test.db");
        database_.Execute("CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)");
    }
    // Returns -1 if the query gives no row, a value no real count can equal.
    int64_t NoteCount() {
        SqliteStatement count = database_.Prepare("SELECT COUNT(*) FROM notes");
        return count.Step() ? count.ColumnInt64(0) : -1;
    }

    // Declared before the database, because members are destroyed in reverse order: the database
    // goes first and its folder after it.
    testing::ScratchFolder folder_;
    SqliteDatabase database_;
};

TEST_F(SqliteDatabaseTest, BoundTextTravelsAsDataNeverAsStatement) {
    SqliteStatement insert = database_.Prepare("INSERT INTO notes (id, body) VALUES (?, ?)");
    const std::string hostile = "x'); DROP TABLE notes; --\n\xE1\xBB\x87";
    // Parameters are numbered from 1, while the result columns read below start at 0.
    insert.Bind(1, int64_t{7});
    insert.Bind(2, hostile);
    insert.Run();
    EXPECT_EQ(database_.Changes(), 1);

    SqliteStatement select = database_.Prepare("SELECT body FROM notes WHERE id = ?");
    select.Bind(1, int64_t{7});
    ASSERT_TRUE(select.Step());
    EXPECT_EQ(select.ColumnText(0), hostile);
    EXPECT_FALSE(select.Step());
}

TEST_F(SqliteDatabaseTest, AnUncommittedTransactionLeavesNothing) {
    SqliteStatement insert = database_.Prepare("INSERT INTO notes (body) VALUES ('a')");
    {
        // Leaves its scope without Commit, so its destructor has to undo the insert.
        SqliteTransaction transaction(database_);
        insert.Run();
    }
    EXPECT_EQ(NoteCount(), 0);
    {
        SqliteTransaction transaction(database_);
        // Runs the same prepared statement again, so Run must leave it reusable.
        insert.Run();
        transaction.Commit();
    }
    EXPECT_EQ(NoteCount(), 1);
}

TEST_F(SqliteDatabaseTest, FailuresCarryTheirResultCode) {
    database_.Execute("CREATE UNIQUE INDEX notes_body ON notes(body)");
    SqliteStatement insert = database_.Prepare("INSERT INTO notes (body) VALUES ('same')");
    insert.Run();
    try {
        insert.Run();
        FAIL() << "a duplicate was accepted";
    } catch (const SqliteError& error) {
        EXPECT_EQ(error.PrimaryCode(), 19);  // constraint
    }

    const auto garbage = folder_.Path() / "garbage.db";
    std::ofstream(garbage) << std::string(2048, 'z');
    // Stands outside the try because the open itself is expected to succeed: SQLite does not read
    // the file's header until a statement needs it.
    SqliteDatabase notADatabase = SqliteDatabase::OpenReadWrite(garbage);
    try {
        notADatabase.Execute("CREATE TABLE t (x)");
        FAIL() << "garbage read as a database";
    } catch (const SqliteError& error) {
        EXPECT_EQ(error.PrimaryCode(), 26);
    }
}

}  // namespace
}  // namespace engine
