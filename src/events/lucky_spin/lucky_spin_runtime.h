#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "core/reward_type.h"
#include "events/lucky_spin/lucky_spin_config_so.h"

namespace game {

class LuckySpinService;

// The static access point through which screens and listeners reach the game's one Lucky Spin service. The
// service and its quest bridge live on a higher floor: the runtime links
// (events/lucky_spin/service/lucky_spin_runtime_links.h) install the entries below at set-up and are the
// only callers of SetService; without them TryInitialize answers true and Clear only forgets the service.
// Main thread only.
class LuckySpinRuntime {
public:
    struct Links {
        std::function<bool()> Initialize;
        std::function<void()> Clear;
        std::function<void()> FlushQuestProgress;
    };

    LuckySpinRuntime() = delete;

    static constexpr bool FeatureEnabled = true;

    // The current session's wheel of the running service; unset: none.
    static inline std::function<LuckySpinWheelPtr()> WheelQuery;
    // The running service's configuration; unset: none.
    static inline std::function<std::shared_ptr<const LuckySpinConfigSO>()> ConfigQuery;
    // A balance the Lucky Spin screens show (spin tokens, the exchange tokens, gems); unset: 0.
    static inline std::function<int64_t(RewardType)> BalanceQuery;

    static void Link(Links links) { links_ = std::move(links); }
    static const Links& CurrentLinks() { return links_; }

    // Makes sure a service exists for the current configuration and brings its session up to date; false
    // when the services could not be set up.
    static bool TryInitialize() { return !links_.Initialize || links_.Initialize(); }
    // The service the runtime built; null before a successful TryInitialize and after Clear.
    static const std::shared_ptr<LuckySpinService>& Service() { return service_; }
    // The current session's wheel; null without a service or between wheels.
    static LuckySpinWheelPtr CurrentWheel() { return WheelQuery ? WheelQuery() : nullptr; }
    // The running service's configuration; null without a service.
    static std::shared_ptr<const LuckySpinConfigSO> Config() { return ConfigQuery ? ConfigQuery() : nullptr; }
    static int64_t Balance(RewardType type) { return BalanceQuery ? BalanceQuery(type) : 0; }
    // Unsubscribes the quest bridge (writing its pending save), then forgets it and the service.
    static void Clear() {
        if (links_.Clear) {
            links_.Clear();
        } else {
            service_.reset();
        }
    }
    // Writes the quest bridge's pending delayed save now; nothing without a bridge.
    static void FlushQuestProgress() {
        if (links_.FlushQuestProgress) links_.FlushQuestProgress();
    }
    static void SetService(std::shared_ptr<LuckySpinService> service) { service_ = std::move(service); }

private:
    static inline Links links_;
    static inline std::shared_ptr<LuckySpinService> service_;
};

}  // namespace game
