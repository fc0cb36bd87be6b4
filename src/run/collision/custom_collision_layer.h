#pragma once

#include <cstdint>

namespace game {

// What a collider is (its layer) and what it wants to touch (its mask): bit flags in 32 bits.
enum class CustomCollisionLayer : int32_t {
    None = 0,
    Default = 1,
    Player = 2,
    Enemy = 4,
    PlayerProjectile = 8,
    EnemyProjectile = 16,
    Pickup = 32,
    All = -1,
};

constexpr CustomCollisionLayer operator|(CustomCollisionLayer a, CustomCollisionLayer b) {
    return static_cast<CustomCollisionLayer>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr CustomCollisionLayer operator&(CustomCollisionLayer a, CustomCollisionLayer b) {
    return static_cast<CustomCollisionLayer>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

// True when the two share at least one bit.
constexpr bool SharesLayer(CustomCollisionLayer a, CustomCollisionLayer b) {
    return (a & b) != CustomCollisionLayer::None;
}

}  // namespace game
