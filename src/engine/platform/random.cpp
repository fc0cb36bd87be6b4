/*
 * Generates random numbers from four 64-bit words of state. The floating-point, integer and circle
 * draws all take their bits from NextUInt64, which advances that state, so results depend on the
 * order of calls as well as the seed. The shared source seeds itself from entropy on first use;
 * seeding it explicitly makes the following draws repeatable.
 */
#include "engine/platform/random.h"

#include <chrono>
#include <cmath>
#include <random>

namespace engine {
namespace {

// Advances the caller's state, so successive calls give different words even from seed 0. That
// matters because NextUInt64 could never leave an all-zero state.
uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// k must lie between 1 and 63, since shifting a 64-bit value by 64 is undefined.
uint64_t RotateLeft(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

RandomSource RandomSource::FromEntropy() {
    std::random_device device;
    uint64_t seed = (static_cast<uint64_t>(device()) << 32) ^ device();
    return RandomSource(seed ^
                        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void RandomSource::Seed(uint64_t seed) {
    for (auto& word : state_) word = SplitMix64(seed);
}

uint64_t RandomSource::NextUInt64() {
    // The result and t must be taken before the lines below overwrite state_[1].
    const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

double RandomSource::NextDouble() {
    // Keeps the top 53 bits, which a double holds exactly; the largest result is 1 - 2^-53.
    return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53;
}

float RandomSource::Value() {
    constexpr float kMax24 = static_cast<float>((1u << 24) - 1);
    // 24 bits fit a float exactly, and dividing by 16777215 rather than 2^24 makes 1.0 reachable.
    return static_cast<float>(NextUInt64() >> 40) / kMax24;
}

float RandomSource::Range(float min, float max) {
    float value = min + (max - min) * Value();
    // Rounding may step a hair outside the ends.
    if (min <= max) return value < min ? min : (value > max ? max : value);
    // Reversed ends are allowed; the result is then clamped to [max, min].
    return value < max ? max : (value > min ? min : value);
}

int RandomSource::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first because the difference can exceed an int, up to 4294967295 for the full range.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejects the short top slice so every value is equally likely.
    const uint64_t limit = (0 - span) % span;
    uint64_t draw;
    // limit equals 2^64 mod span. For span 10 it is 6, so draws 0 to 5 are repeated and the
    // remaining count divides evenly by 10.
    do {
        draw = NextUInt64();
    } while (draw < limit);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

Vector2 RandomSource::InsideUnitCircle() {
    // The square root of the radius draw spreads the points evenly over the area, not towards the centre.
    const float radius = std::sqrt(Value());
    const float angle = Value() * 2.0f * Mathf::PI;
    return Vector2(radius * std::cos(angle), radius * std::sin(angle));
}

RandomSource& Random::Shared() {
    static RandomSource shared = RandomSource::FromEntropy();
    return shared;
}

void Random::Seed(uint64_t seed) {
    Shared().Seed(seed);
}

}  // namespace engine
