#pragma once

#include <string>

#include "services/base_ad_manager.h"

namespace game {

// The ad manager of a build without ads: nothing shows, every request is refused, and IsInitialized
// stays false; only OnAdInitialized is raised, so the start-up goes on.
class NoAdManager final : public BaseAdManager {
public:
    void Initialize() override { InvokeAdInitialized(); }
    void InitializeBannerAds() override {}
    void RequestShowBannerAd() override {}
    bool IsBannerLoaded() const override { return false; }
    bool IsBannerShowing() const override { return false; }
    float GetBannerHeight() const override { return 0; }
    void ShowBannerAds() override {}
    void HideBannerAd() override {}
    void InitializeInterstitialAds() override {}
    void LoadInterstitial() override {}
    bool RequestShowInterstitial(const std::string&) override { return false; }
    void RequestShowInterAdsNoCheck(const std::string&) override {}
    bool InterstitialIsLoaded() override { return false; }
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

}  // namespace game
