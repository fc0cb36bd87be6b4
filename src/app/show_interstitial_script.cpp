/*
 * Asks the ad manager for one interstitial when the menu shows and an ad is loaded, then reports
 * its display and its closing through callbacks that share one Outcome.
 */
#include "app/show_interstitial_script.h"

#include <utility>

#include "app/interstitial_report.h"
#include "services/ad_mediation_manager.h"

namespace app {

ShowInterstitialScript::ShowInterstitialScript(std::string placement, std::ostream& out)
    : placement_(std::move(placement)), out_(out) {}

void ShowInterstitialScript::Update(int64_t frame, bool menuShown) {
    if (asked_ || !menuShown) return;
    game::BaseAdManager* ads = game::AdMediationManager::Instance();
    if (!ads->InterstitialIsLoaded()) return;
    asked_ = true;
    // Shown once the network reports the display; a failure to display closes without it.
    const engine::Action displayed =
        engine::Action::Closure([outcome = outcome_] { outcome->displayed = true; });
    // Subscribed before the request, so a display reported during the call is counted too.
    ads->OnInterstitialShowSucceeded += displayed;
    const bool shown = ads->TryRequestShowInterstitial(
        placement_,
        engine::Action::Closure([&out = out_, placement = placement_, ads, displayed, outcome = outcome_] {
            // Taken off at the closing, so a later interstitial's display does not reach this
            // outcome.
            ads->OnInterstitialShowSucceeded -= displayed;
            outcome->closed = true;
            out << InterstitialClosedLine(placement, outcome->displayed) << "\n";
        }));
    if (shown) {
        out_ << "ads: interstitial " << placement_ << " shown at frame " << frame << "\n";
    } else {
        out_ << "ads: interstitial " << placement_ << " refused at frame " << frame << "\n";
    }
}

}  // namespace app
