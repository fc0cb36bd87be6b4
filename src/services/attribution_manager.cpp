/*
 * Connects the game to the attribution service: it starts the service, stores what it answers and
 * sends events and revenue to it. InitAttributionApp must run before any start can happen, because
 * InitializeInternal does nothing until config_ is filled. A successful session sets the shared
 * flag and queues requests for the ids and the attribution; a failed one clears the flag and
 * queues another start. Answers from the service pass through the main-thread queue before they
 * reach preferences, CAMPAIGN or the delegates. Outgoing calls take the service pointer under
 * serviceMutex_ and check a blocking rule first.
 */
#include "services/attribution_manager.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "core/time/game_time_manager.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"
#include "engine/services/outside_services.h"
#include "services/ad_revenue_cap.h"
#include "services/analytics_gate.h"
#include "services/analytics_service_manager.h"
#include "services/tracking_event.h"

namespace game {

namespace {

// CAMPAIGN is static and outlives a single manager, so clearing it is registered here instead of
// being left to OnDestroy.
const engine::StaticResetRegistration kAttributionManagerReset{"AttributionManager",
                                                               &AttributionManager::ResetStatics};

// Runs `work` on the main thread while the manager lives.
template <typename Work>
void OnMainThreadWhileAlive(engine::Ref<AttributionManager> manager, Work work) {
    // The manager is tested inside the queued closure, when the work is about to run, because it
    // can be destroyed between queueing and running. The work is moved into the closure, so it has
    // to own its data; callers capture ids, links and attributions by value for this reason.
    GameTimeManager::ExecuteOnMainThread(engine::Action::Closure([manager, work = std::move(work)] {
        if (manager) work(*manager.Get());
    }));
}

// Every call into the service ends without effect on the game when it raises an error.
template <typename Call>
void GuardAttributionCall(const char* what, Call call) {
    // Only the call itself is covered. An answer that the service delivers after the call has
    // returned runs outside this try block.
    try {
        call();
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("attribution: {} failed: {}", what, error.what()));
    }
}

}  // namespace

void AttributionManager::Awake() {
    MonoSingleton<AttributionManager>::Awake();
    // A duplicate component stops here with subscribed_ still false, so its OnDestroy leaves the
    // validation event alone.
    if (!IsInstance()) return;
    {
        std::lock_guard lock(serviceMutex_);
        service_ = engine::OutsideServices::Attribution();
    }
    DataManager::OnValidatePlayerData +=
        engine::Action::Bind<&AttributionManager::PublishTrackingBlocked>(this);
    subscribed_ = true;
    PublishTrackingBlocked();
}

void AttributionManager::Update() {
    // Polling each frame lets a changed Configuration or tester status reach the flag without an
    // event of its own.
    PublishTrackingBlocked();
}

void AttributionManager::OnDestroy() {
    if (!subscribed_) return;
    DataManager::OnValidatePlayerData -=
        engine::Action::Bind<&AttributionManager::PublishTrackingBlocked>(this);
    subscribed_ = false;
}

// Hands out a copy of the shared pointer, so the lock is held only for the copy and not during the
// service call. The copy also keeps the service object alive for a caller on another thread while
// InitAttributionApp replaces service_.
std::shared_ptr<engine::AttributionService> AttributionManager::Service() const {
    std::lock_guard lock(serviceMutex_);
    return service_;
}

void AttributionManager::PublishTrackingBlocked() {
    // Both conditions are needed: a tester in the sandbox is still tracked. Without a
    // Configuration, GetEnvironment answers Sandbox, so the flag is then false. The result is
    // stored in an atomic so that threads reporting impressions need not read the player data
    // themselves.
    const bool blocked =
        TrackingEvent::IsBlockTracking() && GetEnvironment() == engine::AttributionEnvironment::Production;
    customTrackingBlocked_.store(blocked, std::memory_order_release);
}

