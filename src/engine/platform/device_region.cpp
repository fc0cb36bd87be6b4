/*
 * Answers the region question from a code stored under a mutex, and works it out from the
 * environment on each call while none is stored. Set fills the store, and a registered reset
 * empties it again.
 */
#include "engine/platform/device_region.h"

#include <cstdlib>
#include <mutex>
#include <optional>

#include "engine/platform/static_resets.h"

namespace engine {

namespace {

struct DeviceRegionState {
    std::mutex mutex;
    std::optional<std::string> code;
};

DeviceRegionState& RegionState() {
    static DeviceRegionState state;
    return state;
}

const StaticResetRegistration kDeviceRegionReset{"DeviceRegion", [] {
                                                     std::lock_guard lock(RegionState().mutex);
                                                     RegionState().code.reset();
                                                 }};

// "fr_FR.UTF-8" -> "FR"; "" when the locale names no territory.
std::string RegionOfLocale(const char* locale) {
    if (locale == nullptr) return "";
    const std::string text = locale;
    const auto underscore = text.find('_');
    if (underscore == std::string::npos) return "";
    // The territory ends at the encoding or the modifier, whichever comes first: in "fr_FR.UTF-8"
    // the underscore is at 2 and the dot at 5, so two characters are taken.
    const auto end = text.find_first_of(".@", underscore);
    return text.substr(underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1);
}

std::string EnvironmentRegion() {
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const std::string region = RegionOfLocale(std::getenv(variable));
        // A locale without a territory, such as "C", does not end the search; LANG is still tried
        // after it.
        if (!region.empty()) return region;
    }
    return "";
}

}  // namespace

std::string DeviceRegion::Code() {
    {
        std::lock_guard lock(RegionState().mutex);
        // An empty string that was set counts as a code too, so it hides the environment.
        if (RegionState().code) return *RegionState().code;
    }
    return EnvironmentRegion();
}

void DeviceRegion::Set(const std::string& code) {
    std::lock_guard lock(RegionState().mutex);
    RegionState().code = code;
}

}  // namespace engine
