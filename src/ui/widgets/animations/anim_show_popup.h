#pragma once

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_event.h"
#include "ui/layers/layer_base.h"
#include "ui/widgets/animations/popup_pop_in.h"

namespace game {

// Pops its panel in every time its layer is shown, as one sequence in scaled time; OnCompleteAnim comes
// `interval` seconds after the pop-in ends.
class AnimShowPopup final : public engine::Behaviour {
public:
    engine::Ref<LayerBase> layerBase;
    PopupPopIn popIn;
    float duration = 0.4f;
    engine::Ease easeType = engine::Ease::OutBack;
    float interval = 0;
    engine::UIEvent<> OnStartAnim;
    engine::UIEvent<> OnCompleteAnim;

    AnimShowPopup() = default;
    // The copy starts without a sequence or listeners.
    AnimShowPopup(const AnimShowPopup& other)
        : engine::Behaviour(other),
          layerBase(other.layerBase),
          popIn(other.popIn),
          duration(other.duration),
          easeType(other.easeType),
          interval(other.interval) {}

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
    void Cancel();

    engine::Tween _sequenceBuilder;
};

}  // namespace game
