#pragma once

#include <memory>
#include <string>

#include "engine/object.h"
#include "engine/scene/clone_map.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a GameObject. Owned by its GameObject.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    // The owner's transform, kept beside the owner so hot loops read it without visiting the owner.
    Transform* transform() const { return transform_; }
    const std::string& name() const;

    // Makes an unattached copy for cloning. The default copy-constructs the type that was added;
    // a type that cannot be copied overrides this (or answers nullptr and is left out of clones).
    virtual std::unique_ptr<Component> Clone() const;
    // After a whole hierarchy was copied and before the copy wakes: remap references into the original.
    virtual void OnCloned(const CloneMap&) {}

protected:
    Component() = default;
    // The copy is not attached anywhere yet.
    Component(const Component& other) : Object(other), copy_(other.copy_) {}

private:
    friend class GameObject;
    friend class Behaviour;
    friend class World;
    using CopyFunction = std::unique_ptr<Component> (*)(const Component&);

    void MarkEnded() { MarkDestroyed(); }
    // Both set once, when the component is attached; neither changes afterwards.
    void AttachTo(GameObject* owner, Transform* ownerTransform) {
        gameObject_ = owner;
        transform_ = ownerTransform;
    }

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;
    CopyFunction copy_ = nullptr;
    bool destroying_ = false;
};

}  // namespace engine
