/*
 * Builds analytics events, each with one JSON line, either at once or on demand. TryCreateNormal
 * checks and canonicalises the properties, and the canonical variant merges and writes them
 * immediately. TryCaptureNormal instead keeps the inputs and only counts the line's bytes; the
 * first call to Id, Properties or Json then writes the text through EnsureWritten. Both ways run
 * the same WriteEventLine, so the counted size and the later text agree. FromStored wraps a line
 * that was written earlier.
 */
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
#include "engine/json/json_size_counter.h"
#include "engine/platform/device_clock.h"

namespace game {
namespace {

// An event of a handful of properties with the SDK's fields and the device takes 700 to 900 bytes.
constexpr std::size_t kEventJsonReserveBytes = 1024;
// What an event id counts as before its digits are written: any 32 hex digits take the same bytes.
constexpr std::string_view kCountedEventId = "00000000000000000000000000000000";

// Everything one event's line is written from.
struct EventLineFields {
    // Nothing here is owned: the views and pointers must stay valid until WriteEventLine returns.
    std::string_view id;
    std::string_view name;
    int64_t createdAtMillis = 0;
    // Merged under the event's own properties; null when those are merged already.
    const AnalyticsPropertyMap* commonProperties = nullptr;
    // Must be set, as it is dereferenced unchecked; the other three pointers may be null.
    const AnalyticsPropertyMap* eventProperties = nullptr;
    const SdkStateSnapshot* snapshot = nullptr;
    const SdkRuntimeMetadata* metadata = nullptr;
    int64_t sessionStartMillis = 0;
    int64_t engagementMillis = 0;
};

// The common properties (reserved keys left out), each with the event's value when it has the key, then
// the event's other properties: what writing the merged map would give, without making it.
template <class JsonSink>
void WriteMergedEventProperties(JsonSink& writer, const EventLineFields& fields) {
    const AnalyticsPropertyMap& own = *fields.eventProperties;
    const AnalyticsPropertyMap* common = fields.commonProperties;
    // With nothing to merge, the event's own properties are written directly.
    if (!common || common->Empty()) {
        WriteAnalyticsMembers(writer, own);
        return;
    }
    for (const auto& [key, value] : *common) {
        if (AnalyticsPropertyContract::IsReservedKey(key)) continue;
        // The event's value wins over the common one. Common a=1, b=2 with event b=5, c=3 writes
        // a=1, b=5 here and c=3 in the second loop.
        const AnalyticsValue* over = own.Find(key);
        writer.Key(key);
        WriteAnalyticsValue(writer, over ? *over : value);
    }
    for (const auto& [key, value] : own) {
        // Skips keys the first loop has written. A reserved common key was left out there, so the
        // event's own value under that key must still be written here.
        if (common->Contains(key) && !AnalyticsPropertyContract::IsReservedKey(key)) continue;
        writer.Key(key);
        WriteAnalyticsValue(writer, value);
    }
}

// A template so that the same steps drive both the text writer and the size counter. A field added
// here is therefore counted and written alike; one added elsewhere would make the recorded size
// wrong.
template <class JsonSink>
void WriteEventLine(JsonSink& writer, const EventLineFields& fields) {
    writer.BeginObject();
    WriteMergedEventProperties(writer, fields);
    writer.Key("event_id");
    writer.String(fields.id);
    writer.Key("event_name");
    writer.String(fields.name);
    writer.Key("_ts");
    writer.Integer(fields.createdAtMillis);
    // Without a snapshot the user, session, country and retention fields are left out altogether.
    if (const SdkStateSnapshot* snapshot = fields.snapshot) {
        // A snapshot without a user id still writes the field, as an empty string.
        const std::string_view userPseudoId =
            snapshot->UserPseudoId() ? std::string_view(*snapshot->UserPseudoId()) : std::string_view();
        writer.Key("user_pseudo_id");
        writer.String(userPseudoId);
        writer.Key("session_number");
        writer.Integer(snapshot->SessionNumber);
        writer.Key("country");
        writer.String(snapshot->Country());
        WriteRetentionAndContextFields(writer, snapshot->FirstOpenTimestampMillis, userPseudoId,
                                       fields.sessionStartMillis, fields.createdAtMillis,
                                       fields.metadata ? fields.metadata->TimezoneOffsetSeconds : 0);
    }
    writer.Key("engagement_time_msec");
    // A negative engagement time is written as 0, so -20 becomes 0 and 350 stays 350.
    writer.Integer(std::max<int64_t>(fields.engagementMillis, 0));
    if (fields.metadata) fields.metadata->AddReservedProperties(writer);
    writer.EndObject();
}

// Builds the map that WriteMergedEventProperties only writes out; the two must follow the same
// rules, or Properties would differ from the JSON of a captured event.
AnalyticsPropertyMap MergeEventProperties(const SdkStateSnapshot* snapshot,
                                          AnalyticsPropertyMap eventProperties) {
    AnalyticsPropertyMap merged;
    if (snapshot) {
        for (const auto& [key, value] : snapshot->CommonProperties)
            if (!AnalyticsPropertyContract::IsReservedKey(key)) merged.Set(key, value);
    }
    // No usable common properties: the event's map is handed back without copying its entries.
    if (merged.Empty()) return eventProperties;
    // Set after the common ones, so the event's value replaces a common value under the same key.
    for (const auto& [key, value] : eventProperties) merged.Set(key, value);
    return merged;
}

// Takes the time from the engine's device clock and drops fractions of a millisecond.
int64_t EventClockUnixMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               engine::DeviceClock::Current()->UtcNow().time_since_epoch())
        .count();
}

}  // namespace

