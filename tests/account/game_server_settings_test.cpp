#include "account/game_server_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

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
    unsetenv(GameServerSettings::kBaseUrlVariable);
    unsetenv(GameServerSettings::kApiKeyVariable);
    const GameServerSettings defaults = GameServerSettings::FromEnvironment();
    EXPECT_EQ(defaults.GameServerBaseUrl, "");
    EXPECT_EQ(defaults.GameServerApiKey.size(), 36u);

    setenv(GameServerSettings::kBaseUrlVariable, "https://game.example.com", 1);
    setenv(GameServerSettings::kApiKeyVariable, "0a1b2c3d-0000-4000-8000-123456789abc", 1);
    const GameServerSettings overridden = GameServerSettings::FromEnvironment();
    unsetenv(GameServerSettings::kBaseUrlVariable);
    unsetenv(GameServerSettings::kApiKeyVariable);
    EXPECT_EQ(overridden.GameServerBaseUrl, "https://game.example.com/");
    EXPECT_EQ(overridden.GameServerApiKey, "0a1b2c3d-0000-4000-8000-123456789abc");
    EXPECT_EQ(overridden.RecordMediaType, defaults.RecordMediaType);
}

}  // namespace
}  // namespace game
