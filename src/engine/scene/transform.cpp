/*
 * World pose is computed on demand by walking up parent_, with nothing cached, so a read costs one
 * step per ancestor and a write through SetPosition or SetRotation is converted to the parent's
 * space and stored as a local value. The hierarchy is kept twice: as parent_ and as membership in
 * one ordered sibling list, either the parent's children_ or the scene's roots_. Siblings() picks
 * that list from the current parent_, so the code that relinks a transform depends on the order of
 * its steps. Callbacks run only after the links and pose are final.
 */
#include "engine/scene/transform.h"

#include "engine/platform/log.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/guarded_call.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

// Divides per axis; an axis with a zero divisor keeps its value, so (6, 3, 1) by (2, 0, 1) gives
// (3, 3, 1) instead of an infinity that would spread into the matrices.
Vector3 SafeDivide(Vector3 value, Vector3 by) {
    Vector3 result;
    for (int i = 0; i < 3; ++i) result[i] = by[i] == 0.0f ? value[i] : value[i] / by[i];
    return result;
}

}  // namespace

glm::mat4 Transform::localToWorldMatrix() const {
    // Scale applies first, then rotation, then translation, and the parent's matrix goes on the
    // left so that it acts on the result.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition()) * glm::mat4_cast(localRotation()) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return Vector3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return Vector3(glm::inverse(localToWorldMatrix()) * glm::vec4(point, 1.0f));
}

Vector3 Transform::PositionUnderParent() const {
    return parent_->TransformPoint(localPosition());
}

void Transform::SetPositionUnderParent(Vector3 position) {
    LocalPosition() = parent_->InverseTransformPoint(position);
}

Quaternion Transform::RotationUnderParent() const {
    return parent_->rotation() * localRotation();
}

void Transform::SetRotationUnderParent(Quaternion rotation) {
    LocalRotation() = glm::inverse(parent_->rotation()) * rotation;
}

void Transform::BindPositionSlot(Vector3* slot) {
    // The value is read through the old slot before the pointer changes, so the old slot must
    // still be readable here. With a null slot the write below lands in localPosition_.
    const Vector3 value = localPosition();
    positionSlot_ = slot;
    LocalPosition() = value;
}

void Transform::BindRotationSlot(Quaternion* slot) {
    const Quaternion value = localRotation();
    rotationSlot_ = slot;
    LocalRotation() = value;
}

Vector3 Transform::lossyScale() const {
    // A plain per-axis product up the chain: parent (2, 1, 1) and local (3, 1, 1) give (6, 1, 1).
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Transform* Transform::root() const {
    const Transform* top = this;
    while (top->parent_ != nullptr) top = top->parent_;
    return const_cast<Transform*>(top);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf counts the transform itself, so this also refuses making it its own parent.
    if (parent != nullptr && parent->IsChildOf(this)) {
        Log::Error("SetParent: '{}' cannot become a child of itself or its descendant", name());
        return;
    }
    // World::DestroyTree lists the tree before it runs callbacks, so a child attached during them
    // would not be ended with its parent.
    if (parent != nullptr && (parent->IsDestroyed() || parent->gameObject()->destroying_)) {
        Log::Error("SetParent: the new parent of '{}' is destroyed", name());
        return;
    }
    GameObject* owner = gameObject();
    const bool wasLive = owner->IsLive();
    // Held as a Ref because the callbacks below may destroy the former parent before it is
    // notified. The world values must also be read before Detach clears parent_.
    const Ref<Transform> formerParent(parent_);
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    Detach();
    AttachLast(parent, parent ? parent->gameObject()->scene() : owner->scene());
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale 6 under a parent of world scale 2 becomes local scale 3.
        localScale_ = parent ? SafeDivide(worldScale, parent->lossyScale()) : worldScale;
    }
    // wasLive dates from before the move; links, scene and pose are already in place when this
    // runs.
    owner->ApplyLiveChange(wasLive);
    NotifyParentChanged();
    if (formerParent) formerParent->gameObject()->NotifyChildrenChanged();
    // Reads parent_ again rather than the argument, since a callback above may have moved the
    // transform once more.
    if (parent_ != nullptr) parent_->gameObject()->NotifyChildrenChanged();
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent_ ? parent_->children_ : gameObject()->scene()->roots_;
}

void Transform::Detach() {
    // The list must be fetched while parent_ still points to the old parent; afterwards Siblings()
    // would give the scene's roots.
    auto& siblings = Siblings();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    gameObject()->RefreshActiveInHierarchy();
}

void Transform::AttachLast(Transform* parent, Scene* scene) {
    // Both parent_ and the scene have to be set before the push, because Siblings() chooses the
    // list from them. A new root would otherwise join the roots of its former scene.
    parent_ = parent;
    gameObject()->RefreshActiveInHierarchy();
    gameObject()->SetSceneInTree(scene);
    Siblings().push_back(this);
}

void Transform::NotifyParentChanged() {
    for (Behaviour* behaviour : gameObject()->GetComponentsInChildren<Behaviour>(true)) {
        // Tested again for each behaviour, since an earlier callback in this loop may have
        // destroyed or deactivated a later one.
        if (behaviour->IsDestroyed() || !behaviour->awake_ || !behaviour->gameObject()->IsLive()) continue;
        GuardedCall("OnTransformParentChanged", [behaviour] { behaviour->OnTransformParentChanged(); });
    }
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const int last = static_cast<int>(siblings.size()) - 1;
    const int from = GetSiblingIndex();
    // The transform is in its own list, so last is at least 0 and the range is valid.
    const int to = std::clamp(index, 0, last);
    if (from == to) return;
    auto at = siblings.begin();
    if (from < to) {
        // Rotating only the span between the two places keeps the others in order. In A B C D,
        // moving A from 0 to 2 gives B C A D; moving D from 3 to 1 gives A D B C.
        std::rotate(at + from, at + from + 1, at + to + 1);
    } else {
        std::rotate(at + to, at + from, at + from + 1);
    }
    if (parent_ != nullptr) parent_->gameObject()->NotifyChildrenChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    // For "Body/Arm" the first pass looks for "Body" and leaves "Arm", the second looks for "Arm"
    // and leaves nothing. An empty path returns this transform. The first child of a name is taken
    // without backtracking: if only a second "Body" has an "Arm", the result is null.
    while (current != nullptr && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        auto it = std::find_if(current->children_.begin(), current->children_.end(),
                               [part](const Transform* child) { return child->name() == part; });
        current = it == current->children_.end() ? nullptr : *it;
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::FindDescendant(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->name() == name) return child;
        // A child's whole subtree is searched before its next sibling, so a match below the first
        // child wins over a second child of the same name.
        if (Transform* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

}  // namespace engine
