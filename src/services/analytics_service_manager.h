#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "config/user_camp_remote_config.h"
#include "config/version_data_so.h"
#include "core/mono_singleton.h"
#include "core/multicast_delegate.h"
#include "data/records/resource_data.h"
#include "engine/services/analytics_service.h"
#include "engine/services/attribution_service.h"
#include "engine/text/date_time.h"
#include "services/records/ad_impression_data.h"

namespace game {

class TrackingEvent;

// Analytics, remote configuration and messaging. The service answers from any thread; its answers are
// handled on the main thread through GameTimeManager. Events and user properties that arrive before the
// service is available wait in a deferred queue (main thread only) that runs once it is; every event
// then passes the consent gate.
class AnalyticsServiceManager : public MonoSingleton<AnalyticsServiceManager> {
public:
    static constexpr size_t kMaxPendingAnalytics = 300;
    static constexpr size_t kMaxEventParameters = 25;
    static constexpr double kConsentTimeoutSeconds = 90;
    static constexpr double kDependencyRetrySeconds = 60;

    // Raised on the main thread once the analytics service is ready.
    MulticastDelegate<> OnAnalyticsInitialized;

    // Starts the service's dependency check, tried again every kDependencyRetrySeconds of real time until it
    // passes, for as long as the manager lives. Once it is ready: the user id, "data_version" and the
    // session's "event_time_utc" default, the consent time-out, the deferred work, OnAnalyticsInitialized,
    // crash reporting, messaging, then the remote configuration's fetch. Later calls do nothing.
    void StartInitAnalyticsApp();
    bool IsAnalyticsAvailable() const { return available_; }
    // One dependency check; a failed one is tried again later.
    void CheckDependencies();
    // True once the fetched remote values have been read (analytics_remote_config.cpp).
    bool GetRemoteConfigValueComplete() const { return remoteConfigComplete_; }

    // True once the analytics service of the current instance is ready. Any thread.
    static bool AnalyticsAvailable() { return serviceAvailable_; }
    // Nothing while unavailable. Sets the consent map, "allow_personalized_ads" and turns collection on.
    static void ApplyConsent(bool analyticsGranted, bool adsGranted);
    // Analytics storage from the analytics consent; ad storage, user data and personalisation from the ads
    // consent. Nothing while unavailable.
    static void SetConsent(bool analyticsGranted, bool adsGranted);

    // To the consent gate; before the service is available, deferred with the time of this call
    // (WithOriginalEventTime). True in both cases: a deferred event may still be dropped from a full
    // queue, which is logged. False only when handing it on raised an error.
    static bool AnalyticsLogEvent(const std::string& name, const engine::AnalyticsParameters& parameters);
    // The event with "event_name" and "action", both its name; deferred as a whole, without a time.
    static bool AnalyticsLogEventWithoutParam(const std::string& name);
    // To the gate while the service is available; dropped otherwise.
    void LogEvent(const std::string& name, const engine::AnalyticsParameters& parameters);
    // A copy with "event_time_utc" = unixMilliseconds appended last; unchanged when it already holds
    // kMaxEventParameters or more.
    static engine::AnalyticsParameters WithOriginalEventTime(engine::AnalyticsParameters parameters,
                                                             int64_t unixMilliseconds);
    // Appends the work, first dropping the oldest (logged with its label) when the queue is full.
    static void EnqueuePendingAnalytics(std::string label, std::function<void()> action);
    // Runs the deferred work oldest first once the service is available; an error in one does not stop
    // the rest.
    static void FlushPendingAnalytics();
    static size_t PendingAnalyticsCount() { return pending_.size(); }

    // Sends the property to the available service, else defers it.
    static void SetUserProperty(const std::string& name, const std::string& value);

    // The build's version data; the data version reads its bundle version.
    std::shared_ptr<const VersionDataSO> VersionData;
    // "{bundle version without dots}-{installed master version, at least three digits}", e.g. "123-007"; a
    // blank bundle version takes the application's.
    std::string GetDataVersion() const;
    // Sets "data_version" to GetDataVersion (after each master-data commit).
    void UpdateDataVersionProperty();
    // A negative master version counts as 0.
    static std::string FormatDataVersion(std::string_view bundleVersion, int masterVersion);

    // "segment_exp" on every call ("default" for no name or blanks); "segment_log" once per application
    // version, the save then remembering the segment and the version. Nothing without a player record.
    static void TrackUserSegment(const std::optional<std::string>& segmentName);

