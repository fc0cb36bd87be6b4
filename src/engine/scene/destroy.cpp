/*
 * Both free functions hand the object to the world that is current at the call.
 */
#include "engine/scene/destroy.h"

#include "engine/scene/world.h"

namespace engine {

void Destroy(Object* object, float delaySeconds) {
    World::Current().Destroy(object, delaySeconds);
}

void DestroyImmediate(Object* object) {
    World::Current().DestroyImmediate(object);
}

}  // namespace engine
