#pragma once

#include <string>

#include "engine/content/object_link.h"
#include "engine/content/vector_fields.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"

namespace game {

// An effect a skill shows on the hero: the template (content names one of the skill templates), the
// hero's socket it hangs from, a local offset and whether it renders on top.
struct SkillVfxConfig {
    engine::ObjectLink<engine::GameObject> Prefab;
    std::string Socket;
    engine::Vector3 Offset{0.0f};
    bool RenderOnTop = false;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Prefab", self.Prefab);
        v.Member("Socket", self.Socket);
        v.Member("Offset", self.Offset);
        v.Member("RenderOnTop", self.RenderOnTop);
    }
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

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("RotationOffset", self.RotationOffset);
        v.Member("Scale", self.Scale);
        v.Member("Offset", self.Offset);
        v.Member("RenderOnTop", self.RenderOnTop);
    }
};

}  // namespace game
