#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/services/ad_mediation_service.h"
#include "services/base_ad_manager.h"

namespace game {

// The ad manager over the installed ad mediation service. Answers of the service, from any thread, are
// raised as events on the main thread through GameTimeManager.
class AdMediationManager final : public BaseAdManager,
                                 public std::enable_shared_from_this<AdMediationManager> {
public:
    // Made and initialised on first access; never null. Every host boot starts a new one.
    static BaseAdManager* Instance();

    // Asks the service once; OnAdInitialized is raised when it is ready.
    void Initialize() override;
    bool IsInitialized() const { return initialized_; }

    // Shows an ad: OnAdDisplayTrigger now; then OnAdDisplay, OnBackgroundAdImpression and OnAdPaid when it is
    // seen; OnAdDisplayed, OnAdRewardReceived (rewarded ads) and OnAdHidden when it completes, or
    // OnAdDisplayFailed. Every record of one ad carries its kind, placement and one session id; the
    // impression's also the service's fields and, capped once where it is reported, its TrackedRevenue.
    // `done` gets whether it completed.
    void ShowAd(engine::AdFormat format, const std::string& placement, std::function<void(bool)> done = {});
    // Refused before the service is ready; a video that fails after acceptance closes without reward.
    bool TryRequestShowRewardedVideo(const std::string& placement, engine::Action onRewarded,
                                     engine::Action onClosed) override;
    // Refused before the service is ready; a failure after acceptance still runs onClosed.
    bool RequestShowInterstitial(const std::string& interstitialType, engine::Action onClosed) override;

    static void ResetOnPlay();

private:
    void OnImpression(const AdImpressionData& data);
    void OnShown(engine::AdFormat format, const AdImpressionData& request, engine::AdShowResult result,
                 const std::function<void(bool)>& done);
    // Runs `work` on the main thread while this manager is still the instance.
    void OnMainThread(std::function<void(AdMediationManager&)> work);

    bool initializeRequested_ = false;
    bool initialized_ = false;
};

}  // namespace game
