#pragma once

#include <functional>

#include "engine/object.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/clone_map.h"

namespace game {

// A trigger volume of the hero's attacks: between Activate and Deactivate every collider entering it is
// handed to the callback with the point on it nearest to the hit box.
class PlayerHitbox : public engine::Behaviour {
public:
    using HitCallback =
        std::function<void(engine::SphereCollider* other, engine::Vector3 point, PlayerHitbox&)>;

    // When unset, the one on the same object is taken at creation.
    engine::Ref<engine::SphereCollider> hitboxCollider;
    bool startDisabled = true;

    void Awake() override;
    void OnCloned(const engine::CloneMap& clones) override { hitboxCollider = clones.Remap(hitboxCollider); }

    void Activate(HitCallback callback);
    // Clears the stored callback whatever is passed.
    void Deactivate(const HitCallback& callback);

private:
    void OnEnter(engine::SphereCollider* other);

    HitCallback hitCallback_;
};

}  // namespace game
