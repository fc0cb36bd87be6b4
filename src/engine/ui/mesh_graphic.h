#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_vertex_helper.h"

namespace engine {

// The base of graphics that build their own mesh: OnPopulateMesh runs whenever the graphic's geometry is
// rebuilt (a change of rectangle, colour or material, or SetVerticesDirty), and what it builds is what the
// draw state carries and the front end draws.
class MeshGraphic : public Graphic {
public:
    // The rectangle the mesh is built in (the graphic's own, origin at the pivot); empty without one.
    Rect GetPixelAdjustedRect() const;

protected:
    MeshGraphic() = default;

    // Builds the mesh into vh, which starts empty.
    virtual void OnPopulateMesh(UiVertexHelper& vh) const = 0;

private:
    void PopulateMesh(std::vector<UiVertex>& triangles) const final;

    mutable UiVertexHelper helper_;
};

}  // namespace engine