    // "{lower-case resource name}_balance" for the six tracked resource types, nothing for the others.
    static void UpdateResourceBalanceUserProperty(ResourceTypes resourceType, int balance);
    // "{prefix}_balance"; a negative balance is reported as 0.
    static void SetBalanceUserProperty(const std::string& prefix, int balance);
    static void UpdateEnergyBalanceUserProperty(int balance);
    static void UpdateTokenBalanceUserProperty(int balance);
    // "purchase_count": stored transactions whose id does not start with "restore_" (any case).
    static void UpdatePurchaseCountUserProperty();
    // The balance of every tracked resource, then energy, then the purchase count.
    static void UpdateEconomyUserProperties();

    // Every launch: the login event, the stage and economy properties, the user segment, the "login_time"
    // count and the attribution device id.
    void TrackingFirstLogin();

    // Remote configuration (analytics_remote_config.cpp). Fetched values are stored in the preferences
    // under their keys and read back from there, so a value fetched in one session governs from the next
    // (and from its reader on in this one). Every step runs on the main thread; the service's answers are
    // continued there.
    static constexpr int kMaxFetchRetries = 4;
    static constexpr int kMaxActivations = 4;
    static constexpr float kRemoteRetrySeconds = 1;
    static constexpr int kRemoteReaderCount = 13;

    // The registered defaults, from the class-wide values, in registration order.
    static engine::RemoteConfigDefaults RemoteConfigDefaultsMap();
    // Once, when the service is ready: the defaults (the cached cap given to the revenue cap on the way),
    // then the fetch.
    void InitializeRemoteConfig();
    // The stored "ecpm_cap_android" (default 2.5) to 4 places, halves to even, as the revenue cap.
    static void LoadCachedEcpmCap();
    void FetchDataAsync();
    // Activates after a completed fetch of status success; otherwise Refresh after kRemoteRetrySeconds.
    void FetchComplete(engine::ServiceTaskStatus status);
    // Another fetch while fewer than kMaxFetchRetries retries were made.
    void Refresh();
    // An activation while fewer than kMaxActivations were started.
    void ActivateRemoteConfig();
    // Reads the values after an activation without fault; otherwise activates again after
    // kRemoteRetrySeconds.
    void HandleActiveTaskCompleted(engine::ServiceTaskStatus status);
    // The readers in order, each guarded: a value the service cannot give in the asked form leaves its
    // stored key in force (logged once) and the next reader runs. Then GetRemoteConfigValueComplete.
    void OnGetRemoteValueComplete();
    void GetRemoteUserCampData();
    void GetRemoteInterstitialAfterReward();
    void GetRemoteNetIAP();
    void GetRemoteHeartRecoverTime();
    void GetRemoteWeekendSale();
    void GetRemoteHeroIDStart();
    void GetRemoteEndGameRewardedAdsDailyLimit();
    void GetRemoteX2Speed();
    void GetRemoteEcpmCap();
    void GetRemoteLevelShowInterAndroidAds();
    void GetRemoteInterstitialIntervalAndroid();
    void GetRemoteInterLoseGameAndroid();
    void GetUpdateVersion();

    // The stored values with the class-wide ones as defaults; those with a campaign override ask
    // GetUserCampData (a text overrides when not empty, an int when 1 or more). The values without a
    // platform are the Android ones.
    std::string GetRemoteInterstitialIntervalValue() const {
        return GetRemoteInterstitialIntervalAndroidValue();
    }
    std::string GetRemoteInterstitialIntervalAndroidValue() const;
    std::string GetRemoteInterstitialIntervalIOSValue() const;
    std::string GetRemoteInterLoseGame() const { return GetRemoteInterLoseGameAndroidValue(); }
    std::string GetRemoteInterLoseGameAndroidValue() const;
    std::string GetRemoteInterLoseGameIOSValue() const;
    int GetRemoteInterstitialAfterRewardValue() const;
    int GetRemoteLevelShowInterAdsValue() const { return GetRemoteLevelShowInterAndroidAdsValue(); }
    int GetRemoteLevelShowInterAndroidAdsValue() const;
    int GetRemoteLevelShowInterIOSAdsValue() const;
    static int GetRemoteHeartRecoverTimeValue();
    // The class-wide values alone: these keys are not read.
    static int GetRemoteStartHeartSystemLevelValue();
    static int GetRemoteRateUsStartLevelValue();
    static int GetRemoteRateUsRoutineValue();
    static int GetLevelStartLoopCampaignValue();
    // The stored real (default 0.8) clamped to 0.1 … 0.8.
    static float GetRemoteNetIAPValue();
    static std::string GetUpdateVersionValue();
    static std::string GetWeekendSaleDaysValue();
    static int GetWeekendSaleTypeValue();

