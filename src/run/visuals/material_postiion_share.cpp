/*
 * Packs the point's world position and local x scale into one vector; without a point, the last
 * value stays.
 */
#include "run/visuals/material_postiion_share.h"

#include "engine/fx/material.h"
#include "engine/scene/transform.h"

namespace game {

void MaterialPostiionShare::Update() {
    const engine::Transform* point = refPoint.Get();
    if (point == nullptr) return;
    trans = engine::Vector4(point->position(), point->localScale().x);
    if (mat) mat->SetVector(propertyName, trans);
}

}  // namespace game
