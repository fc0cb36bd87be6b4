/*
 * Turns the current screen size into one scale factor and writes it to the Canvas on the same
 * object, on enabling and every frame, until OnDisable resets it.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // Both sides are divisors in ComputeScaleFactor, so a bad value leaves the previous resolution
    // in place.
    if (resolution.x > 0 && resolution.y > 0 && std::isfinite(resolution.x) && std::isfinite(resolution.y))
        referenceResolution_ = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::isnan(match) ? 0.0f : Mathf::Clamp01(match);
}

float CanvasScaler::ComputeScaleFactor() const {
    if (mode_ == ScaleMode::ConstantPixelSize) return 1.0f;
    const Vector2 screen = Screen::size();
    // Blending logarithms gives a geometric mean: ratios 2 and 0.5 at match 0.5 have logs 1 and
    // -1, which blend to 0 and a factor of 1; a plain average would give 1.25.
    const float logWidth = std::log2(screen.x / referenceResolution_.x);
    const float logHeight = std::log2(screen.y / referenceResolution_.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

void CanvasScaler::Refresh() const {
    if (Canvas* canvas = gameObject()->GetComponent<Canvas>()) canvas->SetScaleFactor(ComputeScaleFactor());
}

void CanvasScaler::OnDisable() {
    if (Canvas* canvas = gameObject()->GetComponent<Canvas>()) canvas->SetScaleFactor(1.0f);
}

}  // namespace engine
