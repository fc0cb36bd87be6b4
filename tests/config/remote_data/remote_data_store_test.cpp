/*
 * Exercises RemoteDataStore against a data folder owned by the fixture, from first start and app
 * update to installs cut short halfway. The store is static, so Restart stands for a new game
 * start: its memory is dropped while files and preferences stay, and a later call loads them
 * again. Plant writes files behind the store's back, whereas Write, Stage and CommitVersion go
 * through it. Version, FilesOf and Install build complete data sets whose bytes, hashes and names
 * can be compared after a start.
 */
#include "config/remote_data/remote_data_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/remote_data/app_identity.h"
#include "config/remote_data/remote_data_codec.h"
#include "config/remote_data/remote_data_files.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/player_prefs.h"
#include "engine/test_host.h"
#include "remote_data_samples.h"

namespace game {
namespace {

using namespace RemoteData;
using engine::PersistentFiles;
using engine::PlayerPrefs;

// Snapshot of the three change counters; most checks compare it with an earlier snapshot, because
// a counter keeps rising until a restart.
struct Revisions {
    int stage, segment, enemy;
    bool operator==(const Revisions&) const = default;
};

// The braces fill the fields by position, so the calls must follow the order in the struct.
// Reading the counters does not load the store, which CommitAndWipeAll relies on after its last
// Restart.
Revisions Current() {
    return {RemoteDataStore::StageRevision(), RemoteDataStore::SegmentRevision(),
            RemoteDataStore::EnemyRevision()};
}

// A fresh game start over a fresh data folder, with app version 1.4.2.
class RemoteDataStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be in place before the first store call, which compares it with the version stored
        // in the preferences.
        AppIdentity::SetVersion("1.4.2");
        host_ = std::make_unique<engine::TestHost>();
    }
    void TearDown() override {
        host_.reset();
        // The version is shared by the whole process, so it is put back for tests that run later.
        AppIdentity::SetVersion(AppIdentity::kDefaultVersion);
    }

    // Another start of the game over the same folder and preferences.
    static void Restart() { RemoteDataStore::ResetOnPlay(); }

    // Bypasses the store: no index entry, revision or cached value changes until a Restart. The
    // default bytes serve where the content does not matter.
    void Plant(const std::string& name, const std::vector<uint8_t>& bytes = {1, 2, 3}) {
        ASSERT_TRUE(PersistentFiles::WriteBytes(host_->dataFolder() / name, bytes));
    }
    bool OnDisk(const std::string& name) const { return PersistentFiles::Exists(host_->dataFolder() / name); }

    std::unique_ptr<engine::TestHost> host_;
};

TEST_F(RemoteDataStoreTest, FirstStartAndAppUpdateWipeEveryDataFile) {
    const auto stage = RemoteDataCodec::Encode(testing::SampleStage(2));
    for (const char* name : {"Remote_Stage_2.bytes", "Remote_Notes.bytes", "Remote_Stage_3.bytes.tmp"})
        Plant(name, stage);
    Plant("playerData_VQ.dat");
    // A leftover version of 9 must not survive either: with no app version stored yet, the first
    // call below counts as a first start and returns 0.
    PlayerPrefs::SetInt(RemoteDataStore::MasterVersionKey, 9);

    // This first call runs the start-up wipe, so it has to come before the disk checks. Files with
    // the Remote_ prefix go, even a name the store does not know and a .tmp file; the file without
    // the prefix stays.
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 0);
    EXPECT_FALSE(OnDisk("Remote_Stage_2.bytes"));
    EXPECT_FALSE(OnDisk("Remote_Notes.bytes"));
    EXPECT_FALSE(OnDisk("Remote_Stage_3.bytes.tmp"));
    EXPECT_TRUE(OnDisk("playerData_VQ.dat"));
    EXPECT_EQ(PlayerPrefs::GetString(RemoteDataStore::BundleVersionKey), "1.4.2");

    {
        SCOPED_TRACE("same version: files are indexed, unknown names left alone");
        RemoteDataStore::Write("Remote_Stage_2.bytes", stage);
        RemoteDataStore::CommitVersion(7, 2);
        // Planted after the wipe, so the same name that was deleted above now meets a start with a
        // matching version: it stays on disk but gets no place in the index.
        Plant("Remote_Notes.bytes");
        Restart();
        EXPECT_EQ(RemoteDataStore::MasterVersion(), 7);
        EXPECT_EQ(RemoteDataStore::LocalFileNames(), std::vector<std::string>{"Remote_Stage_2.bytes"});
        EXPECT_EQ(RemoteDataStore::StageIdsSnapshot(), std::vector<int32_t>{2});
        EXPECT_TRUE(RemoteDataStore::HasStageData());
        EXPECT_TRUE(OnDisk("Remote_Notes.bytes"));
    }
    {
        SCOPED_TRACE("app update");
        // A changed version discards everything again, this time including the unknown
        // Remote_Notes.bytes that the previous restart kept.
        AppIdentity::SetVersion("1.5.0");
        Restart();
        EXPECT_EQ(RemoteDataStore::MasterVersion(), 0);
        EXPECT_EQ(RemoteDataStore::MaxStageId(), 0);
        EXPECT_TRUE(RemoteDataStore::LocalFileNames().empty());
        EXPECT_FALSE(OnDisk("Remote_Stage_2.bytes"));
        EXPECT_FALSE(OnDisk("Remote_Notes.bytes"));
    }
}

