/*
 * Checks how the player's record is saved, loaded, replaced and wiped on disk, and how a new
 * account's record is built. Tests mostly write records that differ by nickname, step the test
 * host until the asynchronous work ends, then read the nickname back from the main or backup file
 * to see whose bytes are there. Several tests swap in their own replace function to count, refuse
 * or fail the final file swap. Two pieces of state carry over between calls within a test: the
 * files themselves, and the flag that a replace or wipe sets to make ordinary saves skip.
 */
#include "data/local_database_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/records/player_data_codec.h"
#include "data/save_test_support.h"
#include "data/save_write_error.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/player_prefs.h"

namespace game {
namespace {

using engine::PersistentFiles;
using testing::NickIn;
using testing::RecordNamed;
using testing::RunToEnd;
using Outcome = LocalDatabaseManager::SaveOutcome;

constexpr const char* kMainSave = LocalDatabaseManager::kMainFileName;
constexpr const char* kBackup = LocalDatabaseManager::kBackupFileName;
constexpr const char* kTemporary = LocalDatabaseManager::kTemporaryFileName;

class LocalDatabaseManagerTest : public ::testing::Test {
protected:
    // Drives the save to its end on the host. A save that ends without a value, as one with an
    // error would, counts as Failed, so callers compare a single outcome.
    Outcome Save(const PlayerData& record) {
        return RunToEnd(host_, LocalDatabaseManager::SavePlayerData(record)).value.value_or(Outcome::Failed);
    }
    // Lists the unreadable files that loading has set aside, by their common prefix. LoadTest
    // compares the result by position, so it relies on the listing order matching the order in
    // which files were set aside: main, then backup.
    std::vector<std::filesystem::path> AsideFiles() {
        return PersistentFiles::ListFiles("", std::string(LocalDatabaseManager::kUnreadableFilePrefix) + "*");
    }

