/*
 * Binds component classes to the names that hero projectile templates use for them. The arrow
 * class has its own entry beside its base class, so either name yields its own type.
 */
#include "hero/projectiles/hero_projectile_types.h"

#include "engine/fx/trail_renderer.h"
#include "engine/physics/rigidbody.h"
#include "hero/projectiles/bow_hehe_projectile.h"
#include "hero/projectiles/kazekiri_projectile.h"
#include "hero/projectiles/projectile_mover.h"

namespace game {

void RegisterHeroProjectileComponentTypes(engine::ComponentTypes& types) {
    types.Register<KazekiriProjectile>("KazekiriProjectile");
    types.Register<BowHeheProjectile>("BowHeheProjectile");
    types.Register<ProjectileMover>("ProjectileMover");
    types.Register<engine::TrailRenderer>("TrailRenderer");
    types.Register<engine::Rigidbody>("Rigidbody");
}

}  // namespace game
