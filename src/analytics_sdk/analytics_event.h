#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analytics_sdk/analytics_property_map.h"
#include "analytics_sdk/property_value.h"
#include "analytics_sdk/sdk_runtime_metadata.h"
#include "analytics_sdk/sdk_state_snapshot.h"

namespace game {

// One event as it is kept and uploaded: its compact JSON line, built once. The common properties come first
// in their order, the event's own properties over them (a shared key keeps the common one's place), then
// the SDK's fields from "event_id" to "device". Immutable; shared between threads.
class AnalyticsEvent {
public:
    const std::string& Id() const { return id_; }
    // Absent for an event read back from the local store.
    const std::optional<std::string>& Name() const { return name_; }
    // The merged common and event properties; absent for an event read back.
    const std::optional<AnalyticsPropertyMap>& Properties() const { return properties_; }
    const std::string& Json() const { return json_; }
    // The event's time ("_ts"), Unix milliseconds.
    int64_t CreatedAtMillis() const { return createdAtMillis_; }

    // Checks the name and the properties (event limits, null values kept; reserved keys dropped with a
    // warning once), then builds the record at the device clock's time. Nothing when refused.
    static std::shared_ptr<const AnalyticsEvent> TryCreateNormal(std::string_view name,
                                                                 const PropertyMap* eventProperties,
                                                                 const SdkStateSnapshot* stateSnapshot,
                                                                 const SdkRuntimeMetadata* runtimeMetadata,
                                                                 int64_t sessionStartTimestampMillis,
                                                                 int64_t engagementTimeMillis);
    // From properties the contract already passed; nothing only when the JSON cannot be written.
    static std::shared_ptr<const AnalyticsEvent> TryCreateNormalFromCanonicalProperties(
        std::string_view name, AnalyticsPropertyMap eventProperties, const SdkStateSnapshot* stateSnapshot,
        const SdkRuntimeMetadata* runtimeMetadata, int64_t sessionStartTimestampMillis,
        int64_t engagementTimeMillis);
    // Without snapshot or metadata; std::invalid_argument("Invalid analytics event.") when refused.
    static std::shared_ptr<const AnalyticsEvent> Create(std::string_view name, const PropertyMap& properties);
    static std::shared_ptr<const AnalyticsEvent> FromStored(std::string id, std::string json,
                                                            int64_t createdAtMillis);

private:
    AnalyticsEvent() = default;

    std::string id_;
    std::optional<std::string> name_;
    std::optional<AnalyticsPropertyMap> properties_;
    std::string json_;
    int64_t createdAtMillis_ = 0;
};

}  // namespace game
