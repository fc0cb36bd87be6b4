#pragma once

#include "engine/object.h"
#include "ui/layer_base.h"

namespace game {

// The main-menu screen.
class UIMainMenuLayer : public LayerBase {
public:
    UIMainMenuLayer() : LayerBase(LayerType::MainMenuLayer) {}

    // The live main menu; none before one wakes and after it is destroyed.
    static engine::Ref<UIMainMenuLayer> Instance() { return instance_; }

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<UIMainMenuLayer> instance_;
};

}  // namespace game
