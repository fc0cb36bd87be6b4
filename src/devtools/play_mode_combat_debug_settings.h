#pragma once

namespace game {

// Development switches of combat, all off by default.
class PlayModeCombatDebugSettings {
public:
    PlayModeCombatDebugSettings() = delete;

    // The hero takes no immediate or damage-over-time damage.
    static inline bool BlockHeroDamage = false;
    // Enemies take no damage at all: no sound, no health change, no effects.
    static inline bool BlockEnemyDamage = false;
    // The hero never enters or stays in the basic-attack state.
    static inline bool BlockHeroBasicAttackState = false;
};

}  // namespace game
