#pragma once

#include <string>

#include "core/layer_type.h"

namespace game {

// The enumeration name of a screen kind; the number as text for a value the enumeration does not name.
std::string LayerTypeName(LayerType layer);

}  // namespace game
