#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/services/attribution_service.h"
#include "engine/services/sandbox_options.h"

namespace engine {

// Local attribution. Each Start reports a session success (a failure while failingSessions lasts, none
// for a failing sandbox) and, when set, the deferred deep link; ids and the attribution are answered on
// a worker thread, as the real service does. It records the sharing switches, the events, the ad revenue
// and the push token it is sent. Requests are made on the main thread; the records may be read anywhere.
class SandboxAttribution final : public AttributionService {
public:
    SandboxOptions options{.answerFrames = 2, .fail = false, .delivery = SandboxDelivery::WorkerThread};
    // What GetAttribution answers; none answers none.
    std::optional<Attribution> attribution = OrganicAttribution();
    std::optional<std::string> deferredDeeplink;
    std::string deviceId = "sandbox-attribution-device";
    std::string advertisingId = "sandbox-advertising-id";
    // So many of the next starts throw, then so many report a session failure.
    int throwingStarts = 0;
    int failingSessions = 0;

    void EnableThirdPartySharing(bool enabled) override;
    void Start(const AttributionConfig& config) override;
    bool IsStarted() const override;
    void GetDeviceId(std::function<void(const std::string&)> done) override;
    void GetAdvertisingId(std::function<void(const std::string&)> done) override;
    void GetAttribution(std::function<void(const std::optional<Attribution>&)> done) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;
    void SetPushToken(const std::string& token) override;

    // The service's own change callback with `changed`, from a worker thread.
    void ChangeAttribution(const Attribution& changed);

    // Start calls, thrown ones included.
    int StartCount() const;
    std::optional<AttributionConfig> LastConfig() const;
    std::vector<bool> ThirdPartySharing() const;
    std::vector<AttributionEvent> TrackedEvents() const;
    std::vector<AttributionAdRevenue> ReportedRevenue() const;
    std::string PushToken() const;

private:
    static Attribution OrganicAttribution() {
        Attribution organic;
        organic.network = "Organic";
        organic.trackerName = "Organic";
        return organic;
    }

    struct State {
        mutable std::mutex mutex;
        bool started = false;
        int startCount = 0;
        std::optional<AttributionConfig> config;
        std::vector<bool> sharing;
        std::vector<AttributionEvent> events;
        std::vector<AttributionAdRevenue> revenue;
        std::string pushToken;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
