/*
 * Delivers a pair's enter, stay and exit events to both colliders, and tells beforehand whether
 * anyone would hear them. The public methods only choose a member pointer; NotifyBoth and
 * AnyListens do the work for all three kinds.
 */
#include "run/collision/collision_pair.h"

#include "run/collision/custom_cylinder_collider.h"

namespace game {

namespace {

using Notification = void (CustomCylinderCollider::*)(CustomCylinderCollider*);

// The state is read again after the first call, so it must outlive whatever the listeners do;
// NotifyFramePairs and NotifyEndedPairs pass a local copy for this.
void NotifyBoth(const PairState& state, Notification notification) {
    if (!state.first.Alive() || !state.second.Alive()) return;
    (state.first.Raw()->*notification)(state.second.Raw());
    if (!state.first.Alive() || !state.second.Alive()) return;
    (state.second.Raw()->*notification)(state.first.Raw());
}

using Event = MulticastDelegate<CustomCylinderCollider*> CustomCylinderCollider::*;

// Both must be alive before either is dereferenced. A handler on one side is enough, since
// NotifyBoth raises both.
bool AnyListens(const PairState& state, Event event) {
    return state.first.Alive() && state.second.Alive() &&
           ((state.first.Raw()->*event).HasListeners() || (state.second.Raw()->*event).HasListeners());
}

}  // namespace

CollisionPair::CollisionPair(const CustomCylinderCollider& a, const CustomCylinderCollider& b)
    : CollisionPair(a.GetInstanceID(), b.GetInstanceID()) {}

void PairState::NotifyEnter() const {
    NotifyBoth(*this, &CustomCylinderCollider::NotifyCollisionEntered);
}

void PairState::NotifyStay() const {
    NotifyBoth(*this, &CustomCylinderCollider::NotifyCollisionStayed);
}

void PairState::NotifyExit() const {
    NotifyBoth(*this, &CustomCylinderCollider::NotifyCollisionExited);
}

bool PairState::AnyListensToEnter() const {
    return AnyListens(*this, &CustomCylinderCollider::CollisionEntered);
}

bool PairState::AnyListensToStay() const {
    return AnyListens(*this, &CustomCylinderCollider::CollisionStayed);
}

bool PairState::AnyListensToExit() const {
    return AnyListens(*this, &CustomCylinderCollider::CollisionExited);
}

}  // namespace game
