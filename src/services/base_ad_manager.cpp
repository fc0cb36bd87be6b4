/*
 * Holds the shared event plumbing of the ad managers. Payload-free events and the reward event are
 * queued for the main thread, while impressions are raised directly on the caller's thread.
 */
#include "services/base_ad_manager.h"

#include <cmath>
#include <functional>

#include "core/time/game_time_manager.h"
#include "engine/platform/log.h"
#include "services/ad_revenue_cap.h"

namespace game {

void BaseAdManager::Dispose() {
    OnBannerAdClicked.Clear();
    OnVideoLoaded.Clear();
    OnVideoFailedToLoad.Clear();
    OnVideoRewarded.Clear();
    OnVideoFailedToShow.Clear();
    OnRewardedAdDisplay.Clear();
    OnVideoClosed.Clear();
    OnInterstitialLoaded.Clear();
    OnInterstitialFailedToLoad.Clear();
    OnInterstitialClosed.Clear();
    OnInterstitialShowSucceeded.Clear();
    OnInterstitialShowFailed.Clear();
    OnInterstitialClicked.Clear();
    OnAdClicked.Clear();
    OnAdHidden.Clear();
    OnAdRewardReceived.Clear();
    OnAdInitialized.Clear();
}

bool BaseAdManager::IsTrackableAdRevenue(double revenue, const std::string& adUnitId) {
    // NaN fails both comparisons.
    if (revenue >= 0 && revenue < MaxTrackableAdRevenue) return true;
    engine::Log::Warning("[AdRevenue] Blocked abnormal ad revenue {} USD, unit {}", revenue, adUnitId);
    return false;
}

void BaseAdManager::TrackAdImpression(AdImpressionData& impressionData) {
    // The capped value is written before the raise, so subscribers find TrackedRevenue already
    // set.
    impressionData.TrackedRevenue = AdRevenueCap::Process(impressionData.Revenue);
    OnBackgroundAdImpression.Invoke(impressionData);
}

void BaseAdManager::RaiseOnMainThread(MulticastDelegate<> BaseAdManager::*event) {
    // The queue holds only a weak reference, so a pending event does not extend the manager's
    // life; the lock then keeps it alive during the raise. A manager not owned by a shared_ptr
    // would give an empty reference and its events would never be raised.
    GameTimeManager::ExecuteOnMainThread(engine::Action::Closure([self = weak_from_this(), event] {
        if (const auto manager = self.lock()) std::invoke(event, *manager).Invoke();
    }));
}

void BaseAdManager::InvokeVideoRewarded(double revenue) {
    // Repeats the queueing of RaiseOnMainThread, which accepts only events without payload; the
    // revenue is copied into the closure.
    GameTimeManager::ExecuteOnMainThread(engine::Action::Closure([self = weak_from_this(), revenue] {
        if (const auto manager = self.lock()) manager->OnVideoRewarded.Invoke(revenue);
    }));
}

}  // namespace game