// Like Properties and Json, this may do the whole deferred write on its first call, although it is
// const.
const std::string& AnalyticsEvent::Id() const {
    EnsureWritten();
    return id_;
}

const std::optional<AnalyticsPropertyMap>& AnalyticsEvent::Properties() const {
    EnsureWritten();
    return properties_;
}

const std::string& AnalyticsEvent::Json() const {
    EnsureWritten();
    return json_;
}

void AnalyticsEvent::EnsureWritten() const {
    // Threads that ask at the same time wait here while one of them writes, and all then see the
    // finished members.
    std::call_once(written_, [this] {
        // Events created at once or taken from storage hold no capture, so their members stay as
        // they are.
        if (!captured_) return;
        CapturedRecord& record = *captured_;
        // Set before the fields are filled, because fields.id is a view into this string.
        id_ = record.id.ToStringN();
        EventLineFields fields;
        fields.id = id_;
        fields.name = *name_;
        fields.createdAtMillis = createdAtMillis_;
        fields.commonProperties = record.snapshot ? &record.snapshot->CommonProperties : nullptr;
        fields.eventProperties = &record.eventProperties;
        fields.snapshot = record.snapshot.get();
        fields.metadata = record.metadata.get();
        fields.sessionStartMillis = record.sessionStartMillis;
        fields.engagementMillis = record.engagementMillis;
        engine::json::CompactJsonWriter writer;
        // The size counted at capture is reserved up front, so the text need not grow while it is
        // written.
        writer.Reserve(static_cast<std::size_t>(jsonBytes_));
        WriteEventLine(writer, fields);
        // The count at capture refused whatever the writer refuses, so the text is whole.
        json_ = writer.TakeText();
        // Moves the properties out of the record, so it must follow WriteEventLine, which reads
        // them through a pointer.
        properties_ = MergeEventProperties(record.snapshot.get(), std::move(record.eventProperties));
        // Releases the snapshot and metadata, which are no longer needed once the text exists.
        captured_.reset();
    });
}

std::shared_ptr<const AnalyticsEvent> AnalyticsEvent::TryCreateNormal(
    std::string_view name, const PropertyMap* eventProperties, const SdkStateSnapshot* stateSnapshot,
    const SdkRuntimeMetadata* runtimeMetadata, int64_t sessionStartTimestampMillis,
    int64_t engagementTimeMillis) {
    // An invalid name or properties that cannot be canonicalised give null; the error code is not
    // passed on.
    if (!AnalyticsPropertyContract::IsValidEventName(name)) return nullptr;
    AnalyticsPropertyMap canonical;
    bool skippedReservedKey = false;
    std::string errorCode;
    if (!AnalyticsPropertyContract::TryCanonicalizeProperties(
            eventProperties, AnalyticsPropertyContract::EventPropertyLimits, ScalarNull::Allowed, canonical,
            skippedReservedKey, errorCode)) {
        return nullptr;
    }
    // Reserved keys do not refuse the event; they are dropped, with a warning given once.
    if (skippedReservedKey)
        SdkDiagnostics::WarningOnce(sdk_warning::kReservedEventProperty,
                                    sdk_warning::kReservedEventPropertyMessage);
    return TryCreateNormalFromCanonicalProperties(name, std::move(canonical), stateSnapshot, runtimeMetadata,
                                                  sessionStartTimestampMillis, engagementTimeMillis);
}

