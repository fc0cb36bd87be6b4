#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/object.h"

namespace game {

class CustomCylinderCollider;

// Key of an unordered pair of colliders: the smaller and the larger instance id, so (a, b) and (b, a)
// give the same key. Ids are kept whole (64 bits); only the hash folds them to 32.
struct CollisionPair {
    int64_t smaller = 0;
    int64_t larger = 0;

    CollisionPair() = default;
    // Both colliders must be set.
    CollisionPair(const CustomCylinderCollider& a, const CustomCylinderCollider& b);
    CollisionPair(int64_t a, int64_t b) : smaller(a < b ? a : b), larger(a < b ? b : a) {}

    bool Contains(int64_t instanceId) const { return instanceId == smaller || instanceId == larger; }

    friend bool operator==(const CollisionPair&, const CollisionPair&) = default;
};

struct CollisionPairHash {
    size_t operator()(const CollisionPair& pair) const {
        const auto smaller = static_cast<uint32_t>(pair.smaller);
        const auto larger = static_cast<uint32_t>(pair.larger);
        return static_cast<size_t>((smaller * 397u) ^ larger);
    }
};

// The two colliders of a pair in the order the pair was found.
struct PairState {
    engine::Ref<CustomCylinderCollider> first;
    engine::Ref<CustomCylinderCollider> second;

    // Each raises the first collider's event with the second, then the second's with the first; a
    // collider that no longer exists (also one destroyed by the first listener) is neither raised nor
    // passed on.
    void NotifyEnter() const;
    void NotifyStay() const;
    void NotifyExit() const;
    // False when the notification would call nothing: a collider is gone or neither has a handler.
    bool AnyListensToEnter() const;
    bool AnyListensToStay() const;
    bool AnyListensToExit() const;
};

}  // namespace game
