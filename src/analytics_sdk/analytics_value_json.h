#pragma once

#include "analytics_sdk/analytics_property_map.h"
#include "engine/json/compact_json_writer.h"

namespace game {

void WriteAnalyticsValue(engine::json::CompactJsonWriter& writer, const AnalyticsValue& value);
// Writes each property as a member of the object the writer has open, in the map's order.
void WriteAnalyticsMembers(engine::json::CompactJsonWriter& writer, const AnalyticsPropertyMap& properties);

}  // namespace game
