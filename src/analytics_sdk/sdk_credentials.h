#pragma once

#include <string>

namespace game {

// Where the SDK sends its events: the collector's address and its API key. The key is never logged.
struct SdkCredentials {
    std::string ApiEndpoint;
    std::string ApiKey;
};

}  // namespace game
