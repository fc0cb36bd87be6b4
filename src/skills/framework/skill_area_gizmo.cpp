/*
 * Placeholder makers that never create a marker, plus a setter that places an existing one and
 * stores its beam size.
 */
#include "skills/framework/skill_area_gizmo.h"

#include "engine/scene/transform.h"

namespace game {

SkillAreaGizmo* SkillAreaGizmo::CreateCircle(std::string_view /*name*/, engine::Vector3 /*center*/,
                                             float /*radius*/, engine::Vector4 /*color*/) {
    return nullptr;
}

SkillAreaGizmo* SkillAreaGizmo::CreateBeam(std::string_view /*name*/, engine::Vector4 /*color*/) {
    return nullptr;
}

void SkillAreaGizmo::SetBeam(engine::Vector3 origin, engine::Vector3 direction, float length, float width) {
    transform()->SetPosition(origin);
    // A zero direction gives nothing to look along, so the rotation stays as it was while position
    // and size still change.
    if (glm::length(direction) > 0) transform()->SetRotation(engine::VectorMath::LookRotation(direction));
    beamLength = length;
    beamWidth = width;
}

}  // namespace game
