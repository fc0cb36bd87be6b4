/*
 * Exercises loading, saving, replacing and wiping the player's record through DataManager, with
 * real files and preferences under a test host. A save writes the local file first and then
 * uploads, so the tests steer both ends: HoldUploads keeps uploads waiting until released, and
 * BlockSaveWrites makes local writes fail. The results are read back from the file, the preference
 * keys and the save lock.
 */
#include "data/data_manager.h"

#include <gtest/gtest.h>

#include "data/local_database_manager.h"
#include "data/save_file_writer.h"
#include "data/save_test_support.h"
#include "data/save_write_error.h"
#include "engine/platform/device_info.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/player_prefs.h"
#include "engine/tasks/completion_source.h"

namespace game {
namespace {

using engine::PersistentFiles;
using engine::PlayerPrefs;
using testing::NickIn;
using testing::RecordNamed;
using testing::RunToEnd;

constexpr const char* kMain = LocalDatabaseManager::kMainFileName;

class DataManagerTest : public ::testing::Test {
protected:
    // Forces the device online so that saves reach the upload step whatever the machine's network
    // is; the destructor removes the override.
    DataManagerTest() { engine::DeviceInfo::SetReachabilityOverride(true); }
    ~DataManagerTest() override { engine::DeviceInfo::SetReachabilityOverride(std::nullopt); }

    // Counts the uploads; each waits until the test releases it.
    void HoldUploads() {
        DataManager::SetServerUpload([this]() -> engine::Task<void> {
            ++uploads_;
            engine::CompletionSource<void> release;
            // Setting the result on this stored copy ends the wait below, because both copies
            // share one state. The upload is counted before it waits, so uploads_ tells how many
            // have begun.
            releases_.push_back(release);
            co_await release.Task();
        });
    }
    // The index follows the order in which uploads began, from 0, and at() throws for one that has
    // not begun.
    void ReleaseUpload(size_t index) { releases_.at(index).TrySetResult(); }

    // A folder in the temporary file's place makes every later write fail. The save that InitData
    // started for the starter pack's clock may be writing that file right now, so the writer is drained
    // first; otherwise the folder cannot be made.
    static void BlockSaveWrites() {
        SaveFileWriter::Shared().Drain();
        // A fatal assertion only leaves this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(
            PersistentFiles::CreateDirectory(std::string(LocalDatabaseManager::kTemporaryFileName) + "/x"));
    }

    engine::TestHost host_;
    int uploads_ = 0;
    std::vector<engine::CompletionSource<void>> releases_;
};

TEST_F(DataManagerTest, UnreadableSaveAndBackupAreKeptAsideAndANewAccountStarts) {
    // The main file holds two bytes that do not load and the backup is empty, so neither can
    // supply a record.
    ASSERT_TRUE(PersistentFiles::WriteBytes(kMain, std::vector<uint8_t>{0x6A, 0x02}));
    ASSERT_TRUE(PersistentFiles::WriteBytes(LocalDatabaseManager::kBackupFileName, std::vector<uint8_t>{}));
    ASSERT_TRUE(PersistentFiles::WriteText("Remote_StageDb.bytes", "remote data"));
    PlayerPrefs::SetInt(DataManager::InitDataLocalKey, 1);
    PlayerPrefs::SetInt("RemoteData_MasterVersion", 12);
    PlayerPrefs::SetInt(DataManager::KnownServerSaveKey, 1);

    DataManager::InitData();

    EXPECT_FALSE(DataManager::ExistPlayerData);
    ASSERT_TRUE(DataManager::PlayerData);
    // rfind with position 0 can match only at the start, so a result of 0 means the name begins
    // with KW_.
    EXPECT_EQ(DataManager::PlayerData->NickName->rfind("KW_", 0), 0u);
    EXPECT_EQ(DataManager::PlayerData->GameResources->GetResource(ResourceTypes::Gold), 50);
    // Both files are kept, the empty backup too.
    EXPECT_EQ(PersistentFiles::ListFiles("", "playerData_VQ.dat.unreadable-*").size(), 2u);
    SaveFileWriter::Shared().Drain();
    EXPECT_EQ(NickIn(kMain), DataManager::PlayerData->NickName);  // the starter pack's clock saved it
    // Starting a new account leaves downloaded data, its version and the init key alone. Only the
    // key about a known server save is dropped.
    EXPECT_TRUE(PersistentFiles::Exists("Remote_StageDb.bytes"));
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::InitDataLocalKey), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("RemoteData_MasterVersion"), 12);
    EXPECT_FALSE(PlayerPrefs::HasKey(DataManager::KnownServerSaveKey));
}