    engine::TestHost host_;
    PlayerData a_ = RecordNamed("A");
    PlayerData b_ = RecordNamed("B");
};

TEST_F(LocalDatabaseManagerTest, FirstSaveMakesNoBackupAndTheSecondKeepsTheFirstAsBackup) {
    EXPECT_EQ(Save(a_), Outcome::Written);
    EXPECT_EQ(NickIn(kMainSave), "A");
    // With no earlier main file there is nothing to keep, so a first save must not create a
    // backup.
    EXPECT_FALSE(PersistentFiles::Exists(kBackup));

    EXPECT_EQ(Save(b_), Outcome::Written);
    EXPECT_EQ(NickIn(kMainSave), "B");
    EXPECT_EQ(NickIn(kBackup), "A");
    EXPECT_FALSE(PersistentFiles::Exists(kTemporary));
}

TEST_F(LocalDatabaseManagerTest, RefusedReplaceFallsBackAndTheMainStillDecodes) {
    int refusals = 0;
    // The comma expression counts the call and then returns false, which means the swap was
    // refused. The save must then reach the same end state by copying.
    LocalDatabaseManager::SetReplaceFunction([&](auto&, auto&, auto&) { return ++refusals, false; });
    Save(a_);
    EXPECT_EQ(Save(b_), Outcome::Written);
    // Two saves give one refusal: the first finds no main file to swap out and never calls the
    // replace function.
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(NickIn(kMainSave), "B");
    EXPECT_EQ(NickIn(kBackup), "A");
    EXPECT_FALSE(PersistentFiles::Exists(kTemporary));
}

TEST_F(LocalDatabaseManagerTest, BurstOfSavesKeepsOrderAndTheLastWinsOnDisk) {
    int writes = 0;
    // Counts the call and passes it on to the real replace, so the files end up as they would
    // without the hook.
    LocalDatabaseManager::SetReplaceFunction([&](auto& source, auto& destination, auto& backup) {
        ++writes;
        return PersistentFiles::Replace(source, destination, backup);
    });
    // Puts a main file in place first. A first save bypasses the replace function, so without this
    // one the burst's first write could go uncounted.
    Save(RecordNamed("before"));
    constexpr int kBurst = 10;
    std::vector<std::shared_ptr<testing::Finished<Outcome>>> saves;
    std::vector<PlayerData> records;
    for (int i = 0; i < kBurst; ++i) records.push_back(RecordNamed("save " + std::to_string(i)));
    // Each save reads its record before it returns to this loop, so reusing the storage is safe.
    for (const PlayerData& record : records)
        saves.push_back(testing::Start(LocalDatabaseManager::SavePlayerData(record)));
    // Destroys the records while their saves may still be pending. A save that held on to a
    // reference instead of the content would now read freed memory.
    records.clear();
    ASSERT_TRUE(testing::StepUntilInWallTime(
        host_, [&] { return std::ranges::all_of(saves, [](const auto& save) { return save->done; }); }));

    // A save that was folded into a later one still reports Written, although its own record may
    // never have reached the disk.
    for (const auto& save : saves) EXPECT_EQ(save->value, Outcome::Written);
    EXPECT_EQ(NickIn(kMainSave), "save 9");
    // Saves queued behind a running write fold into one.
    EXPECT_GE(writes, 1);
    // How many saves fold depends on timing, so only the bounds are fixed: 10 if each is written
    // on its own, 1 if a single write covers them all.
    EXPECT_LE(writes, kBurst);
    EXPECT_FALSE(PersistentFiles::Exists(kTemporary));
}

TEST_F(LocalDatabaseManagerTest, SaveCompletesOnlyOnceItsRecordIsOnDisk) {
    auto save = testing::Start(LocalDatabaseManager::SavePlayerData(a_));
    ASSERT_TRUE(testing::StepUntilInWallTime(host_, [&] { return save->done; }));
    // Read without draining the writer: the completion itself vouches for the file.
    EXPECT_EQ(testing::NickIn(kMainSave), "A");
}

TEST_F(LocalDatabaseManagerTest, FailedWriteIsReportedAndLeavesThePreviousSave) {
    Save(a_);
    // A folder in the temporary file's place makes the write fail.
    ASSERT_TRUE(PersistentFiles::CreateDirectory(std::string(kTemporary) + "/blocker"));
    // Capturing starts after the first save, so the error found below belongs to the save that
    // fails.
    engine::LogCapture log;
    EXPECT_EQ(Save(b_), Outcome::Failed);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Saving the player data failed"));
    EXPECT_EQ(NickIn(kMainSave), "A");

    // The change step accepts here and it is the write that fails. Unlike a plain save, which
    // returns Failed, the transaction ends with an error, and it calls the undo step so that the
    // caller can take its change back.
    bool undone = false;
    auto transaction = RunToEnd(host_, LocalDatabaseManager::SavePlayerTransactionAsync(
                                           b_, [](PlayerData&) { return true; }, [&] { undone = true; }));
    EXPECT_TRUE(transaction.error);
    EXPECT_TRUE(undone);
}

TEST_F(LocalDatabaseManagerTest, TextsThatAreNotUtf8AreSavedWithReplacementCharactersAndToldOnce) {
    // 0xFF can never occur in UTF-8, and E2 82 is a three-byte character missing its last byte.
    // The literal is split because the c of "cut" is a hex digit and would be read as part of the
    // \xFF escape.
    PlayerData record = RecordNamed(std::string("stray\xFF") + "cut\xE2\x82");
    // A well-formed two-byte character, which must come through unchanged next to the repaired
    // nickname.
    record.CreateTimeString = "fine \xC3\xA9";
    engine::LogCapture log;
    EXPECT_EQ(Save(record), Outcome::Written);
    EXPECT_EQ(Save(record), Outcome::Written);

    const std::optional<std::vector<uint8_t>> bytes = PersistentFiles::ReadBytes(kMainSave);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->front(), 0x6A);
    EXPECT_EQ(NickIn(kMainSave), "stray\uFFFDcut\uFFFD");
    EXPECT_EQ(testing::RecordInFile(kMainSave)->CreateTimeString, "fine \xC3\xA9");
    // Adds 1 for each matching log line across both saves. A total of 1 shows that the second save
    // of the same record does not repeat the message.
    size_t told = 0;
    for (const engine::LogLine& line : log.Lines()) told += line.text.find("not UTF-8") != std::string::npos;
    EXPECT_EQ(told, 1u);
}

TEST_F(LocalDatabaseManagerTest, TransactionRunsItsChangeStepUnderTheLock) {
    Save(a_);
    bool undone = false;
    // A change step that returns false calls the transaction off: the result is false without an
    // error, and undo is not called since nothing was changed.
    auto refused = RunToEnd(host_, LocalDatabaseManager::SavePlayerTransactionAsync(
                                       b_, [](PlayerData&) { return false; }, [&] { undone = true; }));
    EXPECT_EQ(refused.value, false);
    EXPECT_FALSE(undone);
    EXPECT_EQ(NickIn(kMainSave), "A");
    // A write would have turned the existing main file into a backup, so a missing backup proves
    // that nothing was written.
    EXPECT_FALSE(PersistentFiles::Exists(kBackup));

    // An exception from the change step is treated as a failure, not a refusal: it comes back as
    // the error and undo runs, while the file keeps its content.
    auto failing =
        RunToEnd(host_, LocalDatabaseManager::SavePlayerTransactionAsync(
                            b_, [](PlayerData&) -> bool { throw std::runtime_error("change failed"); },
                            [&] { undone = true; }));
    EXPECT_TRUE(failing.error);
    EXPECT_TRUE(undone);
    EXPECT_EQ(NickIn(kMainSave), "A");

    // The change step edits the record that is about to be written, so the file holds "after" and
    // not the "before" that was passed in. The undo step may be null when it isn't needed.
    auto changed =
        RunToEnd(host_, LocalDatabaseManager::SavePlayerTransactionAsync(
                            RecordNamed("before"),
                            [](PlayerData& record) { return record.NickName = "after", true; }, nullptr));
    EXPECT_EQ(changed.value, true);
    EXPECT_EQ(NickIn(kMainSave), "after");
}

TEST_F(LocalDatabaseManagerTest, ReplaceLocksOrdinarySavesUntilTheFlagIsReset) {
    RunToEnd(host_, LocalDatabaseManager::ReplacePlayerFileAsync(a_));
    EXPECT_EQ(NickIn(kMainSave), "A");
    EXPECT_EQ(Save(b_), Outcome::Skipped);
    EXPECT_EQ(NickIn(kMainSave), "A");

    // The flag holds back ordinary saves, not another replace.
    RunToEnd(host_, LocalDatabaseManager::ReplacePlayerFileAsync(b_));
    EXPECT_EQ(NickIn(kMainSave), "B");

    LocalDatabaseManager::ResetReplacedFlag();
    EXPECT_EQ(Save(a_), Outcome::Written);
}

TEST_F(LocalDatabaseManagerTest, SaveQueuedBehindAFailedReplaceWritesTheRecordItWasHanded) {
    // A main file has to exist, or the replacement below would not go through the replace function
    // that throws.
    Save(a_);
    int replaces = 0;
    LocalDatabaseManager::SetReplaceFunction([&](auto&, auto&, auto&) -> bool {
        if (++replaces == 1) throw std::runtime_error("disk full");
        return false;  // refused: the save falls back to copying
    });
    // Started but not awaited, so that the save below queues up behind it.
    auto replaced = testing::Start(LocalDatabaseManager::ReplacePlayerFileAsync(b_));
    auto queued = std::make_unique<PlayerData>(RecordNamed("queued"));
    auto save = testing::Start(LocalDatabaseManager::SavePlayerData(*queued));
    // The caller's record is gone before the save gets the lock.
    queued.reset();
    ASSERT_TRUE(testing::StepUntilInWallTime(host_, [&] { return replaced->done && save->done; }));

    EXPECT_TRUE(replaced->error);
    // Written, not Skipped: a replacement that failed must not leave ordinary saves locked out.
    EXPECT_EQ(save->value, Outcome::Written);
    EXPECT_EQ(NickIn(kMainSave), "queued");
}

// The wipe has already set the flag when the replacement fails. The failure must put back the
// state it found, which is locked here, whereas in the test above it was unlocked.
TEST_F(LocalDatabaseManagerTest, FailedReplaceLeavesTheWipeLockInPlace) {
    RunToEnd(host_, LocalDatabaseManager::WipePlayerFilesAsync());
    ASSERT_TRUE(PersistentFiles::CreateDirectory(std::string(kTemporary) + "/blocker"));
    auto replaced = RunToEnd(host_, LocalDatabaseManager::ReplacePlayerFileAsync(a_));
    EXPECT_TRUE(replaced.error);
    EXPECT_TRUE(LocalDatabaseManager::IsReplaced());
}

TEST_F(LocalDatabaseManagerTest, WipeDeletesOnlyTheSaveFiles) {
    Save(a_);
    Save(b_);
    // A finished save leaves no temporary file, so one is planted to stand for an interrupted
    // write.
    ASSERT_TRUE(PersistentFiles::WriteText(kTemporary, "partial"));
    ASSERT_TRUE(PersistentFiles::WriteText("Remote_StageDb.bytes", "remote data"));
    ASSERT_TRUE(PersistentFiles::WriteText("downloads/task.meta.json", "{}"));
    ASSERT_TRUE(
        PersistentFiles::WriteText(std::string(LocalDatabaseManager::kUnreadableFilePrefix) + "1", "x"));

    RunToEnd(host_, LocalDatabaseManager::WipePlayerFilesAsync());
    for (const char* name : {kMainSave, kBackup, kTemporary})
        EXPECT_FALSE(PersistentFiles::Exists(name)) << name;
    EXPECT_TRUE(PersistentFiles::Exists("Remote_StageDb.bytes"));
    EXPECT_TRUE(PersistentFiles::Exists("downloads/task.meta.json"));
    // Files set aside as unreadable survive a wipe, as do the unrelated files.
    EXPECT_EQ(AsideFiles().size(), 1u);
    // The wipe also locks ordinary saves, so a late one cannot bring the deleted record back.
    EXPECT_EQ(Save(a_), Outcome::Skipped);
}

// One starting state on disk and what loading must make of it. For main and backup, nullopt means
// no file, while an empty vector means a file of zero bytes. In loaded, nullopt means that no
// record comes back.
struct LoadCase {
    const char* name;
    std::optional<std::vector<uint8_t>> main;
    std::optional<std::vector<uint8_t>> backup;
    std::optional<std::string> loaded;
    size_t setAside;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of a dump
// of the struct's bytes.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<uint8_t> Bytes(const char* nick) {
    return EncodePlayerData(RecordNamed(nick));
}

class LoadTest : public LocalDatabaseManagerTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadTest, FallsBackToTheBackupAndKeepsUnreadableFilesAside) {
    const LoadCase& c = GetParam();
    if (c.main) {
        ASSERT_TRUE(PersistentFiles::WriteBytes(kMainSave, *c.main));
    }
    if (c.backup) {
        ASSERT_TRUE(PersistentFiles::WriteBytes(kBackup, *c.backup));
    }
    engine::LogCapture log;

