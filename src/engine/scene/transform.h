#pragma once

#include <glm/mat4x4.hpp>
#include <string_view>
#include <vector>

#include "engine/platform/math.h"
#include "engine/scene/component.h"

namespace engine {

class Scene;

// Position, rotation and scale of a GameObject, and its place in the hierarchy. Every GameObject has
// exactly one, as its first component.
class Transform final : public Component {
public:
    Vector3 localPosition() const { return positionSlot_ ? *positionSlot_ : localPosition_; }
    void SetLocalPosition(Vector3 position) { LocalPosition() = position; }
    Quaternion localRotation() const { return rotationSlot_ ? *rotationSlot_ : localRotation_; }
    void SetLocalRotation(Quaternion rotation) { LocalRotation() = rotation; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    Vector3 position() const { return parent_ ? PositionUnderParent() : localPosition(); }
    void SetPosition(Vector3 position) {
        if (parent_) {
            SetPositionUnderParent(position);
        } else {
            SetLocalPosition(position);
        }
    }
    Quaternion rotation() const { return parent_ ? RotationUnderParent() : localRotation(); }
    void SetRotation(Quaternion rotation) {
        if (parent_) {
            SetRotationUnderParent(rotation);
        } else {
            SetLocalRotation(rotation);
        }
    }

    // The local position and rotation may be kept outside the transform, in slots of an owner that stores
    // many alike in dense arrays; nullptr returns them to the transform's own fields. Binding writes the
    // current value into the slot, unbinding writes the slot's value back, and rebinding to a slot the owner
    // filled (having moved the value there) keeps it. The owner unbinds before its slots go.
    void BindPositionSlot(Vector3* slot);
    void BindRotationSlot(Quaternion* slot);
    // Scale in world space (exact without rotated non-uniform scale in the parents).
    Vector3 lossyScale() const;
    glm::mat4 localToWorldMatrix() const;
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;

    Transform* parent() const { return parent_; }
    Transform* root() const;
    // Moves under parent (nullptr: a root of the object's scene), as the last child. With
    // worldPositionStays the world pose is kept, otherwise the local pose. Refused for a cycle or a
    // parent that is being destroyed.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform* ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    // nullptr when index is out of range.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by child names separated by '/' ("Body/Arm"), inactive ones included.
    Transform* Find(std::string_view path) const;
    // The first descendant of that name, depth first in sibling order, inactive ones included; never this
    // transform itself. nullptr when none.
    Transform* FindDescendant(std::string_view name) const;

    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    friend class GameObject;
    friend class SceneRegistry;
    friend class World;
    Transform() = default;

    // The world pose of a child; a root's is its local pose, read inline.
    Vector3 PositionUnderParent() const;
    Quaternion RotationUnderParent() const;
    void SetPositionUnderParent(Vector3 position);
    void SetRotationUnderParent(Quaternion rotation);

    // The list this transform is in: its parent's children or its scene's roots.
    std::vector<Transform*>& Siblings() const;
    void Detach();
    void AttachLast(Transform* parent, Scene* scene);
    void NotifyParentChanged();
    Vector3& LocalPosition() { return positionSlot_ ? *positionSlot_ : localPosition_; }
    Quaternion& LocalRotation() { return rotationSlot_ ? *rotationSlot_ : localRotation_; }

    Vector3 localPosition_{0.0f};
    Quaternion localRotation_ = IdentityRotation();
    Vector3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3* positionSlot_ = nullptr;
    Quaternion* rotationSlot_ = nullptr;
};

}  // namespace engine