// Checks neither the name nor the properties: the caller must bring a valid name and canonical
// properties.
std::shared_ptr<const AnalyticsEvent> AnalyticsEvent::TryCreateNormalFromCanonicalProperties(
    std::string_view name, AnalyticsPropertyMap eventProperties, const SdkStateSnapshot* stateSnapshot,
    const SdkRuntimeMetadata* runtimeMetadata, int64_t sessionStartTimestampMillis,
    int64_t engagementTimeMillis) {
    auto event = std::make_shared<AnalyticsEvent>(PrivateTag{});
    event->id_ = engine::Guid::NewGuid().ToStringN();
    event->name_ = std::string(name);
    event->createdAtMillis_ = EventClockUnixMillis();
    AnalyticsPropertyMap merged = MergeEventProperties(stateSnapshot, std::move(eventProperties));

    EventLineFields fields;
    fields.id = event->id_;
    fields.name = name;
    fields.createdAtMillis = event->createdAtMillis_;
    // The map is merged already, so commonProperties stays null and the writer does not merge a
    // second time.
    fields.eventProperties = &merged;
    fields.snapshot = stateSnapshot;
    fields.metadata = runtimeMetadata;
    fields.sessionStartMillis = sessionStartTimestampMillis;
    fields.engagementMillis = engagementTimeMillis;
    engine::json::CompactJsonWriter writer;
    writer.Reserve(kEventJsonReserveBytes);
    WriteEventLine(writer, fields);
    // A value the writer refuses costs the whole event; no partial line is kept.
    if (writer.Failed()) return nullptr;
    event->json_ = writer.TakeText();
    event->jsonBytes_ = static_cast<int64_t>(event->json_.size());
    // Moved only after the line is written, since the fields point at this map until then.
    event->properties_ = std::move(merged);
    return event;
}

// Shares ownership of the snapshot and metadata, because they are read again when the text is
// written, possibly long after the caller has let go of them. The name and properties are not
// checked here.
std::shared_ptr<const AnalyticsEvent> AnalyticsEvent::TryCaptureNormal(
    std::string_view name, AnalyticsPropertyMap eventProperties,
    std::shared_ptr<const SdkStateSnapshot> stateSnapshot,
    std::shared_ptr<const SdkRuntimeMetadata> runtimeMetadata, int64_t sessionStartTimestampMillis,
    int64_t engagementTimeMillis) {
    auto event = std::make_shared<AnalyticsEvent>(PrivateTag{});
    event->name_ = std::string(name);
    // The time and the id are fixed at capture, so a late write does not alter them.
    event->createdAtMillis_ = EventClockUnixMillis();
    CapturedRecord& record = event->captured_.emplace();
    record.id = engine::Guid::NewGuid();
    record.eventProperties = std::move(eventProperties);
    record.snapshot = std::move(stateSnapshot);
    record.metadata = std::move(runtimeMetadata);
    record.sessionStartMillis = sessionStartTimestampMillis;
    record.engagementMillis = engagementTimeMillis;

    EventLineFields fields;
    // Only the length matters for counting, so the id's digits are not produced until the write.
    fields.id = kCountedEventId;
    fields.name = name;
    fields.createdAtMillis = event->createdAtMillis_;
    fields.commonProperties = record.snapshot ? &record.snapshot->CommonProperties : nullptr;
    fields.eventProperties = &record.eventProperties;
    fields.snapshot = record.snapshot.get();
    fields.metadata = record.metadata.get();
    fields.sessionStartMillis = sessionStartTimestampMillis;
    fields.engagementMillis = engagementTimeMillis;
    engine::json::JsonSizeCounter counter;
    WriteEventLine(counter, fields);
    if (counter.Failed()) return nullptr;
    event->jsonBytes_ = static_cast<int64_t>(counter.Bytes());
    return event;
}

std::shared_ptr<const AnalyticsEvent> AnalyticsEvent::Create(std::string_view name,
                                                             const PropertyMap& properties) {
    // With no snapshot or metadata the line holds just the properties, id, name, time and an
    // engagement of 0. Unlike the Try functions, a refused event throws.
    std::shared_ptr<const AnalyticsEvent> event = TryCreateNormal(name, &properties, nullptr, nullptr, 0, 0);
    if (!event) throw std::invalid_argument("Invalid analytics event.");
    return event;
}

// Takes the text as it is, without parsing it, so the properties stay unset; the size is that of
// the given text.
std::shared_ptr<const AnalyticsEvent> AnalyticsEvent::FromStored(std::string id, std::string json,
                                                                 int64_t createdAtMillis) {
    auto event = std::make_shared<AnalyticsEvent>(PrivateTag{});
    event->id_ = std::move(id);
    event->json_ = std::move(json);
    event->jsonBytes_ = static_cast<int64_t>(event->json_.size());
    event->createdAtMillis_ = createdAtMillis;
    return event;
}

}  // namespace game