    auto record = LocalDatabaseManager::LoadPlayerData();
    EXPECT_EQ(record ? record->NickName : std::nullopt, c.loaded);
    auto aside = AsideFiles();
    // Stops on a wrong count, because the loop below uses positions in one list to index the
    // other.
    ASSERT_EQ(aside.size(), c.setAside);
    std::vector<std::vector<uint8_t>> expectedAside;
    // A main file that was present but not the one loaded must have been set aside; the backup
    // joins it only if nothing loaded at all. BothUnreadable thus expects the three corrupt bytes
    // first and the empty file second.
    if (c.main && c.loaded != "A") expectedAside.push_back(*c.main);
    if (c.backup && !c.loaded) expectedAside.push_back(*c.backup);
    for (size_t i = 0; i < aside.size(); ++i)
        EXPECT_EQ(PersistentFiles::ReadBytes(aside[i]), expectedAside[i]);
    // Setting a file aside is reported as an error, while files that are merely missing stay
    // silent.
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Save file"), c.setAside > 0);
}

// Begins with the same byte as a real save, as the UTF-8 test checks, so the first byte alone does
// not give it away.
const std::vector<uint8_t> kCorrupt = {0x6A, 0x01, 0x05};

// MainMissing and MainEmpty differ in one point: an empty file counts as unreadable and is set
// aside, a missing one leaves nothing to keep. The names become part of the test names, so they
// must hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadTest,
    ::testing::Values(LoadCase{"MainWins", Bytes("A"), Bytes("B"), "A", 0},
                      LoadCase{"MainMissing", std::nullopt, Bytes("B"), "B", 0},
                      LoadCase{"MainEmpty", std::vector<uint8_t>{}, Bytes("B"), "B", 1},
                      LoadCase{"MainCorrupt", kCorrupt, Bytes("B"), "B", 1},
                      LoadCase{"MainHoldsNoRecord", std::vector<uint8_t>{0xFF}, Bytes("B"), "B", 1},
                      LoadCase{"BothMissing", std::nullopt, std::nullopt, std::nullopt, 0},
                      LoadCase{"BothUnreadable", kCorrupt, std::vector<uint8_t>{}, std::nullopt, 2}),
    [](const auto& row) { return std::string(row.param.name); });

