#pragma once

#include <string>

#include "engine/platform/math.h"

namespace engine {

class GameObject;

enum class PrimitiveType { Box, Capsule };

// A new object drawn as a unit primitive (a 1 × 1 × 1 box; a capsule of radius 0.5 and height 2 along y):
// a mesh renderer bounding the shape with a material of its own ("Box" or "Capsule") in white, and a
// collider of the same shape.
GameObject* CreatePrimitive(PrimitiveType type, std::string name);
// Removes the collider a primitive was made with; false when it has none left.
bool RemovePrimitiveCollider(GameObject* primitive);
// Sets the primitive's own material colour ("_Color"); nothing without one.
void SetPrimitiveColor(GameObject* primitive, Vector4 color);
Vector4 PrimitiveColor(const GameObject* primitive);

}  // namespace engine
