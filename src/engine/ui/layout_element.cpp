/*
 * Marks the layout around an object for a rebuild and filters the sizes given to it.
 */
#include "engine/ui/layout_element.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void LayoutElement::SetDirty() {
    if (auto* rect = gameObject()->GetComponent<RectTransform>())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

float LayoutElement::Checked(float value) {
    // A stored NaN would never equal itself, so Set would mark the layout on every call.
    return std::isfinite(value) && value >= 0 ? value : kUnset;
}

}  // namespace engine
