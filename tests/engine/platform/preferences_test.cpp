/*
 * Checks typed preferences, both through the static PlayerPrefs calls and directly on the JSON
 * file store behind them. Values set through PlayerPrefs go to the current store, and Save writes
 * them to prefs.json in that store's folder. A new store on the same folder reads the file while
 * it is being constructed, which is how the tests tell saved values from values only held in
 * memory. The remaining tests cover damaged files, single bad entries and a failed write.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/json_file_preference_store.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/scratch_folder.h"

namespace engine {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    // The current store is static, so without this one test's store would still serve the next
    // test.
    ~PreferencesTest() override { PlayerPrefs::SetStore(nullptr); }

    std::filesystem::path File(const char* name) const { return folder_.Path() / name; }

    testing::ScratchFolder folder_;
};

TEST_F(PreferencesTest, ValuesSurviveInAFreshStoreWithTheirTypes) {
    {
        auto store = std::make_shared<JsonFilePreferenceStore>(folder_.Path());
        PlayerPrefs::SetStore(store);
        PlayerPrefs::SetInt("RemoteData_MasterVersion", 7);
        PlayerPrefs::SetInt("whole", 2);
        PlayerPrefs::SetFloat("volume", 0.1f);
        PlayerPrefs::SetFloat("round", 2.f);
        // JSON has no number for infinity or NaN, so these two show that the store has its own way
        // of keeping them.
        PlayerPrefs::SetFloat("huge", std::numeric_limits<float>::infinity());
        PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        PlayerPrefs::SetString("RemoteData_BundleVersion", "1.2.0 \"ü\"");
        PlayerPrefs::SetString("gone", "x");
        PlayerPrefs::DeleteKey("gone");
        ASSERT_TRUE(PlayerPrefs::Save());
    }
    // PlayerPrefs held the first store until now; from this point the values can only come from
    // the file.
    PlayerPrefs::SetStore(std::make_shared<JsonFilePreferenceStore>(folder_.Path()));
    EXPECT_EQ(PlayerPrefs::GetInt("RemoteData_MasterVersion"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("whole"), 2);
    // Compared exactly: a float must survive the trip through text without losing a bit.
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("round"), 2.f);
    // A whole float stays a float and an int stays an int, so reading either as the other type
    // gives the default.
    EXPECT_EQ(PlayerPrefs::GetInt("round", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("whole", -1.f), -1.f);
    EXPECT_EQ(PlayerPrefs::GetFloat("huge"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetString("RemoteData_BundleVersion"), "1.2.0 \"ü\"");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));

    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(JsonFilePreferenceStore(folder_.Path()).HasKey("whole"));
    EXPECT_FALSE(PersistentFiles::Exists(File("prefs.json.tmp")));
}

TEST_F(PreferencesTest, AnotherTypeOrAMissingKeyReadsAsTheDefault) {
    // Without a store PlayerPrefs still keeps values in memory, which is enough for this test.
    PlayerPrefs::SetStore(nullptr);
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::SetString("s", "text");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    const Case cases[] = {
        {"i", 5, -1.f, "d"},
        {"f", -1, 1.5f, "d"},
        {"s", -1, -1.f, "text"},
        {"missing", -1, -1.f, "d"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -1.f), c.asFloat) << c.key;
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "d"), c.asString) << c.key;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    // Setting a key to another type replaces the earlier entry, so the old 5 must not come back.
    PlayerPrefs::SetString("i", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
}

TEST_F(PreferencesTest, UnusableFileIsSetAsideAndTheStoreStartsEmpty) {
    // In turn: cut-off JSON, an empty file, an array at the top, a section of the wrong kind, and
    // bytes that are not UTF-8.
    const char* contents[] = {
        "{\"ints\": {\"a\": 1", "", "[1, 2]", "{\"ints\": [1]}", "\xff\xfe garbage",
    };
    for (const char* content : contents) {
        // Later rounds overwrite the file saved by the round before. They also find an older
        // prefs.json.corrupt, which setting the file aside has to replace.
        ASSERT_TRUE(PersistentFiles::WriteText(File("prefs.json"), content));
        // The capture must exist before the store, because the error is logged during
        // construction.
        LogCapture capture;
        JsonFilePreferenceStore store(folder_.Path());
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "prefs.json")) << content;
        EXPECT_FALSE(store.HasKey("a")) << content;
        EXPECT_EQ(PersistentFiles::ReadText(File("prefs.json.corrupt")), content);
        EXPECT_FALSE(PersistentFiles::Exists(File("prefs.json")));

        // Setting a file aside leaves the store usable, and saving creates a new prefs.json.
        store.Set("after", 1);
        ASSERT_TRUE(store.Save());
        EXPECT_TRUE(JsonFilePreferenceStore(folder_.Path()).HasKey("after"));
    }
}

TEST_F(PreferencesTest, UnreadableEntriesAreSkippedAndTheRestKept) {
    // In "ints", 3000000000 is above the 32-bit limit of 2147483647, 1.5 is not whole and "3" is a
    // string, so only "ok" loads. In "floats" the whole number 2 is accepted as 2.0.
    ASSERT_TRUE(PersistentFiles::WriteText(File("prefs.json"), R"({
        "ints": {"ok": 3, "text": "3", "big": 3000000000, "fraction": 1.5},
        "floats": {"f": 2, "bad": "two"},
        "strings": {"s": "v", "n": 4},
        "unknown": 1
    })"));
    JsonFilePreferenceStore store(folder_.Path());
    EXPECT_EQ(store.Get("ok"), PreferenceValue(3));
    EXPECT_EQ(store.Get("f"), PreferenceValue(2.f));
    EXPECT_EQ(store.Get("s"), PreferenceValue(std::string("v")));
    for (const char* key : {"text", "big", "fraction", "bad", "n"}) EXPECT_FALSE(store.HasKey(key)) << key;
    // Single bad entries do not condemn the file, so it is not set aside.
    EXPECT_FALSE(PersistentFiles::Exists(File("prefs.json.corrupt")));
}

TEST_F(PreferencesTest, SaveReportsAFailedWrite) {
    ASSERT_TRUE(PersistentFiles::WriteText(File("blocker"), "a file where a folder should be"));
    // The store's folder is in fact a file, so prefs.json cannot be created below it.
    JsonFilePreferenceStore store(File("blocker"));
    store.Set("k", 1);
    LogCapture capture;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "not saved"));
    // A failed save loses nothing in memory, so the caller can try again.
    EXPECT_EQ(store.Get("k"), PreferenceValue(1));
}

}  // namespace
}  // namespace engine
