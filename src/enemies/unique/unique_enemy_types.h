#pragma once

namespace engine {
class ComponentTypes;
}

namespace game {

// Registers the exploding, splitting, transforming, summoning, healing and defensive enemies' component
// types (and their relays and projectile) under their class names.
void RegisterUniqueEnemyTypes(engine::ComponentTypes& types);

}  // namespace game
