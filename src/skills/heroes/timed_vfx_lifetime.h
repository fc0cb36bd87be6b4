#pragma once

#include <algorithm>

namespace game {

// The shortest lifetime a timed skill effect is given: SpawnTimedVfx never releases an effect of lifetime
// 0 or less, so such a setting would leave it in the scene for good.
inline constexpr float kMinTimedVfxLifetime = 0.1f;

inline float ReleasableVfxLifetime(float lifetime) {
    return std::max(lifetime, kMinTimedVfxLifetime);
}

}  // namespace game
