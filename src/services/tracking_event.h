#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/analytics_service.h"

namespace game {

enum class TrackingParameterType : int32_t { String = 0, Double = 1, Int = 2 };

// One typed parameter of a behaviour-analytics event.
class TrackingParameter {
public:
    std::string ParameterName;
    std::string StringValue;
    double DoubleValue = 0;
    int32_t IntValue = 0;
    TrackingParameterType ValueType = TrackingParameterType::String;

    engine::AnalyticsParameter ToAnalyticsParameter() const;
    // The value as text: Int in decimal digits, Double with two decimals in the current culture.
    std::string GetValue() const;
};

// A behaviour-analytics event: built, sent once and dropped. Parameters keep the order they were added;
// a name may occur more than once.
class TrackingEvent {
public:
    explicit TrackingEvent(std::string eventName) : EventName(std::move(eventName)) {}

    std::string EventName;
    std::vector<TrackingParameter> Parameters;

    // Each adds nothing for an empty name.
    void AddParameter(const std::string& parameterName, const std::string& value);
    void AddParameter(const std::string& parameterName, double value);
    void AddParameter(const std::string& parameterName, int32_t value);
    // Adds the parameter only for a non-empty value.
    void AddOptionalParameter(const std::string& parameterName, const std::string& value);

    engine::AnalyticsParameters GetAnalyticsParameters() const;

    // Hands the event to the analytics manager; an event without parameters gets "event_name" first.
    // False for an internal tester (nothing sent) or when handing it on failed.
    bool TrackEventAnalytics();
    // Sends the event by name alone, unless tracking is blocked.
    void TrackEventWithoutParam() const;

    // True when the current save marks an internal tester; no save counts as not one.
    static bool IsBlockTracking();
    // The attribution sink's gate: the same test.
    static bool IsBlockAdjustTracking();
};

}  // namespace game
