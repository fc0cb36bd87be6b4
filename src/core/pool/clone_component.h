#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace game {

// Copies original's whole object under parent (nullptr: a root), keeping original's local pose, and
// answers the copy of original. nullptr, leaving no copy behind, when original is gone, parent is being
// destroyed or the component cannot be copied.
engine::Component* CloneComponent(const engine::Component& original, engine::Transform* parent);

}  // namespace game
