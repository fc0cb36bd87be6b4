#pragma once

#include <string>

namespace game {

// An image by its asset address; empty means no image.
using Sprite = std::string;

}  // namespace game
