#pragma once

namespace game {

// The factor that shows an effect authored at baseRadius at radius. A base of 0 or less (or not a number)
// would give an unbounded or undefined scale: the effect keeps its authored size.
inline float VfxRadiusScale(float radius, float baseRadius) {
    return baseRadius > 0.0f ? radius / baseRadius : 1.0f;
}

}  // namespace game
