#pragma once

#include <vector>

#include "engine/fx/color32.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/ui_mesh_modifier.h"

namespace game {

// Colours the graphic on its object from leftColor at its leftmost vertex to rightColor at its rightmost.
class HorizontalGradientRenderer : public engine::Behaviour, public engine::UiMeshModifier {
public:
    engine::Color32 leftColor{0, 0, 0, 255};
    engine::Color32 rightColor{255, 255, 255, 255};

    void ModifyMesh(std::vector<engine::UiVertex>& triangles) override;
};

}  // namespace game
