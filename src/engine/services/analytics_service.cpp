/*
 * Turns typed event parameters into a name-to-text map or a JSON text. The default LogTypedEvent
 * sends the map, so the order and types of the parameters are lost there.
 */
#include "engine/services/analytics_service.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace engine {

std::string AnalyticsParameter::ValueText() const {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* integer = std::get_if<int64_t>(&value)) return fmt::format("{}", *integer);
    return fmt::format("{}", std::get<double>(value));
}

EventParameters ParametersAsText(const AnalyticsParameters& parameters) {
    EventParameters texts;
    for (const AnalyticsParameter& parameter : parameters) texts[parameter.name] = parameter.ValueText();
    return texts;
}

std::string ParametersAsJson(const AnalyticsParameters& parameters) {
    // In the order sent, as the debug log tells them.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // The variant's type decides the JSON type: the integer 5 is written 5, the text 5 is
        // quoted. A repeated name keeps its first position.
        std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
    }
    // Throws on text that is not valid UTF-8; NaN and infinity are written as null.
    return object.dump();
}

void AnalyticsService::LogTypedEvent(const std::string& name, const AnalyticsParameters& parameters) {
    LogEvent(name, ParametersAsText(parameters));
}

}  // namespace engine
