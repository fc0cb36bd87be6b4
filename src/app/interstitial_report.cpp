/*
 * Turns ad manager events into one output line per interstitial, and separately keeps a
 * process-wide flag for whether one is up. The display trigger opens an interstitial, the success
 * event marks it displayed, and a failure or close ends it. Each report subscribes its own
 * handlers to the manager, while the shared flag has handlers of its own, so it works with no
 * report alive. Both hold the manager weakly and subscribe again once it has been replaced, which
 * is why the update must run every frame.
 */
#include "app/interstitial_report.h"

#include <fmt/format.h>

#include "engine/platform/static_resets.h"
#include "services/ad_mediation_manager.h"

namespace app {

namespace {

// Whether an interstitial is up, for the whole process: a report made while one shows knows it too.
struct InterstitialWatch {
    std::weak_ptr<game::BaseAdManager> manager;
    bool showing = false;
};

InterstitialWatch& Watch() {
    static InterstitialWatch watch;
    return watch;
}

// Clearing the watch also drops its manager, so the next FollowShowing subscribes afresh.
const engine::StaticResetRegistration kInterstitialWatchReset{"InterstitialWatch", [] { Watch() = {}; }};

}  // namespace

// Follows the current manager once per manager.
void InterstitialReport::FollowShowing() {
    InterstitialWatch& watch = Watch();
    // An expired pointer means no manager was followed yet or the followed one is gone. These
    // handlers are never removed, so without this check they would pile up each frame.
    if (!watch.manager.expired() || !game::AdMediationManager::HasInstance()) return;
    game::BaseAdManager* ads = game::AdMediationManager::Instance();
    watch = {ads->weak_from_this(), false};
    ads->OnAdDisplayTrigger +=
        game::AdImpressionEvent::Handler::Closure([](const game::AdImpressionData& data) {
            if (data.AdsType == game::AdmobType::INTERSTITIAL) Watch().showing = true;
        });
    const engine::Action ended = engine::Action::Closure([] { Watch().showing = false; });
    ads->OnInterstitialShowFailed += ended;
    ads->OnInterstitialClosed += ended;
}

std::string InterstitialClosedLine(const std::string& placement, bool displayed) {
    return fmt::format("ads: interstitial {} closed ({})", placement, displayed ? "shown" : "failed");
}

// The handlers capture this and are kept as members, so that Unsubscribe can remove the very ones
// Update added before the report dies.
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

bool InterstitialReport::Showing() const {
    return Watch().showing;
}

void InterstitialReport::Update() {
    FollowShowing();
    if (subscribed_ && !manager_.expired()) return;
    // The manager is gone or was never held, so an interstitial still open on it can no longer end
    // here and gets no line.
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
    // Lets only the first end after a trigger through; an end with no trigger before it prints
    // nothing.
    if (!showing_) return;
    showing_ = false;
    // A close without an earlier success event has displayed_ false, and so reads "failed".
    out_ << InterstitialClosedLine(placement_, closed && displayed_) << "\n";
    out_.flush();
}

}  // namespace app
