#pragma once

#include <string>
#include <string_view>

namespace game {

// Where and how the game server is reached. Installed from the environment at every boot; read-only while
// the game runs. The API key is never written to the log.
struct GameServerSettings {
    static constexpr const char* kBaseUrlVariable = "OSTIV_GAME_SERVER_URL";
    static constexpr const char* kApiKeyVariable = "OSTIV_GAME_SERVER_API_KEY";

    // Absolute address ending in "/"; empty: no request is sent at all.
    std::string GameServerBaseUrl;
    // Value of "X-API-Key" on every request.
    std::string GameServerApiKey;
    // "Content-Type" of the binary record bodies.
    std::string RecordMediaType;
    // Carried in the account-removal body.
    std::string AccountRemovalKey;
    double RequestTimeoutSeconds = 30;
    double ConnectTimeoutSeconds = 10;

    // The built-in values: no server address (a build names its server through the environment).
    static GameServerSettings Defaults();
    // Defaults, with the address and the key taken from the environment when set there.
    static GameServerSettings FromEnvironment();

    static const GameServerSettings& Current();
    static void Install(GameServerSettings settings);

    // The address as requests use it: trimmed, with a closing "/". Empty when refused: anything but https,
    // except plain http to this machine (127.x.x.x, localhost, [::1]).
    static std::string NormaliseBaseUrl(std::string_view url);
};

}  // namespace game
