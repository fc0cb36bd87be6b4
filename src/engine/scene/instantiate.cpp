/*
 * Copies an object tree in two stages: the whole tree is built asleep, then it is posed, told
 * about its clones and woken. The public functions differ only in parent, pose and who owns the
 * CloneMap, and all end in CloneHierarchy. The map must be complete before OnCloned runs, and the
 * root's active state must be set last, because that is what lets behaviours run.
 */
#include "engine/scene/instantiate.h"

#include "engine/platform/log.h"

#include <optional>
#include <utility>

#include "engine/scene/guarded_call.h"

namespace engine {

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

// Copies hierarchies while every copy is still asleep (the root copy stays inactive until the end).
struct ObjectCloner {
    CloneMap& clones;
    // Filled parent before child; CloneHierarchy walks both lists after the whole tree exists.
    std::vector<Component*> copiedComponents;
    std::vector<std::pair<const GameObject*, GameObject*>> copiedObjects;

    GameObject* CopyTree(const GameObject& original, Transform* parent, Scene* scene) {
        GameObject* copy = GameObject::Create(original.name(), scene);
        // Create returns an active object, and Attach wakes components on a live one, so the copy
        // is switched off before it gets any.
        copy->SetActive(false);
        copy->SetLayer(original.layer());
        if (parent) copy->transform()->SetParent(parent, false);
        CopyLocalPose(*original.transform(), *copy->transform());
        clones.Add(&original, copy);
        clones.Add(original.transform(), copy->transform());
        copiedObjects.emplace_back(&original, copy);
        for (Component* component : original.GetComponents<Component>()) {
            // Create already gave the copy its own Transform, which was mapped above.
            if (component == original.transform()) continue;
            std::unique_ptr<Component> componentCopy = component->Clone();
            if (!componentCopy) {
                Log::Warning("Instantiate: a component of '{}' cannot be copied and is left out",
                             original.name());
                continue;
            }
            // The pointer is recorded before the move below, which leaves componentCopy empty.
            clones.Add(component, componentCopy.get());
            copiedComponents.push_back(componentCopy.get());
            copy->Attach(std::move(componentCopy));
        }
        Transform* source = original.transform();
        for (int i = 0; i < source->childCount(); ++i) {
            CopyTree(*source->GetChild(i)->gameObject(), copy->transform(), scene);
        }
        return copy;
    }

    static void CopyLocalPose(const Transform& from, Transform& to) {
        to.SetLocalPosition(from.localPosition());
        to.SetLocalRotation(from.localRotation());
        to.SetLocalScale(from.localScale());
    }

    static bool CanParentUnder(const Transform* parent) {
        return parent == nullptr || (!parent->IsDestroyed() && !parent->gameObject()->destroying_);
    }
};

namespace {

GameObject* CloneHierarchy(const GameObject& original, Transform* parent, bool worldPositionStays,
                           const std::optional<Pose>& pose, CloneMap& clones) {
    if (original.IsDestroyed() || !ObjectCloner::CanParentUnder(parent)) {
        Log::Error("Instantiate: the original or the parent of '{}' is destroyed", original.name());
        return nullptr;
    }
    ObjectCloner cloner{clones, {}, {}};
    GameObject* root = cloner.CopyTree(original, nullptr, parent ? parent->gameObject()->scene() : nullptr);
    root->SetName(original.name() + "(Clone)");

    // The copy is still a root here, so its local pose is its world pose: writing the source's
    // world values puts it exactly where the original stands.
    const Transform& source = *original.transform();
    Transform& target = *root->transform();
    target.SetLocalPosition(source.position());
    target.SetLocalRotation(source.rotation());
    target.SetLocalScale(source.lossyScale());
    if (parent) {
        target.SetParent(parent, worldPositionStays);
        // Replaces the world values written above with the original's local ones. An original at
        // local (1, 0, 0) under a parent at (5, 0, 0) was first placed at (6, 0, 0) and now sits
        // at (1, 0, 0) under the new parent.
        if (!worldPositionStays) ObjectCloner::CopyLocalPose(source, target);
    }
    // Applied after parenting because these are world values; the scale set above is not touched.
    if (pose) {
        target.SetPosition(pose->position);
        target.SetRotation(pose->rotation);
    }

    // Descendants regain their own active flag under a root that is still inactive, so none of
    // them wakes yet. The root is left for the last step.
    for (auto [from, to] : cloner.copiedObjects) {
        if (to != root) to->SetActive(from->activeSelf());
    }
    // Every original now has its entry in clones, so a component can look up the copy of any
    // object in the tree, even one copied after it. A failing callback is logged and the others
    // still run.
    for (Component* component : cloner.copiedComponents) {
        GuardedCall("OnCloned", [&] { component->OnCloned(clones); });
    }
    root->SetActive(original.activeSelf());
    return root;
}

}  // namespace

GameObject* Instantiate(const GameObject& original) {
    CloneMap clones;
    return CloneHierarchy(original, nullptr, true, std::nullopt, clones);
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    CloneMap clones;
    return CloneHierarchy(original, parent, worldPositionStays, std::nullopt, clones);
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    CloneMap clones;
    return CloneHierarchy(original, parent, false, Pose{position, rotation}, clones);
}

GameObject* InstantiateMapped(const GameObject& original, Transform* parent, bool worldPositionStays,
                              CloneMap& clones) {
    return CloneHierarchy(original, parent, worldPositionStays, std::nullopt, clones);
}

}  // namespace engine
