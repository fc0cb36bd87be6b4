#pragma once

#include <cstdint>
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
    // The device's physical memory in megabytes; 0 when the system does not tell.
    static int32_t SystemMemorySize();
    // A fixed answer for SystemMemorySize (tests); none goes back to asking the system.
    static void SetSystemMemoryOverride(std::optional<int32_t> megabytes);
};

}  // namespace engine
