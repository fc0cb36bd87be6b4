#pragma once

namespace game {

// An enemy's six combat values. In the current stats Health is what is left; in the base stats it is the
// starting health.
struct EnemyStats {
    float Health = 0;
    float Damage = 0;         // of one hit on the hero
    float MovementSpeed = 0;  // world units per second
    float RatePunch = 0;      // seconds from one attack's start to the next while in range
    float HightForce = 0;     // peak of the walking hop; 0 walks flat
    float AttackRange = 0;    // distance to the hero at which the enemy stops and attacks

    // RatePunch when above 0, else 1.
    float AttackInterval() const { return RatePunch > 0 ? RatePunch : 1.0f; }
    // What the animator receives: 1 / RatePunch when above 0, else 1.
    float AttackSpeedFactor() const { return RatePunch > 0 ? 1.0f / RatePunch : 1.0f; }

    bool operator==(const EnemyStats&) const = default;
};

}  // namespace game
