/*
 * Pulls events one by one and joins their JSON into a single body until the next one would pass
 * the byte limit; the span overload wraps its events as such a source.
 */
#include "analytics_sdk/event_payload_builder.h"

#include <exception>

#include "engine/platform/log.h"

namespace game {

EventPayloadBatchPtr EventPayloadBuilder::BuildPayload(const EventSource& events, int64_t maxPayloadBytes) {
    try {
        auto batch = std::make_shared<EventPayloadBatch>();
        int64_t total = 0;
        while (AnalyticsEventPtr event = events()) {
            const int64_t size = event->JsonBytes();
            const bool first = batch->Events.empty();
            const int64_t grown = total + size + (first ? 0 : 1);
            // The line feed counts: with a limit of 10, events of 4 and 5 bytes fill it exactly (4
            // + 1 + 5). The event that ends the loop has already been read from the source but is
            // not in the batch.
            if (!first && grown > maxPayloadBytes) break;
            if (!first) batch->Body.push_back('\n');
            batch->Body += event->Json();
            batch->Events.push_back(std::move(event));
            total = grown;
            if (size > maxPayloadBytes) break;  // an oversized first event goes alone
        }
        if (batch->Events.empty()) return nullptr;
        batch->RequiresCountryResolution =
            batch->Body.find(EventPayloadBatch::UnresolvedCountryToken) != std::string::npos;
        return batch;
    } catch (const std::exception& error) {
        engine::Log::Error("Tallybin could not build an upload batch: {}", error.what());
        return nullptr;
    }
}

EventPayloadBatchPtr EventPayloadBuilder::BuildPayload(std::span<const AnalyticsEventPtr> events,
                                                       int64_t maxPayloadBytes) {
    size_t next = 0;
    return BuildPayload([&]() { return next < events.size() ? events[next++] : nullptr; }, maxPayloadBytes);
}

}  // namespace game
