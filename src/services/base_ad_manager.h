#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/multicast_delegate.h"
#include "engine/delegate.h"
#include "engine/text/date_time.h"
#include "services/records/ad_impression_data.h"

namespace game {

using AdImpressionEvent = MulticastDelegate<const AdImpressionData&>;

// The game's side of the ads: every feature shows ads through one manager (AdMediationManager::Instance).
// Events without payload are raised on the main thread through GameTimeManager's queue, in call order;
// payload events are raised on the calling thread (OnBackgroundAdImpression on the network's reporting
// thread). Subscribing is safe from any thread. Always made through std::make_shared.
class BaseAdManager : public std::enable_shared_from_this<BaseAdManager> {
public:
    static constexpr const char* ADS_INTERSTITIAL_COUNT = "ADS_INTERSTITIAL_COUNT";
    static constexpr const char* ADS_REWARDED_COUNT = "ADS_REWARDED_COUNT";
    // Upper bound (exclusive) of a plausible revenue of one impression, US dollars.
    static constexpr double MaxTrackableAdRevenue = 1.0;

    virtual ~BaseAdManager() = default;

    std::string InterstitialType;
    std::string AdsRewardedType;
    int32_t InterstitialRetryAttempt = 0;
    int32_t RewardedRetryAttempt = 0;
    int32_t AdsInterstitialCount = 0;
    engine::DateTime LastShowInterstitialTime;
    engine::DateTime LastShowRewardedAds;
    int32_t AdsRewardedCount = 0;

    MulticastDelegate<> OnBannerAdLoaded;
    MulticastDelegate<> OnBannerAdFailedToLoad;
    MulticastDelegate<> OnBannerAdClicked;
    MulticastDelegate<> OnBannerAdShowed;
    MulticastDelegate<> OnBannerAdHide;
    MulticastDelegate<> OnVideoLoaded;
    MulticastDelegate<> OnVideoFailedToLoad;
    MulticastDelegate<double> OnVideoRewarded;
    MulticastDelegate<> OnVideoFailedToShow;
    MulticastDelegate<> OnRewardedAdDisplay;
    MulticastDelegate<> OnRewardedVideoClicked;
    MulticastDelegate<> OnVideoClosed;
    MulticastDelegate<> OnInterstitialLoaded;
    MulticastDelegate<> OnInterstitialFailedToLoad;
    MulticastDelegate<> OnInterstitialClosed;
    MulticastDelegate<> OnInterstitialShowSucceeded;
    MulticastDelegate<> OnInterstitialShowFailed;
    MulticastDelegate<> OnInterstitialClicked;
    MulticastDelegate<> OnAdInitialized;
    AdImpressionEvent OnAdImpression;
    AdImpressionEvent OnBackgroundAdImpression;
    AdImpressionEvent OnAdDisplay;
    AdImpressionEvent OnAdDisplayTrigger;
    AdImpressionEvent OnAdDisplayed;
    AdImpressionEvent OnAdDisplayFailed;
    AdImpressionEvent OnAdPaid;
    AdImpressionEvent OnAdClicked;
    AdImpressionEvent OnAdHidden;
    AdImpressionEvent OnAdRewardReceived;
    MulticastDelegate<const AdEventInfo&> SendTrackingAdsEvent;

    // True once the network has started and the full-screen kinds are set up; readiness answers false
    // before.
    virtual bool IsInitialized() const { return false; }

    // Starts the ad service once; later calls do nothing.
    virtual void Initialize() = 0;
    virtual void InitializeBannerAds() = 0;
    virtual void RequestShowBannerAd() = 0;
    virtual bool IsBannerLoaded() const = 0;
    virtual bool IsBannerShowing() const = 0;
    virtual float GetBannerHeight() const = 0;
    virtual void ShowBannerAds() = 0;
    virtual void HideBannerAd() = 0;
    virtual void InitializeInterstitialAds() = 0;
    virtual void LoadInterstitial() = 0;
    // True when an interstitial for the placement is being shown: every pacing gate allowed it.
    virtual bool RequestShowInterstitial(const std::string& interstitialType) = 0;
    // Shows a loaded interstitial, skipping the pacing gates and the remove-ads check.
    virtual void RequestShowInterAdsNoCheck(const std::string& interstitialType) = 0;
    virtual bool InterstitialIsLoaded() = 0;
    // As RequestShowInterstitial; onClose runs exactly once on the main thread: when the interstitial
    // is dismissed or fails to display, or at once (answer false) when it is refused.
    virtual bool TryRequestShowInterstitial(const std::string& interstitialType, engine::Action onClose) = 0;
    virtual void InitializeRewardedAds() = 0;
    virtual bool IsRewardedVideoLoaded() = 0;
    virtual void RequestShowRewardedVideo(const std::string& adsRewardedType) = 0;
    // True when an ad will show: onRewarded then runs once the reward is earned and onClosed when it is
    // gone, both on the main thread. False when nothing can show, and neither runs.
    virtual bool TryRequestShowRewardedVideo(const std::string& placement, engine::Action onRewarded,
                                             engine::Action onClosed) = 0;
    // Empties the subscriber lists of the events a screen or feature holds; the tracking hooks stay.
    virtual void Dispose();
    virtual void SetUserId(const std::string& userId) { (void)userId; }

