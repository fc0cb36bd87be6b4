#pragma once

#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace game {

class LayerBase;

// What the layer pop-in animations share: the panel that scales in from nothing, the backdrop that fades
// in, and their editor defaults.
struct PopupPopIn {
    engine::Ref<engine::RectTransform> panelRect;
    engine::Ref<engine::CanvasGroup> dimCanvasGroup;

    // Panel scale 0, backdrop alpha 0.
    void Prepare() const;
    void Remap(const engine::CloneMap& clones);
    // The editor defaults on owner's object: the child "Panel" and the first child's canvas group.
    void FillDefaults(const engine::GameObject& owner);
};

}  // namespace game
