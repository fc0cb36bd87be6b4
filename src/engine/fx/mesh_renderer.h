#pragma once

#include <string>

#include "engine/fx/renderer.h"

namespace engine {

// A static mesh drawn at its object's transform; the mesh is named, the headless build draws nothing.
class MeshRenderer : public Renderer {
public:
    std::string mesh;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("mesh", self.mesh);
    }
};

}  // namespace engine