// A save whose transaction list holds `absent` absent entries: one byte each on disk, a whole record each in
// memory.
std::vector<uint8_t> ElementBomb(int32_t absent) {
    // Finds the list's count field without knowing the layout: two records that differ only in
    // this list are encoded, and the first byte where they part is taken as the start of the
    // count.
    PlayerData withoutList;
    withoutList.TransactionDataList.reset();
    PlayerData withOne;
    withOne.TransactionDataList.emplace(1);
    const std::vector<uint8_t> reference = EncodePlayerData(withoutList);
    std::vector<uint8_t> bytes = EncodePlayerData(withOne);
    const auto count = std::ranges::mismatch(reference, bytes).in2 - bytes.begin();
    std::memcpy(bytes.data() + count, &absent, sizeof absent);
    // One entry is already in the bytes, so absent - 1 more are inserted after the count: 999,999
    // for a count of 1,000,000. The count must be at least 1, as 0 - 1 would wrap around to a huge
    // size.
    bytes.insert(bytes.begin() + count + sizeof absent, static_cast<size_t>(absent) - 1, 0xFF);
    return bytes;
}

TEST_F(LocalDatabaseManagerTest, OversizedAndElementBombFilesAreSetAside) {
    const std::vector<uint8_t> bomb = ElementBomb(1'000'000);
    // Small enough to pass the file size limit, so it has to be the decoder that refuses it.
    ASSERT_LT(bomb.size(), LocalDatabaseManager::kMaxSaveFileBytes);
    ASSERT_FALSE(DecodePlayerData(bomb).Ok());
    struct Case {
        const char* name;
        bool oversizedMain;
        std::optional<std::vector<uint8_t>> main;
        std::optional<std::vector<uint8_t>> backup;
        std::optional<std::string> loaded;
        size_t setAside;
    };
    const Case cases[] = {
        {"oversized main, good backup", true, std::nullopt, Bytes("B"), "B", 1},
        {"bomb main, good backup", false, bomb, Bytes("B"), "B", 1},
        {"oversized main, bomb backup", true, std::nullopt, bomb, std::nullopt, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set-aside files pile up from case to case, so they are cleared to keep the count per
        // case. Main and backup need no clearing because each case writes both.
        for (const auto& aside : AsideFiles()) PersistentFiles::Delete(aside);
        if (c.main) {
            ASSERT_TRUE(PersistentFiles::WriteBytes(kMainSave, *c.main));
        }
        if (c.oversizedMain) {
            // Sparse: the size says 20 MB without writing them.
            ASSERT_TRUE(PersistentFiles::WriteBytes(kMainSave, Bytes("A")));
            // 20u << 20 is 20,971,520 bytes. The front still holds the encoded record A, yet A
            // must not be what loads.
            std::filesystem::resize_file(PersistentFiles::Resolve(kMainSave), 20u << 20);
        }
        if (c.backup) {
            ASSERT_TRUE(PersistentFiles::WriteBytes(kBackup, *c.backup));
        }
        engine::LogCapture log;

        auto record = LocalDatabaseManager::LoadPlayerData();

        EXPECT_EQ(record ? record->NickName : std::nullopt, c.loaded);
        EXPECT_EQ(AsideFiles().size(), c.setAside);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Save file"));
    }
}

TEST_F(LocalDatabaseManagerTest, RecordTooLargeForTheFileIsNotWrittenAndThePreviousSaveStays) {
    Save(a_);
    PlayerData huge = RecordNamed("huge");
    // Enough values to fill the size limit by themselves at four bytes each, so the rest of the
    // record pushes the encoding past it.
    huge.AvatarOwnedList = std::vector<int32_t>(LocalDatabaseManager::kMaxSaveFileBytes / sizeof(int32_t));
    EXPECT_EQ(Save(huge), Outcome::Failed);
    EXPECT_EQ(NickIn(kMainSave), "A");
}

TEST_F(LocalDatabaseManagerTest, SaveAfterBackupLoadKeepsTheGoodBackup) {
    ASSERT_TRUE(PersistentFiles::WriteBytes(kMainSave, kCorrupt));
    ASSERT_TRUE(PersistentFiles::WriteBytes(kBackup, Bytes("B")));
    // Loading moves the corrupt main file out of the way. The save that follows then finds no main
    // file to turn into a backup, and B stays instead of being overwritten by the corrupt bytes.
    ASSERT_EQ(LocalDatabaseManager::LoadPlayerData()->NickName, "B");
    Save(a_);
    EXPECT_EQ(NickIn(kMainSave), "A");
    EXPECT_EQ(NickIn(kBackup), "B");
}

TEST_F(LocalDatabaseManagerTest, NewAccountWithoutConfigurationHolder) {
    engine::PlayerPrefs::SetInt("Hero_ID_Start", 7);
    auto record = LocalDatabaseManager::CreateNewAcc();
    ASSERT_TRUE(record);
    ASSERT_TRUE(record->NickName);
    // Three characters of "KW_" and five hexadecimal digits.
    EXPECT_EQ(record->NickName->size(), 8u);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(record->NickName->rfind("KW_", 0), 0u);
    EXPECT_EQ(record->NickName->find_first_not_of("0123456789abcdef", 3), std::string::npos);
    EXPECT_EQ(record->SelectedHeroId, 7);
    EXPECT_EQ(record->LevelDisplay, 1);
    EXPECT_EQ(record->AvatarId, 1);
    EXPECT_EQ(record->CreateTimeString, "2026-01-01 00:00:00");
    EXPECT_EQ(record->LastLoginTimeString, "2026-01-01 00:00:00");
    EXPECT_EQ(record->GameResources->GetResource(ResourceTypes::Gold), 50);
    EXPECT_FLOAT_EQ(record->PlayerStats->DamagePunch, 2);
    EXPECT_FLOAT_EQ(record->PlayerStats->CriticalChange, 0.05f);
    EXPECT_FLOAT_EQ(record->PlayerStats->Health, 0);
    // Building the record does not save it; that is left to the caller.
    EXPECT_FALSE(PersistentFiles::Exists(kMainSave));
}

}  // namespace
}  // namespace game
