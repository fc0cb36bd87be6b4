#pragma once

#include <cmath>
#include <random>
#include <vector>

#include "engine/platform/math.h"

namespace bench {

// Where and how one bench enemy walks.
struct RingEnemy {
    engine::Vector3 position{0.0f};
    // Towards the origin, unit length (zero at the origin).
    engine::Vector3 inward{0.0f};
    float movementSpeed = 1.0f;
    // Every other enemy hops.
    float hightForce = 0.0f;
};

// The ground band the enemies stand in around the origin.
struct RingShape {
    float innerRadius = 20.0f;
    float outerRadius = 40.0f;
    // Even over the band's area (a crowd); otherwise even over the radius (denser inside).
    bool evenByArea = false;
    unsigned seed = 11;
};

// `count` enemies at random angles in the band, speeds 1 to 3; the same seed gives the same ring.
inline std::vector<RingEnemy> EnemyRing(int count, RingShape shape = {}) {
    std::mt19937 random(shape.seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<RingEnemy> ring;
    ring.reserve(static_cast<size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        const float angle = unit(random) * 6.2831853f;
        const float share = shape.evenByArea ? std::sqrt(unit(random)) : unit(random);
        const float radius = shape.innerRadius + (shape.outerRadius - shape.innerRadius) * share;
        RingEnemy enemy;
        enemy.position = {radius * std::cos(angle), 0.0f, radius * std::sin(angle)};
        if (radius > 0.0f) enemy.inward = -enemy.position / radius;
        enemy.movementSpeed = 1.0f + 2.0f * unit(random);
        enemy.hightForce = i % 2 == 0 ? 0.5f : 0.0f;
        ring.push_back(enemy);
    }
    return ring;
}

}  // namespace bench
