#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "analytics_sdk/analytics_property_map.h"
#include "analytics_sdk/property_value.h"
#include "analytics_sdk/sdk_runtime_metadata.h"
#include "analytics_sdk/sdk_state_snapshot.h"
#include "engine/platform/guid.h"

namespace game {

// One event as it is kept and uploaded: its compact JSON line. The common properties come first in their
// order, the event's own properties over them (a shared key keeps the common one's place), then the SDK's
// fields from "event_id" to "device". Immutable to its users and shared between threads: an event the
// tracker captured is written once, at the first call that needs its text (the pipeline's worker), under a
// once-flag; every call sees the same text.
class AnalyticsEvent {
    struct PrivateTag {
        explicit PrivateTag() = default;
    };

public:
    explicit AnalyticsEvent(PrivateTag) {}
    AnalyticsEvent(const AnalyticsEvent&) = delete;
    AnalyticsEvent& operator=(const AnalyticsEvent&) = delete;

    // 32 lower-case hex digits.
    const std::string& Id() const;
    // Absent for an event read back from the local store.
    const std::optional<std::string>& Name() const { return name_; }
    // The merged common and event properties; absent for an event read back.
    const std::optional<AnalyticsPropertyMap>& Properties() const;
    const std::string& Json() const;
    // The UTF-8 bytes of Json(), known from the start (without writing a captured event's text): what the
    // memory queue's byte bound counts.
    int64_t JsonBytes() const { return jsonBytes_; }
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
    // From properties the contract already passed, written at once; nothing only when the JSON cannot be
    // written.
    static std::shared_ptr<const AnalyticsEvent> TryCreateNormalFromCanonicalProperties(
        std::string_view name, AnalyticsPropertyMap eventProperties, const SdkStateSnapshot* stateSnapshot,
        const SdkRuntimeMetadata* runtimeMetadata, int64_t sessionStartTimestampMillis,
        int64_t engagementTimeMillis);
    // The tracker's path, for the caller's thread: the same record as above, kept as it is (the snapshot
    // and metadata shared) with only its exact JSON size worked out; the text, byte for byte the one
    // above, is written at the first call that needs it. Nothing when the JSON could not be written.
    static std::shared_ptr<const AnalyticsEvent> TryCaptureNormal(
        std::string_view name, AnalyticsPropertyMap eventProperties,
        std::shared_ptr<const SdkStateSnapshot> stateSnapshot,
        std::shared_ptr<const SdkRuntimeMetadata> runtimeMetadata, int64_t sessionStartTimestampMillis,
        int64_t engagementTimeMillis);
    // Without snapshot or metadata; std::invalid_argument("Invalid analytics event.") when refused.
    static std::shared_ptr<const AnalyticsEvent> Create(std::string_view name, const PropertyMap& properties);
    static std::shared_ptr<const AnalyticsEvent> FromStored(std::string id, std::string json,
                                                            int64_t createdAtMillis);

private:
    // What a captured event's line is written from, until it is written.
    struct CapturedRecord {
        engine::Guid id;
        AnalyticsPropertyMap eventProperties;
        std::shared_ptr<const SdkStateSnapshot> snapshot;
        std::shared_ptr<const SdkRuntimeMetadata> metadata;
        int64_t sessionStartMillis = 0;
        int64_t engagementMillis = 0;
    };

    void EnsureWritten() const;

    mutable std::string id_;
    std::optional<std::string> name_;
    mutable std::optional<AnalyticsPropertyMap> properties_;
    mutable std::string json_;
    int64_t createdAtMillis_ = 0;
    int64_t jsonBytes_ = 0;
    mutable std::optional<CapturedRecord> captured_;
    mutable std::once_flag written_;
};

}  // namespace game
