#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Whether the network can be used. The environment variable OSTIV_NETWORK, read at each call, forces the
// answer: "online" or "offline". Otherwise DeviceInfo answers (its override first, then whether a
// non-loopback interface is up).
class NetworkReachability {
public:
    static constexpr const char* kEnvironmentVariable = "OSTIV_NETWORK";

    static bool IsReachable();
    // The forced answer for an OSTIV_NETWORK value; nothing for any other value.
    static std::optional<bool> ParseForced(std::string_view value);
};

}  // namespace engine
