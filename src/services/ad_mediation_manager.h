#pragma once

// AdMediationManager: the ad manager over the ad network, and the facade that holds the current one.
// Sections: facade; start-up and consent prompt (ad_mediation_manager.cpp); interstitial and
// reward-interstitial ads (ad_mediation_interstitials.cpp); ad event data and banners
// (ad_mediation_ad_data.cpp); rewarded videos (ad_mediation_rewarded.cpp).
//
// Threads: the network's callbacks may come on any thread. Every handler queues its work on the main
// thread (GameTimeManager), except the first half of a paid impression, which runs where it is reported
// and reads only the trigger snapshot. All other state is main-thread only.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/ad_mediation_service.h"
#include "services/base_ad_manager.h"

namespace game {

class AdMediationManager final : public BaseAdManager {
public:
    static constexpr const char* DisableB2bAdUnitIdsKey = "disable_b2b_ad_unit_ids";
    static constexpr const char* DisableAutoRetriesKey = "disable_auto_retries";
    static constexpr const char* CmpCountryAttemptsKey = "max_cmp_country_attempts";
    static constexpr int MaxCmpCountryAttempts = 3;
    static constexpr double CmpTimeoutSeconds = 60;
    static constexpr const char* CmpCountries[] = {"BR"};
    static constexpr const char* PlatformLabel = "AppLovin MAX";
    static constexpr const char* LoginTimeKey = "login_time";
    static constexpr double MaxReloadDelayExponent = 6;

    // --- facade ---
    // The current manager, made and initialised on first use; never null.
    static BaseAdManager* Instance();
    // Makes the manager when none is held (NoAdManager while ads are switched off) and initialises it.
    static void InitializeInstance();
    // Disposes the held manager and empties the slot; the next Instance() makes a new one.
    static void Reset();
    static void SetUserIdOfInstance(const std::string& userId);
    // Empties the slot without disposing (every boot).
    static void ResetStatics();
    // The setting behind --no-ads: off makes the facade hold a NoAdManager. On at every boot.
    static void SetAdsEnabled(bool enabled);
    static bool AdsEnabled();

    // --- start-up and consent prompt ---
    void Initialize() override;
    // Once, from any thread; the rest runs on the main thread.
    void HandleSdkInitialized(std::optional<engine::AdNetworkConfiguration> configuration);
    bool IsInitialized() const override { return isInitialized_; }
    void SetUserId(const std::string& userId) override;
    void Dispose() override;
    static std::vector<std::string> GetInterstitialUnitIds();
    static std::vector<std::string> GetRewardedUnitIds();
    static std::vector<std::string> GetRewardInterUnitIds();

    // --- interstitial and reward-interstitial ads ---
    void InitializeInterstitialAds() override;
    void InitializeRewardInterAds();
    void LoadInterstitial() override { BeginInterstitialLoadCycle(); }
    bool RequestShowInterstitial(const std::string& interstitialType) override;
    void RequestShowInterAdsNoCheck(const std::string& interstitialType) override;
    bool InterstitialIsLoaded() override;
    bool TryRequestShowInterstitial(const std::string& interstitialType, engine::Action onClose) override;
    bool RewardInterIsLoaded();
    bool TryShowRewardInter(const std::string& placement);
    // Seconds required between interstitials for a login count, from the remote interval table.
    static double GetTimeToDisplayInterstitialAds(int loginCount);
    static double GetTimeRemoteInterAfterReward();
    void BeginInterstitialLoadCycle();
    void BeginRewardInterLoadCycle();
    void LoadInterstitialAtIndex(size_t index);
    void LoadRewardInterAtIndex(size_t index);
    std::optional<std::string> GetReadyInterstitialAdUnitId();
    std::optional<std::string> GetReadyRewardInterAdUnitId();
    static bool IsRewardInterUnitId(const std::string& unit);
    int32_t RewardInterRetryAttempt() const { return rewardInterRetryAttempt_; }

    // --- ad event data and banners ---
    using BaseAdManager::TrackAdDisplayed;
    using BaseAdManager::TrackAdDisplayFailed;
    using BaseAdManager::TrackAdDisplayTrigger;
    using BaseAdManager::TrackAdHidden;
    using BaseAdManager::TrackAdRewardReceived;
    AdImpressionData ConvertAdInfoToAdEventData(const engine::AdInfo& info, AdmobType kind,
                                                const std::string& placement);
    // Any thread: the session id and game context of the trigger snapshot.
    AdImpressionData ConvertAdInfoToImpressionData(const engine::AdInfo& info, AdmobType kind,
                                                   const std::string& placement) const;
    AdImpressionData CreateUnknownAdEventData(AdmobType kind, const std::string& placement);
    void ApplyAdTriggerGameContext(AdImpressionData& data) const;
    void TrackAdDisplayTrigger(const engine::AdInfo* info, AdmobType kind, const std::string& placement);
    void TrackAdDisplayed(const engine::AdInfo* info, AdmobType kind, const std::string& placement);
    void TrackAdClick(const engine::AdInfo* info, AdmobType kind, const std::string& placement);
    void TrackAdHidden(const engine::AdInfo* info, AdmobType kind, const std::string& placement);
    void TrackAdRewardReceived(const engine::AdInfo* info, AdmobType kind, const std::string& placement);
    void TrackAdDisplayFailed(const engine::AdInfo* info, AdmobType kind, const std::string& placement,
                              int32_t errorCode);
    // Any thread: the guarded, capped impression with the trigger snapshot's placement and context; its
    // count and main-thread events are queued.
    void ReportPaidImpression(const std::string& unit, const engine::AdInfo& info, AdmobType kind);
    const std::string& AdSessionId() const { return adSessionId_; }
    void InitializeBannerAds() override {}
    void RequestShowBannerAd() override {}
    void LoadBannerAd() {}
    bool IsBannerLoaded() const override { return false; }
    bool IsBannerShowing() const override { return false; }
    float GetBannerHeight() const override { return 0; }
    void ShowBannerAds() override {}
    void HideBannerAd() override {}

