#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/content/download_manager_fixture.h"
#include "engine/platform/persistent_files.h"

namespace game::testing {
namespace {

using engine::PersistentFiles;

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// The pattern shifted by one, so a mix of the two versions shows.
std::vector<uint8_t> SecondVersion(size_t size) {
    std::vector<uint8_t> bytes = PatternBytes(size + 1);
    bytes.erase(bytes.begin());
    return bytes;
}

class DownloadAnswersTest : public DownloadManagerTest {
protected:
    // A first run whose only request is cut after 1,000 bytes, then a restart with the task restored.
    std::string CutAfterAThousandBytesAndRestart() {
        manager->maxRetries = 0;
        site.CutNextAfter(1000);
        const std::string id = manager->EnqueueContent("a");
        EXPECT_TRUE(StepUntil([&] { return errors.size() == 1; }));
        EXPECT_EQ(FileBytes(DataPathOf(id)).size(), 1000u);
        errors.clear();
        Restart();
        return id;
    }

    // A record as a run killed after its last byte but before its completion record leaves it, with the
    // bytes on disk (none written when empty).
    std::string RestoreKilledTask(const std::string& fileName, const std::vector<uint8_t>& onDisk) {
        const nlohmann::ordered_json record = {{"id", "killed"},
                                               {"addressableKey", "a"},
                                               {"url", site.UrlFor("a")},
                                               {"fileName", fileName},
                                               {"totalBytes", 0},
                                               {"downloadedBytes", 0},
                                               {"state", 1}};
        EXPECT_TRUE(PersistentFiles::WriteText(manager->MetadataPathFor("killed"), record.dump()));
        const std::string path = (std::filesystem::path(manager->downloadsFolder()) / fileName).string();
        if (!onDisk.empty()) {
            EXPECT_TRUE(PersistentFiles::WriteBytes(path, onDisk));
        }
        Restart();
        return path;
    }

