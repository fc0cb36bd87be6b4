#pragma once

#include "core/state/game_state.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"

namespace game {

// The challenge side item: always shown, back on every return to the main menu; its button opens the
// challenge screen (or the feature-locked popup while challenges are locked). Main thread only.
class MMChallenge final : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Button> buttonShowLayer;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("buttonShowLayer", self.buttonShowLayer);
    }

    bool CheckCanDisplay() const { return true; }
    void OnButtonClick();
    void OnGameStateChanged(GameState state);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override { buttonShowLayer.Remap(clones); }
};

}  // namespace game
