#pragma once

#include <string>

namespace game {

// The device identity and the internet check.
class GameConfig {
public:
    static constexpr const char* kDeviceIdKey = "device_id";

    // Fixed on first use: the stored "device_id", else the trimmed platform identifier, stored then.
    static std::string DeviceId();
    static std::string GetDeviceID() { return DeviceId(); }
    // True only when the platform reports no reachable network at all.
    static bool NoInternet();
};

}  // namespace game
