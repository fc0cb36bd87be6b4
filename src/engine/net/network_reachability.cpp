/*
 * Answers reachability questions from the environment variable first and from DeviceInfo
 * otherwise. Both questions read the variable through ParseForced, so they agree on what it
 * forces.
 */
#include "engine/net/network_reachability.h"

#include <cstdlib>

#include "engine/platform/device_info.h"

namespace engine {

// The match is exact: "Online" or an empty value forces nothing.
std::optional<NetworkReach> NetworkReachability::ParseForced(std::string_view value) {
    if (value == "online") return NetworkReach::ViaLocalAreaNetwork;
    if (value == "mobile") return NetworkReach::ViaCarrierDataNetwork;
    if (value == "offline") return NetworkReach::NotReachable;
    return std::nullopt;
}

bool NetworkReachability::IsReachable() {
    if (const char* value = std::getenv(kEnvironmentVariable)) {
        if (auto forced = ParseForced(value)) return *forced != NetworkReach::NotReachable;
    }
    return DeviceInfo::IsNetworkReachable();
}

NetworkReach NetworkReachability::Reach() {
    if (const char* value = std::getenv(kEnvironmentVariable)) {
        if (auto forced = ParseForced(value)) return *forced;
    }
    // Asked first, because a false answer to the carrier question below is read as a local
    // network.
    if (!DeviceInfo::IsNetworkReachable()) return NetworkReach::NotReachable;
    return DeviceInfo::IsOnCarrierDataNetworkOnly() ? NetworkReach::ViaCarrierDataNetwork
                                                    : NetworkReach::ViaLocalAreaNetwork;
}

}  // namespace engine
