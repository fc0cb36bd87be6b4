#include "engine/ui/image.h"

#include <cmath>

#include "engine/platform/math.h"
#include "engine/ui/ui_draw_state.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

void Image::WriteDrawing(UiDrawWriter& writer) const {
    writer.item().sprite = sprite_;
    writer.item().fillAmount = fillAmount_;
}

}  // namespace engine
