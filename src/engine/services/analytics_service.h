#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/services/service_records.h"

namespace engine {

using EventParameters = std::map<std::string, std::string>;

// The analytics service with its remote configuration. Its answers may arrive on any thread.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // `done` gets whether the service is available.
    virtual void Initialize(std::function<void(bool)> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetAttribution(const Attribution& attribution) = 0;

    // Fetches and activates the remote values; `done` gets whether the fetch succeeded.
    virtual void FetchRemoteConfig(std::function<void(bool)> done) = 0;
    // The active remote value of a key, if any.
    virtual std::optional<std::string> GetRemoteValue(const std::string& key) const = 0;
};

}  // namespace engine
