#include "services/ad_mediation_manager.h"

#include <utility>

#include "core/time/game_time_manager.h"
#include "engine/platform/static_resets.h"
#include "engine/services/outside_services.h"
#include "services/analytics_consent.h"
#include "services/analytics_gate.h"

namespace game {

namespace {

std::shared_ptr<AdMediationManager>& Current() {
    static std::shared_ptr<AdMediationManager> current;
    return current;
}

const engine::StaticResetRegistration kAdMediationManagerReset{"AdMediationManager",
                                                               &AdMediationManager::ResetOnPlay};

}  // namespace

BaseAdManager* AdMediationManager::Instance() {
    std::shared_ptr<AdMediationManager>& current = Current();
    if (!current) {
        current = std::make_shared<AdMediationManager>();
        current->Initialize();
    }
    return current.get();
}

void AdMediationManager::ResetOnPlay() {
    Current().reset();
}

void AdMediationManager::OnMainThread(std::function<void(AdMediationManager&)> work) {
    std::weak_ptr<AdMediationManager> self = weak_from_this();
    GameTimeManager::ExecuteOnMainThread(engine::Action::Closure([self, work = std::move(work)] {
        if (auto manager = self.lock()) work(*manager);
    }));
}

void AdMediationManager::Initialize() {
    if (initializeRequested_) return;
    initializeRequested_ = true;
    std::weak_ptr<AdMediationManager> self = weak_from_this();
    engine::OutsideServices::Ads()->Initialize([self](bool ok) {
        auto manager = self.lock();
        if (!manager || !ok) return;
        manager->OnMainThread([](AdMediationManager& m) {
            m.initialized_ = true;
            // The mediation service reports no geography: the device region stands in.
            AnalyticsGate::OnMediationConsentReady(AnalyticsConsent::DeviceRegionIsGdpr());
            m.OnAdInitialized.Invoke();
        });
    });
}

void AdMediationManager::ShowAd(engine::AdFormat format, const std::string& placement,
                                std::function<void(bool)> done) {
    engine::AdImpression request;
    request.placement = placement;
    OnAdDisplayTrigger.Invoke(request);
    std::weak_ptr<AdMediationManager> self = weak_from_this();
    engine::OutsideServices::Ads()->Show(
        format, placement,
        [self](const engine::AdImpression& impression) {
            if (auto manager = self.lock()) {
                manager->OnMainThread([impression](AdMediationManager& m) { m.OnImpression(impression); });
            }
        },
        [self, format, request, done = std::move(done)](engine::AdShowResult result) {
            if (auto manager = self.lock()) {
                manager->OnMainThread([format, request, result, done](AdMediationManager& m) {
                    m.OnShown(format, request, result, done);
                });
            }
        });
}

bool AdMediationManager::TryRequestShowRewardedVideo(const std::string& placement, engine::Action onRewarded,
                                                     engine::Action onClosed) {
    if (!initialized_) return false;
    ShowAd(engine::AdFormat::Rewarded, placement,
           [onRewarded = std::move(onRewarded), onClosed = std::move(onClosed)](bool completed) {
               if (completed) onRewarded();
               onClosed();
           });
    return true;
}

bool AdMediationManager::RequestShowInterstitial(const std::string& interstitialType,
                                                 engine::Action onClosed) {
    if (!initialized_) return false;
    ShowAd(engine::AdFormat::Interstitial, interstitialType, [onClosed = std::move(onClosed)](bool) {
        if (onClosed) onClosed();
    });
    return true;
}

void AdMediationManager::OnImpression(const engine::AdImpression& impression) {
    OnAdDisplay.Invoke(impression);
    OnBackgroundAdImpression.Invoke(impression);
    OnAdPaid.Invoke(impression);
}

void AdMediationManager::OnShown(engine::AdFormat format, const engine::AdImpression& request,
                                 engine::AdShowResult result, const std::function<void(bool)>& done) {
    const bool completed = result == engine::AdShowResult::Completed;
    if (completed) {
        OnAdDisplayed.Invoke(request);
        if (format == engine::AdFormat::Rewarded) OnAdRewardReceived.Invoke(request);
        OnAdHidden.Invoke(request);
    } else {
        OnAdDisplayFailed.Invoke(request);
    }
    if (done) done(completed);
}

}  // namespace game
