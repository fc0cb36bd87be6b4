/*
 * Builds box and capsule objects from a renderer, a material and a collider, and later edits them
 * by looking those components up again. Nothing marks an object as a primitive, so the helpers
 * work on any living object that has the component they need.
 */
#include "engine/scene/primitive_objects.h"

#include <memory>

#include "engine/fx/material.h"
#include "engine/fx/renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

constexpr const char* kColorProperty = "_Color";

}  // namespace

GameObject* CreatePrimitive(PrimitiveType type, std::string name) {
    GameObject* object = GameObject::Create(std::move(name));
    auto* renderer = object->AddComponent<MeshRenderer>();
    const bool box = type == PrimitiveType::Box;
    // The second argument is the full size: a capsule of radius 0.5 and height 2 spans 1 × 2 × 1.
    renderer->SetLocalBounds(Bounds(Vector3(0.0f), box ? Vector3(1.0f) : Vector3(1.0f, 2.0f, 1.0f)));
    // A new material per object, so recolouring one primitive leaves the others alone.
    auto material = std::make_shared<Material>(box ? "Box" : "Capsule", "");
    material->SetColor(kColorProperty, Vector4(1.0f));
    renderer->SetSharedMaterial(std::move(material));
    if (box)
        object->AddComponent<BoxCollider>();
    else
        object->AddComponent<CapsuleCollider>();
    return object;
}

bool RemovePrimitiveCollider(GameObject* primitive) {
    if (!IsAlive(primitive)) return false;
    // Takes the first collider in the order of adding, of whatever shape.
    Collider* collider = primitive->GetComponent<Collider>();
    if (collider == nullptr) return false;
    DestroyImmediate(collider);
    return true;
}

void SetPrimitiveColor(GameObject* primitive, Vector4 color) {
    const MeshRenderer* renderer = IsAlive(primitive) ? primitive->GetComponent<MeshRenderer>() : nullptr;
    if (renderer == nullptr || renderer->sharedMaterial() == nullptr) return;
    // Writes to the shared material itself, so every renderer it has since been given to changes
    // colour too.
    renderer->sharedMaterial()->SetColor(kColorProperty, color);
}

Vector4 PrimitiveColor(const GameObject* primitive) {
    const MeshRenderer* renderer = IsAlive(primitive) ? primitive->GetComponent<MeshRenderer>() : nullptr;
    // All zeros stands for "no colour to read" and cannot be told apart from a material set to
    // that value.
    if (renderer == nullptr || renderer->sharedMaterial() == nullptr) return Vector4(0.0f);
    return renderer->sharedMaterial()->GetColor(kColorProperty);
}

}  // namespace engine
