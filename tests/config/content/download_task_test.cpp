/*
 * Checks the pieces a download is built from: the task's names and paths, its JSON record, and the
 * handler that writes an answer to disk. The record is tested in both directions, because a
 * restart rebuilds the task's path from what the record says, and a bad file name there must be
 * stopped on reading. The handler is fed status, headers and data by hand, so no network is
 * involved.
 */
#include "config/content/download_task.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/content/download_to_file_handler.h"
#include "engine/platform/persistent_files.h"
#include "engine/test_host.h"

namespace game {
namespace {

TEST(DownloadTaskTest, FileNameReplacesForbiddenCharactersAndEndsWithTheId) {
    const DownloadTask task("levels/pack:1?", "/data/downloads");
    EXPECT_EQ(task.id.size(), 32u);
    EXPECT_EQ(task.id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // The slash, the colon and the question mark each become an underscore, and one more separates
    // the key from the id, hence the two before the id.
    EXPECT_EQ(task.fileName, "levels_pack_1__" + task.id + ".bin");
    EXPECT_EQ(task.filePath, "/data/downloads/" + task.fileName);
    EXPECT_EQ(task.State, DownloadState::Queued);
}

TEST(DownloadTaskTest, RecordIsCompactInOrderAndReadsBack) {
    const DownloadTaskDto unresolved{"0123", "key", "", "key_0123.bin", 0, 10, 2, ""};
    // A URL that is not resolved yet is written as null. The exact text pins the field order and
    // the lack of spaces.
    EXPECT_EQ(unresolved.ToJson(),
              R"({"id":"0123","addressableKey":"key","url":null,"fileName":"key_0123.bin","totalBytes":0,)"
              R"("downloadedBytes":10,"state":2})");
    const DownloadTaskDto resolved{"0123", "key", "http://127.0.0.1/k", "key_0123.bin", 50, 10, 1, ""};
    const auto back = DownloadTaskDto::FromJson(resolved.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToJson(), resolved.ToJson());
    EXPECT_EQ(DownloadTask::FromDto("/d", *back).filePath, "/d/key_0123.bin");
}

TEST(DownloadTaskTest, RecordsThatCouldEscapeTheFolderOrAreMalformedAreRefused) {
    // Shared tail of the records below. Each case supplies the opening brace, id, file name and
    // state, so a refusal can only come from one of those.
    const std::string good = R"("addressableKey":"k","url":null,"totalBytes":0,"downloadedBytes":0)";
    // In the backslash case the raw string holds a JSON escape, so the name read is "sub" and "x"
    // with one backslash between. The last two cases fail on a state out of range and on a number
    // where text is expected.
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {R"({"id":"a","fileName":"k_a.bin","state":0,)", true},
        {R"({"id":"a","fileName":"../x","state":0,)", false},
        {R"({"id":"a","fileName":"sub/x","state":0,)", false},
        {R"({"id":"a","fileName":"sub\\x","state":0,)", false},
        {R"({"id":"a","fileName":"..","state":0,)", false},
        {R"({"id":"../a","fileName":"k_a.bin","state":0,)", false},
        {R"({"id":"a","fileName":"k_a.bin","state":9,)", false},
        {R"({"id":"a","fileName":7,"state":0,)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DownloadTaskDto::FromJson(std::string(c.text) + good + "}").has_value(), c.accepted);
    }
    EXPECT_FALSE(DownloadTaskDto::FromJson("{not json"));
}

// A handler started at offset 4 over a file of 8 bytes: a ranged answer (206) goes on at 4, a whole
// answer (200) replaces the file from byte 0.
TEST(DownloadToFileHandlerTest, RangedAnswerContinuesAndWholeAnswerRewrites) {
    const engine::TestHost host;
    const std::string path = (host.dataFolder() / "downloads" / "f.bin").string();
    const struct {
        int64_t status;
        std::string expected;
        int64_t contentLength;
    } cases[] = {{206, "abcdXY", 6}, {200, "XY", 2}};
    // With 206, X and Y land on bytes 4 and 5, progress reads 5 then 6, and the length is 4 + 2 =
    // 6. With 200, the file is emptied first, progress reads 1 then 2, and the length is 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        ASSERT_TRUE(engine::PersistentFiles::WriteText(path, "abcdefgh"));
        std::vector<int64_t> written;
        DownloadToFileHandler handler(path, RangedAsk{4, 0, ""},
                                      [&](int64_t bytes) { written.push_back(bytes); });
        handler.ReceiveStatus(c.status);
        handler.ReceiveHeaders({{"Content-Range", "bytes 4-5/6"}});
        handler.ReceiveContentLengthHeader(2);
        const uint8_t data[] = {'X', 'Y'};
        handler.ReceiveData(data, 1);
        // An empty chunk must not report progress; the list checked below has room for two calls.
        handler.ReceiveData(nullptr, 0);
        handler.ReceiveData(data + 1, 1);
        handler.CompleteContent();
        const int64_t end = static_cast<int64_t>(c.expected.size());
        EXPECT_EQ(written, (std::vector<int64_t>{end - 1, end}));
        EXPECT_EQ(handler.WrittenBytes, end);
        EXPECT_EQ(handler.ContentLength, c.contentLength);
        // A continued file is not shortened, so the old bytes 6 and 7 remain after the new ones.
        const std::string tail = c.status == 206 ? "gh" : "";
        EXPECT_EQ(engine::PersistentFiles::ReadText(path).value_or(""), c.expected + tail);
    }
}

}  // namespace
}  // namespace game
