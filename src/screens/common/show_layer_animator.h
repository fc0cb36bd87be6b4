#pragma once

#include <optional>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "ui/layers/layer_base.h"
#include "ui/widgets/state_handles/animation_state_base.h"

namespace game {

// Animates a layer's states each time it is shown: every state is put at state 0 at once, and on the
// animator's next frame update animated to the chosen state; the choice then returns to the usual one.
// The animation starts from the animator's own update, so a layer hidden or destroyed in between is left
// alone. The layer is the one on the animator's own object unless set. Main thread only.
class ShowLayerAnimator : public engine::Behaviour {
public:
    static constexpr int kUsualShowStateIndex = 1;

    engine::ObjectLink<LayerBase> layerBase;
    std::vector<engine::ObjectLink<AnimationStateBase>> animationStateBases;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("layerBase", self.layerBase);
        v.Member("animationStateBases", self.animationStateBases);
    }

    // The state the next show animates to.
    int nextShowStateIndex() const { return nextShowStateIndex_; }
    // Chooses the state of the next show only.
    void SetNextShowStateIndex(int stateIndex) { nextShowStateIndex_ = stateIndex; }
    // Puts every state at 0 and animates the chosen one on the next frame update.
    void PlayAnim();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    int nextShowStateIndex_ = kUsualShowStateIndex;
    // The state the next update animates to.
    std::optional<int> pendingState_;
};

}  // namespace game
