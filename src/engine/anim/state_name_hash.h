#pragma once

#include <string_view>

namespace engine::anim {

// The stable, case-sensitive id of an animation state or parameter name, the same on every run.
int StateNameHash(std::string_view name);

}  // namespace engine::anim
