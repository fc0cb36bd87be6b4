#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/services/analytics_service.h"
#include "engine/services/sandbox_options.h"

namespace engine {

// Local analytics: records what it is sent, and serves as remote configuration the values it was
// given once a fetch completes. By default it answers from a worker thread, as the real one does.
class SandboxAnalytics final : public AnalyticsService {
public:
    struct LoggedEvent {
        std::string name;
        EventParameters parameters;
    };

    SandboxOptions options{.answerFrames = 2, .fail = false, .answerOffMainThread = true};

    // The values the next successful fetch activates.
    void SetServerValue(const std::string& key, const std::string& value);

    void Initialize(std::function<void(bool)> done) override;
    bool IsInitialized() const override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetAttribution(const Attribution& attribution) override;
    void FetchRemoteConfig(std::function<void(bool)> done) override;
    std::optional<std::string> GetRemoteValue(const std::string& key) const override;

    std::vector<LoggedEvent> Events() const;
    std::map<std::string, std::string> UserProperties() const;
    std::vector<Attribution> Attributions() const;

private:
    struct State {
        mutable std::mutex mutex;
        bool initialized = false;
        std::map<std::string, std::string> serverValues;
        std::map<std::string, std::string> activeValues;
        std::vector<LoggedEvent> events;
        std::map<std::string, std::string> userProperties;
        std::vector<Attribution> attributions;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
