#pragma once

#include <memory>
#include <string>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace game {

// Hands a material the world position and size of a reference point every frame, so its shader can centre
// an effect there: (x, y, z, local scale x) as the vector property propertyName. Main thread only.
class MaterialPostiionShare final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> mat;
    std::string propertyName;
    // Placed in the templates; nothing reads it.
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::Transform> refPoint;
    // The last value written.
    engine::Vector4 trans{0.0f};

    void Update() override;
};

}  // namespace game
