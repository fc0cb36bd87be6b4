#pragma once

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace game {

// Cycles a label through no dot, one, two and three dots, changing every `duration` seconds of scaled
// time; frozen while its canvas group is fully transparent.
class DotUpdate final : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> loadingDot;
    float duration = 1;

    void Update() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    int nextDots_ = 0;
    float elapsed_ = 0;
};

}  // namespace game
