#pragma once

#include <array>
#include <cstdint>

#include "engine/platform/math.h"

namespace engine {

// Deterministic generator (xoshiro256** seeded through splitmix64): the same seed gives the same
// values on every platform and library version.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) { Seed(seed); }
    // Seeded from the operating system's entropy, for values that must differ between runs.
    static RandomSource FromEntropy();

    void Seed(uint64_t seed);
    uint64_t NextUInt64();
    // Uniform in [0, 1), 53 bits.
    double NextDouble();
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Uniform over the disc of radius 1 around the origin (its edge included); two draws.
    Vector2 InsideUnitCircle();

private:
    std::array<uint64_t, 4> state_{};
};

// The shared game-wide source. Not synchronised: use it from the main thread.
class Random {
public:
    static RandomSource& Shared();
    static void Seed(uint64_t seed);
    static float Value() { return Shared().Value(); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    static int Range(int min, int maxExclusive) { return Shared().Range(min, maxExclusive); }
};

}  // namespace engine
