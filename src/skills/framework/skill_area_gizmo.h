#pragma once

#include <string_view>

#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"

namespace game {

// A development marker of a skill's area (a circle or a beam). The headless build draws none: the makers
// answer none and every caller skips its gizmo updates.
class SkillAreaGizmo : public engine::Behaviour {
public:
    enum class Shape : int32_t { Circle = 0, Beam = 1 };

    Shape shape = Shape::Circle;
    float radius = 0;
    float beamLength = 0;
    float beamWidth = 0;
    engine::Vector4 color{0.0f, 1.0f, 1.0f, 1.0f};

    static SkillAreaGizmo* CreateCircle(std::string_view name, engine::Vector3 center, float radius,
                                        engine::Vector4 color);
    static SkillAreaGizmo* CreateBeam(std::string_view name, engine::Vector4 color);
    // Places the gizmo at origin looking along direction and keeps the beam's size.
    void SetBeam(engine::Vector3 origin, engine::Vector3 direction, float length, float width);
};

}  // namespace game
