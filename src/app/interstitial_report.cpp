#include "app/interstitial_report.h"

#include <fmt/format.h>

#include "services/ad_mediation_manager.h"

namespace app {

std::string InterstitialClosedLine(const std::string& placement, bool displayed) {
    return fmt::format("ads: interstitial {} closed ({})", placement, displayed ? "shown" : "failed");
}

InterstitialReport::InterstitialReport(std::ostream& out)
    : out_(out),
      onTrigger_(game::AdImpressionEvent::Handler::Closure([this](const game::AdImpressionData& data) {
          if (data.AdsType != game::AdmobType::INTERSTITIAL) return;
          showing_ = true;
          displayed_ = false;
          placement_ = data.Placement;
      })),
      onShown_(engine::Action::Closure([this] { displayed_ = true; })),
      onFailed_(engine::Action::Closure([this] { Tell(false); })),
      onClosed_(engine::Action::Closure([this] { Tell(true); })) {}

InterstitialReport::~InterstitialReport() {
    Unsubscribe();
}

void InterstitialReport::Update() {
    if (subscribed_ && !manager_.expired()) return;
    showing_ = false;
    if (!game::AdMediationManager::HasInstance()) return;
    Unsubscribe();
    game::BaseAdManager* ads = game::AdMediationManager::Instance();
    manager_ = ads->weak_from_this();
    ads->OnAdDisplayTrigger += onTrigger_;
    ads->OnInterstitialShowSucceeded += onShown_;
    ads->OnInterstitialShowFailed += onFailed_;
    ads->OnInterstitialClosed += onClosed_;
    subscribed_ = true;
}

void InterstitialReport::Unsubscribe() {
    if (const std::shared_ptr<game::BaseAdManager> ads = manager_.lock()) {
        ads->OnAdDisplayTrigger -= onTrigger_;
        ads->OnInterstitialShowSucceeded -= onShown_;
        ads->OnInterstitialShowFailed -= onFailed_;
        ads->OnInterstitialClosed -= onClosed_;
    }
    manager_.reset();
    subscribed_ = false;
}

// A failed display raises the failure alone; a displayed one is told at its close.
void InterstitialReport::Tell(bool closed) {
    if (!showing_) return;
    showing_ = false;
    out_ << InterstitialClosedLine(placement_, closed && displayed_) << "\n";
    out_.flush();
}

}  // namespace app
