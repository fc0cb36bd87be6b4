#pragma once

#include <optional>

#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect.h"

namespace engine {

// A view drawn into a part of the screen. Canvases that render through it (CanvasRenderMode::Camera)
// cover its pixel rectangle the way an overlay canvas covers the screen, so a screen point reaches
// them only after it is mapped into that rectangle. Main thread only.
class Camera final : public Behaviour {
public:
    // The part of the screen it draws into, in pixels with y from the bottom; until set, the whole screen.
    Rect pixelRect() const;
    // A rectangle without area or with a field that is not finite is refused.
    void SetPixelRect(Rect rect);

    // The point, in the screen-sized space its canvases are laid out in, that shows at screenPoint.
    // None when the pixel rectangle no longer has area.
    std::optional<Vector2> ScreenToCanvasSpace(Vector2 screenPoint) const;

private:
    std::optional<Rect> pixelRect_;
};

}  // namespace engine