TEST_F(DataManagerTest, SavesDuringAnUploadShareOneMoreUpload) {
    // A record on disk makes InitData load an account instead of starting a new one.
    RunToEnd(host_, LocalDatabaseManager::SavePlayerData(RecordNamed("stored")));
    DataManager::InitData();
    PlayerPrefs::SetInt(DataManager::InitDataLocalKey, 1);
    int writes = 0;
    // Counts the replacements but still performs them, so the file checked below is really
    // written.
    LocalDatabaseManager::SetReplaceFunction([&](auto& source, auto& destination, auto& backup) {
        ++writes;
        return PersistentFiles::Replace(source, destination, backup);
    });
    HoldUploads();

    auto first = testing::Start(DataManager::SavePlayerData());
    auto second = testing::Start(DataManager::SavePlayerData());
    auto third = testing::Start(DataManager::SavePlayerData());
    // The saves asked for in one frame resume in one later frame: the first uploads, the others join.
    ASSERT_TRUE(host_.StepUntil([&] { return uploads_ == 1; }, 10));
    // Writes queued behind a running one fold into one.
    EXPECT_GE(writes, 1);
    // Three saves need at most three writes, and fewer when queued ones fold together, so the
    // exact number depends on timing.
    EXPECT_LE(writes, 3);
    EXPECT_EQ(testing::NickIn(kMain), DataManager::PlayerData->NickName);
    EXPECT_EQ(uploads_, 1);

    ReleaseUpload(0);
    host_.Step();
    // The two saves that joined during upload 0 are served by one further upload, not one each.
    EXPECT_EQ(uploads_, 2);
    // One frame after the first upload ended, none of the three callers has finished, not even the
    // first.
    EXPECT_FALSE(first->done || second->done || third->done);

    ReleaseUpload(1);
    ASSERT_TRUE(
        testing::StepUntilInWallTime(host_, [&] { return first->done && second->done && third->done; }));
    // Still two uploads in all for three saves.
    EXPECT_EQ(uploads_, 2);
    EXPECT_FALSE(first->error || second->error || third->error);
}

TEST_F(DataManagerTest, FailedLocalWriteReachesTheCallerAndMarksTheSavePending) {
    DataManager::InitData();
    PlayerPrefs::SetInt(DataManager::InitDataLocalKey, 1);
    DataManager::SetServerUpload([]() -> engine::Task<void> {
        // An upload that ran after the key was set would remove it, so finding 1 at the end shows
        // that the pending mark outlasted the failed write.
        PlayerPrefs::DeleteKey(DataManager::PendingServerSaveKey);
        co_return;
    });
    // Comes after InitData, whose own save must still succeed.
    ASSERT_NO_FATAL_FAILURE(BlockSaveWrites());

    auto saved = RunToEnd(host_, DataManager::SavePlayerData());
    ASSERT_TRUE(saved.error);
    // The error arrives as an exception_ptr, and rethrowing it is the way to check its type.
    EXPECT_THROW(std::rethrow_exception(saved.error), SaveWriteError);
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::PendingServerSaveKey), 1);
}

TEST_F(DataManagerTest, OfflineGuestSaveWritesAndMarksPending) {
    DataManager::InitData();
    PlayerPrefs::SetInt(DataManager::InitDataLocalKey, 1);
    // These uploads are never released, so a save that began one could not run to its end.
    HoldUploads();
    engine::DeviceInfo::SetReachabilityOverride(false);
    EXPECT_FALSE(RunToEnd(host_, DataManager::SavePlayerData()).error);
    EXPECT_TRUE(PersistentFiles::Exists(kMain));
    EXPECT_EQ(uploads_, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::PendingServerSaveKey), 1);
}