TEST_F(RemoteDataStoreTest, WriteGoesThroughTmpAndRaisesTheRevisionOfItsKind) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        Revisions raised;
    };
    // Each write must raise one counter and leave the other two alone. Stage files and the stage
    // database share the stage counter, so {1, 0, 0} appears twice.
    const Case cases[] = {
        {"Remote_Stage_4.bytes", RemoteDataCodec::Encode(testing::SampleStage(4)), {1, 0, 0}},
        {"Remote_StageDb.bytes", RemoteDataCodec::Encode(StageDatabaseDto{}), {1, 0, 0}},
        {"Remote_Segments.bytes", RemoteDataCodec::Encode(SegmentConfigDto{}), {0, 1, 0}},
        {"Remote_Enemies.bytes", RemoteDataCodec::Encode(EnemyStatsFileDto{}), {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Revisions before = Current();
        RemoteDataStore::Write(c.name, c.bytes);
        EXPECT_EQ(Current(), (Revisions{before.stage + c.raised.stage, before.segment + c.raised.segment,
                                        before.enemy + c.raised.enemy}));
        EXPECT_TRUE(RemoteDataStore::Has(c.name));
        EXPECT_EQ(RemoteDataStore::ReadRaw(c.name), c.bytes);
        // The .tmp name is only a step on the way and must be gone once Write returns.
        EXPECT_FALSE(OnDisk(std::string(c.name) + ".tmp"));
    }
    // A name has to be that of a known data file: a directory part in front of a valid name and an
    // unknown Remote_ name are both refused with an exception.
    EXPECT_THROW(RemoteDataStore::Write("../Remote_Stage_1.bytes", cases[0].bytes), std::invalid_argument);
    EXPECT_THROW(RemoteDataStore::Write("Remote_Notes.bytes", cases[0].bytes), std::invalid_argument);
    EXPECT_FALSE(RemoteDataStore::ReadRaw("Remote_Notes.bytes").has_value());

    RemoteDataStore::Delete("Remote_Stage_4.bytes");
    EXPECT_FALSE(OnDisk("Remote_Stage_4.bytes"));
    EXPECT_FALSE(RemoteDataStore::Has("Remote_Stage_4.bytes"));
    EXPECT_TRUE(RemoteDataStore::StageIdsSnapshot().empty());
    EXPECT_TRUE(RemoteDataStore::HasStageData()) << "the stage database is still there";
}

// Stored content is checked when it is first read, not at start: Has is still true after the
// Restart, then the first getter call returns none, deletes the file, drops it from the index and
// raises the revision once. A second call finds nothing and must leave the counter alone.
TEST_F(RemoteDataStoreTest, BadStoredFilesReadAsNoneAreDeletedAndRaiseTheirRevision) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::function<bool()> readsNone;
        std::function<int()> revision;
    };
    // Encodes and decodes without trouble but carries id 9 under the file name of stage 6, and
    // that mismatch gets it rejected.
    StageConfigDto mismatched = testing::SampleStage(9);
    EnemyStatsFileDto negative;
    // The second value is Health; a negative one gets the file rejected although its bytes are
    // well formed.
    negative.Enemies->push_back(EnemyStatsDto{1, -5});
    const Case cases[] = {
        {"Remote_Stage_5.bytes",
         {0x1F, 0x8B, 0x08},
         [] { return !RemoteDataStore::GetStage(5); },
         RemoteDataStore::StageRevision},
        {"Remote_Stage_6.bytes", RemoteDataCodec::Encode(mismatched),
         [] { return !RemoteDataStore::GetStage(6); }, RemoteDataStore::StageRevision},
        {"Remote_StageDb.bytes",
         {},
         [] { return !RemoteDataStore::GetStageDb(); },
         RemoteDataStore::StageRevision},
        {"Remote_Segments.bytes",
         {1, 2, 3},
         [] { return !RemoteDataStore::GetSegments(); },
         RemoteDataStore::SegmentRevision},
        {"Remote_Enemies.bytes", RemoteDataCodec::Encode(negative),
         [] { return !RemoteDataStore::GetEnemy(1); }, RemoteDataStore::EnemyRevision},
    };
    // Without this call the Restart below would lead to the first start, whose wipe would remove
    // the planted files before they could be read.
    RemoteDataStore::MasterVersion();  // first start done
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plant(c.name, c.bytes);
    }
    // Files planted directly enter the index only through a new start.
    Restart();
    RemoteDataStore::CommitVersion(3, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(RemoteDataStore::Has(c.name));
        // Taken anew for each case, since three of the five files raise the same stage counter.
        const int before = c.revision();
        EXPECT_TRUE(c.readsNone());
        EXPECT_EQ(c.revision(), before + 1);
        EXPECT_FALSE(OnDisk(c.name));
        EXPECT_FALSE(RemoteDataStore::Has(c.name));
        EXPECT_TRUE(c.readsNone());
        EXPECT_EQ(c.revision(), before + 1) << "looked up once";
    }
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 3) << "rejecting files never lowers the version";
}

