#pragma once

namespace game {

// When end-of-run interstitials and the daily remove-ads popup are due; authored content.
class EndGameInterstitialConfigSO {
public:
    // Runs completed since the last end-of-run interstitial before the next is due; 0 or less: no repeat.
    int RepeatCompletedRunInterval = 2;
    bool RemoveAdsPopupEnabled = true;
    // Local days between two daily remove-ads popups; below 1: never.
    int RemoveAdsPopupIntervalDays = 1;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("RepeatCompletedRunInterval", self.RepeatCompletedRunInterval);
        v.Member("RemoveAdsPopupEnabled", self.RemoveAdsPopupEnabled);
        v.Member("RemoveAdsPopupIntervalDays", self.RemoveAdsPopupIntervalDays);
    }
};

}  // namespace game
