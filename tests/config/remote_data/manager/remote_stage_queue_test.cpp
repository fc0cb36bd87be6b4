/*
 * Checks the parts of a download run that need no host or site: which pending stage comes next,
 * which address a file is fetched from, and which manifests are accepted. The tests call free
 * functions with literal input and compare the results. A manifest with a wrong layout or an
 * out-of-range number must come back as an empty optional, so a caller never gets a half-read one.
 */
#include "config/remote_data/remote_stage_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/remote_data/remote_data_download.h"
#include "config/remote_data/remote_data_files.h"
#include "engine/platform/log.h"

namespace game {
namespace {

// Drains a pending list the way a queue would: pick an index, note its stage, erase it, pick
// again. The index is valid only for the list as it stands, so each pick must come after the
// previous erase. The priority set stays the same throughout; a name whose stage is already gone
// has no effect.
std::vector<int32_t> DownloadOrder(std::vector<int32_t> ids, int32_t current,
                                   const std::set<std::string, std::less<>>& priority) {
    std::vector<PendingStage> pending;
    for (int32_t id : ids) pending.push_back({{RemoteDataFiles::StageFile(id), "ab", 0}, id});
    std::vector<int32_t> order;
    while (!pending.empty()) {
        const size_t index = PickStageIndex(pending, current, priority);
        order.push_back(pending[index].StageId);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return order;
}

TEST(PickStageTest, AskedForThenUpwardsFromCurrentThenNearestBelow) {
    struct Case {
        std::vector<int32_t> pending;
        int32_t current;
        std::set<std::string, std::less<>> priority;
        std::vector<int32_t> order;
    };
    // Asked-for stages come first, even before the current one. Among themselves they do not
    // follow the upwards rule: with 8 and 3 asked for and 5 current, 3 goes first. When no stage
    // is at or above the current one, as with 1 and 2 against 7, the nearest below leads.
    const Case cases[] = {
        {{3, 8, 5, 2}, 5, {}, {5, 8, 3, 2}},
        {{3, 8, 5, 2}, 5, {"Remote_Stage_2.bytes"}, {2, 5, 8, 3}},
        {{3, 8, 5, 2}, 5, {"Remote_Stage_8.bytes", "Remote_Stage_3.bytes"}, {3, 8, 5, 2}},
        {{4, 1, 9}, 1, {}, {1, 4, 9}},
        {{1, 2}, 7, {}, {2, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(DownloadOrder(c.pending, c.current, c.priority), c.order);
}

TEST(DownloadAddressTest, DataFilesCarryTheirHashAndTheManifestAFreshTime) {
    struct Case {
        std::string hash;
        bool local;
        std::string address;
    };
    // At most the first 12 characters of the hash go into the address; a shorter one is used whole
    // with its case kept. A local address gets no query at all.
    const Case cases[] = {
        {"0123456789abcdef0123", false, "http://h/v/Remote_Stage_1.bytes?h=0123456789ab"},
        {"ABC", false, "http://h/v/Remote_Stage_1.bytes?h=ABC"},
        {"0123456789abcdef0123", true, "http://h/v/Remote_Stage_1.bytes"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataFileAddress("http://h/v/", {"Remote_Stage_1.bytes", c.hash, 0}, c.local), c.address);
    // The time differs from run to run, so only its first digit is compared.
    EXPECT_TRUE(ManifestAddress("http://h/v/", "Remote_Versions.json", false)
                    .starts_with("http://h/v/Remote_Versions.json?t=6"));
    EXPECT_EQ(ManifestAddress("file:///v/", "Remote_Versions.json", true), "file:///v/Remote_Versions.json");
}

TEST(ReadManifestTest, NeedsAnObjectWithAFilesList) {
    auto bytes = [](std::string text) { return std::vector<uint8_t>(text.begin(), text.end()); };
    // Two UTF-8 byte order marks in a row are both skipped, and an empty files list is enough to
    // be valid.
    const auto read = ReadManifest(bytes("\xEF\xBB\xBF\xEF\xBB\xBF{\"master_version\": 3, \"files\": []}"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->master_version, 3);
    for (const char* text :
         {"", "null", "[1]", "{\"master_version\": 3}", "{\"files\": null}", "{ nope", "{\"files\": 5}"})
        EXPECT_FALSE(ReadManifest(bytes(text)).has_value()) << text;
}

// A document nested `levels` deep: an object whose member holds arrays inside arrays.
std::string NestedJson(const std::string& member, size_t levels) {
    return "{\"" + member + "\": " + std::string(levels, '[') + std::string(levels, ']') + "}";
}

TEST(ReadManifestTest, VersionsMustBeWholeNumbersInRange) {
    auto read = [](const std::string& text) {
        return ReadManifest(std::vector<uint8_t>(text.begin(), text.end()));
    };
    // These would turn into plausible versions if simply converted: 4294967300 is 2^32 + 4 and
    // would wrap to 4, 4.9 would be cut to 4, and 2147483648 is one above the 32-bit maximum.
    for (const char* version :
         {"1e20", "4294967300", "2147483648", "-2147483649", "-3", "-1", "true", "4.9", "\"4\""}) {
        SCOPED_TRACE(version);
        for (const char* field : {"master_version", "schema"}) {
            // A new capture for each field, so a warning about the first cannot satisfy the check
            // for the second.
            engine::LogCapture capture;
            EXPECT_FALSE(
                read(std::string("{\"") + field + "\": " + version + ", \"files\": []}").has_value());
            EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, std::string("ignored: ") + field + ": "))
                << field;
        }
    }
    const auto zero = read("{\"master_version\": 0, \"schema\": 0, \"files\": []}");
    ASSERT_TRUE(zero.has_value());
    EXPECT_EQ(zero->master_version, 0);
    for (const char* size : {"1e20", "true", "4.9", "\"4\""}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(
            read(std::string("{\"files\": [{\"name\": \"Remote_Stage_1.bytes\", \"size\": ") + size + "}]}")
                .has_value());
    }
    // A size may exceed 32 bits although a version may not, and a file entry without a name is
    // still readable.
    const auto largest = read("{\"master_version\": 2147483647, \"files\": [{\"size\": 4294967300}]}");
    ASSERT_TRUE(largest.has_value());
    EXPECT_EQ(largest->master_version, 2147483647);
    EXPECT_EQ(largest->files.at(0).size, 4294967300);
}

TEST(ReadManifestTest, DeepNestingIsAWrongLayoutWithoutACrash) {
    auto read = [](const std::string& text) {
        return ReadManifest(std::vector<uint8_t>(text.begin(), text.end()));
    };
    // A reader that recursed once per level could run out of stack here; the expected result is an
    // ordinary refusal.
    EXPECT_FALSE(read(NestedJson("files", 1'000'000)).has_value());
    // Inserting right after the opening brace adds a valid files list, so the refusal must come
    // from the depth of the other member.
    EXPECT_FALSE(read(NestedJson("other", 200'000).insert(1, "\"files\": [], ")).has_value());
    // Brackets inside texts are not nesting.
    const auto text = read("{\"app_version\": \"" + std::string(100, '[') + "\\\"\", \"files\": [[], {}]}");
    EXPECT_FALSE(text.has_value()) << "a file entry that is an array is a wrong layout";
    // The same text with an object as the entry is accepted, so the array caused the refusal
    // above. The escaped quote must not end the text early, or the brackets would be misread.
    const auto quoted = read("{\"app_version\": \"" + std::string(100, '[') + "\\\"\", \"files\": [{}]}");
    ASSERT_TRUE(quoted.has_value());
    EXPECT_EQ(quoted->app_version, std::string(100, '[') + "\"");
}

}  // namespace
}  // namespace game