TEST_F(RemoteDataStoreTest, ReadsDecodeOnceUntilTheFileChanges) {
    RemoteDataStore::Write("Remote_Stage_2.bytes", RemoteDataCodec::Encode(testing::SampleStage(2)));
    EnemyStatsFileDto enemies;
    enemies.Enemies->push_back(EnemyStatsDto{1, 10});
    enemies.Enemies->push_back(EnemyStatsDto{1, 20});
    RemoteDataStore::Write("Remote_Enemies.bytes", RemoteDataCodec::Encode(enemies));

    // This read decodes stage 2 and fills the cache that the next block depends on.
    EXPECT_EQ(RemoteDataStore::GetStage(2), testing::SampleStage(2));
    EXPECT_FALSE(RemoteDataStore::GetStage(3).has_value());
    ASSERT_TRUE(RemoteDataStore::GetEnemy(1).has_value());
    EXPECT_FLOAT_EQ(RemoteDataStore::GetEnemy(1)->Health, 20) << "a later entry with the same id wins";

    {
        SCOPED_TRACE("a file deleted outside the game is still served from the cache");
        ASSERT_TRUE(PersistentFiles::Delete(host_->dataFolder() / "Remote_Stage_2.bytes"));
        EXPECT_TRUE(RemoteDataStore::GetStage(2).has_value());
    }
    {
        SCOPED_TRACE("after a restart it is gone and its id is dropped");
        Restart();
        // Written and deleted before any read: the index knows the id while the cache is empty, so
        // GetStage has to go to disk, finds nothing there, drops the id and raises the revision.
        RemoteDataStore::Write("Remote_Stage_2.bytes", RemoteDataCodec::Encode(testing::SampleStage(2)));
        ASSERT_TRUE(PersistentFiles::Delete(host_->dataFolder() / "Remote_Stage_2.bytes"));
        const int before = RemoteDataStore::StageRevision();
        EXPECT_FALSE(RemoteDataStore::GetStage(2).has_value());
        EXPECT_TRUE(RemoteDataStore::StageIdsSnapshot().empty());
        EXPECT_EQ(RemoteDataStore::StageRevision(), before + 1);
    }
    {
        SCOPED_TRACE("an absent stage database is looked up once, until written");
        EXPECT_FALSE(RemoteDataStore::GetStageDb().has_value());
        // Absence is remembered too, so the planted file goes unnoticed; the Write through the
        // store below clears that memory.
        Plant("Remote_StageDb.bytes", RemoteDataCodec::Encode(StageDatabaseDto{}));
        EXPECT_FALSE(RemoteDataStore::GetStageDb().has_value());
        RemoteDataStore::Write("Remote_StageDb.bytes", RemoteDataCodec::Encode(StageDatabaseDto{}));
        EXPECT_EQ(RemoteDataStore::GetStageDb(), StageDatabaseDto{});
    }
}

