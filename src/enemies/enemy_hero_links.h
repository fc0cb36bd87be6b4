#pragma once

#include <functional>

#include "core/combat/damage_info.h"
#include "engine/platform/math.h"

namespace game {

// How enemies reach the hero of the run and his equipment without depending on the hero's code. The hero
// fills the slots when he registers and empties them when he leaves; while a slot is empty there is no
// hero: nothing is hit, the hero counts as targetable and stands at the origin. Cleared at every boot.
struct EnemyHeroLinks {
    std::function<engine::Vector3()> PlayerPosition;
    std::function<bool()> IsPlayerUntargetable;
    // Hands an enemy's hit to the hero.
    std::function<void(const DamageInfo&)> DamagePlayer;
    // The damage a hero's hit actually took off an enemy (overkill not counted), for the equipment set.
    std::function<void(float dealt, const DamageInfo&)> HeroDamageDealt;

    static EnemyHeroLinks& Get();

    static bool HasPlayer() { return static_cast<bool>(Get().DamagePlayer); }
    static engine::Vector3 GetPlayerPosition();
    static bool PlayerUntargetable();
};

}  // namespace game
