#pragma once

#include <cstdint>
#include <string>

#include "engine/services/analytics_service.h"

namespace game {

// Holds analytics events until the player's consent is known, then applies the decision to the service
// and delivers the held events (granted) or drops them (denied). One lock guards the state and the
// queue; any thread.
class AnalyticsGate {
public:
    enum class GateState : int32_t { Pending = 0, Granted = 1, Denied = 2 };

    struct PendingEvent {
        std::string Name;
        engine::AnalyticsParameters Parameters;
    };

    static constexpr size_t kMaxPendingEvents = 200;

    // Holds the event while pending (at most kMaxPendingEvents, later ones dropped), else sends it.
    static void Log(const std::string& name, const engine::AnalyticsParameters& parameters);
    // The ad mediation service's consent flow is done. Outside a consent region both are granted; inside,
    // the TCF values decide, and without them both are denied.
    static void OnMediationConsentReady(bool isConsentRegion);
    // Once, while pending: after `seconds` of unscaled time still pending, grants both outside the
    // consent regions and denies both inside. Main thread.
    static void StartConsentTimeout(double seconds);
    // Applies a decision taken earlier to the service again (one taken before it was ready missed it).
    static void ApplyResolvedConsentIfAny();
    // The resolved ads consent; false while pending and after a denial.
    static bool AdsConsentGranted();
    static bool IsPending();
    static GateState State();

    // Ignored once granted, and when already denied and analytics stays denied. A grant delivers the
    // held events in order, a denial drops them; later events are sent either way.
    static void Resolve(bool analyticsGranted, bool adsGranted);
    // To the service when it is available: with the parameters, or by name alone without any; `anonymous`
    // (consent denied) only marks the debug line.
    static void Send(const std::string& name, const engine::AnalyticsParameters& parameters, bool anonymous);

    static void ResetStatics();
};

}  // namespace game
