#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analytics_sdk/bounded_event_buffer.h"

namespace game {

// One request body and the events in it, in body order. Immutable once built.
struct EventPayloadBatch {
    // Marks an event recorded while the country was unresolved.
    static constexpr std::string_view UnresolvedCountryToken = R"("country":"__")";

    std::string Body;
    std::vector<AnalyticsEventPtr> Events;
    // The server is asked to resolve the country when some event still carries the unresolved one.
    bool RequiresCountryResolution = false;
};

using EventPayloadBatchPtr = std::shared_ptr<const EventPayloadBatch>;

// Joins events' JSON lines with a line feed (none after the last) up to a byte limit.
class EventPayloadBuilder {
public:
    static constexpr int64_t MaxPayloadBytes = 2'097'152;
    // The next event, or null at the end; read only as far as the batch needs.
    using EventSource = std::function<AnalyticsEventPtr()>;

    // Adds events while the body stays within maxPayloadBytes; an event larger than the limit travels
    // alone when it comes first. Nothing for no events, or when reading the events throws.
    static EventPayloadBatchPtr BuildPayload(const EventSource& events, int64_t maxPayloadBytes);
    static EventPayloadBatchPtr BuildPayload(std::span<const AnalyticsEventPtr> events,
                                             int64_t maxPayloadBytes);
};

}  // namespace game
