#include "analytics_sdk/analytics_value_json.h"

#include <type_traits>
#include <variant>

namespace game {
namespace {

template <class Held>
void WriteAnalyticsScalarOf(engine::json::CompactJsonWriter& writer, const Held& held) {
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
        writer.BeginArray();
        for (const AnalyticsScalar& element : held)
            std::visit([&writer](const auto& scalar) { WriteAnalyticsScalarOf(writer, scalar); }, element);
        writer.EndArray();
    }
}

}  // namespace

void WriteAnalyticsValue(engine::json::CompactJsonWriter& writer, const AnalyticsValue& value) {
    std::visit([&writer](const auto& held) { WriteAnalyticsScalarOf(writer, held); }, value);
}

void WriteAnalyticsMembers(engine::json::CompactJsonWriter& writer, const AnalyticsPropertyMap& properties) {
    for (const auto& [key, value] : properties) {
        writer.Key(key);
        WriteAnalyticsValue(writer, value);
    }
}

}  // namespace game