void AttributionManager::InitAttributionApp() {
    // A filled config_ marks the set-up as done, even when every start attempt failed.
    if (config_) return;
    {
        std::lock_guard lock(serviceMutex_);
        service_ = engine::OutsideServices::Attribution();
    }
    if (!Configuration)
        engine::Log::Warning("attribution: no configuration; the service starts with empty settings");
    const AttributionConfigSO settings = Configuration ? *Configuration : AttributionConfigSO{};
    PublishTrackingBlocked();

    engine::Ref<AttributionManager> self = this;
    // The session callbacks hold their own share of the flag, so they can write it on the
    // service's thread without touching the manager, which may already be gone.
    std::shared_ptr<std::atomic<bool>> initialized = initialized_;
    engine::AttributionConfig config;
    config.appToken = settings.androidAppToken;
    config.environment = settings.environment;
    config.sendInBackground = true;
    config.logLevel = settings.logLevel;
    config.onSessionSuccess = [self, initialized] {
        initialized->store(true, std::memory_order_release);
        OnMainThreadWhileAlive(self, [](AttributionManager& manager) {
            manager.RequireAdvertisingId();
            manager.RequireAttributions();
        });
    };
    config.onSessionFailure = [self, initialized] {
        // The flag is cleared at once on the answering thread, while the restart waits for the
        // main thread, where startAttempts_ is changed.
        initialized->store(false, std::memory_order_release);
        OnMainThreadWhileAlive(self, [](AttributionManager& manager) { manager.InitializeInternal(); });
    };
    config.onAttributionChanged = [self](const engine::Attribution& attribution) {
        OnMainThreadWhileAlive(self, [attribution](AttributionManager& manager) {
            manager.HandleAttributionChanged(attribution);
        });
    };
    config.onDeferredDeeplink = [self](const std::string& link) {
        OnMainThreadWhileAlive(self,
                               [link](AttributionManager& manager) { manager.HandleDeferredDeeplink(link); });
    };
    // The configuration must be stored before the start, since InitializeInternal returns at once
    // while config_ is empty.
    config_ = std::move(config);
    InitializeInternal();
}

void AttributionManager::InitializeInternal() {
    if (!config_) return;
    // The counter is never reset, so immediate retries and restarts after failed sessions share
    // one budget. For example, if attempt 1 throws and attempt 2 goes through, a later session
    // failure may use attempt 3; after another failure the loop is not entered and nothing
    // happens.
    while (startAttempts_ < kMaxStartAttempts) {
        const int attempt = ++startAttempts_;
        try {
            const std::shared_ptr<engine::AttributionService> service = Service();
            // The sharing choice is sent before each start, so a restart uses the consent as it
            // stands then. If this call throws, Start is skipped and the attempt still counts.
            service->EnableThirdPartySharing(AnalyticsGate::AdsConsentGranted());
            service->Start(*config_);
            engine::Log::Debug("attribution: start attempt {} made", attempt);
            return;
        } catch (const std::exception& error) {
            engine::Log::Error(
                fmt::format("attribution: start attempt {} failed: {}", attempt, error.what()));
        }
    }
}

void AttributionManager::HandleAttributionSessionSuccess() {
    if (config_ && config_->onSessionSuccess) config_->onSessionSuccess();
}

void AttributionManager::HandleAttributionSessionFailure() {
    if (config_ && config_->onSessionFailure) config_->onSessionFailure();
}

void AttributionManager::HandleAttributionChanged(const engine::Attribution& attribution) {
    // CAMPAIGN is set before the delegate is raised, so subscribers that read it already see the
    // new value. The pointer they receive is only borrowed for the duration of the raise.
    CAMPAIGN = attribution.campaign.empty() ? std::string(kUnknownCampaign) : attribution.campaign;
    OnAttributionChanged.Invoke(&attribution);
}

void AttributionManager::HandleDeferredDeeplink(const std::string& link) {
    OnDeferredDeeplinkReceived.Invoke(link);
}

void AttributionManager::RequireAdvertisingId() {
    engine::Ref<AttributionManager> self = this;
    // The two requests are guarded separately, so an error in this one does not prevent the
    // advertising id request below.
    GuardAttributionCall("the device id request", [&] {
        Service()->GetDeviceId([self](const std::string& id) {
            if (id.empty()) return;
            OnMainThreadWhileAlive(self,
                                   [id](AttributionManager& manager) { manager.AcquireAdidCallback(id); });
        });
    });
    GuardAttributionCall("the advertising id request", [&] {
        Service()->GetAdvertisingId([self](const std::string& id) {
            if (id.empty()) return;
            OnMainThreadWhileAlive(
                self, [id](AttributionManager& manager) { manager.AcquireAdvertisingIdCallback(id); });
        });
    });
}