    // --- rewarded videos ---
    void InitializeRewardedAds() override;
    bool IsRewardedVideoLoaded() override { return isInitialized_; }
    void RequestShowRewardedVideo(const std::string& adsRewardedType) override;
    bool TryRequestShowRewardedVideo(const std::string& placement, engine::Action onRewarded,
                                     engine::Action onClosed) override;

private:
    class InterstitialHandlers;
    // What the reporting thread may read of the last trigger; replaced whole on the main thread.
    struct TriggerSnapshot {
        std::string sessionId;
        std::string placement;
        AdImpressionData context;
    };
    // The onClose of one TryRequestShowInterstitial; its handler holds it weakly.
    struct CloseWaiter {
        engine::Action onClose;
        engine::Action handler;
        bool done = false;
    };
    // One kind's load cycle over its tiers.
    struct LoadCycle {
        bool initialized = false;
        std::optional<std::string> loadingUnit;
        std::optional<std::string> readyUnit;
        std::optional<engine::AdInfo> adInfo;
        bool isShowing = false;
    };

    std::shared_ptr<AdMediationManager> Self();
    // Runs `work` on the main thread while this manager lives.
    void OnMainThread(std::function<void(AdMediationManager&)> work);
    void ShowCmpForCountryIfNeeded(const std::optional<engine::AdNetworkConfiguration>& configuration,
                                   std::function<void()> onCompleted);
    void CompleteStartUp(const std::optional<engine::AdNetworkConfiguration>& configuration);
    void ConfigureMaxSdkBeforeInitialization();
    void ConfigureMaxSdkAfterInitialization();

    bool ShowInterstitial(bool skipChecks);
    void BeginLoadCycle(bool rewardInter);
    void LoadAtIndex(bool rewardInter, size_t index);
    bool TryLoadNextAdUnit(bool rewardInter, const std::string& unit);
    void ScheduleReload(bool rewardInter);
    std::optional<std::string> GetReadyAdUnitId(bool rewardInter);
    LoadCycle& CycleOf(bool rewardInter) { return rewardInter ? rewardInter_ : interstitial_; }
    int32_t& RetryAttemptOf(bool rewardInter) {
        return rewardInter ? rewardInterRetryAttempt_ : InterstitialRetryAttempt;
    }
    // Main-thread halves of the interstitial channel's callbacks, for either kind.
    void OnLoaded(bool rewardInter, const std::string& unit, const engine::AdInfo& info);
    void OnLoadFailed(bool rewardInter, const std::string& unit);
    void OnDisplayed(bool rewardInter, const engine::AdInfo& info);
    void OnDisplayFailed(bool rewardInter, const engine::AdError& error, const engine::AdInfo& info);
    void OnHidden(bool rewardInter, const engine::AdInfo& info);
    void OnClicked(bool rewardInter, const engine::AdInfo& info);

    AdImpressionData BuildRecord(const engine::AdInfo* info, AdmobType kind, const std::string& placement);
    void PublishTriggerSnapshot(const AdImpressionData& trigger);
    std::shared_ptr<const TriggerSnapshot> LatestSnapshot() const;
    void CountImpression(AdmobType kind, const AdImpressionData& data);

    void ShowRewarded(const std::string& placement, std::function<void(bool)> done);

    bool initializeCalled_ = false;
    std::atomic<bool> sdkInitializedHandled_{false};
    bool isInitialized_ = false;

    LoadCycle interstitial_;
    LoadCycle rewardInter_;
    int32_t rewardInterRetryAttempt_ = 0;
    std::shared_ptr<engine::AdChannelListener> interstitialHandlers_;
    std::shared_ptr<engine::AdChannelListener> rewardInterHandlers_;
    std::vector<std::shared_ptr<CloseWaiter>> closeWaiters_;

    std::string adSessionId_;
    std::optional<AdImpressionData> lastTriggerData_;
    mutable std::mutex snapshotMutex_;
    std::shared_ptr<const TriggerSnapshot> snapshot_;
};

}  // namespace game
