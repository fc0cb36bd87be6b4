#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/mono_singleton.h"
#include "engine/object.h"
#include "run/collision/custom_collision_layer.h"
#include "run/run_update_groups.h"

namespace game {

class CustomCylinderCollider;

// The registry of enabled colliders, filed in registration order and by exact layer, and the staleness of
// the enemy query grid. One live manager, made on first use and kept across scene loads. Main thread only.
class CustomCollisionManager : public MonoSingleton<CustomCollisionManager> {
public:
    static constexpr int kLateUpdateGroup = kCollisionLateUpdateGroup;

    // The live manager; makes one on an object of its own when there is none.
    static CustomCollisionManager* Instance();
    static bool HasInstance() { return static_cast<bool>(MonoSingleton::Instance()); }
    // Enemy positions were written outside the collision system: the live manager's grid is stale.
    static void NotifyEnemyPositionsChanged();

    // A missing or already filed collider is ignored.
    void Register(CustomCylinderCollider* collider);
    // A missing or unfiled collider is ignored; the others keep their order.
    void Unregister(CustomCylinderCollider* collider);
    // Refiles a collider whose layer changed; any refresh of an enemy collider marks the grid stale.
    void RefreshRegistration(CustomCylinderCollider* collider);
    // Drops every filed collider whose object was destroyed without unregistering.
    void RemoveInvalidColliders();
    void InvalidateQueryIndex();

    void LateUpdate() override { RemoveInvalidColliders(); }

    // Valid: exists, collisionEnabled and the component active and enabled.
    static bool IsValid(const CustomCylinderCollider* collider);

    const std::vector<engine::Ref<CustomCylinderCollider>>& RegisteredColliders() const {
        return registeredColliders_;
    }
    bool IsRegistered(const CustomCylinderCollider* collider) const {
        return registeredSet_.contains(collider);
    }
    // The colliders filed under exactly this layer; empty when none.
    const std::vector<engine::Ref<CustomCylinderCollider>>& LayerBucket(CustomCollisionLayer layer) const;
    int64_t RegistrationSequence(const CustomCylinderCollider* collider) const;
    bool IsQueryIndexDirty() const { return indexDirty_; }
    uint32_t EnemyChangeVersion() const { return enemyChangeVersion_; }

private:
    using ColliderList = std::vector<engine::Ref<CustomCylinderCollider>>;

    void MarkEnemiesChangedIfEnemy(CustomCollisionLayer layer);
    void AddToBucket(CustomCylinderCollider* collider, CustomCollisionLayer layer);
    void RemoveFromBucket(const CustomCylinderCollider* collider, CustomCollisionLayer layer);
    // Forgets everything filed about the collider but its place in registeredColliders_.
    void Forget(const CustomCylinderCollider* collider);

    ColliderList registeredColliders_;
    std::unordered_set<const CustomCylinderCollider*> registeredSet_;
    std::unordered_map<const CustomCylinderCollider*, CustomCollisionLayer> registeredLayers_;
    std::map<int32_t, ColliderList> layerBuckets_;
    std::unordered_map<const CustomCylinderCollider*, int64_t> registrationSequence_;
    int64_t nextRegistrationSequence_ = 0;
    bool indexDirty_ = true;
    uint32_t enemyChangeVersion_ = 0;
};

}  // namespace game
