#pragma once

#include <optional>

#include "analytics_sdk/tallybin_manager.h"
#include "analytics_sdk/tallybin_tracking_config.h"

namespace app {

// The event SDK's collector and key: OSTIV_TALLYBIN_ENDPOINT and OSTIV_TALLYBIN_API_KEY, else the members
// "TallybinApiEndpoint" and "TallybinApiKey" of the data folder's "settings.json". The endpoint follows
// the game server's rule (https, or http to this machine). None, with one line saying so (never the key),
// when either is missing or the endpoint is refused.
struct TallybinSettings {
    static constexpr const char* kEndpointVariable = "OSTIV_TALLYBIN_ENDPOINT";
    static constexpr const char* kApiKeyVariable = "OSTIV_TALLYBIN_API_KEY";
    static constexpr const char* kEndpointSetting = "TallybinApiEndpoint";
    static constexpr const char* kApiKeySetting = "TallybinApiKey";

    static std::optional<game::TallybinTrackingConfig> Read();
    // What the default user properties read of the loaded save; none without one.
    static std::optional<game::TallybinSaveFacts> ReadSaveFacts();
};

}  // namespace app
