#pragma once

#include <string>

namespace game {

// Where the game's event SDK sends: settings of the user's machine, never content or the binary. The key
// is never logged.
struct TallybinTrackingConfig {
    std::string ApiEndpoint;
    std::string ApiKey;
};

}  // namespace game
