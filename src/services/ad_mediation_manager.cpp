#include "services/ad_mediation_manager.h"

#include <utility>

#include "core/time/game_time_manager.h"
#include "engine/platform/guid.h"
#include "engine/platform/static_resets.h"
#include "engine/services/outside_services.h"
#include "services/ad_revenue_cap.h"
#include "services/analytics_consent.h"
#include "services/analytics_gate.h"

namespace game {

namespace {

std::shared_ptr<AdMediationManager>& Current() {
    static std::shared_ptr<AdMediationManager> current;
    return current;
}

AdmobType AdKindOf(engine::AdFormat format) {
    switch (format) {
        case engine::AdFormat::Rewarded:
            return AdmobType::REWARDED;
        case engine::AdFormat::Banner:
            return AdmobType::BANNER;
        case engine::AdFormat::Interstitial:
            break;
    }
    return AdmobType::INTERSTITIAL;
}

// The ad's record with what the service reported of its impression; the revenue is capped and counted
// here, once.
AdImpressionData ImpressionDataOf(const AdImpressionData& request, const engine::AdImpression& impression) {
    AdImpressionData data = request;
    data.NetworkName = impression.networkName;
    data.AdUnitIdentifier = impression.adUnitId;
    data.AdFormat = impression.adFormat;
    data.Revenue = impression.revenue;
    data.TrackedRevenue = AdRevenueCap::Process(impression.revenue);
    return data;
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
    AdImpressionData request;
    request.AdsType = AdKindOf(format);
    request.AdSessionId = engine::Guid::NewGuid().ToString();
    request.Placement = placement;
    OnAdDisplayTrigger.Invoke(request);
    std::weak_ptr<AdMediationManager> self = weak_from_this();
    engine::OutsideServices::Ads()->Show(
        format, placement,
        [self, request](const engine::AdImpression& impression) {
            if (auto manager = self.lock()) {
                manager->OnMainThread([data = ImpressionDataOf(request, impression)](AdMediationManager& m) {
                    m.OnImpression(data);
                });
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

void AdMediationManager::OnImpression(const AdImpressionData& data) {
    OnAdDisplay.Invoke(data);
    OnBackgroundAdImpression.Invoke(data);
    OnAdPaid.Invoke(data);
}

void AdMediationManager::OnShown(engine::AdFormat format, const AdImpressionData& request,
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
