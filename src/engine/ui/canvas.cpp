/*
 * Stores canvas settings and finds a canvas's place in its hierarchy by walking parent transforms
 * on each call, with nothing cached, so reparenting needs no update here.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

void Canvas::SetScaleFactor(float factor) {
    // A refused factor leaves the previous one in place.
    if (std::isfinite(factor) && factor > 0) scaleFactor_ = factor;
}

Camera* Canvas::worldCamera() const {
    return worldCamera_.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
}

Camera* Canvas::EventCamera() const {
    // A nested canvas's own render mode and camera are ignored; the root's decide.
    const Canvas* root = rootCanvas();
    return root->renderMode_ == CanvasRenderMode::Camera ? root->worldCamera() : nullptr;
}

const Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Keeps climbing after a match, so the topmost canvas wins, and objects without one are passed
    // over.
    for (Transform* up = transform()->parent(); up != nullptr; up = up->parent()) {
        if (const Canvas* canvas = up->gameObject()->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

bool Canvas::isRootCanvas() const {
    for (Transform* up = transform()->parent(); up != nullptr; up = up->parent()) {
        if (up->gameObject()->GetComponent<Canvas>() != nullptr) return false;
    }
    return true;
}

}  // namespace engine
