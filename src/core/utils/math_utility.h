#pragma once

namespace game {

class Math_Utility {
public:
    // -0 stays -0.
    static float FastAbs(float x) { return x < 0 ? -x : x; }
    // Maps `main` from [minIn, maxIn] onto [minOut, maxOut] without clamping; an empty input range gives
    // the middle of the output range.
    static float Remap(float main, float minIn, float maxIn, float minOut, float maxOut) {
        const float inRange = maxIn - minIn;
        if (inRange != 0) return (main - minIn) * (maxOut - minOut) / inRange + minOut;
        return (minOut + maxOut) * 0.5f;
    }
};

}  // namespace game
