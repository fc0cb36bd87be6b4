#pragma once

#include <string>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"

namespace game {

// An effect a skill shows on the hero: the template, the hero's socket it hangs from, a local offset and
// whether it renders on top.
struct SkillVfxConfig {
    engine::Ref<engine::GameObject> Prefab;
    std::string Socket;
    engine::Vector3 Offset{0.0f};
    bool RenderOnTop = false;
};

// A skill configuration's tuning of one effect.
struct SkillVfxTuning {
    engine::Vector3 RotationOffset{0.0f};  // degrees
    float Scale = 0;
    engine::Vector3 Offset{0.0f};
    bool RenderOnTop = false;

    static SkillVfxTuning Default() { return SkillVfxTuning{.Scale = 1}; }
    // Scale when above 0, else 1.
    float EffectiveScale() const { return Scale > 0 ? Scale : 1.0f; }
};

}  // namespace game
