/*
 * Reports finished and failed in-app purchases to three receivers: the analytics event, the event
 * SDK and, for successes only, revenue attribution. Two separate block switches decide which
 * receivers hear of a success, while a failure depends on the analytics switch alone. Both public
 * paths build their event in one shared method, which takes its order id from the store receipt
 * and catches standard exceptions, so the SDK record that follows can still go out. The event
 * comes before the SDK check, so it doesn't depend on the SDK being initialised.
 */
#include <exception>

#include "analytics_sdk/tallybin_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/redact.h"
#include "services/analytics_service_manager.h"
#include "services/attribution_manager.h"
#include "services/tracking_event.h"
#include "services/user_behavior_tracker.h"

namespace game {
namespace {

constexpr const char* kIapShowType = "ingame";
constexpr const char* kIapTriggerType = "user_initiated";
constexpr const char* kUnknownIapPlacement = "unknown";

// The placement the purchase was started from; a purchase without one is "unknown".
std::string IapPlacement(const IAPTrackingData& data) {
    return data.Placement.empty() ? kUnknownIapPlacement : data.Placement;
}

}  // namespace

// Takes the data by non-const reference because the net factor is written back into it for the
// caller. With both switches on, the method returns before that write and NetIAPValue keeps its
// old value.
void UserBehaviorTracker::SendIAPSuccessTracking(IAPTrackingData& data) {
    const bool blockAnalytics = TrackingEvent::IsBlockTracking();
    const bool blockAttribution = TrackingEvent::IsBlockAdjustTracking();
    if (blockAnalytics && blockAttribution) return;
    const double factor = GetPriceAdjustment(data.ProductId);
    data.NetIAPValue = factor;
    // Revenue here is the localized price times the factor, with quantity passed beside it: a
    // price of 10 and a factor of 0.5 send 5, whatever the quantity.
    if (!blockAttribution) {
        // The purchase's own quantity: this one purchase, not the count of all the player made.
        SendIAPAttributionTracking(data.LocalizedPrice * factor, data.RegionPrice, data.ProductId,
                                   data.TransactionId, data.PurchaseToken, data.Quantity);
    }
    // Covers the event and the SDK record alike; attribution has already been sent by now.
    if (blockAnalytics) return;
    SendIAPAnalyticsTracking(data, "Confirmed", "");
    const engine::Ref<TallybinManager>& sdk = TallybinManager::Instance();
    if (!sdk || !sdk->IsInitialized()) return;
    sdk->TrackIapPurchaseSuccess(IapPurchaseInfo{IapPlacement(data), kIapShowType, kIapTriggerType,
                                                 data.ProductName, data.RealPrice, "USD"});
}

// Attribution is not told of failures, so its switch isn't consulted. The same reason text goes
// into the event and the SDK record.
void UserBehaviorTracker::SendIAPFailTracking(const IAPTrackingData& data, const std::string& reason) {
    if (TrackingEvent::IsBlockTracking()) return;
    SendIAPAnalyticsTracking(data, "Failed", reason);
    const engine::Ref<TallybinManager>& sdk = TallybinManager::Instance();
    if (!sdk || !sdk->IsInitialized()) return;
    sdk->TrackIapPurchaseFailed(IapPurchaseFailedInfo{IapPlacement(data), kIapShowType, kIapTriggerType,
                                                      data.ProductName, data.RealPrice, "USD", reason,
                                                      std::nullopt});
}

void UserBehaviorTracker::SendIAPAnalyticsTracking(const IAPTrackingData& data, const std::string& status,
                                                   const std::string& failureReason) {
    try {
        // Fills both transaction_id and order_id below, and is empty when the receipt yields none.
        // The purchase's own TransactionId goes only to attribution.
        const std::string orderId = GetOrderId(data.Receipt);
        TrackingEvent event("iap_purchase");
        event.AddParameter("transaction_id", orderId);
        event.AddParameter("product_id", data.ProductId);
        event.AddParameter("product_name", data.ProductName);
        event.AddParameter("quantity", data.Quantity);
        event.AddParameter("price", data.LocalizedPrice);
        event.AddParameter("currency", data.RegionPrice);
        // Gross amount without the net factor: a price of 10 and a quantity of 3 give 30.
        event.AddParameter("value", data.LocalizedPrice * data.Quantity);
        event.AddParameter("payment_gateway", data.PaymentGateway);
        event.AddOptionalParameter("payment_method", data.PaymentMethod);
        event.AddParameter("placement", IapPlacement(data));
        event.AddParameter("status", status);
        event.AddOptionalParameter("failure_reason", failureReason);
        event.AddParameter("order_id", orderId);
        AddStageContext(event);
        AddGameModeContext(event);
        event.TrackEventAnalytics();
    } catch (const std::exception& error) {
        engine::Log::Warning("iap_purchase of {} was not sent: {}", data.ProductId, error.what());
    }
}

void UserBehaviorTracker::SendIAPAttributionTracking(double revenue, const std::string& currency,
                                                     const std::string& productId,
                                                     const std::string& transactionId,
                                                     const std::string& purchaseToken, int32_t quantity) {
    const engine::Ref<AttributionManager>& attribution = AttributionManager::Instance();
    if (!attribution) return;
    attribution->TrackPurchaseRevenue(revenue, currency, productId, transactionId, purchaseToken, quantity);
}

// One remote value serves every product; the id has no effect on the result.
float UserBehaviorTracker::GetPriceAdjustment([[maybe_unused]] const std::string& productId) {
    return AnalyticsServiceManager::GetRemoteNetIAPValue();
}

// An empty receipt gives an empty id with no log line, while one that fails to parse gives an
// empty id and a debug line. Callers therefore can't tell the two apart from the result.
std::string UserBehaviorTracker::GetOrderId(const std::string& receipt) {
    if (receipt.empty()) return {};
    std::string error;
    const std::optional<ReceiptAndroid> android = ReceiptAndroid::FromStoreReceipt(receipt, error);
    if (!android) {
        // The error names no part of the receipt.
        engine::Log::Debug("iap_purchase: no order id in receipt {}: {}", engine::Redact(receipt), error);
        return {};
    }
    return android->JsonData.orderId;
}

}  // namespace game
