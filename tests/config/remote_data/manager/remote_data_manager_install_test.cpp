/*
 * Follows whole installations through the manager, from manifest to core files to stages to
 * commit. Most tests publish a version, run to the end, disturb something and run again after
 * Restart, then compare the outcome text, the store and the site's request counts. A version is
 * committed as a unit: a download failure leaves the installed one in place, a rejected core file
 * holds the version back, and a rejected stage does not. Sample versions differ in their files
 * except for the segments file, which explains many of the download counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "config/remote_data/remote_data_codec.h"
#include "config/remote_data/remote_data_store.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "remote_data_manager_fixture.h"

namespace game::testing {
namespace {

using engine::PersistentFiles;

// The files that go in together before stages are asked for. Remote_Enemies.bytes is the last of
// them, so a fault there strikes after the others were handled.
const std::vector<std::string> kCoreFiles = {"Remote_StageDb.bytes", "Remote_Segments.bytes",
                                             "Remote_Enemies.bytes"};

TEST_F(RemoteDataManagerTest, FreshInstallCommitsAndTheNextStartIsUpToDate) {
    const RemoteVersionsData manifest = Publish(3);
    int installedSignals = 0;
    std::vector<int> committed;
    // Handlers are attached before the run begins, so no signal can slip past them.
    Manager().OnInstalled += engine::Delegate<>::Closure([&] { ++installedSignals; });
    Manager().OnVersionCommitted +=
        engine::Delegate<int>::Closure([&](int version) { committed.push_back(version); });

    EXPECT_EQ(
        RunToEnd(),
        "RemoteData: installed v3, files 6, to download 0, downloaded 6, failed 0, rejected 0, idle, remote\n"
        "Updated to v3: 6 downloaded, 0 rejected.");
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 3);
    EXPECT_EQ(RemoteDataStore::MaxStageId(), 3);
    for (const RemoteFileInfo& file : manifest.files) {
        SCOPED_TRACE(file.name);
        ASSERT_TRUE(Stored(file.name));
        // Hashes the bytes as stored, which must be the very bytes the manifest describes.
        EXPECT_EQ(RemoteDataCodec::Sha256Hex(*RemoteDataStore::ReadRaw(file.name)), file.hash);
        EXPECT_EQ(site_->RequestsFor(file.name), 1);
    }
    EXPECT_EQ(installedSignals, 1) << "once, at the commit";
    EXPECT_EQ(committed, std::vector<int>{3});
    EXPECT_TRUE(Manager().IsCoreReady());
    EXPECT_EQ(Manager().CurrentLocation(), site_->RootUrl() + "1.4.2/android/");

    const std::vector<std::string> targets = site_->Targets();
    // One manifest and six files. The manifest's address carries a t parameter and a file's
    // address the first 12 characters of its hash, so a changed file also gets a changed address.
    ASSERT_EQ(targets.size(), 7u);
    EXPECT_TRUE(targets[0].starts_with("/1.4.2/android/Remote_Versions.json?t=")) << targets[0];
    EXPECT_EQ(targets[1],
              "/1.4.2/android/" + manifest.files[0].name + "?h=" + manifest.files[0].hash.substr(0, 12));

    Restart();
    RunToEnd();
    EXPECT_EQ(StatusLine(), "Up to date (server v3, installed v3).");
    EXPECT_EQ(site_->Targets().size(), 8u) << "only the manifest again";
}

TEST_F(RemoteDataManagerTest, CommitDropsUnlistedFilesAndIgnoresUnknownEntries) {
    // Stage 9 exists only in this version; leaving it out of the next one is what should remove
    // it.
    Publish(2, {1, 9});
    RunToEnd();
    ASSERT_TRUE(Stored("Remote_Stage_9.bytes"));

    Publish(3, {1});
    // Adds an entry to the manifest whose name the game does not know. It must be passed over
    // without a request and without spoiling the update. The three downloads are the stage
    // database, the enemies and stage 1.
    site_->Replace(kVersionPath, "Remote_Notes.bytes", {1, 2, 3});
    Restart();
    RunToEnd();
    EXPECT_EQ(StatusLine(), "Updated to v3: 3 downloaded, 0 rejected.") << "the segments file did not change";
    EXPECT_FALSE(Stored("Remote_Stage_9.bytes"));
    // Looks at the disk as well, since forgetting the file in the index alone would leave it lying
    // in the folder.
    EXPECT_FALSE(PersistentFiles::Exists(host_->dataFolder() / "Remote_Stage_9.bytes"));
    EXPECT_EQ(site_->RequestsFor("Remote_Notes.bytes"), 0);
    EXPECT_EQ(RemoteDataStore::MaxStageId(), 1);
}

TEST_F(RemoteDataManagerTest, ServerVersionNotAboveTheInstalledOneChangesNothing) {
    Publish(3);
    RunToEnd();
    // A lower version with fewer stages: had it been applied, stage 3 would be gone.
    Publish(2, {1});
    Restart();
    RunToEnd();
    EXPECT_EQ(StatusLine(), "Up to date (server v2, installed v3).");
    EXPECT_TRUE(Stored("Remote_Stage_3.bytes")) << "no downgrade";
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 3);
}

TEST_F(RemoteDataManagerTest, ManifestsTheGameMayNotUseAreIgnored) {
    struct Case {
        const char* name;
        nlohmann::json change;
        const char* warning;
    };
    const Case cases[] = {
        {"newer layout", {{"schema", 2}}, "schema 2 is newer"},
        {"newer app needed", {{"min_app_version", "1.5.0"}}, "update requires app >= 1.5.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a warning from the one before can't satisfy the check.
        engine::LogCapture capture;
        Publish(3, {1});
        const auto path = site_->folder() / kVersionPath / "Remote_Versions.json";
        nlohmann::json manifest = nlohmann::json::parse(*PersistentFiles::ReadText(path));
        // Overwrites a single field of a good manifest, so nothing else can be the cause of its
        // refusal.
        manifest.update(c.change);
        PersistentFiles::WriteText(path, manifest.dump());
        Restart();
        RunToEnd();
        EXPECT_EQ(StatusLine(), "");
        EXPECT_EQ(RemoteDataStore::MasterVersion(), 0);
        // The prefix covers the stage database, the segments and the stage files, so no download
        // was started after the manifest was turned down.
        EXPECT_TRUE(site_->RequestedNames("Remote_S").empty());
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, c.warning));
    }
}

TEST_F(RemoteDataManagerTest, ManifestIsAskedForTwiceThenTheRunEnds) {
    Publish(3);
    // The fault lasts for two requests, exactly as many as one run makes. The next start therefore
    // gets the manifest without the fault being cleared.
    site_->SetFault("Remote_Versions.json", SiteFault::NotFound, 2);
    RunToEnd();
    EXPECT_EQ(site_->RequestsFor("Remote_Versions.json"), 2);
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 0);
    EXPECT_TRUE(Manager().IsCoreReady()) << "waiters are released at the end of every run";

    Restart();
    RunToEnd();
    EXPECT_EQ(StatusLine(), "Updated to v3: 6 downloaded, 0 rejected.");
}

// A core file that never arrives intact: whatever the way it fails, no core file is installed, no stage is
// asked for, and the next start fetches it all.
class CoreFileFailureTest : public RemoteDataManagerTest, public ::testing::WithParamInterface<SiteFault> {};

TEST_P(CoreFileFailureTest, InstallsNothingAndRetriesNextLaunch) {
    Publish(3);
    // No count is given, so the fault stays until ClearFaults and uses up every attempt of the
    // run.
    site_->SetFault("Remote_Enemies.bytes", GetParam());
    RunToEnd();
    EXPECT_EQ(StatusLine(), "Update incomplete (network), will retry next launch.");
    EXPECT_EQ(site_->RequestsFor("Remote_Enemies.bytes"), RemoteDataManager::MaxAttempts);
    // The other two core files arrive without a fault but must not be installed alone, because
    // core files of different versions would then be mixed.
    for (const std::string& name : kCoreFiles) EXPECT_FALSE(Stored(name)) << name;
    EXPECT_TRUE(site_->RequestedNames("Remote_Stage_").empty());
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 0);

    site_->ClearFaults();
    Restart();
    RunToEnd();
    EXPECT_EQ(StatusLine(), "Updated to v3: 6 downloaded, 0 rejected.");
}

// Three ways to fail: bytes that don't match the hash, a refused request and a broken connection.
// All of them must end in the same state.
INSTANTIATE_TEST_SUITE_P(Faults, CoreFileFailureTest,
                         ::testing::Values(SiteFault::WrongBytes, SiteFault::NotFound, SiteFault::Drop));

// The files of one version and their hashes, as the manifest lists them.
std::vector<std::pair<std::string, std::string>> FilesOf(const RemoteVersionsData& manifest) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const RemoteFileInfo& file : manifest.files) files.emplace_back(file.name, file.hash);
    // Sorted by name to be comparable with Served(), which keeps the order of LocalFileNames().
    std::sort(files.begin(), files.end());
    return files;
}

// What the store serves, by name and hash.
std::vector<std::pair<std::string, std::string>> Served() {
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& name : RemoteDataStore::LocalFileNames())
        files.emplace_back(name, RemoteDataCodec::Sha256Hex(*RemoteDataStore::ReadRaw(name)));
    return files;
}

TEST_F(RemoteDataManagerTest, AStageFailureInstallsNothingOfTheVersion) {
    // The installed version has stage 4 and the next one does not, so a commit that went halfway
    // would show as a missing stage 4.
    const RemoteVersionsData installed = Publish(2, {1, 2, 4});
    RunToEnd();
    const RemoteVersionsData next = Publish(3);
    site_->SetFault("Remote_Stage_2.bytes", SiteFault::WrongBytes);
    Restart();
    RunToEnd();
    // The three downloads are the stage database, the enemies and stage 1. Stage 2 then fails, and
    // stage 3 is not asked for.
    EXPECT_EQ(StatusLine(), "Update incomplete (3 downloaded, 1 failed, 0 rejected), will retry next launch.")
        << "the segments file did not change";
    EXPECT_EQ(site_->RequestsFor("Remote_Stage_3.bytes"), 0) << "the stage phase stopped";
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 2);
    EXPECT_EQ(Served(), FilesOf(installed)) << "the installed version, whole";
    // Files fetched for the abandoned version must not stay behind under their temporary names.
    EXPECT_TRUE(PersistentFiles::ListFiles(host_->dataFolder(), "Remote_*.tmp").empty());

    site_->ClearFaults();
    Restart();
    RunToEnd();
    // Five again, so the three files downloaded in the failed run were not reused.
    EXPECT_EQ(StatusLine(), "Updated to v3: 5 downloaded, 0 rejected.") << "all but the unchanged segments";
    EXPECT_EQ(Served(), FilesOf(next));
}

TEST_F(RemoteDataManagerTest, InvalidFilesAreRejected) {
    Publish(2);
    RunToEnd();
    // A core file that arrives intact but fails validation holds its version back, stages and all, and is
    // not fetched again while the manifest lists it.
    Publish(3);
    // The manifest lists the hash of these bytes, so the download itself passes and only the
    // validation of the content can refuse it.
    site_->Replace(kVersionPath, "Remote_Enemies.bytes", {0x1f, 0x8b, 0, 0});
    Restart();
    RunToEnd();
    EXPECT_EQ(StatusLine(), "Update rejected (1 downloaded, 1 rejected), keeping installed v2.")
        << "the segments file did not change";
    EXPECT_EQ(site_->RequestedNames("Remote_Stage_").size(), 3u) << "only those of v2";
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 2);
    // The sample value is 100 times the version, so 200 shows that the stage database of v2 is
    // still the one served, although v3's copy was downloaded.
    EXPECT_EQ(RemoteDataStore::GetStageDb()->BossBaseHealth, 200);
    const size_t before = site_->Targets().size();
    Restart();
    RunToEnd();
    // The refusal outlives the restart and names the file, which saves downloading a version that
    // is already known to fail.
    EXPECT_EQ(StatusLine(), "Update v3 rejected before (Remote_Enemies.bytes), keeping installed v2.");
    EXPECT_EQ(site_->Targets().size(), before + 1) << "only the manifest";

    // A stage file that fails validation is not installed, and the version still commits.
    Publish(4);
    site_->Replace(kVersionPath, "Remote_Stage_2.bytes", {1, 2, 3});
    Restart();
    RunToEnd();
    // Four downloads: the stage database, the enemies, stage 1 and stage 3. Segments are unchanged
    // and stage 2 is the rejected one.
    EXPECT_EQ(StatusLine(), "Updated to v4: 4 downloaded, 1 rejected.");
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 4);
    EXPECT_EQ(RemoteDataStore::GetStageDb()->BossBaseHealth, 400);
    EXPECT_EQ(RemoteDataStore::GetStage(2)->StageMultiplier, 2) << "the older copy stays";
}

TEST_F(RemoteDataManagerTest, AHostileManifestIsAWrongLayoutAndChangesNothing) {
    Publish(3);
    const auto manifestFile = site_->folder() / kVersionPath / "Remote_Versions.json";
    const std::string files = R"("files": [{"name": "Remote_StageDb.bytes", "hash": "00"}])";
    // The first text nests a million arrays, which a parser working by recursion could not
    // survive. The others have a master_version that is no positive int, and a careless conversion
    // would let some through: 4294967300 is 2^32 + 4 and would be cut to 4 in 32 bits, true would
    // become 1, and 4.9 would become 4.
    const std::string texts[] = {
        "{\"files\": " + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}",
        "{\"master_version\": 1e20, " + files + "}",
        "{\"master_version\": 4294967300, " + files + "}",
        "{\"master_version\": true, " + files + "}",
        "{\"master_version\": 4.9, " + files + "}",
        "{\"master_version\": -3, " + files + "}",
    };
    int requests = 0;
    for (const std::string& text : texts) {
        // Shortened because the first text is about two million characters long.
        SCOPED_TRACE(text.substr(0, 40));
        ASSERT_TRUE(PersistentFiles::WriteText(manifestFile, text));
        Restart();
        RunToEnd();
        EXPECT_EQ(StatusLine(), "");
        EXPECT_EQ(RemoteDataStore::MasterVersion(), 0);
        EXPECT_TRUE(RemoteDataStore::LocalFileNames().empty());
        // The site keeps counting across restarts, so the expected total grows by one per text.
        // Unlike a manifest that could not be fetched, one with a wrong layout is not asked for a
        // second time.
        EXPECT_EQ(site_->RequestsFor("Remote_Versions.json"), ++requests) << "read once, not fetched again";
    }
}

TEST_F(RemoteDataManagerTest, AStageTheCommitRejectedIsRememberedByItsHash) {
    Publish(3);
    site_->Replace(kVersionPath, "Remote_Stage_2.bytes", {1, 2, 3});
    RunToEnd();
    ASSERT_EQ(StatusLine(), "Updated to v3: 5 downloaded, 1 rejected.");
    // A copy of the record after v3, kept to compare with the one after v4. The six files are
    // split between its two maps: five installed, one rejected.
    const CommittedFiles committed = RemoteDataStore::Committed();
    EXPECT_EQ(committed.rejected.size(), 1u);
    EXPECT_EQ(committed.rejected.count("Remote_Stage_2.bytes"), 1u);
    EXPECT_EQ(committed.installed.size(), 5u);
    EXPECT_EQ(committed.installed.count("Remote_Stage_2.bytes"), 0u);

    const size_t before = site_->Targets().size();
    Restart();
    RunToEnd();
    // The version counts as complete although stage 2 is not there; without the remembered
    // rejection it would look like a missing file and be fetched at each start.
    EXPECT_EQ(StatusLine(), "Up to date (server v3, installed v3).");
    ASSERT_EQ(site_->Targets().size(), before + 1) << "only the manifest";
    EXPECT_TRUE(site_->Targets().back().starts_with("/1.4.2/android/Remote_Versions.json"))
        << site_->Targets().back();

    // The next version keeps the same bad stage: it is not fetched again and stays remembered (the
    // segments file is unchanged too).
    Publish(4);
    // Publish has written a good stage 2 again, so the bad bytes are put back. The same bytes give
    // the same hash, and that is how the rejection is recognised.
    site_->Replace(kVersionPath, "Remote_Stage_2.bytes", {1, 2, 3});
    Restart();
    RunToEnd();
    EXPECT_EQ(StatusLine(), "Updated to v4: 4 downloaded, 0 rejected.");
    // The single request dates from the v3 run.
    EXPECT_EQ(site_->RequestsFor("Remote_Stage_2.bytes"), 1);
    EXPECT_EQ(RemoteDataStore::Committed().rejected, committed.rejected);

    // Once mended, it is fetched and installed.
    Publish(5);
    Restart();
    RunToEnd();
    EXPECT_EQ(StatusLine(), "Updated to v5: 5 downloaded, 0 rejected.");
    EXPECT_TRUE(Stored("Remote_Stage_2.bytes"));
    EXPECT_TRUE(RemoteDataStore::Committed().rejected.empty());
}

TEST_F(RemoteDataManagerTest, CoreWriteFailureKeepsTheEarlierCoreFiles) {
    Publish(1);
    RunToEnd();
    std::vector<std::vector<uint8_t>> earlier;
    // The bytes are kept by the test itself, as the store will be reset and possibly written to
    // before they are compared.
    for (const std::string& name : kCoreFiles) earlier.push_back(*RemoteDataStore::ReadRaw(name));

    Publish(2);
    // The last core file cannot be written: its temporary name is taken by a folder.
    ASSERT_TRUE(PersistentFiles::CreateDirectory(host_->dataFolder() / "Remote_Enemies.bytes.tmp"));
    Restart();
    RunToEnd();
    // The outcome stays empty because a failed write ends the run before it reaches a result to
    // report.
    EXPECT_EQ(StatusLine(), "") << "the run ended on the failure";
    for (size_t i = 0; i < kCoreFiles.size(); ++i) {
        SCOPED_TRACE(kCoreFiles[i]);
        ASSERT_TRUE(Stored(kCoreFiles[i]));
        // The first two core files could be written, so this catches an install that replaced them
        // before the third one failed.
        EXPECT_EQ(*RemoteDataStore::ReadRaw(kCoreFiles[i]), earlier[i]);
    }
    EXPECT_EQ(RemoteDataStore::GetStageDb()->BossBaseHealth, 100);
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 1);
}

TEST_F(RemoteDataManagerTest, CommittedFilesThatWentMissingAreFetchedAgain) {
    Publish(3);
    RunToEnd();
    // Deleted behind the store's back: the record of v3 still lists both files, one core file and
    // one stage.
    for (const char* name : {"Remote_Enemies.bytes", "Remote_Stage_2.bytes"})
        ASSERT_TRUE(PersistentFiles::Delete(host_->dataFolder() / name));

    Restart();
    RunToEnd();
    // The server's version equals the installed one, so comparing versions alone would answer "Up
    // to date". The files have to be checked too, and just the two missing ones are fetched.
    EXPECT_EQ(StatusLine(), "Updated to v3: 2 downloaded, 0 rejected.");
    EXPECT_TRUE(Stored("Remote_Enemies.bytes"));
    EXPECT_TRUE(Stored("Remote_Stage_2.bytes"));
    // Still the one request of the first run, as intact files are not downloaded again.
    EXPECT_EQ(site_->RequestsFor("Remote_StageDb.bytes"), 1);
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 3);
}

}  // namespace
}  // namespace game::testing
