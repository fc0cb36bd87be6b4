#pragma once

#include "engine/object.h"

namespace engine {

// Marks a GameObject (with its children and components) or a Component for destruction at the end of
// the frame in which delaySeconds of scaled time have passed (0: this frame). The object stays usable
// until then. Null and already destroyed objects are ignored; a Transform is refused.
void Destroy(Object* object, float delaySeconds = 0.0f);
// Destroys at once: OnDisable and OnDestroy run now and every Ref reads as missing.
void DestroyImmediate(Object* object);

}  // namespace engine
