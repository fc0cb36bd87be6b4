/*
 * Connects the ad, analytics, attribution and event SDK managers to one another when the object is
 * first enabled, then starts the services core. Ad events run straight from the ad manager to the
 * other managers; the signals handled here are analytics readiness, attribution changes and the
 * end of ad initialisation. An attribution that arrives before analytics is ready waits in
 * pendingAttribution_ and is handed over at readiness. Analytics, attribution and the event SDK
 * are optional: one missing at wiring time is skipped and not looked for again. OnDestroy takes
 * the handlers off, using the remembered managers for the ad events.
 */
#include "services/service_manager.h"

#include <exception>
#include <utility>

#include "analytics_sdk/tallybin_manager.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/guarded_call.h"
#include "engine/services/outside_services.h"
#include "services/ad_mediation_manager.h"
#include "services/ad_revenue_cap.h"
#include "services/analytics_service_manager.h"
#include "services/attribution_manager.h"

namespace game {

namespace {

using engine::Delegate;
using Impression = const AdImpressionData&;

const engine::StaticResetRegistration kServiceManagerReset{"ServiceManager", &ServiceManager::ResetOnPlay};

// Awaits the initialisation and then runs onEnded whether it completed or threw. A failure while
// awaiting ends in the log, so the caller's error callback does not hear of it.
engine::Task<void> CallWhenEnded(engine::Task<void> initialization, std::function<void()> onEnded) {
    engine::Task<void> task = std::move(initialization);
    std::function<void()> callback = std::move(onEnded);
    try {
        co_await std::move(task);
    } catch (...) {
        engine::LogCaughtFailure("ServiceManager: a service's initialisation (the start goes on)");
    }
    // Outside the try block, so an exception thrown by the callback itself is not logged as a
    // failed initialisation.
    if (callback) callback();
}

// Connects (or with connect false disconnects) the analytics manager's handlers to the ad events.
void ConnectAnalytics(BaseAdManager& ads, AnalyticsServiceManager* analytics, bool connect) {
    // Generic because the events carry two argument types, AdImpressionData and AdEventInfo. Both
    // directions share the list below, so a handler added there is also removed.
    auto apply = [connect](auto& event, const auto& handler) {
        if (connect) {
            event += handler;
        } else {
            event -= handler;
        }
    };
    using A = AnalyticsServiceManager;
    // Removal binds the same method to the same object again, so disconnecting needs the pointer
    // that was used for connecting.
    apply(ads.OnBackgroundAdImpression, Delegate<Impression>::Bind<&A::OnAdImpression>(analytics));
    apply(ads.OnAdDisplay, Delegate<Impression>::Bind<&A::OnAdDisplay>(analytics));
    apply(ads.OnAdDisplayTrigger, Delegate<Impression>::Bind<&A::OnAdDisplayTrigger>(analytics));
    apply(ads.OnAdDisplayed, Delegate<Impression>::Bind<&A::OnAdDisplayed>(analytics));
    apply(ads.OnAdDisplayFailed, Delegate<Impression>::Bind<&A::OnAdDisplayFailed>(analytics));
    apply(ads.OnAdPaid, Delegate<Impression>::Bind<&A::OnAdPaid>(analytics));
    apply(ads.OnAdClicked, Delegate<Impression>::Bind<&A::OnAdClicked>(analytics));
    apply(ads.OnAdHidden, Delegate<Impression>::Bind<&A::OnAdHidden>(analytics));
    apply(ads.OnAdRewardReceived, Delegate<Impression>::Bind<&A::OnAdRewardReceived>(analytics));
    apply(ads.SendTrackingAdsEvent, Delegate<const AdEventInfo&>::Bind<&A::SendTrackingAdsEvent>(analytics));
}

}  // namespace

void ServiceManager::Awake() {
    // A destroyed instance reads as missing, so its successor passes this test and registers
    // itself below.
    if (instance_ && instance_.Raw() != this) {
        // Set before the destruction, because OnEnable and OnDestroy read it to leave the first
        // manager's wiring alone.
        duplicate_ = true;
        engine::DestroyImmediate(gameObject());
        return;
    }
    instance_ = this;
}

void ServiceManager::OnEnable() {
    // wired_ stays true after a disable, so enabling the object again neither adds the handlers
    // twice nor starts the core a second time.
    if (duplicate_ || wired_) return;
    wired_ = true;
    Wire();
    // The callbacks hold a Ref instead of this, since the initialisation can end after the manager
    // is destroyed; they then do nothing.
    engine::Ref<ServiceManager> self = this;
    Initialize(
        [self] {
            if (self) self->OnSuccess();
        },
        [self](const std::string& message) {
            if (self) self->OnError(message);
        });
}

void ServiceManager::OnDestroy() {
    // A manager that was not enabled has added no handlers, and a duplicate has none of its own to
    // remove.
    if (!duplicate_ && wired_) Unwire();
}

void ServiceManager::Wire() {
    // Loaded before the ad events are connected further down, so the day's state is in place when
    // the first one is delivered.
    AdRevenueCap::LoadDailyState();
    if (auto analytics = AnalyticsServiceManager::Instance()) {
        analytics->OnAnalyticsInitialized +=
            engine::Action::Bind<&ServiceManager::OnAnalyticsInitialized>(this);
    }
    if (auto attribution = AttributionManager::Instance()) {
        attribution->OnAttributionChanged +=
            Delegate<const engine::Attribution*>::Bind<&ServiceManager::OnAttributionChanged>(this);
        attribution->OnDeferredDeeplinkReceived +=
            Delegate<const std::string&>::Bind<&ServiceManager::OnDeferredDeeplinkReceived>(this);
    }
    HookAdEvents();
}

void ServiceManager::HookAdEvents() {
    BaseAdManager& ads = *AdMediationManager::Instance();
    if (adEventsHooked_) return;
    // Set before the handlers are added; a second call returns above, which keeps an impression
    // from being reported twice.
    adEventsHooked_ = true;
    ads.OnAdInitialized += engine::Action::Bind<&ServiceManager::OnAdInitialized>(this);
    // The managers are remembered because Instance() may give another one, or none, by the time
    // Unwire runs. With all three present a background impression reaches analytics, attribution
    // and the event SDK.
    hookedAnalytics_ = AnalyticsServiceManager::Instance();
    if (hookedAnalytics_) ConnectAnalytics(ads, hookedAnalytics_.Get(), true);
    hookedAttribution_ = AttributionManager::Instance();
    if (hookedAttribution_) {
        ads.OnBackgroundAdImpression +=
            Delegate<Impression>::Bind<&AttributionManager::OnAdImpression>(hookedAttribution_.Get());
    }
    hookedTallybin_ = TallybinManager::Instance();
    if (hookedTallybin_) {
        ads.OnBackgroundAdImpression +=
            Delegate<Impression>::Bind<&TallybinManager::OnAdImpression>(hookedTallybin_.Get());
    }
}

void ServiceManager::Unwire() {
    if (auto analytics = AnalyticsServiceManager::Instance()) {
        analytics->OnAnalyticsInitialized -=
            engine::Action::Bind<&ServiceManager::OnAnalyticsInitialized>(this);
    }
    if (auto attribution = AttributionManager::Instance()) {
        attribution->OnAttributionChanged -=
            Delegate<const engine::Attribution*>::Bind<&ServiceManager::OnAttributionChanged>(this);
        attribution->OnDeferredDeeplinkReceived -=
            Delegate<const std::string&>::Bind<&ServiceManager::OnDeferredDeeplinkReceived>(this);
    }
    BaseAdManager& ads = *AdMediationManager::Instance();
    ads.OnAdInitialized -= engine::Action::Bind<&ServiceManager::OnAdInitialized>(this);
    // Uses the remembered manager, while the subscriptions above are taken off whichever instance
    // is current.
    if (hookedAnalytics_) ConnectAnalytics(ads, hookedAnalytics_.Get(), false);
    if (hookedAttribution_) {
        ads.OnBackgroundAdImpression -=
            Delegate<Impression>::Bind<&AttributionManager::OnAdImpression>(hookedAttribution_.Get());
    }
    if (hookedTallybin_) {
        ads.OnBackgroundAdImpression -=
            Delegate<Impression>::Bind<&TallybinManager::OnAdImpression>(hookedTallybin_.Get());
    }
    // Cleared last, as the removals above still need these as delegate targets.
    hookedAnalytics_ = nullptr;
    hookedAttribution_ = nullptr;
    hookedTallybin_ = nullptr;
    adEventsHooked_ = false;
}

// Two kinds of failure take different paths. An exception thrown before the task exists calls
// onError with its text; one raised while the task runs is logged by CallWhenEnded, and onSuccess
// is still called.
void ServiceManager::Initialize(std::function<void()> onSuccess,
                                std::function<void(const std::string&)> onError) {
    try {
        engine::Task<void> initialization =
            engine::OutsideServices::Core()->InitializeAsync({kEnvironmentName});
        // Nobody awaits the wrapper; the start goes on in the background and Initialize returns at
        // once.
        CallWhenEnded(std::move(initialization), std::move(onSuccess)).Forget();
    } catch (const std::exception& error) {
        if (onError) onError(error.what());
    }
}

void ServiceManager::OnAnalyticsInitialized() {
    if (analyticsReady_) return;
    // Set before the hand-over, so an attribution that arrives during the call below goes straight
    // to analytics instead of into the pending slot.
    analyticsReady_ = true;
    // Empties the slot and keeps the value in a local, which the pointer passed below refers to
    // until the call returns. With nothing pending analytics is still called, with null.
    std::optional<engine::Attribution> handed = std::exchange(pendingAttribution_, std::nullopt);
    if (auto analytics = AnalyticsServiceManager::Instance()) {
        analytics->OnAttributionChanged(handed ? &*handed : nullptr);
    }
}

void ServiceManager::OnAttributionChanged(const engine::Attribution* attribution) {
    if (!analyticsReady_) {
        // Copied, since the pointer is the sender's. The slot holds one value: if A and then B
        // arrive before readiness, only B is handed over, and a null in between or after clears
        // it.
        pendingAttribution_ = attribution ? std::optional<engine::Attribution>(*attribution) : std::nullopt;
        return;
    }
    if (auto analytics = AnalyticsServiceManager::Instance()) analytics->OnAttributionChanged(attribution);
}

void ServiceManager::OnAdInitialized() {
    // Attribution is started from the ad manager's initialised event, so it follows the ad start.
    if (auto attribution = AttributionManager::Instance()) attribution->InitAttributionApp();
}

}  // namespace game
