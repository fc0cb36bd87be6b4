#pragma once

#include "analytics_sdk/analytics_property_map.h"
#include "engine/json/compact_json_writer.h"
#include "engine/json/json_size_counter.h"

namespace game {

// JsonSink: engine::json::CompactJsonWriter, or engine::json::JsonSizeCounter for the bytes it would write.
template <class JsonSink>
void WriteAnalyticsValue(JsonSink& writer, const AnalyticsValue& value);
// Writes each property as a member of the object the writer has open, in the map's order.
template <class JsonSink>
void WriteAnalyticsMembers(JsonSink& writer, const AnalyticsPropertyMap& properties);

}  // namespace game