    // Today (UTC) is one of the days of GetWeekendSaleDaysValue: its comma-separated parts, trimmed, as
    // integers (others skipped), Sunday 0 … Saturday 6, and 7 on a Sunday.
    static bool IsTodayWeekendSaleDay();
    // Whole days from 2024-01-01 to today's UTC date, divided by 7; week 0 ends on Sunday 2024-01-07.
    static int GetCurrentWeekId();
    static int WeekIdOf(const engine::DateTime& utc);
    // Type 0 off; on a sale day type 2 only until a sale purchase of this week, any other type on.
    static bool IsWeekendSaleActive();

    // The cached "user_camp" object, else the stored text parsed (and cached); none for empty or bad text.
    const UserCampRemoteConfig* GetUserCampRemoteConfig() const;
    // The record of the key matching the attribution's campaign; false without one.
    bool GetUserCampData(UserCampData& record) const;
    std::optional<std::string> FindMatchingCampaignKey(const std::string& campaignName) const;

    // Passes the install attribution to the service once it is available; none is ignored. With the
    // service's own answer: the properties "network", "campaign", "adgroup", "creative", "clicklabel" and
    // the event "callback_adjust_atributes" ("Unknown" for each missing text).
    void OnAttributionChanged(const engine::Attribution* attribution);
    // A conversion-data map of an attribution provider (no provider feeds one yet); a null value is empty.
    using ConversionData = std::map<std::string, std::optional<std::string>>;
    // The install's media-source properties and the event "af_conversion_data" of 20 parameters; none is
    // ignored.
    void OnConversionDataSuccess(const ConversionData* conversionData);

    // The ad lifecycle events, each one TrackingEvent in its own parameter order. OnAdImpression may be
    // called on any thread: the record is copied and its event built on the main thread, in arrival order,
    // with the capped revenue (TrackedRevenue, else the revenue through the cap's Apply).
    void OnAdImpression(const AdImpressionData& data);
    void OnAdDisplay(const AdImpressionData& data);
    void OnAdDisplayTrigger(const AdImpressionData& data);
    void OnAdDisplayed(const AdImpressionData& data);
    void OnAdDisplayFailed(const AdImpressionData& data);
    void OnAdPaid(const AdImpressionData& data);
    void OnAdClicked(const AdImpressionData& data);
    void OnAdHidden(const AdImpressionData& data);
    void OnAdRewardReceived(const AdImpressionData& data);
    // "ad_platform", "error_code", "error_message", "placement".
    void SendTrackingAdsEvent(const AdEventInfo& adEventInfo);
    // "stage_id", "stage_number", then "stage_config_version" and "game_mode" when not empty; with a
    // challenge difficulty "challenge_type" (when not empty) and "challenge_difficulty".
    static void AddAdGameContext(TrackingEvent& event, const AdImpressionData& data);
    // "value" (the uncapped revenue), "currency" "USD", "precision".
    static void AddAdRevenueParameters(TrackingEvent& event, const AdImpressionData& data);
    // "ad_interstitial", "ad_rewarded", "ad_banner", "ad_mrec", "ad_app_open"; "Unknown" for another value.
    static std::string GetAdmobTypeTxt(AdmobType type);
    // GetDataVersion of the current instance; "" without one.
    static std::string CurrentDataVersion();

    // True when the request completed without fault or cancellation; the outcome is logged at debug.
    static bool LogTaskCompletion(engine::ServiceTaskStatus status, const std::string& operation);
    // Messaging's handlers, on the service's thread, touching no game state: a message does nothing; the
    // token goes to the attribution service (taken on the main thread beforehand) only, never to a log line
    // or an event.
    static void OnMessageReceived(const std::map<std::string, std::string>& data);
    static void OnTokenReceived(engine::AttributionService& attribution, const std::string& token);

    // Forgets the deferred work.
    static void ResetOnPlay();

private:
    struct PendingAnalytics {
        std::string label;
        std::function<void()> action;
    };

    void CheckDependenciesLater();
    void OnServiceReady();
    void InitializeAnalytics();
    void ReenablePersonalizedAdvertising();
    // The event SDK's "user_id", after the ads consent.
    static void SetTallybinUserId();
    // Fatal uncaught exceptions, collection on, the device's identifier as the reports' user.
    void InitializeCrashReporting();
    // The message and token handlers, the topic "" and the permission request; their outcomes are logged
    // only.
    static void InitializeCloudMessaging();
    // Runs the reader under its guard; false when it raised an error (logged).
    bool RunRemoteReader(const char* name, void (AnalyticsServiceManager::*reader)());

    static inline std::deque<PendingAnalytics> pending_;
    static inline std::atomic<bool> serviceAvailable_ = false;

    bool initStarted_ = false;
    bool available_ = false;
    bool remoteConfigComplete_ = false;
    int fetchRetryCount_ = 0;
    int activateRetryCount_ = 0;
    mutable std::optional<UserCampRemoteConfig> cachedUserCampConfig_;
};

}  // namespace game
