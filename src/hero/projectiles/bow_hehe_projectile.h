#pragma once

#include "hero/projectiles/kazekiri_projectile.h"

namespace game {

// The bow heroes' arrow: a hero projectile under its own name, so templates may carry either class.
class BowHeheProjectile : public KazekiriProjectile {};

}  // namespace game
