#pragma once

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_event.h"
#include "ui/layers/layer_base.h"
#include "ui/widgets/animations/popup_pop_in.h"

namespace game {

// Pops its panel in (scale 0 to 1, backdrop alpha 0 to 1) every time its layer is shown, in scaled time.
class PopupAnimation final : public engine::Behaviour {
public:
    engine::Ref<LayerBase> m_uiCoreLayer;
    PopupPopIn popIn;
    float duration = 0.4f;
    engine::Ease easeType = engine::Ease::OutBack;
    engine::UIEvent<> OnStartAnim;
    engine::UIEvent<> OnCompleteAnim;

    PopupAnimation() = default;
    // The copy starts without tweens or listeners.
    PopupAnimation(const PopupAnimation& other)
        : engine::Behaviour(other),
          m_uiCoreLayer(other.m_uiCoreLayer),
          popIn(other.popIn),
          duration(other.duration),
          easeType(other.easeType) {}

    // Restarts the pop-in from nothing.
    void PlayAnim();

    // The scene builder's reset hook: the layer of its own object, the child "Panel", the first child's
    // group.
    void Reset();
    // Hides the panel and subscribes to the layer's show.
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void CancelTweens();

    engine::Tween panelMotion_;
    engine::Tween dimMotion_;
    engine::Tween completion_;
};

}  // namespace game
