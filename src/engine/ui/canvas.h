#pragma once

#include "engine/object.h"
#include "engine/scene/behaviour.h"

namespace engine {

class Camera;

// How a root canvas reaches the screen: drawn straight over it, or through a camera's view (Camera).
enum class CanvasRenderMode { Overlay, Camera };

// A surface UI is drawn on. A root canvas (no canvas above it) covers the screen; a nested canvas
// with overrideSorting draws at its own sortingOrder, otherwise at that of the canvas above. Higher
// orders are drawn, and hit, on top. A disabled canvas hides everything under it.
class Canvas final : public Behaviour {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // Canvas units to screen pixels for a root canvas (its rectangle is the screen divided by it);
    // a CanvasScaler sets it. Values that are not positive and finite are refused.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    // Whether the second texture coordinate (uv1) of its graphics' vertices reaches the shaders; off by
    // default, so effects that feed shaders through it switch it on.
    bool passesTexCoord1() const { return passesTexCoord1_; }
    void SetPassesTexCoord1(bool on) { passesTexCoord1_ = on; }

    CanvasRenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
    // The camera a Camera-mode canvas renders through; ignored in Overlay mode.
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    // The camera screen points must go through to reach this canvas's rectangles: the root canvas's
    // world camera in Camera mode, nullptr for an overlay (or a camera canvas without a live camera).
    Camera* EventCamera() const;
    // The canvas at the top of this one's canvas chain (itself when it is a root).
    const Canvas* rootCanvas() const;

    // No canvas on any ancestor object.
    bool isRootCanvas() const;
    // True for a root canvas and for a nested one with overrideSorting.
    bool SortsOnItsOwn() const { return overrideSorting_ || isRootCanvas(); }

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    bool passesTexCoord1_ = false;
    CanvasRenderMode renderMode_ = CanvasRenderMode::Overlay;
    Ref<Camera> worldCamera_;
};

}  // namespace engine
