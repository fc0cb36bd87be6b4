#pragma once

#include <vector>

#include "engine/fx/color32.h"
#include "engine/platform/math.h"

namespace engine {

class Material;

// One vertex of a UI graphic's mesh, in the graphic's rectangle space (origin at the pivot). uv1 is the
// second texture coordinate, passed to shaders when the canvas carries that channel.
struct UiVertex {
    Vector3 position{0.0f};
    Color32 color;
    Vector2 uv0{0.0f};
    Vector4 uv1{0.0f};
};

// Implemented by a component that rewrites the mesh of the graphic on its object. The graphic hands every
// modifier on the object, in component order, its triangle list (three vertices a triangle) whenever it
// rebuilds the mesh: on a change of its rectangle, colour or material, or after SetVerticesDirty. The
// chain runs before the draw state reads the graphic. A label hands an empty list: its glyphs are
// bent through its pre-render event instead.
class UiMeshModifier {
public:
    virtual void ModifyMesh(std::vector<UiVertex>& triangles) = 0;
    // The rectangle's size changed; called before the mesh is rebuilt.
    virtual void OnRectTransformDimensionsChange() {}

protected:
    ~UiMeshModifier() = default;
};

// Implemented by a component that changes the material the graphic on its object draws with; applied
// in component order, each to the result of the one before, before the draw state reads the graphic.
class UiMaterialModifier {
public:
    // base may be nullptr (the front end's default); the result must outlive the frame.
    virtual const Material* GetModifiedMaterial(const Material* base) = 0;

protected:
    ~UiMaterialModifier() = default;
};

// The modifiers on one object, in component order, as the draw state finds them.
struct UiModifiers {
    std::vector<UiMeshModifier*> mesh;
    std::vector<UiMaterialModifier*> material;
};

}  // namespace engine
