/*
 * Checks how a version catalogue is fetched, filtered, ordered and reported on failure. The
 * fixture either writes JSON into a folder under the test host's data folder or has a loopback
 * HTTP server answer for it. Both routes go through the same fetch helper, which runs the
 * asynchronous call to its end on the host, so the tests read a finished result holding entries or
 * an error text. The version comparison is tested separately at the end and needs no host.
 */
#include "config/remote_data/remote_version_catalog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/remote_data/file_uri.h"
#include "engine/platform/persistent_files.h"
#include "engine/test_host.h"
#include "support/await_on_host.h"
#include "support/loopback_http_server.h"

namespace game {
namespace {

using engine::PersistentFiles;

// The two trailing texts are the same for each entry, so entries differ only by the arguments, and
// a repeated call rebuilds an equal value for a whole-entry comparison.
RemoteVersionEntry Entry(std::string version, std::string platform, std::string path, int master = 1) {
    return {std::move(version), std::move(platform), std::move(path), master, "1.0", "2026-01-01T00:00:00Z"};
}

// Keeps the order of the result, so one vector comparison checks both which entries passed and how
// they were sorted.
std::vector<std::string> Versions(const RemoteVersionListResult& result) {
    std::vector<std::string> versions;
    for (const auto& entry : result.Entries) versions.push_back(entry.version);
    return versions;
}

class RemoteVersionCatalogTest : public ::testing::Test {
protected:
    // Passing std::nullopt as settings means no settings at all, which is a different input from
    // the default-constructed settings used when the argument is left out.
    RemoteVersionListResult Fetch(const std::string& baseUrl, const std::string& platform = "android",
                                  std::optional<RemoteDataSettingsSO> settings = RemoteDataSettingsSO{}) {
        return testing::AwaitOnHost(host_, RemoteVersionCatalog::FetchAsync(baseUrl, settings, platform));
    }
    // ASSERT_TRUE leaves only this helper, so after a failed write the calling test records the
    // failure but runs on.
    void WriteCatalogue(const std::string& text, const std::string& name = "versions.json") {
        ASSERT_TRUE(PersistentFiles::WriteText(site() / name, text));
    }
    std::filesystem::path site() const { return host_.dataFolder() / "site"; }

