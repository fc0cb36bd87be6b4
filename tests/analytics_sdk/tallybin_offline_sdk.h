#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "analytics_sdk/tallybin_manager.h"
#include "analytics_sdk/tallybin_tracker.h"

namespace game::testing {

// Frames from TallybinManager::Initialize until it is initialised and has set its defaults.
inline constexpr int kTallybinStartFrames = 4;

// The event SDK over a runtime state without network workers: what is recorded stays in its memory queue.
inline void InstallOfflineTallybin(SdkRuntimeOptions options = {}) {
    if (!options.EventWorker)
        options.EventWorker = [](SdkRuntimeState&) { return std::unique_ptr<EventPipelineWorker>(); };
    if (!options.BootstrapWorker)
        options.BootstrapWorker = [](SdkRuntimeState&) { return std::unique_ptr<SdkBootstrapWorker>(); };
    TallybinTracker::InstallRuntimeState(std::make_unique<SdkRuntimeState>(std::move(options)));
}

// Configures the manager and starts it over the offline SDK; the caller steps kTallybinStartFrames frames.
inline void StartOfflineTallybin(TallybinManager& manager) {
    InstallOfflineTallybin();
    manager.Configuration = TallybinTrackingConfig{"http://127.0.0.1:9/c", "test-key"};
    manager.Initialize();
}

inline std::vector<AnalyticsEventPtr> QueuedTallybinEvents() {
    const std::shared_ptr<BoundedEventBuffer> queue = TallybinTracker::RuntimeState().EventQueue();
    return queue ? queue->Snapshot() : std::vector<AnalyticsEventPtr>{};
}

inline size_t QueuedTallybinEventCount(std::string_view name) {
    size_t count = 0;
    for (const AnalyticsEventPtr& event : QueuedTallybinEvents()) count += event->Name() == name;
    return count;
}

// The common property as the SDK keeps it; null when it is not set.
inline const AnalyticsValue* TallybinCommonProperty(std::string_view key) {
    static std::shared_ptr<const SdkStateSnapshot> kept;
    kept = TallybinTracker::RuntimeState().StateStore().GetSnapshot();
    return kept ? kept->CommonProperties.Find(key) : nullptr;
}

inline std::string TallybinValueText(const PropertyValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::nullptr_t>) {
                return "";
            } else if constexpr (std::is_same_v<Held, std::string>) {
                return held;
            } else if constexpr (std::is_arithmetic_v<Held>) {
                return fmt::format("{}", held);
            } else {
                return "[...]";
            }
        },
        value.Get());
}

// "name key=value ..." of one record the manager sent.
inline std::string TallybinRecordText(std::string_view name, const PropertyMap& properties) {
    std::string text(name);
    for (const auto& [key, value] : properties) text += " " + key + "=" + TallybinValueText(value);
    return text;
}

}  // namespace game::testing
