#pragma once

#include <optional>
#include <string_view>

namespace engine {

// How the device reaches the network: not at all, over a carrier's data network, or over a local one
// (Wi-Fi, cable).
enum class NetworkReach { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// Whether the network can be used. The environment variable OSTIV_NETWORK, read at each call, forces the
// answer: "online" (a local network), "mobile" (a carrier's data network) or "offline". Otherwise
// DeviceInfo answers (its override first, then whether a non-loopback interface is up, and whether only
// cellular ones are).
class NetworkReachability {
public:
    static constexpr const char* kEnvironmentVariable = "OSTIV_NETWORK";

    static bool IsReachable();
    static NetworkReach Reach();
    // The forced answer for an OSTIV_NETWORK value; nothing for any other value.
    static std::optional<NetworkReach> ParseForced(std::string_view value);
};

}  // namespace engine
