#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/service_records.h"

namespace engine {

enum class AttributionEnvironment { Sandbox = 0, Production = 1 };
enum class AttributionLogLevel {
    Verbose = 0,
    Debug = 1,
    Info = 2,
    Warn = 3,
    Error = 4,
    Assert = 5,
    Suppress = 6
};

// What the service starts with. The callbacks may run on any thread.
struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    AttributionLogLevel logLevel = AttributionLogLevel::Verbose;
    bool sendInBackground = false;
    std::function<void()> onSessionSuccess;
    std::function<void()> onSessionFailure;
    std::function<void(const Attribution&)> onAttributionChanged;
    std::function<void(const std::string&)> onDeferredDeeplink;
};

// One tracked event: its token, an optional revenue with its currency, the purchase's fields and the
// callback parameters in order.
struct AttributionEvent {
    std::string token;
    std::optional<double> revenue;
    std::string currency;
    std::string productId;
    std::string transactionId;
    std::string purchaseToken;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

// The revenue of one shown ad.
struct AttributionAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency = "USD";
    std::string adNetwork;
    std::string adUnit;
    std::string placement;
};

// The install-attribution service. Its answers may arrive on any thread.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    // Whether the service may share its data with outside partners; set before Start.
    virtual void EnableThirdPartySharing(bool enabled) = 0;
    // Starts tracking with the configuration; may throw. Each start reports a session success or failure.
    virtual void Start(const AttributionConfig& config) = 0;
    virtual bool IsStarted() const = 0;
    // The service's identifier of this device and the platform's advertising id; empty when none.
    virtual void GetDeviceId(std::function<void(const std::string&)> done) = 0;
    virtual void GetAdvertisingId(std::function<void(const std::string&)> done) = 0;
    // The current attribution; none while the service knows none.
    virtual void GetAttribution(std::function<void(const std::optional<Attribution>&)> done) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    // Any thread.
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
    // The messaging registration token, for uninstall tracking. Any thread.
    virtual void SetPushToken(const std::string& token) { (void)token; }
};

}  // namespace engine
