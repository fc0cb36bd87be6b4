#pragma once

#include "core/multicast_delegate.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"
#include "run/collision/custom_collision_layer.h"
#include "run/collision/cylinder_shape.h"

namespace game {

class BaseEnemyControl;
class PlayerControl;

// An upright cylinder that takes part in contact tests. Enabled, it is filed with CustomCollisionManager
// (creating the manager); disabled or destroyed, it leaves the live manager. Main thread only.
class CustomCylinderCollider : public engine::Behaviour {
public:
    // Fields set on the object (content), read through the accessors below.
    float radius = 0.5f;
    float height = 1.0f;
    // When either collider of a pair ignores height, only the ground-plane circles are compared.
    bool ignoreHeight = false;
    engine::Vector3 centerOffset{0.0f, 0.5f, 0.0f};
    CustomCollisionLayer collisionLayer = CustomCollisionLayer::Default;
    CustomCollisionLayer collisionMask = CustomCollisionLayer::All;
    // Off takes the collider out of every test while it stays filed.
    bool collisionEnabled = true;

    // Raised by the manager with the other collider of the pair.
    MulticastDelegate<CustomCylinderCollider*> CollisionEntered;
    MulticastDelegate<CustomCylinderCollider*> CollisionStayed;
    MulticastDelegate<CustomCylinderCollider*> CollisionExited;

    void OnEnable() override;
    void OnDisable() override;

    // Radius and height never below 0.001; refiles the collider with the live manager.
    void Configure(float newRadius, float newHeight, CustomCollisionLayer newLayer,
                   CustomCollisionLayer newMask);
    void SetCollisionFiltering(CustomCollisionLayer newLayer, CustomCollisionLayer newMask);

    void SetEnemyOwner(engine::Ref<BaseEnemyControl> owner) { enemyOwner_ = std::move(owner); }
    void SetPlayerOwner(engine::Ref<PlayerControl> owner) { playerOwner_ = std::move(owner); }
    BaseEnemyControl* EnemyOwner() const { return enemyOwner_.Get(); }
    PlayerControl* PlayerOwner() const { return playerOwner_.Get(); }

    bool IgnoreHeight() const { return ignoreHeight; }
    CustomCollisionLayer CollisionLayer() const { return collisionLayer; }
    CustomCollisionLayer CollisionMask() const { return collisionMask; }
    // From the object's current world transform, on every read.
    engine::Vector3 WorldCenter() const;
    float Radius() const;
    float Height() const;
    // Centre, radius, height and ignoreHeight in one read of the transform.
    CylinderShape WorldShape() const;
    // The same from inputs WorldShapeInputs has just given, without reading them again.
    CylinderShape WorldShape(const CylinderShapeInputs& inputs) const;
    // The inputs give the shape on their own, at any later time: rooted, and finite where it matters.
    // Other inputs make WorldShape(inputs) read the collider as it stands.
    static bool ShapeFollowsFrom(const CylinderShapeInputs& inputs);
    // What WorldShape follows from now; while these stay equal, so does the shape. Read for every collider
    // of each grid build: inline.
    CylinderShapeInputs WorldShapeInputs() const {
        const engine::Transform& placement = *transform();
        if (placement.parent() != nullptr) return {};
        return {placement.localPosition(),
                placement.localRotation(),
                placement.localScale(),
                centerOffset,
                radius,
                height,
                ignoreHeight,
                true};
    }
    bool IsCollisionEnabled() const { return collisionEnabled && isActiveAndEnabled(); }

    void NotifyCollisionEntered(CustomCylinderCollider* other);
    void NotifyCollisionStayed(CustomCylinderCollider* other);
    void NotifyCollisionExited(CustomCylinderCollider* other);

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("radius", self.radius);
        v.Member("height", self.height);
        v.Member("ignoreHeight", self.ignoreHeight);
        v.Member("centerOffset", self.centerOffset);
        v.Member("collisionLayer", self.collisionLayer);
        v.Member("collisionMask", self.collisionMask);
        v.Member("collisionEnabled", self.collisionEnabled);
    }

private:
    void RefreshWithLiveManager();

    engine::Ref<BaseEnemyControl> enemyOwner_;
    engine::Ref<PlayerControl> playerOwner_;
};

}  // namespace game
