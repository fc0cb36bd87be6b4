/*
 * Turns the enter events of one sphere collider into calls of the stored callback. Activate and
 * Deactivate switch the callback and the collider together, and an enter without a callback is
 * dropped.
 */
#include "hero/player_hitbox.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace game {

void PlayerHitbox::Awake() {
    if (!hitboxCollider) hitboxCollider = gameObject()->GetComponent<engine::SphereCollider>();
    if (!hitboxCollider) return;
    hitboxCollider->isTrigger = true;
    hitboxCollider->SetEnabled(!startDisabled);
    // The handler keeps a Ref instead of a bare this, so an enter that arrives after the hit box
    // is destroyed does nothing.
    engine::Ref<PlayerHitbox> self(this);
    hitboxCollider->onTriggerEnter = [self](engine::SphereCollider* other) {
        if (self) self->OnEnter(other);
    };
}

void PlayerHitbox::Activate(HitCallback callback) {
    hitCallback_ = std::move(callback);
    if (hitboxCollider) hitboxCollider->SetEnabled(true);
}

void PlayerHitbox::Deactivate(const HitCallback& /*callback*/) {
    hitCallback_ = nullptr;
    if (hitboxCollider) hitboxCollider->SetEnabled(false);
}

void PlayerHitbox::OnEnter(engine::SphereCollider* other) {
    if (!hitCallback_) return;
    const engine::Vector3 own = transform()->position();
    // Without another collider the hit box's own position is reported.
    const engine::Vector3 point = other != nullptr ? other->ClosestPoint(own) : own;
    // A copy: the callback may deactivate this hit box.
    const HitCallback callback = hitCallback_;
    callback(other, point, *this);
}

}  // namespace game
