#pragma once

#include "engine/ui/mesh_graphic.h"
#include "engine/ui/rect.h"

namespace game {

// The overlay's frame: four bands along the screen edges, as deep as its material's reach, and nothing in
// the middle of the screen.
class StatusScreenFrameGraphic final : public engine::MeshGraphic {
public:
    // No band is deeper than half the screen in its direction.
    static constexpr float MaxInset = 0.5f;

    // Fractions of the rectangle's width (side) and height (top, bottom) the bands reach in.
    struct Insets {
        float side = 0;
        float top = 0;
        float bottom = 0;
    };

    bool HasFog() const { return hasFog_; }
    void SetHasFog(bool hasFog) {
        hasFog_ = hasFog;
        SetVerticesDirty();
    }

    // From the material's depth, pulse, drip and streak properties over a rectangle of that size; all 0
    // without a material or without "_MaxDepth".
    Insets ComputeInsets(engine::Vector2 size) const;

protected:
    void OnPopulateMesh(engine::UiVertexHelper& vh) const override;

private:
    bool hasFog_ = true;
};

}  // namespace game
