#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "analytics_sdk/analytics_event.h"
#include "analytics_sdk/bounded_event_buffer.h"

namespace game::testing {

// An event whose JSON line is exactly `bytes` long (at least 54), with a 32-digit id made from `number`.
inline AnalyticsEventPtr SizedSdkEvent(int64_t number, size_t bytes,
                                       int64_t createdAtMillis = 1'700'000'000'000) {
    const std::string id = fmt::format("{:032d}", number);
    std::string json = fmt::format(R"({{"event_id":"{}","p":")", id);
    const size_t closing = 2;
    json.append(bytes > json.size() + closing ? bytes - json.size() - closing : 0, 'x');
    json += "\"}";
    return AnalyticsEvent::FromStored(id, json, createdAtMillis);
}

// A small event carrying "seq".
inline AnalyticsEventPtr SeqSdkEvent(int64_t seq, int64_t createdAtMillis = 1'700'000'000'000) {
    const std::string id = fmt::format("{:032d}", seq);
    return AnalyticsEvent::FromStored(id, fmt::format(R"({{"seq":{},"event_id":"{}"}})", seq, id),
                                      createdAtMillis);
}

}  // namespace game::testing
