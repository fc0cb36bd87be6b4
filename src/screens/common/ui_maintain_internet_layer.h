#pragma once

#include "engine/content/object_link.h"
#include "engine/scene/game_object.h"
#include "ui/layers/layer_base.h"

namespace game {

// The no-internet indicator of the menu's and the run's groups: its node is shown exactly while the
// device reports no network, checked when the layer is enabled and on every tick of the game-time
// service's routine (every two seconds by default). Main thread only.
class UIMaintainInternetLayer : public LayerBase {
public:
    UIMaintainInternetLayer() : LayerBase(LayerType::MaintainInternetLayer) {}

    engine::ObjectLink<engine::GameObject> noInternetGO;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("noInternetGO", self.noInternetGO);
    }

    // Shows the indicator exactly when the network is not reachable.
    void OnUpdate();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    bool subscribed_ = false;
};

}  // namespace game
