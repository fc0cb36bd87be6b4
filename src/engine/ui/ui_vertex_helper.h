#pragma once

#include <vector>

#include "engine/fx/color32.h"
#include "engine/platform/math.h"
#include "engine/ui/ui_mesh_modifier.h"

namespace engine {

// An indexed mesh a graphic builds: vertices with position, colour and first texture coordinate, and
// triangles of three vertex indices each. FillTriangles turns it into the triangle list graphics draw.
class UiVertexHelper {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    void AddVert(Vector3 position, Color32 color, Vector2 uv0) {
        vertices_.push_back({position, color, uv0, Vector4{0.0f}});
    }
    // Indices out of range are dropped when the triangles are filled.
    void AddTriangle(int a, int b, int c) {
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
    }
    const std::vector<UiVertex>& vertices() const { return vertices_; }

    // Appends the triangles, three vertices each, skipping a triangle with an index out of range.
    void FillTriangles(std::vector<UiVertex>& triangles) const {
        const int count = currentVertCount();
        for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
            const int a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
            triangles.push_back(vertices_[static_cast<size_t>(a)]);
            triangles.push_back(vertices_[static_cast<size_t>(b)]);
            triangles.push_back(vertices_[static_cast<size_t>(c)]);
        }
    }

private:
    std::vector<UiVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
