#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/version_data_so.h"
#include "core/mono_singleton.h"
#include "core/multicast_delegate.h"
#include "data/records/resource_data.h"
#include "engine/services/analytics_service.h"

namespace game {

// Analytics, remote configuration and messaging. The service answers from any thread; its answers are
// handled on the main thread through GameTimeManager. User properties set before the service of the
// current instance is available wait in a queue that the service takes when it starts.
class AnalyticsServiceManager : public MonoSingleton<AnalyticsServiceManager> {
public:
    using UserProperty = std::pair<std::string, std::string>;

    // Raised on the main thread once the analytics service is ready.
    MulticastDelegate<> OnAnalyticsInitialized;

    // Starts the service's initialisation; once it is ready, the queued user properties are sent,
    // OnAnalyticsInitialized is raised and the remote configuration is fetched. Later calls do nothing.
    void StartInitAnalyticsApp();
    bool IsAnalyticsAvailable() const { return available_; }
    // True once remote values have been read after a successful fetch.
    bool GetRemoteConfigValueComplete() const { return remoteConfigComplete_; }

    // True once the analytics service of the current instance is ready. Any thread.
    static bool AnalyticsAvailable() { return serviceAvailable_; }
    // Nothing while unavailable. Sets the consent map, "allow_personalized_ads" and turns collection on.
    static void ApplyConsent(bool analyticsGranted, bool adsGranted);
    // Analytics storage from the analytics consent; ad storage, user data and personalisation from the ads
    // consent. Nothing while unavailable.
    static void SetConsent(bool analyticsGranted, bool adsGranted);

    // Hands an event to the analytics service; false when that raised an error.
    static bool AnalyticsLogEvent(const std::string& name, const engine::AnalyticsParameters& parameters);
    // The event with "event_name" and "action", both its name.
    static bool AnalyticsLogEventWithoutParam(const std::string& name);

    // The stored "update_version" remote value; "" until a fetch has stored it.
    static std::string GetUpdateVersionValue();

    // Sends the property to the available service, else queues it.
    static void SetUserProperty(const std::string& name, const std::string& value);
    // Hands the queued properties, oldest first, to the service that starts and empties the queue.
    static std::vector<UserProperty> TakePendingUserProperties();

    // The build's version data; the data version reads its bundle version.
    std::shared_ptr<const VersionDataSO> VersionData;
    // "{bundle version without dots}-{installed master version, at least three digits}", e.g. "123-007".
    std::string GetDataVersion() const;
    // A negative master version counts as 0.
    static std::string FormatDataVersion(std::string_view bundleVersion, int masterVersion);

    // The balance property named after the lower-case resource name, for the tracked resource types; a
    // negative balance is reported as 0.
    static void UpdateResourceBalanceUserProperty(ResourceTypes resourceType, int balance);
    static void UpdateEnergyBalanceUserProperty(int balance);
    // "purchase_count": stored transactions whose id does not start with "restore_" (any case).
    static void UpdatePurchaseCountUserProperty();
    // The balance of every tracked resource, then energy, then the purchase count.
    static void UpdateEconomyUserProperties();

    // Every launch: the login event, the stage and economy properties, the user segment, the "login_time"
    // count and the attribution device id.
    void TrackingFirstLogin();

    // The weekend-sale type from remote configuration (0 = off).
    int WeekendSaleType = 0;

    int GetWeekendSaleTypeValue() const { return WeekendSaleType; }
    // Days since 1970-01-05 (a Monday) divided by 7, on the device's date.
    int GetCurrentWeekId() const;
    // The type is on, today (device date) is Saturday or Sunday, and for type 2 no weekend-sale product
    // was bought this week.
    bool IsWeekendSaleActive() const;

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

    // Forgets the queued user properties.
    static void ResetOnPlay();

private:
    void OnServiceReady();
    void OnRemoteConfigFetched();
    void LogAdEvent(const char* name, const engine::AdImpression& impression);

    static inline std::vector<UserProperty> pending_;
    static inline std::atomic<bool> serviceAvailable_ = false;

    bool initStarted_ = false;
    bool available_ = false;
    bool remoteConfigComplete_ = false;
};

}  // namespace game
