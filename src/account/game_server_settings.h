#pragma once

#include <string>
#include <string_view>

namespace game {

// Where and how the game server is reached. Installed at every boot from the environment and the user's
// "settings.json" of the data folder; read-only while the game runs. The two keys are never written to
// the log, and no key is built in: without the API key no request is sent, without the removal key no
// removal.
struct GameServerSettings {
    static constexpr const char* kBaseUrlVariable = "OSTIV_GAME_SERVER_URL";
    static constexpr const char* kApiKeyVariable = "OSTIV_GAME_SERVER_API_KEY";
    static constexpr const char* kRemovalKeyVariable = "OSTIV_ACCOUNT_REMOVAL_KEY";
    // The user's settings file, and its members for the two keys (the environment wins over them).
    static constexpr const char* kSettingsFileName = "settings.json";
    static constexpr const char* kApiKeySetting = "GameServerApiKey";
    static constexpr const char* kRemovalKeySetting = "AccountRemovalKey";

    // Absolute address ending in "/"; empty: no request is sent at all.
    std::string GameServerBaseUrl;
    // Value of "X-API-Key" on every request.
    std::string GameServerApiKey;
    // "Content-Type" of the binary record bodies.
    std::string RecordMediaType;
    // Carried in the account-removal body.
    std::string AccountRemovalKey;
    // Wall-clock limits of every request; a value that is not above 0 counts as the default.
    double RequestTimeoutSeconds = kDefaultRequestTimeoutSeconds;
    double ConnectTimeoutSeconds = kDefaultConnectTimeoutSeconds;
    static constexpr double kDefaultRequestTimeoutSeconds = 30;
    static constexpr double kDefaultConnectTimeoutSeconds = 10;

    // The built-in values: no server address and no keys (a build names its server through the
    // environment).
    static GameServerSettings Defaults();
    // Defaults, with the address from the environment and each key from the environment, else from the
    // user's settings file.
    static GameServerSettings FromEnvironment();

    // A secret of the user's settings: the environment variable, else the member of "settings.json";
    // trimmed, empty when neither has one. Never logged.
    static std::string ReadSecretSetting(const char* variable, const char* member);

    static const GameServerSettings& Current();
    static void Install(GameServerSettings settings);

    // The address as requests use it: trimmed, with a closing "/". Empty when refused (IsAllowedAddress).
    static std::string NormaliseBaseUrl(std::string_view url);
    // https, or plain http to this machine (127.x.x.x, localhost, [::1]); the text already trimmed.
    static bool IsAllowedAddress(std::string_view url);
};

}  // namespace game
