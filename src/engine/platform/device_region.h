#pragma once

#include <string>

namespace engine {

// The device's region as a two-letter code ("FR"), "001" for the world, "" when unknown. By default taken
// from the locale of the environment (LC_ALL, then LANG: "fr_FR.UTF-8" gives "FR"); a set code replaces it
// until the next boot. Any thread.
class DeviceRegion {
public:
    static std::string Code();
    static void Set(const std::string& code);
};

}  // namespace engine
