#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Toggle;
}

namespace game {

// What the Lucky Spin and Fortune wheel views share: angle reduction, the spin price text and the skip
// toggle's hit area. Stateless; main thread only.
class WheelViewShared {
public:
    WheelViewShared() = delete;

    // a reduced into [0, 360) by floor modulo, clamped against rounding.
    static float WrapDegrees(float a);
    // "<sprite name=spintoken>x{0}".
    static std::string SpinCostText(int64_t tokens);
    // The toggle takes touches over its whole rectangle: it gets a fully transparent image when it has
    // none. Nothing without a toggle.
    static void EnsureToggleHitArea(engine::Toggle* toggle);
};

}  // namespace game
