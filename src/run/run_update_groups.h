#pragma once

#include "engine/scene/update_group.h"

namespace game {

// The run's fixed places in the frame (engine/scene/update_group.h). Update runs (a) the run manager,
// (b) the hero's in-run stats, (c) hero projectiles, (d) enemy projectiles, then (e) every other
// behaviour in the default group; late update runs the collision system before presentation.
inline constexpr int kGameplayManagerUpdateGroup = -40;
inline constexpr int kPlayerGameplayStatsUpdateGroup = -30;
inline constexpr int kHeroProjectileUpdateGroup = -20;
inline constexpr int kEnemyProjectileUpdateGroup = -10;
inline constexpr int kCollisionLateUpdateGroup = -10;

static_assert(kEnemyProjectileUpdateGroup < engine::kDefaultUpdateGroup);
static_assert(kCollisionLateUpdateGroup < engine::kDefaultUpdateGroup);

}  // namespace game
