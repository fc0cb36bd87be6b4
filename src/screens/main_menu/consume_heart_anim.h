#pragma once

#include <functional>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "ui/layers/layer_base.h"

namespace game {

// The drop played when the energy balance goes down: its group slides from startY to endY while it fades
// out, with the energy bar lifted over the screens (highlighted) meanwhile. Main thread only.
class ConsumeHeartAnim : public engine::Behaviour {
public:
    float startY = -120;
    float endY = -35;
    float duration = 1;  // seconds
    engine::ObjectLink<engine::CanvasGroup> canvasGroup;
    engine::ObjectLink<LayerBase> heartLayer;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("startY", self.startY);
        v.Member("endY", self.endY);
        v.Member("duration", self.duration);
        v.Member("canvasGroup", self.canvasGroup);
        v.Member("heartLayer", self.heartLayer);
    }

    // Restarts the drop (only while active and with its group); onEnd runs once it has played out.
    void PlayAnim(std::function<void()> onEnd = {});
    // Stops the drop and hides its group.
    void StopAnim();
    bool IsPlaying() const { return position_.IsActive() || alpha_.IsActive(); }

    void Awake() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void SetHighLight(bool on);

    engine::Tween position_;
    engine::Tween alpha_;
};

}  // namespace game
