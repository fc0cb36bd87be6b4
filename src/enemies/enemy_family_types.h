#pragma once

namespace engine {
class ComponentTypes;
}

namespace game {

// The stage enemies' own classes (melee families, status hitters, dodgers, ranged enemies), their ranged
// relay and the enemy projectile, each under its class name.
void RegisterEnemyFamilyTypes(engine::ComponentTypes& types);

}  // namespace game
