#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/services/service_records.h"

namespace game {

class AnalyticsServiceManager;
class AttributionManager;
class TallybinManager;

// Wires the outside services to one another when it first becomes active and unwires them when it is
// destroyed; hands the install attribution to analytics once analytics is ready. Placed once; a second
// one destroys itself while the first lives.
class ServiceManager : public engine::Behaviour {
public:
    static constexpr const char* kEnvironmentName = "production";

    // The registered instance; not cleared when it is destroyed, so it then reads as missing.
    static engine::Ref<ServiceManager> Instance() { return instance_; }
    // Forgets an earlier host's instance; runs at each boot.
    static void ResetOnPlay() { instance_ = {}; }

    // Starts the services core; onSuccess once it ends in any outcome, onError when it cannot start.
    void Initialize(std::function<void()> onSuccess, std::function<void(const std::string&)> onError);
    void OnSuccess() {}
    void OnError(const std::string&) {}

    void OnAnalyticsInitialized();
    void OnAttributionChanged(const engine::Attribution* attribution);
    void OnDeferredDeeplinkReceived(const std::string&) {}
    void OnAdInitialized();

    bool AdEventsHooked() const { return adEventsHooked_; }
    bool AnalyticsReady() const { return analyticsReady_; }
    const std::optional<engine::Attribution>& PendingAttribution() const { return pendingAttribution_; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Wire();
    void HookAdEvents();
    void Unwire();

    static inline engine::Ref<ServiceManager> instance_;

    bool duplicate_ = false;
    bool wired_ = false;
    bool adEventsHooked_ = false;
    bool analyticsReady_ = false;
    std::optional<engine::Attribution> pendingAttribution_;
    // The managers the ad events were connected to, so exactly those are disconnected; a destroyed one's
    // handlers drop out by themselves.
    engine::Ref<AnalyticsServiceManager> hookedAnalytics_;
    engine::Ref<AttributionManager> hookedAttribution_;
    engine::Ref<TallybinManager> hookedTallybin_;
};

}  // namespace game
