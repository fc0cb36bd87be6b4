/*
 * Clones the component's whole game object, then uses the clone map to find the copy that matches
 * the given component.
 */
#include "core/pool/clone_component.h"

#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"

namespace game {

engine::Component* CloneComponent(const engine::Component& original, engine::Transform* parent) {
    if (!engine::IsAlive(&original) || original.gameObject() == nullptr) return nullptr;
    engine::CloneMap clones;
    engine::GameObject* root = engine::InstantiateMapped(*original.gameObject(), parent, false, clones);
    if (root == nullptr) return nullptr;
    auto* copy = dynamic_cast<engine::Component*>(clones.Find(&original));
    // The clone already exists here, so returning without destroying it would leave a stray
    // object.
    if (copy == nullptr) engine::DestroyImmediate(root);
    return copy;
}

}  // namespace game
