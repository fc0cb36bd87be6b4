#pragma once

#include "core/multicast_delegate.h"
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
};

}  // namespace game
