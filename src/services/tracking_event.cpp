/*
 * Builds an event from typed parameters and passes it to AnalyticsServiceManager. The AddParameter
 * overload decides ValueType, and ValueType decides which of the three value fields is read when
 * the parameter is converted. Both ways of sending ask IsBlockTracking first.
 */
#include "services/tracking_event.h"

#include <utility>

#include "data/data_manager.h"
#include "engine/text/culture.h"
#include "engine/text/number_format.h"
#include "services/analytics_service_manager.h"

namespace game {

engine::AnalyticsParameter TrackingParameter::ToAnalyticsParameter() const {
    switch (ValueType) {
        case TrackingParameterType::Int:
            // Widened to 64 bits here; the parameter itself stores 32.
            return {ParameterName, static_cast<int64_t>(IntValue)};
        case TrackingParameterType::Double:
            return {ParameterName, DoubleValue};
        default:
            return {ParameterName, StringValue};
    }
}

std::string TrackingParameter::GetValue() const {
    switch (ValueType) {
        case TrackingParameterType::Int:
            return std::to_string(IntValue);
        case TrackingParameterType::Double:
            // For example 3.14159 becomes "3.14", or "3,14" where the culture uses a decimal
            // comma.
            return engine::FormatNumber(DoubleValue, "F2", engine::Culture::Current());
        default:
            return StringValue;
    }
}

// Leaves ValueType at its default, String.
void TrackingEvent::AddParameter(const std::string& parameterName, const std::string& value) {
    if (parameterName.empty()) return;
    TrackingParameter& parameter = Parameters.emplace_back();
    parameter.ParameterName = parameterName;
    parameter.StringValue = value;
}

// A float argument promotes to this overload. An integer wider than 32 bits is ambiguous between
// this one and the int32_t one, so callers cast it.
void TrackingEvent::AddParameter(const std::string& parameterName, double value) {
    if (parameterName.empty()) return;
    TrackingParameter& parameter = Parameters.emplace_back();
    parameter.ParameterName = parameterName;
    parameter.DoubleValue = value;
    parameter.ValueType = TrackingParameterType::Double;
}

void TrackingEvent::AddParameter(const std::string& parameterName, int32_t value) {
    if (parameterName.empty()) return;
    TrackingParameter& parameter = Parameters.emplace_back();
    parameter.ParameterName = parameterName;
    parameter.IntValue = value;
    parameter.ValueType = TrackingParameterType::Int;
}

void TrackingEvent::AddOptionalParameter(const std::string& parameterName, const std::string& value) {
    if (!value.empty()) AddParameter(parameterName, value);
}

engine::AnalyticsParameters TrackingEvent::GetAnalyticsParameters() const {
    engine::AnalyticsParameters parameters;
    parameters.reserve(Parameters.size());
    for (const TrackingParameter& parameter : Parameters)
        parameters.push_back(parameter.ToAnalyticsParameter());
    return parameters;
}

bool TrackingEvent::TrackEventAnalytics() {
    if (IsBlockTracking()) return false;
    // Changes the event itself: after the first call the added parameter stays, so a second call
    // does not add it again. A blocked event returns above and remains untouched.
    if (Parameters.empty()) AddParameter("event_name", EventName);
    return AnalyticsServiceManager::AnalyticsLogEvent(EventName, GetAnalyticsParameters());
}

void TrackingEvent::TrackEventWithoutParam() const {
    if (!IsBlockTracking()) AnalyticsServiceManager::AnalyticsLogEventWithoutParam(EventName);
}

bool TrackingEvent::IsBlockTracking() {
    return DataManager::PlayerData && DataManager::PlayerData->IsNative;
}

bool TrackingEvent::IsBlockAdjustTracking() {
    return IsBlockTracking();
}

}  // namespace game
