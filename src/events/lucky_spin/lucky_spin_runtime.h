#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/action_sealed.h"
#include "core/reward_type.h"
#include "events/lucky_spin/lucky_spin_config_so.h"

namespace game {

class LuckySpinService;

// The static access point through which screens and listeners reach the game's one Lucky Spin service. The
// service itself lives on a higher floor: its set-up (LuckySpinRuntimeSetup) installs the hooks below and
// is the only caller of SetService. Main thread only.
class LuckySpinRuntime {
public:
    LuckySpinRuntime() = delete;

    static constexpr bool FeatureEnabled = true;

    // Raised with the token type after a token balance changed.
    static inline ActionSealed<RewardType> OnTokenAmountChanged;

    // Builds the service when missing and brings its session up to date; unset: nothing to set up.
    static inline std::function<bool()> Initialize;
    // The current session's wheel of the running service; unset: none.
    static inline std::function<LuckySpinWheelPtr()> WheelQuery;

    // False when the services could not be set up.
    static bool TryInitialize() { return !Initialize || Initialize(); }
    // The service the runtime built; null before a successful TryInitialize and after Clear.
    static const std::shared_ptr<LuckySpinService>& Service() { return service_; }
    // The current session's wheel; null without a service or between wheels.
    static LuckySpinWheelPtr CurrentWheel() { return WheelQuery ? WheelQuery() : nullptr; }
    // Forgets the service.
    static void Clear() { service_.reset(); }
    static void SetService(std::shared_ptr<LuckySpinService> service) { service_ = std::move(service); }

private:
    static inline std::shared_ptr<LuckySpinService> service_;
};

}  // namespace game
