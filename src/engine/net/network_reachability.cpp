#include "engine/net/network_reachability.h"

#include <cstdlib>

#include "engine/platform/device_info.h"

namespace engine {

std::optional<bool> NetworkReachability::ParseForced(std::string_view value) {
    if (value == "online") return true;
    if (value == "offline") return false;
    return std::nullopt;
}

bool NetworkReachability::IsReachable() {
    if (const char* value = std::getenv(kEnvironmentVariable)) {
        if (auto forced = ParseForced(value)) return *forced;
    }
    return DeviceInfo::IsNetworkReachable();
}

}  // namespace engine
