#pragma once

#include <string>

#include "core/multicast_delegate.h"
#include "engine/delegate.h"
#include "services/records/ad_impression_data.h"

namespace game {

using AdImpressionEvent = MulticastDelegate<const AdImpressionData&>;

// The game's side of the ad mediation service: its events are raised on the main thread, each with the
// ad's record.
class BaseAdManager {
public:
    virtual ~BaseAdManager() = default;

    MulticastDelegate<> OnAdInitialized;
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

    // Initialises the ad mediation service.
    virtual void Initialize() = 0;
    // True when a rewarded video will show: then onRewarded runs once the reward is earned and onClosed
    // when it closes, both on the main thread. False when nothing can show, and neither runs; a manager
    // without ads keeps this answer.
    virtual bool TryRequestShowRewardedVideo(const std::string& placement, engine::Action onRewarded,
                                             engine::Action onClosed) {
        (void)placement;
        (void)onRewarded;
        (void)onClosed;
        return false;
    }
    // True when an interstitial of that type will show: onClosed then runs once it has closed, shown or
    // failed, on the main thread. False when none can show, and onClosed does not run.
    virtual bool RequestShowInterstitial(const std::string& interstitialType, engine::Action onClosed = {}) {
        (void)interstitialType;
        (void)onClosed;
        return false;
    }
    // onClosed runs once the interstitial has closed, or at once when none can show.
    void TryRequestShowInterstitial(const std::string& interstitialType, const engine::Action& onClosed) {
        if (RequestShowInterstitial(interstitialType, onClosed)) return;
        if (onClosed) onClosed();
    }
};

}  // namespace game
