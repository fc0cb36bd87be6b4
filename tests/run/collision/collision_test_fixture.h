/*
 * Builds named colliders in a test host and turns their enter, stay and exit notifications into
 * lines of text that tests compare in order. Make configures an object while it is inactive,
 * attaches the log listeners and then activates it. TakeLog hands over what has gathered and
 * leaves the log empty, so each check sees only what followed the one before.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "run/collision/custom_collision_manager.h"
#include "run/collision/custom_cylinder_collider.h"

namespace game {

// Colliders on objects of their own, named, with their notifications written to one log as
// "<event> <collider> <other>".
class CollisionTest : public ::testing::Test {
protected:
    // The defaults describe an enemy that accepts player projectiles.
    struct Shape {
        CustomCollisionLayer layer = CustomCollisionLayer::Enemy;
        CustomCollisionLayer mask = CustomCollisionLayer::PlayerProjectile;
        engine::Vector3 position{0.0f};
        float radius = 0.5f;
        float height = 1.0f;
        bool ignoreHeight = false;
    };

    static Shape Enemy(engine::Vector3 position) { return {.position = position}; }
    // Placed by its centre.
    static Shape Projectile(engine::Vector3 center) {
        // Subtracting the collider's default centre offset turns the wanted centre into the
        // object's position, so tests can give paths and projectiles in the same coordinates.
        return {.layer = CustomCollisionLayer::PlayerProjectile,
                .mask = CustomCollisionLayer::Enemy,
                .position = center - CustomCylinderCollider().centerOffset,
                .radius = 0.25f,
                .height = 0.5f};
    }

    CustomCylinderCollider* Make(const std::string& name, const Shape& shape) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // Kept inactive until layers, size, position and listeners are set, so it becomes active
        // as a finished collider.
        object->SetActive(false);
        auto* collider = object->AddComponent<CustomCylinderCollider>();
        collider->collisionLayer = shape.layer;
        collider->collisionMask = shape.mask;
        collider->radius = shape.radius;
        collider->height = shape.height;
        collider->ignoreHeight = shape.ignoreHeight;
        object->transform()->SetPosition(shape.position);
        Record(collider, name);
        object->SetActive(true);
        return collider;
    }

    // Both colliders of a pair log for themselves, so one contact gives two lines with the names
    // swapped. Make calls this before a test can add its own listener, so the line is written
    // before that listener changes anything.
    void Record(CustomCylinderCollider* collider, const std::string& name) {
        // The name is captured by value because the closure outlives this call.
        const auto write = [this, name](const char* event) {
            return engine::Delegate<CustomCylinderCollider*>::Closure(
                [this, name, event](CustomCylinderCollider* other) {
                    if (recording)
                        log.push_back(std::string(event).append(" ").append(name).append(" ").append(
                            other->gameObject()->name()));
                });
        };
        collider->CollisionEntered += write("enter");
        collider->CollisionStayed += write("stay");
        collider->CollisionExited += write("exit");
    }

    CustomCollisionManager& Manager() { return *CustomCollisionManager::Instance(); }

    // The log since the last call.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    // Off, notifications are not written (writing them allocates).
    bool recording = true;
    // Last, so it goes first: the exits its teardown raises still find the log.
    engine::TestHost host;
};

}  // namespace game