void AttributionManager::RequireAttributions() {
    engine::Ref<AttributionManager> self = this;
    GuardAttributionCall("the attribution request", [&] {
        Service()->GetAttribution([self](const std::optional<engine::Attribution>& attribution) {
            // No attribution yet means no update: CAMPAIGN keeps its value and no event is raised.
            if (!attribution) return;
            OnMainThreadWhileAlive(self, [answer = *attribution](AttributionManager& manager) {
                manager.AcquireAttributionCallback(answer);
            });
        });
    });
}

void AttributionManager::AcquireAdidCallback(const std::string& deviceId) {
    if (deviceId.empty()) return;
    AnalyticsServiceManager::SetUserProperty(kDeviceIdKey, deviceId);
    // The preference is written and saved straight away, so the id does not depend on a later save
    // elsewhere.
    engine::PlayerPrefs::SetString(kDeviceIdKey, deviceId);
    engine::PlayerPrefs::Save();
}

void AttributionManager::AcquireAdvertisingIdCallback(const std::string& advertisingId) {
    if (advertisingId.empty()) return;
    engine::PlayerPrefs::SetString(kAdvertisingIdKey, advertisingId);
    engine::PlayerPrefs::Save();
}

void AttributionManager::AcquireAttributionCallback(const std::optional<engine::Attribution>& attribution) {
    if (attribution) RegisterAttributionData(*attribution);
}

void AttributionManager::RegisterAttributionData(const engine::Attribution& attribution) {
    // A requested attribution takes the same path as one the service pushes, so subscribers can be
    // called twice with the same data and should tolerate that.
    HandleAttributionChanged(attribution);
}

void AttributionManager::TrackPurchaseRevenue(double price, const std::string& priceName,
                                              const std::string& productId, const std::string& transactionId,
                                              const std::string& purchaseToken, int32_t quantity) {
    // This gate is a direct query and not the published flag that TrackEvent and OnAdImpression
    // read, so the two can give different answers.
    if (TrackingEvent::IsBlockAdjustTracking()) return;
    engine::AttributionEvent event;
    event.token = GetIAPToken();
    event.revenue = price;
    event.currency = priceName;
    event.productId = productId;
    event.transactionId = transactionId;
    event.purchaseToken = purchaseToken;
    // The count is sent as decimal text: a quantity of 3 becomes "3.00".
    event.callbackParameters.emplace_back("quantity", fmt::format("{:.2f}", static_cast<double>(quantity)));
    GuardAttributionCall("the purchase revenue", [&] { Service()->TrackEvent(event); });
}

void AttributionManager::OnAdImpression(const AdImpressionData& data) {
    if (IsCustomTrackingBlocked()) return;
    GuardAttributionCall("the ad revenue", [&] {
        engine::AttributionAdRevenue revenue;
        revenue.source = kAdRevenueSource;
        // BaseAdManager::TrackAdImpression fills TrackedRevenue through AdRevenueCap::Process.
        // Using that value when present keeps the reported amount equal to the one already
        // computed; Apply is only for data that arrives without it.
        revenue.revenue = data.TrackedRevenue ? *data.TrackedRevenue : AdRevenueCap::Apply(data.Revenue);
        revenue.currency = "USD";
        revenue.adNetwork = data.NetworkName;
        revenue.adUnit = data.AdUnitIdentifier;
        revenue.placement = data.Placement;
        Service()->TrackAdRevenue(revenue);
    });
}

void AttributionManager::TrackEvent(const engine::AttributionEvent& event) {
    if (IsCustomTrackingBlocked()) return;
    GuardAttributionCall("an event", [&] { Service()->TrackEvent(event); });
}

std::string AttributionManager::GetAppToken() const {
    return Configuration ? Configuration->androidAppToken : std::string();
}

std::string AttributionManager::GetIAPToken() const {
    return Configuration ? Configuration->androidIapEventName : std::string();
}

engine::AttributionEnvironment AttributionManager::GetEnvironment() const {
    return Configuration ? Configuration->environment : engine::AttributionEnvironment::Sandbox;
}

}  // namespace game
