/*
 * Aliases glm's vector and quaternion types and supplies the identity rotation, w first.
 */
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector3 = glm::vec3;
using Quaternion = glm::quat;

inline Quaternion IdentityRotation() {
    return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace engine
