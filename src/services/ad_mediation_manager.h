#pragma once

// AdMediationManager: the ad manager over the ad network, and the facade that holds the current one.
// Sections: facade; start-up and consent prompt (ad_mediation_manager.cpp); the load cycles of the three
// full-screen kinds (ad_mediation_load_cycle.cpp); interstitial and reward-interstitial ads
// (ad_mediation_interstitials.cpp); ad event data and banners (ad_mediation_ad_data.cpp); rewarded videos
// (ad_mediation_rewarded.cpp).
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
    // Whether a manager is held, without making one.
    static bool HasInstance();
    // Makes the manager when none is held (NoAdManager while ads are switched off) and initialises it.
    static void InitializeInstance();
    // Disposes the held manager and empties the slot; the next Instance() makes a new one.
    static void Reset();
    // Holds this manager in place of the one the facade makes (a platform's own, a test's); the one held
    // before is disposed. Null empties the slot.
    static void Install(std::shared_ptr<BaseAdManager> manager);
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
    bool IsRewardedVideoLoaded() override;
    void RequestShowRewardedVideo(const std::string& adsRewardedType) override;
    // Offline: the no-internet popup, false. A loaded video: true, onRewarded (when earned) then onClosed.
    // Else a ready reward-interstitial: true, both at its close. Else the no-ads popup, false. Never a
    // callback after false.
    bool TryRequestShowRewardedVideo(const std::string& placement, engine::Action onRewarded,
                                     engine::Action onClosed) override;
    void LoadRewardedAd() { BeginRewardedLoadCycle(); }
    void ShowRewardedVideo(const std::string& placement);
    void BeginRewardedLoadCycle();
    void LoadRewardedAdAtIndex(size_t index);
    bool TryLoadNextRewardedAdUnit(const std::string& unitId);
    void ScheduleRewardedReload();
    std::optional<std::string> GetReadyRewardedAdUnitId();
    bool IsShowingRewarded() const { return rewarded_.isShowing; }

private:
    class InterstitialHandlers;
    class RewardedHandlers;
    // The three full-screen kinds, each with its own tiers and load cycle.
    enum class AdKind { Interstitial, RewardInter, Rewarded };
    static AdKind InterstitialKindOf(bool rewardInter) {
        return rewardInter ? AdKind::RewardInter : AdKind::Interstitial;
    }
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
    // The one-shot handlers of one TryRequestShowRewardedVideo; they hold it weakly.
    struct RewardWaiter {
        engine::Action onRewarded;
        engine::Action onClosed;
        // A video's reward; the close (a reward-interstitial's grants first); a display failure.
        MulticastDelegate<double>::Handler rewardedHandler;
        engine::Action closedHandler;
        engine::Action failedHandler;
        bool rewardInter = false;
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
    // A kind's cycle is set up once; a load asked before its handlers listened is never answered, so the
    // set-up forgets it.
    void InitializeCycle(AdKind kind);
    static std::vector<std::string> UnitIdsOf(AdKind kind);
    void BeginLoadCycle(AdKind kind);
    void LoadAtIndex(AdKind kind, size_t index);
    bool TryLoadNextAdUnit(AdKind kind, const std::string& unit);
    void ScheduleReload(AdKind kind);
    std::optional<std::string> GetReadyAdUnitId(AdKind kind);
    LoadCycle& CycleOf(AdKind kind);
    int32_t& RetryAttemptOf(AdKind kind);
    // Main-thread halves of the load callbacks of every kind.
    void OnLoaded(AdKind kind, const std::string& unit, const engine::AdInfo& info);
    void OnLoadFailed(AdKind kind, const std::string& unit);
    // Main-thread halves of the interstitial channel's display callbacks, for either of its kinds.
    void OnDisplayed(bool rewardInter, const engine::AdInfo& info);
    void OnDisplayFailed(bool rewardInter, const engine::AdError& error, const engine::AdInfo& info);
    void OnHidden(bool rewardInter, const engine::AdInfo& info);
    void OnClicked(bool rewardInter, const engine::AdInfo& info);

    AdImpressionData BuildRecord(const engine::AdInfo* info, AdmobType kind, const std::string& placement);
    void PublishTriggerSnapshot(const AdImpressionData& trigger);
    std::shared_ptr<const TriggerSnapshot> LatestSnapshot() const;
    void CountImpression(AdmobType kind, const AdImpressionData& data);

    // Main-thread halves of the rewarded channel's callbacks.
    void OnRewardedDisplayFailed(const engine::AdError& error, const engine::AdInfo& info);
    void OnRewardedDisplayed(const engine::AdInfo& info);
    void OnRewardedClicked(const engine::AdInfo& info);
    void OnRewardedHidden(const engine::AdInfo& info);
    void OnRewardedReceivedReward(const engine::AdReward& reward, const engine::AdInfo& info);
    // Subscribes the one-shot handlers of a rewarded video or of a reward-interstitial in its place.
    void WaitForReward(bool rewardInter, engine::Action onRewarded, engine::Action onClosed);
    void ReleaseRewardWaiter(RewardWaiter& waiter);

    bool initializeCalled_ = false;
    std::atomic<bool> sdkInitializedHandled_{false};
    bool isInitialized_ = false;

    LoadCycle interstitial_;
    LoadCycle rewardInter_;
    LoadCycle rewarded_;
    int32_t rewardInterRetryAttempt_ = 0;
    // The current rewarded video has appeared; its reward has been given.
    bool rewardedDisplayed_ = false;
    bool rewardGranted_ = false;
    std::shared_ptr<engine::AdChannelListener> interstitialHandlers_;
    std::shared_ptr<engine::AdChannelListener> rewardInterHandlers_;
    std::shared_ptr<engine::AdChannelListener> rewardedHandlers_;
    std::vector<std::shared_ptr<CloseWaiter>> closeWaiters_;
    std::vector<std::shared_ptr<RewardWaiter>> rewardWaiters_;

    std::string adSessionId_;
    std::optional<AdImpressionData> lastTriggerData_;
    mutable std::mutex snapshotMutex_;
    std::shared_ptr<const TriggerSnapshot> snapshot_;
};

}  // namespace game
