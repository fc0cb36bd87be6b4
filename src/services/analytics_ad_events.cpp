// The analytics manager's ad lifecycle events: one TrackingEvent per ad record, in the parameter groups
// each event names.
#include <utility>

#include "core/time/game_time_manager.h"
#include "services/ad_revenue_cap.h"
#include "services/analytics_service_manager.h"
#include "services/tracking_event.h"

namespace game {

namespace {

// "unknown" for a record without the game's placement name.
std::string AdEventPlacement(const std::string& placement) {
    return placement.empty() ? "unknown" : placement;
}

// Shared by the events of SendAdLifecycleEvent and by "ad_display_failed", so a change here alters
// all of them. "ad_display" and "ad_impression" list their own parameters.
void AddAdLifecycleGroup(TrackingEvent& event, const AdImpressionData& data) {
    event.AddParameter("ad_session_id", data.AdSessionId);
    event.AddParameter("ad_platform", data.Platform);
    event.AddParameter("ad_source", data.NetworkName);
    event.AddParameter("dsp_name", data.DspName);
    event.AddParameter("ad_format", data.AdFormat);
    event.AddParameter("ad_unit_name", data.AdUnitIdentifier);
    event.AddParameter("network_placement", data.NetworkPlacement);
    event.AddParameter("placement", AdEventPlacement(data.Placement));
}

// Where an event's revenue group stands: none, or before or after the game context.
enum class AdRevenueGroup { None, BeforeContext, AfterContext };

// The lifecycle group, then the game context, with the revenue group where `revenue` puts it.

void SendAdLifecycleEvent(const char* name, const AdImpressionData& data, AdRevenueGroup revenue) {
    // The order of the calls is the order of the parameters. "ad_paid" carries value, currency and
    // precision ahead of the stage parameters, "ad_clicked" carries them after, and "ad_displayed"
    // has none.
    TrackingEvent event(name);
    AddAdLifecycleGroup(event, data);
    if (revenue == AdRevenueGroup::BeforeContext)
        AnalyticsServiceManager::AddAdRevenueParameters(event, data);
    AnalyticsServiceManager::AddAdGameContext(event, data);
    if (revenue == AdRevenueGroup::AfterContext) AnalyticsServiceManager::AddAdRevenueParameters(event, data);
    event.TrackEventAnalytics();
}

// "ad_display" and "ad_impression": their own order, with `value` as the revenue.
void SendAdRevenueEvent(const char* name, const AdImpressionData& data, bool withDsp, double value) {
    TrackingEvent event(name);
    event.AddParameter("ad_session_id", data.AdSessionId);
    event.AddParameter("ad_platform", data.Platform);
    event.AddParameter("ad_source", data.NetworkName);
    // "ad_impression" asks for the DSP name, "ad_display" leaves it out.
    if (withDsp) event.AddParameter("dsp_name", data.DspName);
    event.AddParameter("ad_unit_name", data.AdUnitIdentifier);
    event.AddParameter("precision", data.RevenuePrecision);
    event.AddParameter("placement", AdEventPlacement(data.Placement));
    event.AddParameter("ad_format", data.AdFormat);
    // Comes from the argument and not from data.Revenue, because "ad_impression" may report a
    // lowered amount.
    event.AddParameter("value", value);
    event.AddParameter("currency", std::string("USD"));
    AnalyticsServiceManager::AddAdGameContext(event, data);
    event.TrackEventAnalytics();
}

}  // namespace

// Stage, mode and challenge come from the ad record, so they describe the moment the record was
// filled. The config version is read from the live manager when the event is built.
void AnalyticsServiceManager::AddAdGameContext(TrackingEvent& event, const AdImpressionData& data) {
    event.AddParameter("stage_id", data.StageId);
    event.AddParameter("stage_number", data.StageNumber);
    event.AddOptionalParameter("stage_config_version", CurrentDataVersion());
    event.AddOptionalParameter("game_mode", data.GameMode);
    // The difficulty decides for both challenge parameters: a record with a challenge type but no
    // difficulty sends neither. A difficulty of 0 that is set still counts as present.
    if (data.ChallengeDifficulty) {
        event.AddOptionalParameter("challenge_type", data.ChallengeType);
        event.AddParameter("challenge_difficulty", *data.ChallengeDifficulty);
    }
}

void AnalyticsServiceManager::AddAdRevenueParameters(TrackingEvent& event, const AdImpressionData& data) {
    // The record's revenue goes out as it is, without the cap. For a revenue of 4.0 with no
    // tracked amount and the default cap of 2.5, "ad_paid" says 4.0 while "ad_impression" says
    // 2.5.
    event.AddParameter("value", data.Revenue);
    event.AddParameter("currency", std::string("USD"));
    event.AddParameter("precision", data.RevenuePrecision);
}

void AnalyticsServiceManager::OnAdImpression(const AdImpressionData& data) {
    // Raised on the reporting thread: the event is built on the main thread, in arrival order.
    engine::Ref<AnalyticsServiceManager> self = this;
    // The record is captured by value, since the caller's reference may be gone when the work
    // runs.
    GameTimeManager::ExecuteOnMainThread(engine::Action::Closure([self, data] {
        if (!self) return;
        // An amount already worked out for tracking is used as it stands. The fallback is Apply
        // and not Process, because Process would add to the day's high count; so a fallback of 1.2
        // stays 1.2 however many high impressions came before.
        const double value = data.TrackedRevenue ? *data.TrackedRevenue : AdRevenueCap::Apply(data.Revenue);
        SendAdRevenueEvent("ad_impression", data, true, value);
    }));
}

// Built and sent directly on the calling thread, unlike OnAdImpression, and with the uncapped
// revenue.
void AnalyticsServiceManager::OnAdDisplay(const AdImpressionData& data) {
    SendAdRevenueEvent("ad_display", data, false, data.Revenue);
}

void AnalyticsServiceManager::OnAdDisplayTrigger(const AdImpressionData& data) {
    SendAdLifecycleEvent("ad_display_trigger", data, AdRevenueGroup::None);
}

void AnalyticsServiceManager::OnAdDisplayed(const AdImpressionData& data) {
    SendAdLifecycleEvent("ad_displayed", data, AdRevenueGroup::None);
}

// Put together by hand because the error code follows the game context, a place
// SendAdLifecycleEvent has no option for. It carries no revenue group.
void AnalyticsServiceManager::OnAdDisplayFailed(const AdImpressionData& data) {
    TrackingEvent event("ad_display_failed");
    AddAdLifecycleGroup(event, data);
    AddAdGameContext(event, data);
    event.AddParameter("error_code", data.ErrorCode);
    event.TrackEventAnalytics();
}

// The one lifecycle event whose revenue stands before the game context; click, hide and reward put
// it after.
void AnalyticsServiceManager::OnAdPaid(const AdImpressionData& data) {
    SendAdLifecycleEvent("ad_paid", data, AdRevenueGroup::BeforeContext);
}

void AnalyticsServiceManager::OnAdClicked(const AdImpressionData& data) {
    SendAdLifecycleEvent("ad_clicked", data, AdRevenueGroup::AfterContext);
}

void AnalyticsServiceManager::OnAdHidden(const AdImpressionData& data) {
    SendAdLifecycleEvent("ad_hidden", data, AdRevenueGroup::AfterContext);
}

void AnalyticsServiceManager::OnAdRewardReceived(const AdImpressionData& data) {
    SendAdLifecycleEvent("ad_reward_received", data, AdRevenueGroup::AfterContext);
}

// Works from an AdEventInfo instead of an ad record, so it has no session, unit or game context.
// The ad type's text goes into "ad_platform", where the other events put the record's platform.
void AnalyticsServiceManager::SendTrackingAdsEvent(const AdEventInfo& adEventInfo) {
    TrackingEvent event(adEventInfo.EventName);
    event.AddParameter("ad_platform", GetAdmobTypeTxt(adEventInfo.AdsType));
    event.AddParameter("error_code", adEventInfo.ErrorCode);
    event.AddParameter("error_message", adEventInfo.ErrorMessage);
    event.AddParameter("placement", AdEventPlacement(adEventInfo.Placement));
    event.TrackEventAnalytics();
}

std::string AnalyticsServiceManager::GetAdmobTypeTxt(AdmobType type) {
    // There is no default case, which lets a compiler warn when a new ad type is added without a
    // text. A value outside the five cases falls through to "Unknown".
    switch (type) {
        case AdmobType::INTERSTITIAL:
            return "ad_interstitial";
        case AdmobType::REWARDED:
            return "ad_rewarded";
        case AdmobType::BANNER:
            return "ad_banner";
        case AdmobType::MREC:
            return "ad_mrec";
        case AdmobType::APP_OPEN:
            return "ad_app_open";
    }
    return "Unknown";
}

// Goes through Instance() because AddAdGameContext is called without an object. When no manager
// exists the text is empty and is still handed to AddOptionalParameter.
std::string AnalyticsServiceManager::CurrentDataVersion() {
    const engine::Ref<AnalyticsServiceManager>& instance = Instance();
    return instance ? instance->GetDataVersion() : "";
}

}  // namespace game
