/*
 * Drives a real download manager against the loopback site and checks what reaches the site, the
 * disk and the event lists. A test enqueues a key, steps the host until a list or the site's
 * request count shows progress, then inspects files, metadata and the Range headers received. Cut,
 * failed, paused, cancelled and offline downloads are covered, several of them across a Restart,
 * which stands for a new run of the game over the same folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "config/content/download_manager_fixture.h"
#include "engine/platform/device_info.h"
#include "engine/platform/persistent_files.h"

namespace game::testing {
namespace {

using engine::PersistentFiles;

nlohmann::json MetadataOf(DownloadManager& manager, const std::string& id) {
    // A metadata file that cannot be read becomes the text "null", so the parse yields a JSON null
    // instead of throwing.
    return nlohmann::json::parse(PersistentFiles::ReadText(manager.MetadataPathFor(id)).value_or("null"));
}

bool ListsId(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// A first run whose only request is cut after 1,000 bytes, then a restart: the restored task asks for the
// rest and ends identical to the served file, whether the site honours the range (206) or not (200).
TEST_F(DownloadManagerTest, CutTransferResumesAfterRestartWithRangeAndEndsIdentical) {
    for (const bool honourRange : {true, false}) {
        SCOPED_TRACE(honourRange);
        // Without retries the cut ends in an error at once, instead of being mended within the
        // same run. It is set in both passes because Restart has replaced the manager in between.
        manager->maxRetries = 0;
        site.SetHonourRange(honourRange);
        site.CutNextAfter(1000);
        // The site's log grows across passes. The second pass starts at 2 requests, so its own are
        // at indexes 2 and 3 and the total must be 4.
        const size_t requestsBefore = site.RangeHeaders().size();
        const std::string id = manager->EnqueueContent("a");
        ASSERT_TRUE(StepUntil([&] { return errors.size() == 1; }));
        ASSERT_EQ(FileBytes(DataPathOf(id)).size(), 1000u);

        Restart();
        ASSERT_NE(Task(id), nullptr);
        EXPECT_EQ(Task(id)->downloadedBytes, 1000);
        // The restored task is asked to go on explicitly; its 1,000 bytes on disk make the next
        // request "bytes=1000-".
        manager->Resume(id);
        ASSERT_TRUE(StepUntil([&] { return ListsId(completed, id); }));

        const auto ranges = site.RangeHeaders();
        ASSERT_EQ(ranges.size(), requestsBefore + 2);
        EXPECT_EQ(ranges[requestsBefore], "bytes=0-");
        EXPECT_EQ(ranges[requestsBefore + 1], "bytes=1000-");
        EXPECT_EQ(FileBytes(DataPathOf(id)), PatternBytes(kFileSize));
        // The next pass waits for exactly one error, so the old one must go. The completed list
        // can stay, since that wait looks for the new id.
        errors.clear();
    }
}

TEST_F(DownloadManagerTest, FinishedTaskIsRecordedCompletedAndNotFetchedAfterRestart) {
    const std::string id = manager->EnqueueContent("a");
    ASSERT_TRUE(StepUntil([&] { return ListsId(completed, id); }));
    const auto metadata = MetadataOf(*manager, id);
    EXPECT_EQ(metadata["state"], static_cast<int>(DownloadState::Completed));
    EXPECT_EQ(metadata["downloadedBytes"], kFileSize);
    EXPECT_EQ(metadata["totalBytes"], kFileSize);

    Restart();
    // A completed record is not brought back as a task, yet its 5,000 bytes still count in the
    // total.
    EXPECT_EQ(Task(id), nullptr);
    EXPECT_EQ(manager->totalBytesToDownload(), static_cast<int64_t>(kFileSize));
    manager->Resume(id);
    // Gives a wrongly started second request time to reach the site before the count is checked.
    StepFrames(20);
    EXPECT_EQ(site.RangeHeaders().size(), 1u);
    EXPECT_EQ(FileBytes(DataPathOf(id)), PatternBytes(kFileSize));
}

TEST_F(DownloadManagerTest, CancellingTheCurrentTaskRemovesItsFilesForGood) {
    // The failing answer keeps the small file from completing before Cancel is called.
    site.FailNext(1);
    const std::string id = manager->EnqueueContent("a");
    ASSERT_TRUE(StepUntil([&] { return site.RangeHeaders().size() == 1; }));
    ASSERT_TRUE(Task(id) && Task(id)->IsDownloading());
    manager->Cancel(id);
    ASSERT_TRUE(StepUntil([&] { return !manager->IsProcessing(); }));
    EXPECT_FALSE(PersistentFiles::Exists(DataPathOf(id)));
    EXPECT_FALSE(PersistentFiles::Exists(manager->MetadataPathFor(id)));

    Restart();
    EXPECT_EQ(Task(id), nullptr);
    // More frames than the retry delay takes, so a retry that survived the cancel would show up as
    // a second request.
    StepFrames(200);
    EXPECT_EQ(site.RangeHeaders().size(), 1u);
    EXPECT_TRUE(completed.empty());
}

TEST_F(DownloadManagerTest, FourFailedRequestsEndFailedAfterThreeRetryDelays) {
    site.FailNext(4);
    const double start = GameTime();
    const std::string id = manager->EnqueueContent("a");
    ASSERT_TRUE(StepUntil([&] { return errors.size() == 1; }));
    // Four requests have three waits between them, so at least 3 * 2.0 = 6 seconds pass. They are
    // counted on the host's game clock, not in wall time.
    EXPECT_GE(GameTime() - start, 3 * 2.0);
    EXPECT_EQ(errors.front(), "HTTP status 500");
    // An error answer adds nothing to the file, so the retries ask from byte 0 again.
    EXPECT_EQ(site.RangeHeaders(), std::vector<std::string>(4, "bytes=0-"));
    EXPECT_TRUE(completed.empty());
    EXPECT_FALSE(manager->IsProcessing());
}

TEST_F(DownloadManagerTest, UnresolvedKeyFailsWithItsErrorAndTheQueueGoesOn) {
    const std::string unknown = manager->EnqueueContent("unknown key");
    const std::string next = manager->EnqueueContent("a");
    ASSERT_TRUE(StepUntil([&] { return ListsId(completed, next); }));
    // Comparing the whole list proves that the second task added no error of its own.
    EXPECT_EQ(errors, std::vector<std::string>{DownloadManager::kUnresolvedUrlError});
    EXPECT_FALSE(ListsId(completed, unknown));
}

// Paused by a network loss or by the caller while its retry waits: the task goes back to the head of the
// queue, paused, and completes once the network returns or it is resumed.
TEST_F(DownloadManagerTest, PausedCurrentTaskResumesInTheSameRun) {
    enum class Interruption { NetworkLoss, Pause };
    for (const Interruption interruption : {Interruption::NetworkLoss, Interruption::Pause}) {
        SCOPED_TRACE(static_cast<int>(interruption));
        // Both passes use one manager, so the second also shows that an interruption leaves it fit
        // for another task.
        completed.clear();
        site.FailNext(1);
        const size_t requestsBefore = site.RangeHeaders().size();
        const std::string id = manager->EnqueueContent("a");
        ASSERT_TRUE(StepUntil([&] { return site.RangeHeaders().size() == requestsBefore + 1; }));
        if (interruption == Interruption::NetworkLoss) {
            engine::DeviceInfo::SetReachabilityOverride(false);
        } else {
            manager->Pause(id);
        }
        // Paused alone is not enough: the manager must also have let go of the task, or a retry
        // could still be pending.
        ASSERT_TRUE(StepUntil([&] { return TaskIn(id, DownloadState::Paused) && !manager->IsProcessing(); }));
        StepFrames(150);  // longer than the retry delay
        EXPECT_EQ(site.RangeHeaders().size(), requestsBefore + 1);

        if (interruption == Interruption::NetworkLoss) {
            engine::DeviceInfo::SetReachabilityOverride(true);
        } else {
            manager->Resume(id);
        }
        ASSERT_TRUE(StepUntil([&] { return ListsId(completed, id); }));
        EXPECT_EQ(FileBytes(DataPathOf(id)), PatternBytes(kFileSize));
    }
}

TEST_F(DownloadManagerTest, EnqueueWhileOfflineWritesMetadataAndStartsWhenOnline) {
    engine::DeviceInfo::SetReachabilityOverride(false);
    StepFrames(1);
    const std::string id = manager->EnqueueContent("a");
    StepFrames(10);
    // The record is on disk before any request is made, so a task enqueued offline is not held in
    // memory alone.
    EXPECT_TRUE(PersistentFiles::Exists(manager->MetadataPathFor(id)));
    EXPECT_TRUE(site.RangeHeaders().empty());
    engine::DeviceInfo::SetReachabilityOverride(true);
    ASSERT_TRUE(StepUntil([&] { return ListsId(completed, id); }));
}

// A metadata file is edited to name a file outside the downloads folder: it is not restored, and nothing
// outside the folder is written or deleted.
TEST_F(DownloadManagerTest, MetadataNamingAFileOutsideTheFolderIsRefused) {
    const std::filesystem::path outside = host.dataFolder() / "x";
    const std::string folder = manager->downloadsFolder();
    // The "../x" case below hits the guarded file only if the downloads folder lies directly in
    // the data folder.
    ASSERT_EQ(std::filesystem::path(folder).parent_path(), host.dataFolder());
    // In turn: a sibling of the folder, its parent, a nested path, an absolute path and no name at
    // all.
    for (const std::string fileName : {"../x", "..", "sub/x", "/x", ""}) {
        SCOPED_TRACE(fileName);
        ASSERT_TRUE(PersistentFiles::WriteText(outside, "keep"));
        nlohmann::ordered_json record = {{"id", "edited"},
                                         {"addressableKey", "a"},
                                         {"url", site.UrlFor("a")},
                                         {"fileName", fileName},
                                         {"totalBytes", 0},
                                         {"downloadedBytes", 0},
                                         {"state", 0}};
        ASSERT_TRUE(PersistentFiles::WriteText(manager->MetadataPathFor("edited"), record.dump()));

        Restart();
        EXPECT_EQ(Task("edited"), nullptr);
        // Both calls name an id the manager refused to restore. They must neither fetch to the
        // edited path nor delete what it points at.
        manager->Resume("edited");
        manager->Cancel("edited");
        StepFrames(10);
        EXPECT_EQ(PersistentFiles::ReadText(outside).value_or(""), "keep");
        EXPECT_TRUE(site.RangeHeaders().empty());
    }
}

}  // namespace
}  // namespace game::testing
