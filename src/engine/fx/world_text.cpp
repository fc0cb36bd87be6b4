#include "engine/fx/world_text.h"

namespace engine {

bool WorldText::IsDrawn() const {
    return isActiveAndEnabled() && (!text_.empty() || (iconVisible_ && !iconSprite_.empty())) &&
           color_.a > 0.0f;
}

}  // namespace engine
