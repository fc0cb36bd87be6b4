#pragma once

#include <functional>

namespace game {

// Entry of the lucky spin event: whether its services could be set up.
class LuckySpinRuntime {
public:
    LuckySpinRuntime() = delete;

    // Sets the lucky spin services up once; unset: nothing to set up.
    static inline std::function<bool()> Initialize;

    // False when the services could not be set up.
    static bool TryInitialize() { return !Initialize || Initialize(); }
};

}  // namespace game
