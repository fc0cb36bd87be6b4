#pragma once

#include <string>

#include "core/mono_singleton.h"
#include "core/multicast_delegate.h"
#include "engine/services/analytics_service.h"

namespace game {

// Manages the analytics service with its remote configuration. The service answers from any thread;
// its answers are handled on the main thread through GameTimeManager.
class AnalyticsServiceManager : public MonoSingleton<AnalyticsServiceManager> {
public:
    // Raised on the main thread once the analytics service is ready.
    MulticastDelegate<> OnAnalyticsInitialized;

    // Starts the service's initialisation; once it is ready, the queued user properties are sent,
    // OnAnalyticsInitialized is raised and the remote configuration is fetched. Later calls do nothing.
    void StartInitAnalyticsApp();
    bool IsAnalyticsAvailable() const { return available_; }
    // True once remote values have been read after a successful fetch.
    bool GetRemoteConfigValueComplete() const { return remoteConfigComplete_; }

    // The stored "update_version" remote value; "" until a fetch has stored it.
    static std::string GetUpdateVersionValue();
    // Sets a user property, queued until the service of the current instance is available.
    static void SetUserProperty(const std::string& name, const std::string& value);

    // Passes the install attribution to the service once it is available; none is ignored.
    void OnAttributionChanged(const engine::Attribution* attribution);

    void OnAdImpression(const engine::AdImpression& impression);
    void OnAdDisplay(const engine::AdImpression& impression);
    void OnAdDisplayTrigger(const engine::AdImpression& impression);
    void OnAdDisplayed(const engine::AdImpression& impression);
    void OnAdDisplayFailed(const engine::AdImpression& impression);
    void OnAdPaid(const engine::AdImpression& impression);
    void OnAdClicked(const engine::AdImpression& impression);
    void OnAdHidden(const engine::AdImpression& impression);
    void OnAdRewardReceived(const engine::AdImpression& impression);
    void SendTrackingAdsEvent(const engine::AdEvent& adEvent);

    static void ResetOnPlay();

private:
    void OnServiceReady();
    void OnRemoteConfigFetched();
    void LogAdEvent(const char* name, const engine::AdImpression& impression);

    bool initStarted_ = false;
    bool available_ = false;
    bool remoteConfigComplete_ = false;
};

}  // namespace game