TEST_F(DataManagerTest, ReplaceLocksSavingWithTheAdoptedSaveOnDisk) {
    DataManager::InitData();
    // With no record to adopt, the call answers false and leaves saving unlocked.
    EXPECT_EQ(RunToEnd(host_, DataManager::ReplaceLocalPlayerDataAsync(std::nullopt)).value, false);
    EXPECT_FALSE(DataManager::IsSaveLocked());

    // A pending mark left by the old save must not survive the adoption, or it would speak for a
    // record that is gone.
    PlayerPrefs::SetInt(DataManager::PendingServerSaveKey, 1);
    EXPECT_EQ(RunToEnd(host_, DataManager::ReplaceLocalPlayerDataAsync(RecordNamed("server"))).value, true);
    EXPECT_TRUE(DataManager::IsSaveLocked());
    EXPECT_FALSE(PlayerPrefs::HasKey(DataManager::PendingServerSaveKey));
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::InitDataLocalKey), 1);

    int64_t stamp = DataManager::PlayerData->UpdatedAt;
    // Moving the clock on makes a new stamp differ from the old one, so an unchanged UpdatedAt
    // proves that the locked save did nothing.
    host_.clock().Advance(std::chrono::seconds(5));
    RunToEnd(host_, DataManager::SavePlayerData());
    EXPECT_EQ(DataManager::PlayerData->UpdatedAt, stamp);
    EXPECT_EQ(NickIn(kMain), "server");

    // Loading again lifts the lock and reads the adopted record from disk.
    DataManager::InitData();
    EXPECT_EQ(DataManager::PlayerData->NickName, "server");
    EXPECT_FALSE(DataManager::IsSaveLocked());
}

TEST_F(DataManagerTest, WipeLeavesANewAccountAndKeepsSavingLocked) {
    DataManager::InitData();
    DataManager::PlayerData->NickName = "linked";
    RunToEnd(host_, DataManager::SavePlayerData());
    for (const std::string& key : DataManager::PlayerProgressPrefKeys()) PlayerPrefs::SetInt(key, 1);
    // Pins the length of the list, since the loops would pass without checking anything if it were
    // empty.
    ASSERT_EQ(DataManager::PlayerProgressPrefKeys().size(), 11u);

    RunToEnd(host_, DataManager::WipeLocalPlayerDataAsync());
    for (const std::string& key : DataManager::PlayerProgressPrefKeys())
        EXPECT_FALSE(PlayerPrefs::HasKey(key));
    // A missing file gives an empty name, where rfind returns npos instead of 0, so the check
    // fails in that case too.
    EXPECT_EQ(NickIn(kMain).value_or("").rfind("KW_", 0), 0u);
    EXPECT_TRUE(DataManager::IsSaveLocked());
}

TEST_F(DataManagerTest, WipeWhoseReplaceFailsStillKeepsSavingLocked) {
    DataManager::InitData();
    DataManager::PlayerData->NickName = "linked";
    ASSERT_NO_FATAL_FAILURE(BlockSaveWrites());
    RunToEnd(host_, DataManager::WipeLocalPlayerDataAsync());
    EXPECT_TRUE(DataManager::IsSaveLocked());

    // With the folder gone a write could succeed again, so the missing main file below is due to
    // the lock and not to the blocked path.
    std::filesystem::remove_all(PersistentFiles::Resolve(LocalDatabaseManager::kTemporaryFileName));
    RunToEnd(host_, DataManager::SavePlayerData());
    EXPECT_FALSE(PersistentFiles::Exists(kMain));
}

// InitData is not called, so there is no record. Each operation must return quietly, and the last
// check shows that none of them created one.
TEST_F(DataManagerTest, OperationsWithoutARecordDoNothing) {
    EXPECT_FALSE(RunToEnd(host_, DataManager::SavePlayerData()).error);
    EXPECT_FALSE(PersistentFiles::Exists(kMain));
    EXPECT_FALSE(DataManager::NormalizeEquipmentSaveData());
    EXPECT_FALSE(DataManager::MarkEquipmentItemsSeen(true));
    EXPECT_EQ(DataManager::GetPackAppearanceDataInfo(IAPCategory::StarterPack), nullptr);
    DataManager::ValidatePlayerData();
    EXPECT_FALSE(DataManager::PlayerData);
}

TEST_F(DataManagerTest, ValidationStartsTheStarterPackClockOnce) {
    DataManager::InitData();
    PackAppearanceData* entry = DataManager::GetPackAppearanceDataInfo(IAPCategory::StarterPack);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->CooldownStartTime, "2026-01-01 00:00:00");
    // An hour later a restarted clock would read 01:00:00, so the unchanged text shows that
    // validation keeps a start time already set.
    host_.clock().Advance(std::chrono::hours(1));
    DataManager::ValidatePlayerData();
    // Looks the entry up again instead of reusing the pointer taken before validation.
    EXPECT_EQ(DataManager::GetPackAppearanceDataInfo(IAPCategory::StarterPack)->CooldownStartTime,
              "2026-01-01 00:00:00");
}

}  // namespace
}  // namespace game
