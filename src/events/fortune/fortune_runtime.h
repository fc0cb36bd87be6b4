#pragma once

#include <functional>
#include <set>

#include "core/fortune_type.h"
#include "engine/platform/static_resets.h"

namespace game {

// Entry of the fortune events: whether their services could be set up, and which types are running.
class FortuneRuntime {
public:
    FortuneRuntime() = delete;

    // Sets the fortune services up once; unset: nothing to set up.
    static inline std::function<bool()> Initialize;

    // False when the services could not be set up.
    static bool TryInitialize() { return !Initialize || Initialize(); }
};

// The fortune events' state.
class FortuneService {
public:
    FortuneService() = delete;

    static bool IsActive(FortuneType type) { return activeTypes_.contains(type); }
    static void SetActive(FortuneType type, bool active) {
        if (active) {
            activeTypes_.insert(type);
        } else {
            activeTypes_.erase(type);
        }
    }

private:
    static inline std::set<FortuneType> activeTypes_;
    // No event runs at boot.
    static inline const engine::StaticResetRegistration resetAtBoot_{"FortuneService.activeTypes",
                                                                     [] { activeTypes_.clear(); }};
};

}  // namespace game
