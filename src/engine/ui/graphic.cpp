#include "engine/ui/graphic.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return gameObject()->GetComponent<RectTransform>();
}

float Graphic::EffectiveAlpha() const {
    return color_.a * CanvasGroup::EffectiveAlpha(*gameObject());
}

}  // namespace engine