TEST_F(RemoteDataStoreTest, CommitAndWipeAll) {
    // A negative highest stage id comes back as 0. The Restart makes both numbers come from
    // storage and not from memory.
    RemoteDataStore::CommitVersion(7, -3);
    Restart();
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 7);
    EXPECT_EQ(RemoteDataStore::MaxStageId(), 0);
    RemoteDataStore::CommitVersion(8, 40);
    EXPECT_EQ(RemoteDataStore::MaxStageId(), 40);

    RemoteDataStore::Write("Remote_Segments.bytes", RemoteDataCodec::Encode(SegmentConfigDto{}));
    Plant("Remote_Stage_1.bytes.tmp");
    // WipeAll raises all three counters by one, even though only a segment file is installed here.
    const Revisions before = Current();
    RemoteDataStore::WipeAll();
    EXPECT_EQ(Current(), (Revisions{before.stage + 1, before.segment + 1, before.enemy + 1}));
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 0);
    EXPECT_FALSE(RemoteDataStore::Has("Remote_Segments.bytes"));
    EXPECT_FALSE(OnDisk("Remote_Segments.bytes"));
    EXPECT_FALSE(OnDisk("Remote_Stage_1.bytes.tmp"));
    // The app version stays recorded through the wipe; if it were missing, the next start would
    // wipe once more and delete the file written below.
    EXPECT_EQ(PlayerPrefs::GetString(RemoteDataStore::BundleVersionKey), "1.4.2");

    RemoteDataStore::Write("Remote_Segments.bytes", RemoteDataCodec::Encode(SegmentConfigDto{}));
    // The order of the checks matters from here: the counters are back at 0, ReadRaw does not load
    // the index and so finds nothing, and Has loads it and finds the file. With the last two
    // swapped, ReadRaw would find it as well.
    Restart();
    EXPECT_EQ(Current(), (Revisions{0, 0, 0}));
    EXPECT_FALSE(RemoteDataStore::ReadRaw("Remote_Segments.bytes").has_value()) << "not initialised yet";
    EXPECT_TRUE(RemoteDataStore::Has("Remote_Segments.bytes")) << "no second wipe after WipeAll";
}

// One file of a version; the same bytes are installed, hashed and later compared with what the
// store reads.
struct DataFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

// A version: the three core files with every value marked by `mark`, and the given stages.
std::vector<DataFile> Version(float mark, const std::vector<int32_t>& stages) {
    StageDatabaseDto db;
    db.BossBaseHealth = mark;
    SegmentRuleDto rule;
    // to_string turns a mark of 100 into "100.000000", so the segment bytes differ between
    // versions as well.
    rule.SegmentName = std::to_string(mark);
    SegmentConfigDto segments;
    segments.Rules = {rule};
    EnemyStatsDto enemy;
    enemy.Health = mark;
    // Tests rely on this order: they pick files by index, 0 for the stage database and 2 for the
    // enemies, and the first five rows of the kill table follow it.
    std::vector<DataFile> files = {
        {RemoteDataFiles::StageDbFile, RemoteDataCodec::Encode(db)},
        {RemoteDataFiles::SegmentFile, RemoteDataCodec::Encode(segments)},
        {RemoteDataFiles::EnemyFile,
         RemoteDataCodec::Encode(EnemyStatsFileDto{std::vector<Nested<EnemyStatsDto>>{enemy}})}};
    for (const int32_t id : stages) {
        StageConfigDto stage = testing::SampleStage(id);
        // Stage 1 is part of both versions in the kill test, so its bytes have to differ for a
        // mix-up to show.
        stage.StageMultiplier = mark;
        files.push_back({RemoteDataFiles::StageFile(id), RemoteDataCodec::Encode(stage)});
    }
    return files;
}

