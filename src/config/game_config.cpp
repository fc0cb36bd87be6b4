/*
 * Supplies a device identifier that stays fixed once stored in PlayerPrefs, and a check for a
 * missing network.
 */
#include "config/game_config.h"

#include <algorithm>
#include <cctype>

#include "engine/net/network_reachability.h"
#include "engine/platform/device_info.h"
#include "engine/platform/player_prefs.h"

namespace game {
namespace {

std::string Trimmed(const std::string& text) {
    // Takes unsigned char because std::isspace is undefined for negative char values.
    auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), isSpace);
    auto end = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    // For all-blank text the forward search stops at the end and the backward one at the start, so
    // begin is not before end and the result is empty.
    return begin < end ? std::string(begin, end) : std::string();
}

}  // namespace

std::string GameConfig::DeviceId() {
    if (engine::PlayerPrefs::HasKey(kDeviceIdKey)) return engine::PlayerPrefs::GetString(kDeviceIdKey);
    std::string id = Trimmed(engine::DeviceInfo::UniqueIdentifier());
    engine::PlayerPrefs::SetString(kDeviceIdKey, id);
    return id;
}

bool GameConfig::NoInternet() {
    return !engine::NetworkReachability::IsReachable();
}

}  // namespace game
