#pragma once

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/canvas_group.h"

namespace game {

// Base of simple panels shown and hidden through their canvas group.
class PanelBase : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // The scene builder's reset hook: the canvas group of its own object when unset.
    virtual void Reset();
    // Shows or hides the canvas group when there is one; overrides call this.
    virtual void SetActive(bool active);

    void OnCloned(const engine::CloneMap& clones) override { canvasGroup = clones.Remap(canvasGroup); }
};

}  // namespace game
