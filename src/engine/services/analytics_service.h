#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/services/remote_config_value.h"
#include "engine/services/service_records.h"

namespace engine {

using EventParameters = std::map<std::string, std::string>;

// One typed event parameter as the service takes it.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double, int64_t> value;

    // The value as text: integers in decimal digits, floating-point values in their shortest exact form.
    std::string ValueText() const;
};

// Parameters in the order they were added; a name may occur more than once.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };
using ConsentMap = std::map<ConsentType, ConsentStatus>;

// The parameters by name as text; a repeated name keeps its last value.
EventParameters ParametersAsText(const AnalyticsParameters& parameters);
// The parameters as one compact JSON object; a repeated name keeps its last value.
std::string ParametersAsJson(const AnalyticsParameters& parameters);

// How an asynchronous request of the service ended.
enum class ServiceTaskStatus { Completed, Faulted, Canceled };

// The analytics service of the provider's suite, with its crash reporting, messaging and remote
// configuration. Its answers may arrive on any thread.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // `done` gets whether the service is available.
    virtual void Initialize(std::function<void(bool)> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    // The typed form, parameters in order; by default sent as ParametersAsText.
    virtual void LogTypedEvent(const std::string& name, const AnalyticsParameters& parameters);
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    // "" clears it.
    virtual void SetUserId(const std::string& userId) { (void)userId; }
    // Parameters the service adds to every event from now on.
    virtual void SetDefaultEventParameters(const AnalyticsParameters& parameters) { (void)parameters; }
    virtual void SetAttribution(const Attribution& attribution) = 0;
    // The player's consent per kind of storage; a service without consent handling ignores it.
    virtual void SetConsent(const ConsentMap& consent) { (void)consent; }
    virtual void SetAnalyticsCollectionEnabled(bool enabled) { (void)enabled; }

    // Crash reporting: uncaught exceptions as fatal reports, collection, the user the reports name ("" none).
    virtual void SetCrashReportsFatal(bool fatal) { (void)fatal; }
    virtual void SetCrashCollectionEnabled(bool enabled) { (void)enabled; }
    virtual void SetCrashUserId(const std::string& userId) { (void)userId; }

    // Messaging: `onMessage` gets each incoming message's data, `onToken` each new registration token, both
    // on the service's own thread.
    virtual void SubscribeMessaging(std::function<void(const std::map<std::string, std::string>&)> onMessage,
                                    std::function<void(const std::string&)> onToken) {
        (void)onMessage;
        (void)onToken;
    }
    virtual void SubscribeTopic(const std::string& topic, std::function<void(ServiceTaskStatus)> done) {
        (void)topic;
        if (done) done(ServiceTaskStatus::Faulted);
    }
    virtual void RequestMessagingPermission(std::function<void(ServiceTaskStatus)> done) {
        if (done) done(ServiceTaskStatus::Faulted);
    }

    // Remote configuration. The defaults answer for keys nothing was fetched for; `done` runs once they
    // are registered.
    virtual void SetRemoteDefaults(const RemoteConfigDefaults& defaults,
                                   std::function<void(ServiceTaskStatus)> done) = 0;
    // Fetches the server's values under the service's own cache rules; they govern only once activated.
    // A completed task may still have fetched nothing: LastFetchStatus tells.
    virtual void FetchRemoteConfig(std::function<void(ServiceTaskStatus)> done) = 0;
    virtual RemoteFetchStatus LastFetchStatus() const = 0;
    // Makes the last fetched values the active ones; the task may fault.
    virtual void ActivateRemoteConfig(std::function<void(ServiceTaskStatus)> done) = 0;
    // The active value of a key, else its default, else empty.
    virtual RemoteConfigValue GetRemoteValue(const std::string& key) const = 0;
};

}  // namespace engine
