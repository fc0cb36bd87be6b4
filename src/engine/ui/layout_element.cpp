#include "engine/ui/layout_element.h"

#include <cmath>

namespace engine {

float LayoutElement::Checked(float value) {
    return std::isfinite(value) && value >= 0 ? value : kUnset;
}

}  // namespace engine
