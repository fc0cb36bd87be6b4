#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/analytics_service.h"
#include "engine/services/sandbox_options.h"

namespace engine {

// Local analytics: records what it is sent, and serves as remote configuration the values it was
// given (SetServerValue, over those of kRemoteConfigFile in the data folder, read at each fetch) once a
// fetch completed and an activation followed. By default it answers from a worker thread, as the real
// one does.
// The user id, properties and default parameters are held until analytics storage is granted, dropped
// once it is denied (events then stay anonymous, and their file lines say so); so is the crash reports' user
// id. Messaging hands out `messagingToken` from a worker thread; a topic subscription faults on "". Each
// event is also appended to kEventFile in the data folder; names that are not lower_snake_case up to 40
// characters and events of more than 25 parameters are warned about.
class SandboxAnalytics final : public AnalyticsService {
public:
    struct LoggedEvent {
        std::string name;
        EventParameters parameters;
        // The typed parameters in the order sent (empty for an event sent as text).
        AnalyticsParameters ordered;
    };

    static constexpr const char* kEventFile = "analytics_sandbox.jsonl";
    // A JSON object of key to value (a text, a number, a flag, or an object taken as its JSON text).
    static constexpr const char* kRemoteConfigFile = "remote_config_sandbox.json";

    SandboxOptions options{.answerFrames = 2, .fail = false, .delivery = SandboxDelivery::WorkerThread};
    std::string messagingToken = "sandbox-messaging-token";
    // So many of the next fetches fault (status Failure), then so many complete throttled (status
    // Throttled, nothing new fetched); so many of the next activations fault. Main thread.
    int failingFetches = 0;
    int throttledFetches = 0;
    int failingActivations = 0;

    // A server value the next successful fetch brings.
    void SetServerValue(const std::string& key, const std::string& value);

    void Initialize(std::function<void(bool)> done) override;
    bool IsInitialized() const override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    void LogTypedEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& userId) override;
    void SetDefaultEventParameters(const AnalyticsParameters& parameters) override;
    void SetAttribution(const Attribution& attribution) override;
    void SetConsent(const ConsentMap& consent) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetCrashReportsFatal(bool fatal) override;
    void SetCrashCollectionEnabled(bool enabled) override;
    void SetCrashUserId(const std::string& userId) override;
    void SubscribeMessaging(std::function<void(const std::map<std::string, std::string>&)> onMessage,
                            std::function<void(const std::string&)> onToken) override;
    void SubscribeTopic(const std::string& topic, std::function<void(ServiceTaskStatus)> done) override;
    void RequestMessagingPermission(std::function<void(ServiceTaskStatus)> done) override;
    void SetRemoteDefaults(const RemoteConfigDefaults& defaults,
                           std::function<void(ServiceTaskStatus)> done) override;
    void FetchRemoteConfig(std::function<void(ServiceTaskStatus)> done) override;
    RemoteFetchStatus LastFetchStatus() const override;
    void ActivateRemoteConfig(std::function<void(ServiceTaskStatus)> done) override;
    RemoteConfigValue GetRemoteValue(const std::string& key) const override;
    // The defaults as registered, in order.
    RemoteConfigDefaults RemoteDefaults() const;
    int FetchCount() const;
    int ActivationCount() const;

    std::vector<LoggedEvent> Events() const;
    // What analytics storage let through.
    std::map<std::string, std::string> UserProperties() const;
    std::string UserId() const;
    AnalyticsParameters DefaultEventParameters() const;
    std::vector<Attribution> Attributions() const;
    // The last consent set; empty before any.
    ConsentMap Consent() const;
    bool CollectionEnabled() const;
    struct CrashReporting {
        bool fatal = false;
        bool collectionEnabled = false;
        // What analytics storage let through.
        std::string userId;
    };
    CrashReporting Crashes() const;
    // The topics subscribed to and whether messaging permission was asked.
    std::vector<std::string> Topics() const;
    bool MessagingPermissionRequested() const;

private:
    struct State {
        mutable std::mutex mutex;
        bool initialized = false;
        std::map<std::string, std::string> serverValues;
        std::map<std::string, std::string> fetchedValues;
        std::map<std::string, std::string> activeValues;
        RemoteConfigDefaults defaults;
        RemoteFetchStatus lastFetchStatus = RemoteFetchStatus::Success;
        int fetchCount = 0;
        int activationCount = 0;
        std::vector<LoggedEvent> events;
        std::map<std::string, std::string> userProperties;
        std::string userId;
        std::map<std::string, std::string> heldUserProperties;
        std::optional<std::string> heldUserId;
        AnalyticsParameters defaultParameters;
        std::optional<AnalyticsParameters> heldDefaultParameters;
        std::vector<Attribution> attributions;
        ConsentMap consent;
        bool collectionEnabled = false;
        CrashReporting crashes;
        std::optional<std::string> heldCrashUserId;
        std::vector<std::string> topics;
        bool permissionRequested = false;
    };
    std::optional<ConsentStatus> AnalyticsStorageLocked() const;
    // Before any decision on analytics storage the value is held; granted, it applies; denied, it is dropped.
    template <typename T>
    void HoldUntilConsentLocked(const T& value, std::optional<T>& held, T& applied) const;
    void RecordEventLocked(LoggedEvent event);

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
