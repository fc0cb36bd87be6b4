/*
 * Stands in for the ad manager in the banner tests: ShowBanner and HideBanner change its state and
 * raise the matching event, while the requests of the real interface do nothing or report failure.
 */
#pragma once

#include <string>

#include "services/base_ad_manager.h"

namespace game::testing {

// An ad manager with a banner the test shows and hides; every other ad is refused.
class FakeBannerAdManager final : public BaseAdManager {
public:
    bool bannerShowing = false;
    float bannerHeight = 0;

    // The fields are set before the event, so a listener that asks for the banner's state or
    // height inside its callback gets the new values.
    void ShowBanner(float height) {
        bannerShowing = true;
        bannerHeight = height;
        OnBannerAdShowed.Invoke();
    }
    // The height keeps its last value, so listeners must go by the showing flag.
    void HideBanner() {
        bannerShowing = false;
        OnBannerAdHide.Invoke();
    }

    void Initialize() override {}
    void InitializeBannerAds() override {}
    void RequestShowBannerAd() override {}
    bool IsBannerLoaded() const override { return bannerShowing; }
    bool IsBannerShowing() const override { return bannerShowing; }
    float GetBannerHeight() const override { return bannerHeight; }
    void ShowBannerAds() override {}
    void HideBannerAd() override {}
    void InitializeInterstitialAds() override {}
    void LoadInterstitial() override {}
    bool RequestShowInterstitial(const std::string&) override { return false; }
    void RequestShowInterAdsNoCheck(const std::string&) override {}
    bool InterstitialIsLoaded() override { return false; }
    // Refused, yet onClose still runs at once, so a caller waiting for the close can go on. The
    // rewarded version calls neither of its actions.
    bool TryRequestShowInterstitial(const std::string&, engine::Action onClose) override {
        if (onClose) onClose();
        return false;
    }
    void InitializeRewardedAds() override {}
    bool IsRewardedVideoLoaded() override { return false; }
    void RequestShowRewardedVideo(const std::string&) override {}
    bool TryRequestShowRewardedVideo(const std::string&, engine::Action, engine::Action) override {
        return false;
    }
};

}  // namespace game::testing
