#pragma once

#include <vector>

#include "engine/fx/renderer.h"
#include "engine/platform/math.h"

namespace engine {

// The ribbon left behind a moving object: the world points a renderer joins, each drawn widthMultiplier
// wide. State only: whoever moves the object adds the points. Main thread only.
class TrailRenderer : public Renderer {
public:
    float widthMultiplier = 1.0f;
    // Seconds a point stays on the trail.
    float time = 0.5f;
    bool emitting = true;

    // Appends a point while emitting.
    void AddPosition(Vector3 position);
    // Removes every point: the trail starts again from where the object stands.
    void Clear() { positions_.clear(); }
    int positionCount() const { return static_cast<int>(positions_.size()); }
    const std::vector<Vector3>& positions() const { return positions_; }
    // The world box around the points, widened by half the width; the object's position when it has none.
    Bounds bounds() const override;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("widthMultiplier", self.widthMultiplier);
        v.Member("time", self.time);
        v.Member("emitting", self.emitting);
    }

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
