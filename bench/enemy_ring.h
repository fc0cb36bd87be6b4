#pragma once

#include <cmath>
#include <random>

#include "engine/platform/math.h"

namespace bench {

// Where the arena benches stand their enemies: a ring of radius 20 to 40 around the origin, walking speeds
// 1 to 3, every other one hopping. The same seed gives the same ring.
class EnemyRing {
public:
    struct Place {
        engine::Vector3 position;
        float speed;
        bool hops;
    };

    explicit EnemyRing(unsigned seed = 11) : random_(seed) {}

    Place Next() {
        const float angle = unit_(random_) * 6.2831853f;
        const float radius = 20.0f + 20.0f * unit_(random_);
        Place place{{radius * std::cos(angle), 0.0f, radius * std::sin(angle)},
                    1.0f + 2.0f * unit_(random_),
                    index_ % 2 == 0};
        ++index_;
        return place;
    }

private:
    std::mt19937 random_;
    std::uniform_real_distribution<float> unit_{0.0f, 1.0f};
    int index_ = 0;
};

}  // namespace bench
