#pragma once

#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"

namespace engine {

// Sets the scale factor of the root canvas on its object: 1 at constant pixel size, or, scaling with
// the screen, the screen's size over referenceResolution, its width and height ratios blended
// geometrically by matchWidthOrHeight (0 the width, 1 the height). It follows the screen every frame
// (Update) and when enabled; Refresh applies it at once. Subclasses may pick the match in Update and then
// call the base.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    // Pixels; sizes that are not positive are refused.
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    float matchWidthOrHeight() const { return match_; }
    // Clamped to [0, 1].
    void SetMatchWidthOrHeight(float match);

    // The factor for the current screen.
    float ComputeScaleFactor() const;
    // Writes it into the canvas (nothing without one on the object).
    void Refresh() const;

    CanvasScaler() = default;

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    // Puts the canvas back to 1.
    void OnDisable() override;

protected:
    CanvasScaler(const CanvasScaler&) = default;

private:
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution_{800.0f, 600.0f};
    float match_ = 0;
};

}  // namespace engine
