#include "services/analytics_service_manager.h"

#include <utility>
#include <vector>

#include "core/time/game_time_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"
#include "engine/services/outside_services.h"
#include "services/remote_config_datas.h"

namespace game {

namespace {

using PendingProperties = std::vector<std::pair<std::string, std::string>>;

PendingProperties& Pending() {
    static PendingProperties pending;
    return pending;
}

const engine::StaticResetRegistration kReset{"AnalyticsServiceManager",
                                             &AnalyticsServiceManager::ResetOnPlay};

// Runs `work` on the main thread while `manager` lives.
void OnMainThread(engine::Ref<AnalyticsServiceManager> manager, void (AnalyticsServiceManager::*work)()) {
    GameTimeManager::ExecuteOnMainThread(engine::Action::Closure([manager, work] {
        if (manager) (manager.Get()->*work)();
    }));
}

}  // namespace

void AnalyticsServiceManager::ResetOnPlay() {
    Pending().clear();
}

void AnalyticsServiceManager::StartInitAnalyticsApp() {
    if (initStarted_) return;
    initStarted_ = true;
    engine::Ref<AnalyticsServiceManager> self = this;
    engine::OutsideServices::Analytics()->Initialize([self](bool ok) {
        if (ok) OnMainThread(self, &AnalyticsServiceManager::OnServiceReady);
    });
}

void AnalyticsServiceManager::OnServiceReady() {
    available_ = true;
    auto service = engine::OutsideServices::Analytics();
    for (const auto& [name, value] : std::exchange(Pending(), {})) service->SetUserProperty(name, value);
    OnAnalyticsInitialized.Invoke();

    engine::Ref<AnalyticsServiceManager> self = this;
    service->FetchRemoteConfig([self](bool ok) {
        if (ok) OnMainThread(self, &AnalyticsServiceManager::OnRemoteConfigFetched);
    });
}

void AnalyticsServiceManager::OnRemoteConfigFetched() {
    RemoteConfigDatas::StoreFetchedValues(*engine::OutsideServices::Analytics());
    remoteConfigComplete_ = true;
}

std::string AnalyticsServiceManager::GetUpdateVersionValue() {
    return engine::PlayerPrefs::GetString(RemoteConfigDatas::kUpdateVersionKey, "");
}

void AnalyticsServiceManager::SetUserProperty(const std::string& name, const std::string& value) {
    engine::Ref<AnalyticsServiceManager> manager = Instance();
    if (manager && manager->available_) {
        engine::OutsideServices::Analytics()->SetUserProperty(name, value);
    } else {
        Pending().emplace_back(name, value);
    }
}

void AnalyticsServiceManager::OnAttributionChanged(const engine::Attribution* attribution) {
    if (attribution == nullptr || !available_) return;
    engine::OutsideServices::Analytics()->SetAttribution(*attribution);
}

void AnalyticsServiceManager::LogAdEvent(const char* name, const engine::AdImpression& impression) {
    if (!available_) return;
    engine::OutsideServices::Analytics()->LogEvent(name, {{"ad_format", impression.adFormat},
                                                          {"ad_source", impression.networkName},
                                                          {"ad_unit_name", impression.adUnitId},
                                                          {"placement", impression.placement},
                                                          {"value", std::to_string(impression.revenue)},
                                                          {"currency", impression.currency}});
}

void AnalyticsServiceManager::OnAdImpression(const engine::AdImpression& i) {
    LogAdEvent("ad_impression", i);
}
void AnalyticsServiceManager::OnAdDisplay(const engine::AdImpression& i) {
    LogAdEvent("ad_display", i);
}
void AnalyticsServiceManager::OnAdDisplayTrigger(const engine::AdImpression& i) {
    LogAdEvent("ad_display_trigger", i);
}
void AnalyticsServiceManager::OnAdDisplayed(const engine::AdImpression& i) {
    LogAdEvent("ad_displayed", i);
}
void AnalyticsServiceManager::OnAdDisplayFailed(const engine::AdImpression& i) {
    LogAdEvent("ad_display_failed", i);
}
void AnalyticsServiceManager::OnAdPaid(const engine::AdImpression& i) {
    LogAdEvent("ad_paid", i);
}
void AnalyticsServiceManager::OnAdClicked(const engine::AdImpression& i) {
    LogAdEvent("ad_clicked", i);
}
void AnalyticsServiceManager::OnAdHidden(const engine::AdImpression& i) {
    LogAdEvent("ad_hidden", i);
}
void AnalyticsServiceManager::OnAdRewardReceived(const engine::AdImpression& i) {
    LogAdEvent("ad_reward_received", i);
}

void AnalyticsServiceManager::SendTrackingAdsEvent(const engine::AdEvent& adEvent) {
    if (!available_) return;
    engine::OutsideServices::Analytics()->LogEvent(
        adEvent.eventName, {{"ad_format", adEvent.adFormat}, {"placement", adEvent.placement}});
}

}  // namespace game
