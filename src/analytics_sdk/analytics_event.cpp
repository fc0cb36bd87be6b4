#include "analytics_sdk/analytics_event.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "analytics_sdk/analytics_property_contract.h"
#include "analytics_sdk/analytics_value_json.h"
#include "analytics_sdk/sdk_diagnostics.h"
#include "analytics_sdk/sdk_event_fields.h"
#include "engine/json/compact_json_writer.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/guid.h"

namespace game {
namespace {

// An event of a handful of properties with the SDK's fields and the device takes 700 to 900 bytes.
constexpr std::size_t kEventJsonReserveBytes = 1024;

void WriteSnapshotEventFields(engine::json::CompactJsonWriter& writer, const SdkStateSnapshot& snapshot,
                              const SdkRuntimeMetadata* metadata, int64_t sessionStartMillis,
                              int64_t eventMillis) {
    const std::string userPseudoId = snapshot.UserPseudoId().value_or("");
    writer.Key("user_pseudo_id");
    writer.String(userPseudoId);
    writer.Key("session_number");
    writer.Integer(snapshot.SessionNumber);
    writer.Key("country");
    writer.String(snapshot.Country());
    WriteRetentionAndContextFields(writer, snapshot.FirstOpenTimestampMillis, userPseudoId,
                                   sessionStartMillis, eventMillis,
                                   metadata ? metadata->TimezoneOffsetSeconds : 0);
}

}  // namespace

std::shared_ptr<const AnalyticsEvent> AnalyticsEvent::TryCreateNormal(
    std::string_view name, const PropertyMap* eventProperties, const SdkStateSnapshot* stateSnapshot,
    const SdkRuntimeMetadata* runtimeMetadata, int64_t sessionStartTimestampMillis,
    int64_t engagementTimeMillis) {
    if (!AnalyticsPropertyContract::IsValidEventName(name)) return nullptr;
    AnalyticsPropertyMap canonical;
    bool skippedReservedKey = false;
    std::string errorCode;
    if (!AnalyticsPropertyContract::TryCanonicalizeProperties(
            eventProperties, AnalyticsPropertyContract::EventPropertyLimits, ScalarNull::Allowed, canonical,
            skippedReservedKey, errorCode)) {
        return nullptr;
    }
    if (skippedReservedKey)
        SdkDiagnostics::WarningOnce(sdk_warning::kReservedEventProperty,
                                    sdk_warning::kReservedEventPropertyMessage);
    return TryCreateNormalFromCanonicalProperties(name, std::move(canonical), stateSnapshot, runtimeMetadata,
                                                  sessionStartTimestampMillis, engagementTimeMillis);
}

std::shared_ptr<const AnalyticsEvent> AnalyticsEvent::TryCreateNormalFromCanonicalProperties(
    std::string_view name, AnalyticsPropertyMap eventProperties, const SdkStateSnapshot* stateSnapshot,
    const SdkRuntimeMetadata* runtimeMetadata, int64_t sessionStartTimestampMillis,
    int64_t engagementTimeMillis) {
    std::shared_ptr<AnalyticsEvent> event(new AnalyticsEvent());
    event->id_ = engine::Guid::NewGuid().ToStringN();
    event->name_ = std::string(name);
    event->createdAtMillis_ = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  engine::DeviceClock::Current()->UtcNow().time_since_epoch())
                                  .count();

    AnalyticsPropertyMap merged;
    if (stateSnapshot) {
        for (const auto& [key, value] : stateSnapshot->CommonProperties)
            if (!AnalyticsPropertyContract::IsReservedKey(key)) merged.Set(key, value);
    }
    if (merged.Size() == 0) {
        merged = std::move(eventProperties);
    } else {
        for (const auto& [key, value] : eventProperties) merged.Set(key, value);
    }

    engine::json::CompactJsonWriter writer;
    writer.Reserve(kEventJsonReserveBytes);
    writer.BeginObject();
    WriteAnalyticsMembers(writer, merged);
    writer.Key("event_id");
    writer.String(event->id_);
    writer.Key("event_name");
    writer.String(name);
    writer.Key("_ts");
    writer.Integer(event->createdAtMillis_);
    if (stateSnapshot)
        WriteSnapshotEventFields(writer, *stateSnapshot, runtimeMetadata, sessionStartTimestampMillis,
                                 event->createdAtMillis_);
    writer.Key("engagement_time_msec");
    writer.Integer(std::max<int64_t>(engagementTimeMillis, 0));
    if (runtimeMetadata) runtimeMetadata->AddReservedProperties(writer);
    writer.EndObject();
    if (writer.Failed()) return nullptr;
    event->json_ = writer.TakeText();
    event->properties_ = std::move(merged);
    return event;
}

std::shared_ptr<const AnalyticsEvent> AnalyticsEvent::Create(std::string_view name,
                                                             const PropertyMap& properties) {
    std::shared_ptr<const AnalyticsEvent> event = TryCreateNormal(name, &properties, nullptr, nullptr, 0, 0);
    if (!event) throw std::invalid_argument("Invalid analytics event.");
    return event;
}

std::shared_ptr<const AnalyticsEvent> AnalyticsEvent::FromStored(std::string id, std::string json,
                                                                 int64_t createdAtMillis) {
    std::shared_ptr<AnalyticsEvent> event(new AnalyticsEvent());
    event->id_ = std::move(id);
    event->json_ = std::move(json);
    event->createdAtMillis_ = createdAtMillis;
    return event;
}

}  // namespace game
