#pragma once

#include <string>

namespace game {

// The keys of the AppMetrica analytics service, set in the editor.
struct AppMetricaTrackingConfig {
    std::string androidApiKey;
    std::string iosApiKey;

    // The key of the Android build, the one this game ships.
    const std::string& ApiKey() const { return androidApiKey; }
};

}  // namespace game