CommittedFiles FilesOf(const std::vector<DataFile>& version) {
    // Maps each name to the SHA-256 of its encoded bytes, the form that Committed returns;
    // rejected stays empty.
    CommittedFiles files;
    for (const DataFile& file : version)
        files.installed.emplace(file.name, RemoteDataCodec::Sha256Hex(file.bytes));
    return files;
}

// Installs the new files of a version over the one in place, as the remote data manager does.
void Install(int masterVersion, const std::vector<DataFile>& version,
             const std::vector<std::string>& removed) {
    // All files are staged before the single commit. Until CommitVersion the previous version
    // stays the one served; the commit then moves the staged files into place and deletes the
    // removed ones. The 3 is the highest stage id, the same for each version.
    for (const DataFile& file : version) RemoteDataStore::Stage(file.name, file.bytes);
    RemoteDataStore::CommitVersion(masterVersion, 3, FilesOf(version), removed);
}

// Every change an install makes on disk, in order, and what a start after a kill just before it serves.
TEST_F(RemoteDataStoreTest, AKillBeforeAnyChangeOfAnInstallServesExactlyTheOldVersionOrTheNew) {
    using engine::FileChange;
    // Stage 1 is replaced, stage 2 removed and stage 3 added, so one install covers all three
    // kinds of change.
    const std::vector<DataFile> oldVersion = Version(100, {1, 2}), newVersion = Version(200, {1, 3});
    const std::vector<std::string> removed = {"Remote_Stage_2.bytes"};
    // serves is the version a start must show after a kill just before that row's change. Up to
    // the first rename of Remote_Version.json the install has only added .tmp files and version 1
    // is intact. Once that rename is done the new version counts, so the next start has to finish
    // the remaining renames and the deletion itself. Renames follow name order, where
    // Remote_StageDb sorts before Remote_Stage_1. The last two rows rewrite the record after the
    // files are in place.
    const struct {
        FileChange change;
        const char* file;
        int serves;
    } points[] = {
        {FileChange::Write, "Remote_StageDb.bytes.tmp", 1},
        {FileChange::Write, "Remote_Segments.bytes.tmp", 1},
        {FileChange::Write, "Remote_Enemies.bytes.tmp", 1},
        {FileChange::Write, "Remote_Stage_1.bytes.tmp", 1},
        {FileChange::Write, "Remote_Stage_3.bytes.tmp", 1},
        {FileChange::Write, "Remote_Version.json.tmp", 1},
        {FileChange::Rename, "Remote_Version.json", 1},  // the commit
        {FileChange::Rename, "Remote_Enemies.bytes", 2},
        {FileChange::Rename, "Remote_Segments.bytes", 2},
        {FileChange::Rename, "Remote_StageDb.bytes", 2},
        {FileChange::Rename, "Remote_Stage_1.bytes", 2},
        {FileChange::Rename, "Remote_Stage_3.bytes", 2},
        {FileChange::Delete, "Remote_Stage_2.bytes", 2},
        {FileChange::Write, "Remote_Version.json.tmp", 2},
        {FileChange::Rename, "Remote_Version.json", 2},
    };
    const auto installOld = [&] {
        // Gives each run the same starting state, whatever the previous one left behind.
        RemoteDataStore::WipeAll();
        Install(1, oldVersion, {});
    };

    installOld();
    std::vector<std::pair<FileChange, std::string>> seen;
    // Records one undisturbed install first. The table is checked against it, so that killAt below
    // really refers to the change named in its row.
    PersistentFiles::SetChangeHook([&seen](FileChange change, const PersistentFiles::Path& path) {
        seen.emplace_back(change, path.filename().string());
    });
    Install(2, newVersion, removed);
    // The hook writes to the local list and would go on recording the later installs if it stayed
    // set.
    PersistentFiles::SetChangeHook({});
    // Equal lengths are required before the loop uses i as an index into points.
    ASSERT_EQ(seen.size(), std::size(points));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, points[i].change) << i;
        EXPECT_EQ(seen[i].second, points[i].file) << i;
    }

    // Two exit codes tell a child stopped by the hook from one whose install ran to its end, so a
    // kill that did not happen fails the test.
    constexpr int kKilled = 41, kFinished = 42;
    // One pass more than there are rows: with 15 changes killAt runs from 0 to 15, and at 15 the
    // hook does not match, so the install finishes. There is no points[15], which is why finishes
    // is tested before each access.
    for (size_t killAt = 0; killAt <= std::size(points); ++killAt) {
        const bool finishes = killAt == std::size(points);
        SCOPED_TRACE(finishes ? std::string("not killed")
                              : "killed before the change of " + std::string(points[killAt].file));
        installOld();
        // fork copies unflushed stdio buffers, which the child could then print a second time.
        std::fflush(nullptr);
        // The child works on the same folder but on its own copy of memory, so the parent's store
        // learns of the install only through the Restart below.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            size_t change = 0;
            PersistentFiles::SetChangeHook([&change, killAt](FileChange, const PersistentFiles::Path&) {
                // The hook runs before the change is made. With killAt 6 the changes 0 to 5 happen
                // and the process ends just before the commit rename. _exit skips destructors and
                // exit handlers, so host_ is not torn down in the child.
                if (change++ == killAt) _exit(kKilled);
            });
            Install(2, newVersion, removed);
            _exit(kFinished);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // WEXITSTATUS has meaning only after a normal exit, and a child ended by a signal must not
        // pass as a planned kill.
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), finishes ? kFinished : kKilled);

        Restart();
        const int expected = finishes ? 2 : points[killAt].serves;
        // Hashes, bytes, names and a decoded value are all compared with one whole version, so a
        // mix of old and new files fails.
        const std::vector<DataFile>& version = expected == 2 ? newVersion : oldVersion;
        EXPECT_EQ(RemoteDataStore::MasterVersion(), expected);
        EXPECT_EQ(RemoteDataStore::Committed(), FilesOf(version));
        std::vector<std::string> names;
        for (const DataFile& file : version) {
            names.push_back(file.name);
            EXPECT_EQ(RemoteDataStore::ReadRaw(file.name), file.bytes) << file.name;
        }
        // LocalFileNames comes back sorted, while Version lists the stage database first.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(RemoteDataStore::LocalFileNames(), names);
        EXPECT_EQ(RemoteDataStore::GetStageDb()->BossBaseHealth, expected == 2 ? 200 : 100);
        // Holds for both outcomes: files staged for an uncommitted version are removed by the
        // start, and those of a committed one have been renamed.
        EXPECT_TRUE(PersistentFiles::ListFiles(host_->dataFolder(), "Remote_*.tmp").empty())
            << "no stray file";
    }
}

