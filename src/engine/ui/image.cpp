#include "engine/ui/image.h"

#include <cmath>

#include "engine/platform/math.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

}  // namespace engine
