/*
 * Decides whether an analytics event is held, sent or dropped, from a consent state that all
 * callers share behind one mutex. Log queues events while the state is Pending; Resolve, reached
 * from the mediation flow or from the timeout, hands the decision to AnalyticsServiceManager,
 * empties the queue and moves the state on. From then on Log sends directly. The decision is also
 * stored apart from the state, so that ApplyResolvedConsentIfAny can pass it on again once the
 * service is up. A grant is final until ResetStatics, while a denial can still turn into a grant.
 */
#include "services/analytics_gate.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/platform/log.h"
#include "engine/platform/redact.h"
#include "engine/platform/static_resets.h"
#include "engine/services/outside_services.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"
#include "services/analytics_consent.h"
#include "services/analytics_service_manager.h"

namespace game {

namespace {

constexpr size_t kGateInitialCapacity = 32;

// The resolved pair means something only once hasResolvedConsent is true; until then both hold
// false. The methods below take the mutex before they touch a field.
struct ConsentGateState {
    std::mutex mutex;
    AnalyticsGate::GateState state = AnalyticsGate::GateState::Pending;
    std::vector<AnalyticsGate::PendingEvent> pendingEvents;
    bool timeoutStarted = false;
    bool hasResolvedConsent = false;
    bool resolvedAnalytics = false;
    bool resolvedAds = false;
};

// A function-local static is built on the first call, so the gate exists even for a caller that
// runs during static initialisation.
ConsentGateState& ConsentGateShared() {
    static ConsentGateState gate;
    return gate;
}

// Parameters that carry an identifier, a receipt or a token.
bool IsSecretAnalyticsParameter(const std::string& name) {
    static constexpr std::string_view kSecrets[] = {"user_id",   "account_id",     "adjust_device_id",
                                                    "device_id", "transaction_id", "order_id",
                                                    "receipt",   "purchase_token", "token"};
    return std::ranges::find(kSecrets, name) != std::end(kSecrets);
}

// Takes the parameters by value: the masking changes this copy, and the event that is sent keeps
// its real values.
engine::AnalyticsParameters RedactedForLog(engine::AnalyticsParameters parameters) {
    for (engine::AnalyticsParameter& parameter : parameters) {
        if (IsSecretAnalyticsParameter(parameter.name))
            parameter.value = engine::Redact(parameter.ValueText());
    }
    return parameters;
}

const engine::StaticResetRegistration kAnalyticsGateReset{"AnalyticsGate", &AnalyticsGate::ResetStatics};

engine::Task<void> ConsentTimeoutAfter(double seconds) {
    co_await engine::Delay(seconds, engine::DelayType::Unscaled);
    // Consent can be resolved during the wait; without this test the fallback from the region
    // could replace a denial the player gave.
    if (!AnalyticsGate::IsPending()) co_return;
    const bool granted = !AnalyticsConsent::DeviceRegionIsGdpr();
    AnalyticsGate::Resolve(granted, granted);
}

}  // namespace

void AnalyticsGate::Log(const std::string& name, const engine::AnalyticsParameters& parameters) {
    if (name.empty()) return;
    GateState state;
    {
        std::lock_guard lock(ConsentGateShared().mutex);
        state = ConsentGateShared().state;
        if (state == GateState::Pending) {
            if (ConsentGateShared().pendingEvents.size() < kMaxPendingEvents)
                ConsentGateShared().pendingEvents.push_back({name, parameters});
            return;
        }
    }
    // The state was copied under the lock and the lock is released by now, so a slow service call
    // does not block other callers.
    Send(name, parameters, state == GateState::Denied);
}

void AnalyticsGate::Send(const std::string& name, const engine::AnalyticsParameters& parameters,
                         bool anonymous) {
    if (!AnalyticsServiceManager::AnalyticsAvailable()) return;
    try {
        if (engine::Log::Enabled(engine::LogLevel::Debug)) {
            engine::Log::Debug("analytics: {} {}{}", name,
                               engine::ParametersAsJson(RedactedForLog(parameters)),
                               anonymous ? " (anonymous)" : "");
        }
        if (parameters.empty()) {
            engine::OutsideServices::Analytics()->LogEvent(name, engine::EventParameters{});
        } else {
            engine::OutsideServices::Analytics()->LogTypedEvent(name, parameters);
        }
    } catch (const std::exception& error) {
        engine::Log::Error("analytics: {} not sent: {}", name, error.what());
    }
}

void AnalyticsGate::Resolve(bool analyticsGranted, bool adsGranted) {
    std::lock_guard lock(ConsentGateShared().mutex);
    ConsentGateState& gate = ConsentGateShared();
    if (gate.state == GateState::Granted) return;
    // Resolve(false, true) after a denial stops here; Resolve(true, false) goes on and lifts the
    // denial, with nothing left in the queue because the denial emptied it.
    if (gate.state == GateState::Denied && !analyticsGranted) return;
    // Runs with the gate's mutex held, and std::mutex is not recursive: ApplyConsent and Send must
    // not call Log, State, AdsConsentGranted or another method that locks the gate, or the thread
    // deadlocks.
    AnalyticsServiceManager::ApplyConsent(analyticsGranted, adsGranted);
    gate.hasResolvedConsent = true;
    gate.resolvedAnalytics = analyticsGranted;
    gate.resolvedAds = adsGranted;
    if (analyticsGranted) {
        gate.state = GateState::Granted;
        engine::Log::Info("analytics: consent granted, {} held events sent", gate.pendingEvents.size());
        // Sent before the lock is released, so an event logged by another thread meanwhile comes
        // after the held ones.
        for (const PendingEvent& event : gate.pendingEvents) Send(event.Name, event.Parameters, false);
    } else {
        gate.state = GateState::Denied;
        engine::Log::Info("analytics: consent denied, {} held events dropped, later ones anonymous",
                          gate.pendingEvents.size());
    }
    gate.pendingEvents.clear();
}

void AnalyticsGate::OnMediationConsentReady(bool isConsentRegion) {
    if (!isConsentRegion) {
        Resolve(true, true);
        return;
    }
    bool analytics = false;
    bool ads = false;
    if (AnalyticsConsent::TryGetTcfConsent(analytics, ads)) {
        Resolve(analytics, ads);
    } else {
        Resolve(false, false);
    }
}

void AnalyticsGate::StartConsentTimeout(double seconds) {
    {
        std::lock_guard lock(ConsentGateShared().mutex);
        if (ConsentGateShared().timeoutStarted || ConsentGateShared().state != GateState::Pending) return;
        // Set under the same lock as the test above, so two callers cannot both start a wait.
        ConsentGateShared().timeoutStarted = true;
    }
    ConsentTimeoutAfter(seconds).Forget();
}

void AnalyticsGate::ApplyResolvedConsentIfAny() {
    bool analytics = false;
    bool ads = false;
    {
        std::lock_guard lock(ConsentGateShared().mutex);
        if (!ConsentGateShared().hasResolvedConsent) return;
        analytics = ConsentGateShared().resolvedAnalytics;
        ads = ConsentGateShared().resolvedAds;
    }
    AnalyticsServiceManager::ApplyConsent(analytics, ads);
}

bool AnalyticsGate::AdsConsentGranted() {
    std::lock_guard lock(ConsentGateShared().mutex);
    return ConsentGateShared().hasResolvedConsent && ConsentGateShared().resolvedAds;
}

bool AnalyticsGate::IsPending() {
    return State() == GateState::Pending;
}

AnalyticsGate::GateState AnalyticsGate::State() {
    std::lock_guard lock(ConsentGateShared().mutex);
    return ConsentGateShared().state;
}

void AnalyticsGate::ResetStatics() {
    std::lock_guard lock(ConsentGateShared().mutex);
    ConsentGateShared().state = GateState::Pending;
    ConsentGateShared().pendingEvents.clear();
    ConsentGateShared().pendingEvents.reserve(kGateInitialCapacity);
    ConsentGateShared().timeoutStarted = false;
    ConsentGateShared().hasResolvedConsent = false;
    ConsentGateShared().resolvedAnalytics = false;
    ConsentGateShared().resolvedAds = false;
}

}  // namespace game
