#pragma once

#include <vector>

#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"

namespace engine {

// The ribbon left behind a moving object: the world points a renderer joins, each drawn widthMultiplier
// wide. State only: whoever moves the object adds the points. Main thread only.
class TrailRenderer : public Behaviour {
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

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