    std::string FileNameOf(const std::string& id) {
        const auto text = PersistentFiles::ReadText(manager->MetadataPathFor(id)).value_or("{}");
        return nlohmann::json::parse(text).value("fileName", "");
    }
};

// A resumed request answered with a 206 that starts at byte 0: nothing of it is written, and the next
// attempt, answered right, ends with the served file.
TEST_F(DownloadAnswersTest, RangedAnswerFromAnotherOffsetIsNotAppended) {
    const std::string id = CutAfterAThousandBytesAndRestart();
    site.AnswerNextFromByte(0);
    manager->Resume(id);
    ASSERT_TRUE(StepUntil([&] { return Contains(completed, id) || !errors.empty(); }));
    ASSERT_TRUE(Contains(completed, id));
    EXPECT_EQ(Sha256Of(FileBytes(DataPathOf(id))), Sha256Of(PatternBytes(kFileSize)));
    const auto ranges = site.RangeHeaders();
    EXPECT_EQ(std::vector<std::string>(ranges.begin() + 1, ranges.end()),
              (std::vector<std::string>{"bytes=1000-", "bytes=1000-"}));
}

// The file changes on the server between two attempts: the resumed request names the first version in
// "If-Range", and whether the site then sends the whole new file or a range of it, the task ends with the
// new file alone.
TEST_F(DownloadAnswersTest, FileChangedOnTheServerIsFetchedAgainFromByteZero) {
    for (const bool honourIfRange : {true, false}) {
        SCOPED_TRACE(honourIfRange);
        site.Put("a", PatternBytes(kFileSize));
        site.SetHonourIfRange(honourIfRange);
        const std::string firstVersion = site.ETagOf("a");
        const size_t requestsBefore = site.RangeHeaders().size();
        const std::string id = CutAfterAThousandBytesAndRestart();
        site.Put("a", SecondVersion(kFileSize + 500));
        manager->Resume(id);
        ASSERT_TRUE(StepUntil([&] { return Contains(completed, id) || !errors.empty(); }));
        ASSERT_TRUE(Contains(completed, id));
        EXPECT_EQ(Sha256Of(FileBytes(DataPathOf(id))), Sha256Of(SecondVersion(kFileSize + 500)));
        const auto ifRanges = site.IfRangeHeaders();
        ASSERT_GT(ifRanges.size(), requestsBefore + 1);
        EXPECT_EQ(ifRanges[requestsBefore + 1], firstVersion);
        EXPECT_EQ(site.RangeHeaders().back(), honourIfRange ? "bytes=1000-" : "bytes=0-");
    }
}

// Killed between the last byte and the completion record: the 416 for the range past the end completes the
// task when the bytes on disk are the whole file, and starts it again from byte 0 when they are more.
TEST_F(DownloadAnswersTest, FileOnDiskWithoutItsRecordedTotalCompletesOrRestarts) {
    const struct {
        const char* name;
        std::vector<uint8_t> onDisk;
        std::vector<std::string> ranges;
    } cases[] = {
        {"whole", PatternBytes(kFileSize), {"bytes=5000-"}},
        {"longer", PatternBytes(kFileSize + 1000), {"bytes=6000-", "bytes=0-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t requestsBefore = site.RangeHeaders().size();
        const std::string path = RestoreKilledTask(std::string("a_") + c.name + ".bin", c.onDisk);
        ASSERT_NE(Task("killed"), nullptr);
        manager->Resume("killed");
        ASSERT_TRUE(StepUntil([&] { return Contains(completed, "killed") || !errors.empty(); }));
        ASSERT_TRUE(Contains(completed, "killed"));
        EXPECT_EQ(Sha256Of(FileBytes(path)), Sha256Of(PatternBytes(kFileSize)));
        const auto ranges = site.RangeHeaders();
        EXPECT_EQ(
            std::vector<std::string>(ranges.begin() + static_cast<ptrdiff_t>(requestsBefore), ranges.end()),
            c.ranges);
        completed.clear();
    }
}

// A 300-character key (and a restored record whose file name is that long) downloads under a name within
// the file-name limit; once done, it is not restored at the next start.
TEST_F(DownloadAnswersTest, OverLongKeyDownloadsUnderABoundedName) {
    const std::string key(300, 'k');
    locations.urls[key] = site.UrlFor("a");
    const std::string id = manager->EnqueueContent(key);
    ASSERT_TRUE(StepUntil([&] { return Contains(completed, id) || !errors.empty(); }));
    ASSERT_TRUE(Contains(completed, id)) << (errors.empty() ? "" : errors.front());
    const std::string fileName = FileNameOf(id);
    EXPECT_LE(fileName.size(), 255u);
    EXPECT_TRUE(fileName.starts_with(std::string(64, 'k') + "~"));
    const auto path = std::filesystem::path(manager->downloadsFolder()) / fileName;
    EXPECT_EQ(Sha256Of(FileBytes(path.string())), Sha256Of(PatternBytes(kFileSize)));

    RestoreKilledTask(std::string(300, 'n') + ".bin", {});
    EXPECT_EQ(Task(id), nullptr);
    ASSERT_NE(Task("killed"), nullptr);
    EXPECT_LE(Task("killed")->fileName.size(), 255u);
    manager->Resume("killed");
    ASSERT_TRUE(StepUntil([&] { return Contains(completed, "killed") || !errors.empty(); }));
    EXPECT_TRUE(Contains(completed, "killed"));
}

// A data file that cannot be opened fails its task with that reason, without asking the site.
TEST_F(DownloadAnswersTest, DataFileThatCannotBeOpenedIsReportedAsSuch) {
    const std::string path = RestoreKilledTask("blocked.bin", {});
    ASSERT_TRUE(std::filesystem::create_directory(path));
    manager->maxRetries = 0;
    manager->Resume("killed");
    ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
    EXPECT_NE(errors.front().find("cannot be opened"), std::string::npos) << errors.front();
    EXPECT_TRUE(site.RangeHeaders().empty());
}

// The announced length is the total of every progress report of a first download.
TEST_F(DownloadAnswersTest, FirstDownloadReportsTheAnnouncedTotal) {
    std::vector<int64_t> totals;
    manager->OnTaskProgress.Add(
        [&](const std::string&, float, int64_t, int64_t total) { totals.push_back(total); });
    const std::string id = manager->EnqueueContent("a");
    ASSERT_TRUE(StepUntil([&] { return Contains(completed, id); }));
    ASSERT_FALSE(totals.empty());
    EXPECT_EQ(totals, std::vector<int64_t>(totals.size(), static_cast<int64_t>(kFileSize)));
    EXPECT_EQ(manager->totalBytesToDownload(), static_cast<int64_t>(kFileSize));
}

}  // namespace
}  // namespace game::testing
