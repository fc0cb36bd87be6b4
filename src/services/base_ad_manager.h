#pragma once

#include <string>

#include "core/multicast_delegate.h"
#include "engine/delegate.h"
#include "engine/services/service_records.h"

namespace game {

using AdImpressionEvent = MulticastDelegate<const engine::AdImpression&>;

// The game's side of the ad mediation service: its events are raised on the main thread.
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
    MulticastDelegate<const engine::AdEvent&> SendTrackingAdsEvent;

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
};

}  // namespace game
