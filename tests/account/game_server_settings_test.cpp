/*
 * Checks how the server settings are put together: the base address is normalised or refused, and
 * the keys come from environment variables first and from a JSON settings file second. The tests
 * change the real process environment, so each variable is unset before it matters and again right
 * after the settings are read. Bad files must lead to empty keys and a logged error, without any
 * part of the key in the log.
 */
#include "account/game_server_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/test_host.h"

namespace game {
namespace {

TEST(GameServerSettingsTest, BaseAddressesAreSecureOrLocalAndEndInASlash) {
    struct Case {
        const char* url;
        const char* expected;
    };
    const Case cases[] = {
        {"https://game.example.com/", "https://game.example.com/"},
        {"  https://game.example.com/v1  ", "https://game.example.com/v1/"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/"},
        {"http://localhost:9/", "http://localhost:9/"},
        {"http://[::1]:9/", "http://[::1]:9/"},
        {"", ""},
        {"http://game.example.com/", ""},
        {"http://127.0.0.1.example.com/", ""},
        {"http://127.0.0.1@example.com/", ""},
        {"http://localhost.example.com/", ""},
        {"ftp://127.0.0.1/", ""},
        {"https://", ""},
        {"game.example.com", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GameServerSettings::NormaliseBaseUrl(c.url), c.expected) << c.url;
}

TEST(GameServerSettingsTest, TheEnvironmentOverridesAddressAndKey) {
    engine::TestHost host;
    unsetenv(GameServerSettings::kBaseUrlVariable);
    unsetenv(GameServerSettings::kApiKeyVariable);
    const GameServerSettings defaults = GameServerSettings::FromEnvironment();
    EXPECT_EQ(defaults.GameServerBaseUrl, "");

    setenv(GameServerSettings::kBaseUrlVariable, "https://game.example.com", 1);
    setenv(GameServerSettings::kApiKeyVariable, "0a1b2c3d-0000-4000-8000-123456789abc", 1);
    const GameServerSettings overridden = GameServerSettings::FromEnvironment();
    // Unset before the checks, so that the values do not reach later tests in the same process.
    unsetenv(GameServerSettings::kBaseUrlVariable);
    unsetenv(GameServerSettings::kApiKeyVariable);
    EXPECT_EQ(overridden.GameServerBaseUrl, "https://game.example.com/");
    EXPECT_EQ(overridden.GameServerApiKey, "0a1b2c3d-0000-4000-8000-123456789abc");
    // A field that was not overridden keeps its default.
    EXPECT_EQ(overridden.RecordMediaType, defaults.RecordMediaType);
}

TEST(GameServerSettingsTest, KeysComeFromTheEnvironmentElseTheUsersSettingsFile) {
    engine::TestHost host;
    constexpr const char* kFileApiKey = "0a1b2c3d-0000-4000-8000-123456789abc";
    constexpr const char* kFileRemovalKey = "Rk7Qz2Lm9Xw4Tn6Vb8Hc1Jd3Fg5Sa0Pe";
    constexpr const char* kEnvironmentRemovalKey = "Zz7Qz2Lm9Xw4Tn6Vb8Hc1Jd3Fg5Sa0Pe";
    struct Case {
        const char* name;
        const char* file;  // none: no settings file
        const char* environmentRemovalKey;
        std::string apiKey;
        std::string removalKey;
        bool logsError;
    };
    // The API key is written with a blank on either side while the cases expect it without, so
    // reading the file has to trim it.
    const std::string file = std::string(R"({"GameServerApiKey": " )") + kFileApiKey +
                             R"( ", "AccountRemovalKey": ")" + kFileRemovalKey + R"("})";
    const Case cases[] = {
        {"no file, no environment", nullptr, nullptr, "", "", false},
        {"file", file.c_str(), nullptr, kFileApiKey, kFileRemovalKey, false},
        {"the environment wins", file.c_str(), kEnvironmentRemovalKey, kFileApiKey, kEnvironmentRemovalKey,
         false},
        {"not an object", R"(["GameServerApiKey"])", nullptr, "", "", true},
        {"not JSON", R"({"AccountRemovalKey": "Rk7Qz2)", nullptr, "", "", true},
        {"a key that is not a text", R"({"AccountRemovalKey": 42})", nullptr, "", "", true},
    };
    // Stays unset for the whole table, so an API key in the result can only come from the file.
    unsetenv(GameServerSettings::kApiKeyVariable);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture capture;
        // Written in every case, so that no text from the case before remains. Where there should
        // be no file, the empty one is then removed.
        engine::PersistentFiles::WriteText(GameServerSettings::kSettingsFileName, c.file ? c.file : "");
        if (!c.file) std::filesystem::remove(host.dataFolder() / GameServerSettings::kSettingsFileName);
        if (c.environmentRemovalKey) {
            setenv(GameServerSettings::kRemovalKeyVariable, c.environmentRemovalKey, 1);
        } else {
            unsetenv(GameServerSettings::kRemovalKeyVariable);
        }

        const GameServerSettings settings = GameServerSettings::FromEnvironment();
        unsetenv(GameServerSettings::kRemovalKeyVariable);
        EXPECT_EQ(settings.GameServerApiKey, c.apiKey);
        EXPECT_EQ(settings.AccountRemovalKey, c.removalKey);
        bool errorLogged = false;
        // One error line is enough; lines of other levels do not count.
        for (const engine::LogLine& line : capture.Lines())
            errorLogged |= line.level == engine::LogLevel::Error;
        EXPECT_EQ(errorLogged, c.logsError);
        // This is the start of the file's removal key and also stands in the broken JSON, so an
        // error message that quotes the unreadable text would fail here.
        EXPECT_FALSE(capture.Contains("Rk7Qz2"));
    }
}

}  // namespace
}  // namespace game
