#include "run/collision/custom_cylinder_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"
#include "run/collision/custom_collision_manager.h"

namespace game {

namespace {

constexpr float kMinimumSize = 0.001f;

}  // namespace

void CustomCylinderCollider::OnEnable() {
    CustomCollisionManager::Instance()->Register(this);
}

void CustomCylinderCollider::OnDisable() {
    if (CustomCollisionManager::HasInstance()) CustomCollisionManager::Instance()->Unregister(this);
}

void CustomCylinderCollider::Configure(float newRadius, float newHeight, CustomCollisionLayer newLayer,
                                       CustomCollisionLayer newMask) {
    collisionLayer = newLayer;
    collisionMask = newMask;
    radius = std::max(newRadius, kMinimumSize);
    height = std::max(newHeight, kMinimumSize);
    RefreshWithLiveManager();
}

void CustomCylinderCollider::SetCollisionFiltering(CustomCollisionLayer newLayer,
                                                   CustomCollisionLayer newMask) {
    collisionLayer = newLayer;
    collisionMask = newMask;
    RefreshWithLiveManager();
}

void CustomCylinderCollider::RefreshWithLiveManager() {
    if (CustomCollisionManager::HasInstance()) CustomCollisionManager::Instance()->RefreshRegistration(this);
}

engine::Vector3 CustomCylinderCollider::WorldCenter() const {
    return transform()->TransformPoint(centerOffset);
}

float CustomCylinderCollider::Radius() const {
    const engine::Vector3 scale = transform()->lossyScale();
    return radius * std::max(std::fabs(scale.x), std::fabs(scale.z));
}

float CustomCylinderCollider::Height() const {
    return height * std::fabs(transform()->lossyScale().y);
}

CylinderShape CustomCylinderCollider::WorldShape() const {
    const engine::Transform* placement = transform();
    const engine::Vector3 scale = placement->lossyScale();
    return {placement->TransformPoint(centerOffset),
            radius * std::max(std::fabs(scale.x), std::fabs(scale.z)), height * std::fabs(scale.y),
            ignoreHeight};
}

void CustomCylinderCollider::NotifyCollisionEntered(CustomCylinderCollider* other) {
    if (CollisionEntered) CollisionEntered(other);
}

void CustomCylinderCollider::NotifyCollisionStayed(CustomCylinderCollider* other) {
    if (CollisionStayed) CollisionStayed(other);
}

void CustomCylinderCollider::NotifyCollisionExited(CustomCylinderCollider* other) {
    if (CollisionExited) CollisionExited(other);
}

}  // namespace game