TEST_F(RemoteDataStoreTest, AVersionThatCannotBeStagedLeavesTheInstalledOneAlone) {
    const std::vector<DataFile> installed = Version(100, {1});
    Install(1, installed, {});
    // A directory in place of the .tmp file makes the enemies write fail, while the stage
    // database, staged before it, succeeds and leaves something to discard.
    ASSERT_TRUE(PersistentFiles::CreateDirectory(host_->dataFolder() / "Remote_Enemies.bytes.tmp"));
    const std::vector<DataFile> next = Version(200, {1});
    RemoteDataStore::Stage(next[0].name, next[0].bytes);
    // A write that fails surfaces as runtime_error, whereas an unknown name, as in the last check,
    // gives invalid_argument.
    EXPECT_THROW(RemoteDataStore::Stage(next[2].name, next[2].bytes), std::runtime_error);
    RemoteDataStore::DiscardStaged();
    EXPECT_FALSE(OnDisk("Remote_StageDb.bytes.tmp"));
    for (const DataFile& file : installed)
        EXPECT_EQ(RemoteDataStore::ReadRaw(file.name), file.bytes) << file.name;
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 1);
    EXPECT_THROW(RemoteDataStore::Stage("Remote_Notes.bytes", next[0].bytes), std::invalid_argument);
}

