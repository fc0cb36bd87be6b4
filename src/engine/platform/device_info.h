#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class DeviceInfo {
public:
    // A GUID made on first use and kept in the data folder file "device_id"; the same text every time after.
    static std::string UniqueIdentifier();
    // True while some network interface other than loopback is up and running. The system is asked at
    // most once a second of WallClock time (its list of interfaces costs a socket and several system
    // calls), and again at once after a change notice (a new override or probe); in between the last answer
    // holds. Any thread.
    static bool IsNetworkReachable();
    // A fixed answer for IsNetworkReachable; nothing goes back to asking the system. Every call is a
    // change notice.
    static void SetReachabilityOverride(std::optional<bool> reachable);
    // True when every non-loopback interface that is up and running is a cellular modem's ("rmnet",
    // "wwan", "ccmni"); false when there is none, and while the reachability override holds. Any thread.
    static bool IsOnCarrierDataNetworkOnly();
    // Tests replace how the system is asked; an empty function restores the real question. Reset at
    // every boot, as is the last answer.
    static void SetNetworkProbe(std::function<bool()> probe);
    // The device's physical memory in megabytes; 0 when the system does not tell.
    static int32_t SystemMemorySize();
    // A fixed answer for SystemMemorySize (tests); none goes back to asking the system.
    static void SetSystemMemoryOverride(std::optional<int32_t> megabytes);
};

}  // namespace engine
