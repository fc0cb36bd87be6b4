#include "run/collision/custom_cylinder_collider.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/transform.h"
#include "run/collision/custom_collision_manager.h"

namespace game {

namespace {

constexpr float kMinimumSize = 0.001f;

bool IsFinite(engine::Vector3 value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

// Transform::TransformPoint for an object without a parent, the same arithmetic in the same order without
// building the matrices: translation × rotation × scale applied to the point. Finite values only.
[[gnu::noinline]] engine::Vector3 TurnedPoint(engine::Vector3 position, engine::Quaternion turn,
                                              engine::Vector3 scale, engine::Vector3 point) {
    const glm::mat3 rotation = glm::mat3_cast(turn);
    return ((rotation[0] * scale.x) * point.x + (rotation[1] * scale.y) * point.y) +
           ((rotation[2] * scale.z) * point.z + position);
}

// As TurnedPoint. A point on the vertical axis of an object turned only about it (an upright collider on a
// walker), inline: the rotation's vertical column is exactly (0, 1, 0) and the other columns meet zeros.
inline engine::Vector3 RootedPoint(engine::Vector3 position, engine::Quaternion turn, engine::Vector3 scale,
                                   engine::Vector3 point) {
    if (point.x == 0.0f && point.z == 0.0f && turn.x == 0.0f && turn.z == 0.0f)
        return {position.x, scale.y * point.y + position.y, position.z};
    return TurnedPoint(position, turn, scale, point);
}

// The point in the world: by RootedPoint for a root with finite values, elsewhere the transform's own.
engine::Vector3 WorldPoint(const engine::Transform& placement, engine::Vector3 point) {
    if (placement.parent() != nullptr) return placement.TransformPoint(point);
    const engine::Vector3 position = placement.localPosition();
    const engine::Vector3 scale = placement.localScale();
    if (!IsFinite(position) || !IsFinite(scale) || !IsFinite(point)) return placement.TransformPoint(point);
    return RootedPoint(position, placement.localRotation(), scale, point);
}

// The cylinder of a collider's fields at a centre, under a world scale.
CylinderShape ScaledShape(engine::Vector3 center, engine::Vector3 scale, float radius, float height,
                          bool ignoreHeight) {
    return {center, radius * std::max(std::fabs(scale.x), std::fabs(scale.z)), height * std::fabs(scale.y),
            ignoreHeight};
}

engine::Vector3 WorldScale(const engine::Transform& placement) {
    return placement.parent() != nullptr ? placement.lossyScale() : placement.localScale();
}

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
    return WorldPoint(*transform(), centerOffset);
}

float CustomCylinderCollider::Radius() const {
    const engine::Vector3 scale = WorldScale(*transform());
    return radius * std::max(std::fabs(scale.x), std::fabs(scale.z));
}

float CustomCylinderCollider::Height() const {
    return height * std::fabs(WorldScale(*transform()).y);
}

CylinderShape CustomCylinderCollider::WorldShape() const {
    const engine::Transform& placement = *transform();
    return ScaledShape(WorldPoint(placement, centerOffset), WorldScale(placement), radius, height,
                       ignoreHeight);
}

bool CustomCylinderCollider::ShapeFollowsFrom(const CylinderShapeInputs& inputs) {
    return inputs.rooted && IsFinite(inputs.position) && IsFinite(inputs.scale) &&
           IsFinite(inputs.centerOffset);
}

CylinderShape CustomCylinderCollider::WorldShape(const CylinderShapeInputs& inputs) const {
    if (!ShapeFollowsFrom(inputs)) return WorldShape();
    return ScaledShape(RootedPoint(inputs.position, inputs.rotation, inputs.scale, inputs.centerOffset),
                       inputs.scale, inputs.radius, inputs.height, inputs.ignoreHeight);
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
