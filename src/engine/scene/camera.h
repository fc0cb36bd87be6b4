#pragma once

#include <optional>

#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect.h"

namespace engine {

// A view into the world from its object's transform (the local pose is the transform's), drawn into a part
// of the screen. Canvases that render through it (CanvasRenderMode::Camera) cover its pixel rectangle the
// way an overlay canvas covers the screen, so a screen point reaches them only after it is mapped into that
// rectangle. State only: the headless host draws nothing, so a camera keeps what a renderer would read.
// Main thread only.
class Camera final : public Behaviour {
public:
    // Vertical field of view in degrees; values outside 1..179 are clamped when set.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);

    // The part of the screen it draws into, in pixels with y from the bottom; until set, the whole screen.
    Rect pixelRect() const;
    // A rectangle without area or with a field that is not finite is refused.
    void SetPixelRect(Rect rect);

    // The point, in the screen-sized space its canvases are laid out in, that shows at screenPoint.
    // None when the pixel rectangle no longer has area.
    std::optional<Vector2> ScreenToCanvasSpace(Vector2 screenPoint) const;

private:
    float fieldOfView_ = 60.0f;
    std::optional<Rect> pixelRect_;
};

}  // namespace engine