// An install an earlier build made (the version in the preferences, a core set half renamed under its
// marker) is served as it stands; an app update later discards it and says so.
TEST_F(RemoteDataStoreTest, AnEarlierBuildsInstallIsServedUntilAnAppUpdate) {
    RemoteDataStore::MasterVersion();  // first start done
    const std::vector<DataFile> version = Version(100, {1});
    // Three files lie under their final names and the enemies file still under .tmp, as if
    // renaming had stopped there. The marker names the file still to be renamed; the next start
    // finishes the job and removes the marker, so ReadRaw finds all four.
    for (const DataFile& file : version)
        Plant(file.name == RemoteDataFiles::EnemyFile ? file.name + ".tmp" : file.name, file.bytes);
    ASSERT_TRUE(PersistentFiles::WriteText(host_->dataFolder() / RemoteDataStore::InstallMarkerFile,
                                           std::string(RemoteDataFiles::EnemyFile) + "\n"));
    const CommittedFiles committed = FilesOf(version);
    // The start takes the version, the highest stage id and the file hashes from these preference
    // keys, the hashes as a JSON object with the members installed and rejected.
    PlayerPrefs::SetInt(RemoteDataStore::MasterVersionKey, 5);
    PlayerPrefs::SetInt(RemoteDataStore::MaxStageIdKey, 1);
    PlayerPrefs::SetString(
        RemoteDataStore::CommittedFilesKey,
        nlohmann::json{{"installed", committed.installed}, {"rejected", committed.rejected}}.dump());
    Restart();
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 5);
    EXPECT_EQ(RemoteDataStore::MaxStageId(), 1);
    EXPECT_EQ(RemoteDataStore::Committed(), committed);
    for (const DataFile& file : version)
        EXPECT_EQ(RemoteDataStore::ReadRaw(file.name), file.bytes) << file.name;
    EXPECT_FALSE(OnDisk(RemoteDataStore::InstallMarkerFile));

    // Remembering a rejected file makes the store save its state on disk, so after another start
    // the version is still 5 although its preference key is gone.
    RemoteDataStore::RememberRejected("Remote_Stage_2.bytes", "ab");
    Restart();
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 5) << "the record carries the version on";
    EXPECT_EQ(RemoteDataStore::Committed().rejected.count("Remote_Stage_2.bytes"), 1u);
    EXPECT_FALSE(PlayerPrefs::HasKey(RemoteDataStore::MasterVersionKey));

    // Has to exist before the start that logs the message, and that start happens in the first
    // store call after the Restart.
    engine::LogCapture capture;
    AppIdentity::SetVersion("1.5.0");
    Restart();
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 0);
    EXPECT_TRUE(RemoteDataStore::LocalFileNames().empty());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "built-in data in use"));
}

TEST_F(RemoteDataStoreTest, AnUnreadableVersionRecordFallsBackToTheBuiltInData) {
    const std::vector<DataFile> version = Version(100, {1});
    Install(4, version, {});
    // Two bytes that are not valid JSON cost the whole install: the data files themselves are
    // intact, yet they are deleted and the version reads 0, while the file without the Remote_
    // prefix stays.
    Plant(RemoteDataStore::VersionFile, {'{', 'x'});
    Plant("playerData_VQ.dat");
    engine::LogCapture capture;
    Restart();
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 0);
    EXPECT_TRUE(RemoteDataStore::LocalFileNames().empty());
    EXPECT_FALSE(OnDisk(RemoteDataFiles::StageDbFile));
    EXPECT_TRUE(OnDisk("playerData_VQ.dat"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Remote_Version.json is unreadable"));
}

}  // namespace
}  // namespace game