    engine::TestHost host_;
};

TEST_F(RemoteVersionCatalogTest, LocalCatalogueIsFilteredAndSortedNewestFirst) {
    RemoteVersionIndex index;
    // Seven slots: the three spellings of android match without regard to case, while the null
    // slot, the ios entry and the entry with an empty path must drop out, leaving four.
    index.entries = {Entry("1.10.0", "android", "1.10.0/android"),
                     Entry("beta", "Android", "beta/android"),
                     std::nullopt,
                     Entry("1.9.2", "ANDROID", "1.9.2/android"),
                     Entry("3.0", "ios", "3.0/ios"),
                     Entry("2.5", "android", ""),
                     Entry("2.0", "android", "2.0/android", 7)};
    WriteCatalogue(RemoteVersionCatalog::ToJson(index));

    const RemoteVersionListResult result = Fetch(site().string());
    ASSERT_TRUE(result.Ok()) << *result.Error;
    // Version parts compare as numbers, so 1.10.0 comes before 1.9.2 because 10 > 9, where plain
    // text order would turn them round. A text that is no version, such as "beta", goes last.
    EXPECT_EQ(Versions(result), (std::vector<std::string>{"2.0", "1.10.0", "1.9.2", "beta"}));
    EXPECT_EQ(result.Entries[0], Entry("2.0", "android", "2.0/android", 7));
    EXPECT_EQ(result.Entries[0].Label(), "2.0  (data v7)");
    EXPECT_EQ(result.Url, FileUriFromAbsolutePath(site()) + "/versions.json") << "no ?t= on a file root";

    // An empty platform switches the platform filter off. The null slot and the empty path are
    // still dropped, so 7 - 2 = 5 remain.
    EXPECT_EQ(Fetch(site().string(), "").Entries.size(), 5u) << "every platform";
}

TEST_F(RemoteVersionCatalogTest, FailuresComeBackAsTheirTexts) {
    RemoteDataSettingsSO named;
    named.VersionIndexFileName = "index.json";
    struct Case {
        const char* name;
        std::string content;  // written as versions.json and index.json; none when empty and `absent`
        bool absent;
        std::optional<RemoteDataSettingsSO> settings;
        std::string errorPrefix;
    };
    // Content that yields no entry list gets the fixed text, and so does the very deep nesting.
    // Content that breaks the JSON syntax or a member's type gets the reading error. A data
    // version is not coerced: 4.9 is not cut to 4, 1e20 does not fit, and true is not taken as 1.
    const Case cases[] = {
        {"empty text", "", false, RemoteDataSettingsSO{}, "versions.json rỗng hoặc sai định dạng."},
        {"no entries", R"({"schema": 1})", false, RemoteDataSettingsSO{},
         "versions.json rỗng hoặc sai định dạng."},
        {"JSON null", "null", false, std::nullopt, "versions.json rỗng hoặc sai định dạng."},
        {"not JSON", "{ nope", false, RemoteDataSettingsSO{}, "Lỗi đọc versions.json: "},
        {"wrong member type", R"({"entries": [{"version": 2}]})", false, RemoteDataSettingsSO{},
         "Lỗi đọc versions.json: "},
        {"missing file", "", true, named, "Không tải được index.json: "},
        {"nested a million deep",
         "{\"entries\": " + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}", false,
         RemoteDataSettingsSO{}, "versions.json rỗng hoặc sai định dạng."},
        {"data version not a whole number", R"({"entries": [{"path": "a", "masterVersion": 4.9}]})", false,
         RemoteDataSettingsSO{}, "Lỗi đọc versions.json: "},
        {"data version out of range", R"({"entries": [{"path": "a", "masterVersion": 1e20}]})", false,
         RemoteDataSettingsSO{}, "Lỗi đọc versions.json: "},
        {"data version true", R"({"entries": [{"path": "a", "masterVersion": true}]})", false,
         RemoteDataSettingsSO{}, "Lỗi đọc versions.json: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files go before each row. Otherwise the missing-file row, which asks for
        // index.json, would find the copy left by the row before it.
        PersistentFiles::Delete(site() / "versions.json");
        PersistentFiles::Delete(site() / "index.json");
        if (!c.absent) {
            WriteCatalogue(c.content);
            WriteCatalogue(c.content, "index.json");
        }
        const RemoteVersionListResult result = Fetch(site().string(), "android", c.settings);
        ASSERT_FALSE(result.Ok());
        EXPECT_TRUE(result.Error->starts_with(c.errorPrefix)) << *result.Error;
        // A prefix ending in ": " announces a detail, so the full text must be longer than the
        // prefix. The fixed texts carry no such detail.
        if (c.errorPrefix.ends_with(": ")) {
            EXPECT_GT(result.Error->size(), c.errorPrefix.size());
        }
        EXPECT_TRUE(result.Entries.empty());
    }
    // A base URL of spaces counts as blank and is refused before an address is formed, hence no
    // Url in the result.
    const RemoteVersionListResult blank = Fetch("  ");
    EXPECT_EQ(blank.Error, "Base URL đang trống.");
    EXPECT_FALSE(blank.Url.has_value());
}

TEST_F(RemoteVersionCatalogTest, HttpCatalogueIsAskedForWithAFreshAddress) {
    testing::LoopbackHttpServer server;
    // Filled by the route's handler through a reference while Fetch waits, so it is read only
    // after Fetch has returned.
    std::string target;
    RemoteVersionIndex index;
    index.entries = {Entry("1.2", "android", "1.2/android"), Entry("1.3", "android", "1.3/android")};
    const std::string body = RemoteVersionCatalog::ToJson(index);
    server.server().Get("/remote/versions.json",
                        [&](const httplib::Request& request, httplib::Response& response) {
                            target = request.target;
                            response.set_content(body, "application/json");
                        });
    server.Start();

    // BaseUrl() ends in a slash: "remote" is appended as it stands and the request still arrives
    // at /remote/versions.json.
    const RemoteVersionListResult result = Fetch(server.BaseUrl() + "remote");
    ASSERT_TRUE(result.Ok()) << *result.Error;
    EXPECT_EQ(Versions(result), (std::vector<std::string>{"1.3", "1.2"}));
    EXPECT_TRUE(target.starts_with("/remote/versions.json?t=")) << target;
    EXPECT_TRUE(result.Url->starts_with(server.BaseUrl() + "remote/versions.json?t="));

    // No route is registered under this path, so the server's answer is an error status rather
    // than a catalogue.
    const RemoteVersionListResult missing = Fetch(server.BaseUrl() + "elsewhere");
    EXPECT_TRUE(missing.Error->starts_with("Không tải được versions.json: ")) << *missing.Error;
}

TEST(RemoteVersionCompareTest, VersionsFirstNewestFirstThenTextsDescending) {
    struct Case {
        const char* a;
        const char* b;
        // -1 puts a ahead of b in a newest-first list, 1 puts it behind, and 0 means neither goes
        // first.
        int order;
    };
    // With equal leading parts the longer version goes first, so "1.2" against "1.2.0" gives 1.
    // Outer spaces do not count. Texts compare by character code: 'B' (66) is below 'b' (98), so
    // in descending order "Beta" follows "beta".
    const Case cases[] = {
        {"2.0", "1.10.0", -1}, {"1.9.2", "1.10.0", 1}, {"1.2", "1.2.0", 1},
        {" 1.2 ", "1.2", 0},   {"1.0", "beta", -1},    {"beta", "1.0", 1},
        {"beta", "alpha", -1}, {"Beta", "beta", 1},    {"", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(RemoteVersionCatalog::CompareVersionsDescending(c.a, c.b), c.order);
    }
}

}  // namespace
}  // namespace game
