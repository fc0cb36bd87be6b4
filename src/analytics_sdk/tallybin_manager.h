#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "analytics_sdk/iap_purchase_info.h"
#include "core/mono_singleton.h"
#include "engine/services/analytics_service.h"
#include "services/records/ad_impression_data.h"

namespace game {

// The event analytics SDK. Balance properties set here travel with the events sent later; ad
// impressions add to the ad revenue it reports.
class TallybinManager : public MonoSingleton<TallybinManager> {
public:
    // Starts the asynchronous initialisation on the main thread; it completes in the next update.
    void Initialize();
    bool IsInitialized() const { return initialized_; }

    void OnAdImpression(const AdImpressionData& data);
    void SetBalanceCoin(int balance) { coinBalance_ = balance; }
    void SetBalanceBooster(const std::string& boosterName, int balance) {
        boosterBalances_[boosterName] = balance;
    }

    // The balances set so far; none for a balance never set.
    std::optional<int> BalanceCoin() const { return coinBalance_; }
    std::optional<int> BalanceBooster(const std::string& boosterName) const {
        auto found = boosterBalances_.find(boosterName);
        return found == boosterBalances_.end() ? std::nullopt : std::optional<int>(found->second);
    }
    // The player's displayed stage, at least 1, that later events carry.
    void SetCurrentLevel(int level) { currentLevel_ = level < 1 ? 1 : level; }
    std::optional<int> CurrentLevel() const { return currentLevel_; }
    int AdImpressionCount() const { return adImpressions_; }
    // The sum of the finite, positive impression revenues.
    double AdRevenue() const { return adRevenue_; }

    void Update() override;

    // Where the SDK's records go (its upload pipeline, a test); each is also logged at debug level.
    using RecordSink = std::function<void(const std::string& eventName, const engine::AnalyticsParameters&)>;
    void SetRecordSink(RecordSink sink) { recordSink_ = std::move(sink); }
    // While initialised: "iap_purchase_success" with "placement", "show_type", "trigger_type",
    // "pack_name", "price" and "currency"; "iap_purchase_failed" adds "fail_reason" and "error_code".
    void TrackIapPurchaseSuccess(const IapPurchaseInfo& info);
    void TrackIapPurchaseFailed(const IapPurchaseFailedInfo& info);

private:
    void Record(const std::string& eventName, const engine::AnalyticsParameters& properties);

    RecordSink recordSink_;
    bool initializing_ = false;
    bool initialized_ = false;
    std::optional<int> coinBalance_;
    std::optional<int> currentLevel_;
    std::map<std::string, int> boosterBalances_;
    int adImpressions_ = 0;
    double adRevenue_ = 0;
};

}  // namespace game
