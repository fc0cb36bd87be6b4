#pragma once

#include <optional>
#include <string>

namespace engine {

class DeviceInfo {
public:
    // A GUID made on first use and kept in the data folder file "device_id"; the same text every time after.
    static std::string UniqueIdentifier();
    // True while some network interface other than loopback is up and running.
    static bool IsNetworkReachable();
    // A fixed answer for IsNetworkReachable; nothing goes back to asking the system.
    static void SetReachabilityOverride(std::optional<bool> reachable);
};

}  // namespace engine
