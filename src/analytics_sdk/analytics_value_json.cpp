/*
 * Feeds canonical property values to a JSON sink, from a whole map down to single scalars. The
 * text writer and the size counter run through the same templates, so both receive the same calls
 * in the same order.
 */
#include "analytics_sdk/analytics_value_json.h"

#include <type_traits>
#include <variant>

namespace game {
namespace {

template <class JsonSink, class Held>
void WriteAnalyticsScalarOf(JsonSink& writer, const Held& held) {
    using T = std::decay_t<Held>;
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        writer.Null();
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.String(held);
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.Boolean(held);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        writer.Integer(held);
    } else if constexpr (std::is_same_v<T, double>) {
        writer.Double(held);
    } else {
        // Only AnalyticsList is left here. Its elements are scalars, so the recursion goes one
        // level deep: ["a", null] gives BeginArray, String, Null, EndArray.
        writer.BeginArray();
        for (const AnalyticsScalar& element : held)
            std::visit([&writer](const auto& scalar) { WriteAnalyticsScalarOf(writer, scalar); }, element);
        writer.EndArray();
    }
}

}  // namespace

template <class JsonSink>
void WriteAnalyticsValue(JsonSink& writer, const AnalyticsValue& value) {
    std::visit([&writer](const auto& held) { WriteAnalyticsScalarOf(writer, held); }, value);
}

template <class JsonSink>
void WriteAnalyticsMembers(JsonSink& writer, const AnalyticsPropertyMap& properties) {
    // Nothing here looks for a key written earlier, so maps that share keys must be merged before
    // the call.
    for (const auto& [key, value] : properties) {
        writer.Key(key);
        WriteAnalyticsValue(writer, value);
    }
}

// The template bodies are visible only in this source, so another sink type needs its own
// instantiations here or its callers will not link.
template void WriteAnalyticsValue(engine::json::CompactJsonWriter&, const AnalyticsValue&);
template void WriteAnalyticsValue(engine::json::JsonSizeCounter&, const AnalyticsValue&);
template void WriteAnalyticsMembers(engine::json::CompactJsonWriter&, const AnalyticsPropertyMap&);
template void WriteAnalyticsMembers(engine::json::JsonSizeCounter&, const AnalyticsPropertyMap&);

}  // namespace game
