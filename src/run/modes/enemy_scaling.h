#pragma once

namespace game {

// How one spawned enemy's stats are scaled. A base value above 0 replaces the enemy's own base before its
// multiplier applies; 0 keeps the enemy's own.
struct EnemyScaling {
    float Health = 1;
    float Attack = 1;
    float BaseHealth = 0;
    float BaseAttack = 0;

    static const EnemyScaling None;
    static constexpr EnemyScaling Uniform(float multiplier) { return {multiplier, multiplier, 0, 0}; }

    bool operator==(const EnemyScaling&) const = default;
};

inline constexpr EnemyScaling EnemyScaling::None{1, 1, 0, 0};

}  // namespace game
