#pragma once

#include <glm/vec4.hpp>

namespace game {

// r, g, b, a in 0..1.
using Color = glm::vec4;

}  // namespace game
