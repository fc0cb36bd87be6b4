#pragma once

#include <type_traits>

#include "engine/platform/math.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/game_object.h"

namespace engine {

// Copies original with its children and components, each keeping its active state; the copy wakes only
// where it is active. The root copy is named original's name + "(Clone)". Without a parent it is a
// root of the creation scene at original's world pose.
GameObject* Instantiate(const GameObject& original);
// Under parent (nullptr: a root), keeping original's local pose, or its world pose with worldPositionStays.
// nullptr when parent is being destroyed.
GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays = false);
// Under parent (nullptr: a root) at the given world position and rotation.
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// As Instantiate(original, parent, worldPositionStays), also filling clones (original -> copy).
GameObject* InstantiateMapped(const GameObject& original, Transform* parent, bool worldPositionStays,
                              CloneMap& clones);

// Copies the component's whole object and answers the copy of the component.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Transform* parent = nullptr) {
    CloneMap clones;
    if (InstantiateMapped(*original.gameObject(), parent, false, clones) == nullptr) return nullptr;
    return dynamic_cast<T*>(clones.Find(&original));
}

}  // namespace engine
