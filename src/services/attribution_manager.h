#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "config/ads/attribution_config_so.h"
#include "core/mono_singleton.h"
#include "core/multicast_delegate.h"
#include "engine/services/attribution_service.h"
#include "engine/services/service_records.h"
#include "services/records/ad_impression_data.h"

namespace game {

// Starts the attribution service once the ad mediation service is ready, keeps the campaign of the
// install's attribution, stores the device ids it hands out and reports ad and purchase revenue to it.
// The service answers on its own threads: every answer that touches game state is queued to the main
// thread first; only the initialised flag is written where the answer arrives. OnAdImpression and
// IsCustomTrackingBlocked may run on any thread. The ids and tokens never reach a log.
class AttributionManager : public MonoSingleton<AttributionManager> {
public:
    static constexpr int kMaxStartAttempts = 3;
    static constexpr const char* kDeviceIdKey = "adjust_device_id";
    static constexpr const char* kAdvertisingIdKey = "advertising_id";
    static constexpr const char* kAdRevenueSource = "applovin_max_sdk";
    static constexpr const char* kUnknownCampaign = "Unknown";

    // The campaign of the last attribution, "Unknown" when it names none; none before the first. Main thread.
    static inline std::optional<std::string> CAMPAIGN;

    // The attribution settings; without them the service starts with empty ones (logged).
    std::shared_ptr<const AttributionConfigSO> Configuration;

    // Raised on the main thread for every attribution received, and for a deferred deep link.
    MulticastDelegate<const engine::Attribution*> OnAttributionChanged;
    MulticastDelegate<const std::string&> OnDeferredDeeplinkReceived;

    // Builds the service's configuration once and makes the first start attempt; later calls do nothing.
    void InitAttributionApp();
    // One start attempt, at most kMaxStartAttempts in the life of the manager: third-party sharing as the
    // consent gate resolved the ads consent (off while pending or denied), then the start; a start that
    // throws is tried again at once.
    void InitializeInternal();
    // The service's session answers, any thread: a failure tries another start on the main thread, a
    // success asks for the ids and the attribution there.
    void HandleAttributionSessionSuccess();
    void HandleAttributionSessionFailure();
    // Main thread: CAMPAIGN, then OnAttributionChanged.
    void HandleAttributionChanged(const engine::Attribution& attribution);
    void HandleDeferredDeeplink(const std::string& link);
    void RequireAdvertisingId();
    void RequireAttributions();
    // Main thread. A non-empty device id becomes the "adjust_device_id" user property and preference; a
    // non-empty advertising id the "advertising_id" preference.
    void AcquireAdidCallback(const std::string& deviceId);
    void AcquireAdvertisingIdCallback(const std::string& advertisingId);
    void AcquireAttributionCallback(const std::optional<engine::Attribution>& attribution);
    void RegisterAttributionData(const engine::Attribution& attribution);

    // The purchase under the purchase event token, with "quantity" written with two decimals; nothing for
    // a blocked player, whatever the environment.
    void TrackPurchaseRevenue(double price, const std::string& priceName, const std::string& productId,
                              const std::string& transactionId, const std::string& purchaseToken,
                              int32_t quantity);
    // Any thread: the tracked revenue, else the revenue through the cap; nothing while tracking is blocked.
    void OnAdImpression(const AdImpressionData& data);
    void TrackEvent(const engine::AttributionEvent& event);
    // An internal tester in the production environment. Any thread: reads what PublishTrackingBlocked
    // last published.
    bool IsCustomTrackingBlocked() const { return customTrackingBlocked_.load(std::memory_order_acquire); }
    // Main thread: publishes the blocked flag from the current player record and environment; run when the
    // record loads, every frame and at start.
    void PublishTrackingBlocked();

    std::string GetAppToken() const;
    std::string GetIAPToken() const;
    engine::AttributionEnvironment GetEnvironment() const;
    // True after a successful session, false after a failed one. Any thread.
    bool IsInitialized() const { return initialized_->load(std::memory_order_acquire); }
    int StartAttempts() const { return startAttempts_; }

    static void ResetStatics() { CAMPAIGN.reset(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::AttributionService> Service() const;

    std::optional<engine::AttributionConfig> config_;
    int startAttempts_ = 0;
    std::shared_ptr<std::atomic<bool>> initialized_ = std::make_shared<std::atomic<bool>>(false);
    std::atomic<bool> customTrackingBlocked_ = false;
    bool subscribed_ = false;
    // Taken on the main thread, read by impressions on any thread.
    mutable std::mutex serviceMutex_;
    std::shared_ptr<engine::AttributionService> service_;
};

}  // namespace game
