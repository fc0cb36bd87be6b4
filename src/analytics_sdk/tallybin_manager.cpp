#include "analytics_sdk/tallybin_manager.h"

#include <cmath>
#include <exception>

#include "engine/platform/log.h"

namespace game {

void TallybinManager::Initialize() {
    initializing_ = !initialized_;
}

void TallybinManager::Update() {
    if (!initializing_) return;
    initializing_ = false;
    initialized_ = true;
}

void TallybinManager::OnAdImpression(const AdImpressionData& data) {
    ++adImpressions_;
    if (std::isfinite(data.Revenue) && data.Revenue > 0) adRevenue_ += data.Revenue;
}

void TallybinManager::TrackIapPurchaseSuccess(const IapPurchaseInfo& info) {
    if (!initialized_) return;
    Record("iap_purchase_success", {{"placement", info.Placement},
                                    {"show_type", info.ShowType},
                                    {"trigger_type", info.TriggerType},
                                    {"pack_name", info.PackName},
                                    {"price", info.Price},
                                    {"currency", info.Currency.value_or("USD")}});
}

void TallybinManager::TrackIapPurchaseFailed(const IapPurchaseFailedInfo& info) {
    if (!initialized_) return;
    Record("iap_purchase_failed", {{"placement", info.Placement},
                                   {"show_type", info.ShowType},
                                   {"trigger_type", info.TriggerType},
                                   {"pack_name", info.PackName},
                                   {"price", info.Price},
                                   {"currency", info.Currency.value_or("USD")},
                                   {"fail_reason", info.FailReason},
                                   {"error_code", info.ErrorCode.value_or("")}});
}

void TallybinManager::Record(const std::string& eventName, const engine::AnalyticsParameters& properties) {
    engine::Log::Debug("tallybin: {} {}", eventName, engine::ParametersAsJson(properties));
    if (!recordSink_) return;
    try {
        recordSink_(eventName, properties);
    } catch (const std::exception& error) {
        engine::Log::Warning("tallybin: the record {} was dropped: {}", eventName, error.what());
    }
}

}  // namespace game
