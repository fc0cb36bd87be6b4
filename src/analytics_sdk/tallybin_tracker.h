#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "analytics_sdk/property_value.h"
#include "analytics_sdk/sdk_runtime_state.h"

namespace game {

// The event SDK's public face. No operation throws; refusals are warned of once per kind. Init, the pause
// notifications and Shutdown come from the main thread; Record, the setters and the getters from any.
class TallybinTracker {
public:
    // The bound the host's quit gives Shutdown.
    static constexpr std::chrono::milliseconds QuitShutdownBound{2'000};

    static void Init(std::string_view apiEndpoint, std::string_view apiKey);
    static void Record(std::string_view eventName, const PropertyMap* eventParams);
    static void Record(std::string_view eventName, const PropertyMap& eventParams) {
        Record(eventName, &eventParams);
    }
    static void SetCommonProperty(std::string_view key, PropertyValue value);
    static void SetCommonProperties(const PropertyMap& properties);
    // Cleared first; true after initialization with a canonical id.
    static bool TryGetUserPseudoId(std::string& userPseudoId);
    // Cleared first; true once the collector resolved the country.
    static bool TryGetCountry(std::string& country);
    static void HandleApplicationPause(bool isPaused);
    // Ends the SDK's threads by the deadline (see SdkRuntimeState::Shutdown); the SDK stays off until the
    // next boot. True when everything ended in time.
    static bool Shutdown(std::chrono::steady_clock::time_point deadline);

    // The process's runtime state; made on first use, made again at every boot (the old one shut down).
    static SdkRuntimeState& RuntimeState();
    // Replaces the runtime state (the old one is shut down); for a boot and for tests.
    static void InstallRuntimeState(std::unique_ptr<SdkRuntimeState> state);

private:
    static void EnsurePauseHandler();
};

}  // namespace game
