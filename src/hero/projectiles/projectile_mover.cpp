/*
 * Each Update steps the object along its own current facing, so turning it in flight bends the
 * path from there on.
 */
#include "hero/projectiles/projectile_mover.h"

#include "engine/platform/math.h"
#include "engine/scene/transform.h"
#include "engine/time.h"

namespace game {

void ProjectileMover::Update() {
    engine::Transform* self = transform();
    self->SetPosition(self->position() +
                      self->rotation() * engine::VectorMath::Forward * (speed * engine::Time::deltaTime()));
}

}  // namespace game