    // 0 <= revenue < MaxTrackableAdRevenue; otherwise logs the blocked revenue and answers false.
    static bool IsTrackableAdRevenue(double revenue, const std::string& adUnitId);
    // Sets the capped TrackedRevenue and raises OnBackgroundAdImpression on the calling thread.
    void TrackAdImpression(AdImpressionData& impressionData);

    // Raise one payload event on the calling thread.
    void TrackAdRevenue(const AdImpressionData& data) { OnAdImpression.Invoke(data); }
    void TrackAdDisplay(const AdImpressionData& data) { OnAdDisplay.Invoke(data); }
    void TrackAdDisplayTrigger(const AdImpressionData& data) { OnAdDisplayTrigger.Invoke(data); }
    void TrackAdDisplayed(const AdImpressionData& data) { OnAdDisplayed.Invoke(data); }
    void TrackAdDisplayFailed(const AdImpressionData& data) { OnAdDisplayFailed.Invoke(data); }
    void TrackAdPaid(const AdImpressionData& data) { OnAdPaid.Invoke(data); }
    void TrackAdClicked(const AdImpressionData& data) { OnAdClicked.Invoke(data); }
    void TrackAdHidden(const AdImpressionData& data) { OnAdHidden.Invoke(data); }
    void TrackAdRewardReceived(const AdImpressionData& data) { OnAdRewardReceived.Invoke(data); }

    // Any thread: queue the raise of one event on the main thread.
    void InvokeBannerAdClicked() { RaiseOnMainThread(&BaseAdManager::OnBannerAdClicked); }
    void InvokeBannerAdLoaded() { RaiseOnMainThread(&BaseAdManager::OnBannerAdLoaded); }
    void InvokeBannerAdFailedToLoad() { RaiseOnMainThread(&BaseAdManager::OnBannerAdFailedToLoad); }
    void InvokeHideBannerAd() { RaiseOnMainThread(&BaseAdManager::OnBannerAdHide); }
    void InvokeBannerAdShowed() { RaiseOnMainThread(&BaseAdManager::OnBannerAdShowed); }
    void InvokeInterstitialLoaded() { RaiseOnMainThread(&BaseAdManager::OnInterstitialLoaded); }
    void InvokeInterstitialFailedToLoad() { RaiseOnMainThread(&BaseAdManager::OnInterstitialFailedToLoad); }
    void InvokeInterstitialClosed() { RaiseOnMainThread(&BaseAdManager::OnInterstitialClosed); }
    void InvokeInterstitialShowSucceeded() { RaiseOnMainThread(&BaseAdManager::OnInterstitialShowSucceeded); }
    void InvokeInterstitialShowFailed() { RaiseOnMainThread(&BaseAdManager::OnInterstitialShowFailed); }
    void InvokeInterstitialClicked() { RaiseOnMainThread(&BaseAdManager::OnInterstitialClicked); }
    void InvokeVideoLoaded() { RaiseOnMainThread(&BaseAdManager::OnVideoLoaded); }
    void InvokeVideoFailedToLoad() { RaiseOnMainThread(&BaseAdManager::OnVideoFailedToLoad); }
    void InvokeRewardedVideoAdShowFailed() { RaiseOnMainThread(&BaseAdManager::OnVideoFailedToShow); }
    void InvokeRewardedAdDisplay() { RaiseOnMainThread(&BaseAdManager::OnRewardedAdDisplay); }
    void InvokeRewardedVideoClicked() { RaiseOnMainThread(&BaseAdManager::OnRewardedVideoClicked); }
    void InvokeVideoClosed() { RaiseOnMainThread(&BaseAdManager::OnVideoClosed); }
    void InvokeAdInitialized() { RaiseOnMainThread(&BaseAdManager::OnAdInitialized); }
    void InvokeVideoRewarded(double revenue);

private:
    // The raise is skipped when this manager is gone by then.
    void RaiseOnMainThread(MulticastDelegate<> BaseAdManager::*event);
};

}  // namespace game
