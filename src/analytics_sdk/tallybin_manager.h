#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics_sdk/iap_purchase_info.h"
#include "analytics_sdk/property_value.h"
#include "analytics_sdk/tallybin_tracking_config.h"
#include "analytics_sdk/tallybin_tracking_records.h"
#include "core/mono_singleton.h"
#include "services/records/ad_impression_data.h"

namespace game {

// What the default user properties read of the loaded save.
struct TallybinSaveFacts {
    int32_t LevelDisplay = 1;
    int32_t GoldBalance = 0;
    int32_t TransactionCount = 0;
    int32_t SampleBoosterCount = 0;
};

// The game's one entry point to the event SDK: starts it with the configured endpoint and key, keeps the
// game's user properties as the SDK's common properties and turns the tracking records into SDK events.
// Until the SDK is started every call does nothing (SetActiveDay still stores its count). Main thread.
class TallybinManager : public MonoSingleton<TallybinManager> {
public:
    static constexpr const char* ActiveDayKey = "TALLYBIN_ACTIVE_DAY";
    static constexpr const char* LastActiveTimeKey = "TALLYBIN_LAST_ACTIVE_TIME";
    static constexpr const char* WinStreakKey = "TALLYBIN_WIN_STREAK";
    static constexpr const char* LoseStreakKey = "TALLYBIN_LOSE_STREAK";
    // The ad mediation service's short name, the default "ad_platform" of an impression.
    static constexpr const char* AdMediationPlatform = "max";

    // None: the SDK is never started.
    std::optional<TallybinTrackingConfig> Configuration;
    // Reads the loaded save for the defaults; none (or no source) is a player without a save.
    std::function<std::optional<TallybinSaveFacts>()> SaveFacts;

    // Next frame the SDK is started with the configuration; two frames later the manager is initialised
    // and sets the default user properties.
    void Initialize();
    bool IsInitialized() const { return initialized_; }
    void CleanUp() { initialized_ = false; }
    void Update() override;
    void OnDestroy() override;
    // The host's quit: the SDK's threads end within TallybinTracker::QuitShutdownBound.
    void OnApplicationQuit() override;

    void TrackEvent(std::string_view eventName, const PropertyMap& properties);
    void TrackLevelStart(const LevelStartInfo& info);
    void TrackLevelEnd(const LevelEndInfo& info);
    void TrackLevelExit(const LevelExitInfo& info);
    void TrackLevelReopen(const LevelReopenInfo& info);
    void TrackResourceEarn(const ResourceEarnInfo& info);
    void TrackResourceSpend(const ResourceSpendInfo& info);
    void TrackIapShow(const IapShowInfo& info);
    void TrackIapClick(const IapClickInfo& info);
    void TrackIapPurchaseSuccess(const IapPurchaseInfo& info);
    void TrackIapPurchaseFailed(const IapPurchaseFailedInfo& info);
    void TrackIapClose(const IapCloseInfo& info);
    void TrackAdRequest(const AdRequestInfo& info);
    void TrackAdImpression(const AdImpressionTrackingInfo& info);
    void TrackAdOfferShown(const AdOfferShowInfo& info);
    void TrackAdClick(const AdClickInfo& info);
    void TrackAdComplete(const AdCompleteInfo& info);
    void TrackNotiSend(const NotiInfo& info);
    void TrackNotiReceive(const NotiInfo& info);
    void TrackNotiOpen(const NotiInfo& info);
    void TrackFeatureFirstShow(const FeatureShowInfo& info);
    void TrackFeatureOpen(const FeatureOpenInfo& info);
    void TrackFeatureClose(const FeatureCloseInfo& info);
    void TrackEventStart(const IngameEventStartInfo& info);
    void TrackEventEnd(const IngameEventEndInfo& info);
    void TrackTutorialAction(const TutorialActionInfo& info);
    void TrackButtonClick(const ButtonClickInfo& info);
    void TrackScreenShow(const ScreenShowInfo& info);
    void TrackScreenExit(const ScreenExitInfo& info);
    void TrackLoadingStart(const LoadingStartInfo& info);
    void TrackLoadingFinish(const LoadingFinishInfo& info);
    // The ad service's impression as "ad_impression" (the revenue uncapped).
    void OnAdImpression(const AdImpressionData& data);

    void SetCommonProperty(std::string_view key, PropertyValue value);
    void SetCommonProperties(const PropertyMap& properties);
    void SetBalanceCoin(int balance);
    void SetBalanceBooster(const std::string& boosterName, int balance);
    void SetCurrentLevel(int level);
    void SetCurrentMode(const std::vector<std::string>& modes);
    void SetCurrentEvent(const std::vector<std::string>& events);
    void SetIapUser(bool isIapUser);
    void SetIapCount(int count);
    // Also stores the days, initialised or not.
    void SetActiveDay(int days);
    void SetConnectionType(const std::string& connectionType);
    void SetWinStreak(int streak);
    void SetLoseStreak(int streak);
    // Only with the install's random id, once personalised advertising is allowed.
    void SetUserId(const std::optional<std::string>& userId);
    void SetAttributionProperties(const std::optional<std::string>& network,
                                  const std::optional<std::string>& campaign,
                                  const std::optional<std::string>& adGroup,
                                  const std::optional<std::string>& creative, const std::string& trackerName);
    void InitializeDefaultUserProperties();

    // The SDK's answers, whether or not the manager is initialised; false and empty on an error.
    bool TryGetUserPseudoId(std::string& userPseudoId) const;
    bool TryGetCountry(std::string& country) const;

    // A test's view of every record the manager sends (name and properties, before the SDK checks them).
    using RecordSink = std::function<void(std::string_view eventName, const PropertyMap& properties)>;
    void SetRecordSink(RecordSink sink) { recordSink_ = std::move(sink); }

private:
    enum class StartUp { Idle, StartSdk, WaitFrames };

    void Record(std::string_view eventName, const PropertyMap& properties);
    // The active-day rule: one more day on a new local date.
    int CountActiveDay();

    RecordSink recordSink_;
    StartUp startUp_ = StartUp::Idle;
    int framesToWait_ = 0;
    bool initialized_ = false;
};

}  // namespace game
