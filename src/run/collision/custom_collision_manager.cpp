/*
 * Keeps the records of which colliders take part in collision: an ordered list, a pointer set, a
 * recorded layer, a sequence number and a bucket per layer value. These must agree, so Register
 * fills them together and Forget clears all but the list, whose entry its callers erase
 * themselves. The layer recorded at filing, not the collider's present one, finds the bucket
 * again. Any change that involves the enemy bit also marks the query grid stale.
 */
#include "run/collision/custom_collision_manager.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "run/collision/custom_cylinder_collider.h"

namespace game {

namespace {

// The least room reserved: a handful of colliders never makes the containers grow.
constexpr size_t kMinimumReserve = 64;

}  // namespace

CustomCollisionManager* CustomCollisionManager::Instance() {
    if (const engine::Ref<CustomCollisionManager> live = MonoSingleton::Instance()) return live.Get();
    engine::GameObject* object = engine::GameObject::Create("CustomCollisionManager");
    engine::SceneManager::DontDestroyOnLoad(object);
    return object->AddComponent<CustomCollisionManager>();
}

// The liveness test short-circuits, so IsCollisionEnabled is called only on a collider that passed
// it.
bool CustomCollisionManager::IsValid(const CustomCylinderCollider* collider) {
    return engine::IsAlive(collider) && collider->IsCollisionEnabled();
}

void CustomCollisionManager::Register(CustomCylinderCollider* collider) {
    if (!engine::IsAlive(collider) || registeredSet_.contains(collider)) return;
    registeredSet_.insert(collider);
    registeredColliders_.emplace_back(collider);
    // Room doubles ahead of need: the 1st collider reserves 64, the 65th reserves 130, the 131st
    // reserves 262.
    if (registeredColliders_.size() > reservedColliders_) ReserveForColliders();
    const CustomCollisionLayer layer = collider->CollisionLayer();
    registeredLayers_[collider] = layer;
    // Numbers only grow and are not reused, so a collider that leaves and returns ranks as the
    // newest.
    registrationSequence_[collider] = nextRegistrationSequence_++;
    AddToBucket(collider, layer);
    MarkEnemiesChangedIfEnemy(layer);
}

void CustomCollisionManager::ReserveForColliders() {
    reservedColliders_ = std::max(kMinimumReserve, 2 * registeredColliders_.size());
    const size_t colliders = reservedColliders_;
    // A collider's bounding square touches one to four cells; a projectile passing through a crowd
    // touches several enemies at once, and a volley of them as many pairs as there are colliders many
    // times over.
    const size_t filings = 4 * colliders;
    // With 64 colliders this makes 256 filings and 512 pairs.
    const size_t pairs = 8 * colliders;
    registeredColliders_.reserve(colliders);
    filedColliders_.reserve(colliders);
    overflowPlaces_.reserve(colliders);
    filings_.reserve(filings);
    cellMembers_.reserve(filings);
    cellFootprints_.Reserve(filings);
    nearbyMembers_.reserve(filings);
    takenPlaces_.reserve(colliders / 64 + 1);
    cells_.reserve(filings);
    testedMembers_.reserve(colliders);
    // The cells of a crowd and its arena lie in a box of a few cells per collider.
    spatialCells_.Reserve(4 * filings, filings);
    rankedCandidates_.reserve(colliders);
    sharedCellPairs_.Reserve(pairs);
    activePairs_.Reserve(pairs);
    previousPairs_.Reserve(pairs);
    // The pairs found, with room beyond the active ones as the pair maps have.
    currentSnapshot_.reserve(2 * pairs);
    // A bit for each place the pair maps keep room for.
    takenPrevious_.reserve((2 * pairs + 1) / 64 + 2);
    // Grows only the lists lying in the pools at this moment.
    for (ColliderList& list : candidateListPool_) list.reserve(colliders);
    for (FiledList& list : filedListPool_) list.reserve(colliders);
    for (SweepCandidateList& list : sweepCandidatePool_) list.reserve(colliders);
    for (PairList& list : pairListPool_) list.reserve(colliders);
}

void CustomCollisionManager::Unregister(CustomCylinderCollider* collider) {
    if (collider == nullptr || !registeredSet_.contains(collider)) return;
    std::erase_if(registeredColliders_, [collider](const auto& entry) { return entry.Raw() == collider; });
    // The records go before the pairs, because ending a pair notifies its exit: a listener running
    // then already finds the collider unfiled.
    Forget(collider);
    RemovePairsOf(collider);
}

// Uses the pointer only as a key and never reads through it, so it also serves colliders already
// destroyed.
void CustomCollisionManager::Forget(const CustomCylinderCollider* collider) {
    registeredSet_.erase(collider);
    registrationSequence_.erase(collider);
    const auto recorded = registeredLayers_.find(collider);
    if (recorded == registeredLayers_.end()) return;
    // Copied out because erasing the entry below invalidates the iterator.
    const CustomCollisionLayer layer = recorded->second;
    MarkEnemiesChangedIfEnemy(layer);
    registeredLayers_.erase(recorded);
    RemoveFromBucket(collider, layer);
}

void CustomCollisionManager::RefreshRegistration(CustomCylinderCollider* collider) {
    if (!engine::IsAlive(collider)) return;
    const auto recorded = registeredLayers_.find(collider);
    if (recorded == registeredLayers_.end()) return;
    const CustomCollisionLayer old = recorded->second;
    const CustomCollisionLayer current = collider->CollisionLayer();
    if (current != old) {
        // The sequence number stays while the collider joins the end of its new bucket, so bucket
        // order can differ from registration order.
        RemoveFromBucket(collider, old);
        AddToBucket(collider, current);
        recorded->second = current;
    }
    // Both layers count: a change from Enemy (4) to Pickup (32) must still take the collider out
    // of the enemy queries.
    if (SharesLayer(current, CustomCollisionLayer::Enemy) || SharesLayer(old, CustomCollisionLayer::Enemy))
        InvalidateQueryIndex();
}

void CustomCollisionManager::RemoveInvalidColliders() {
    // Walks backwards so that an erase shifts only entries already checked; an empty list ends the
    // loop at once.
    for (auto entry = registeredColliders_.size(); entry-- > 0;) {
        if (registeredColliders_[entry].Alive()) continue;
        Forget(registeredColliders_[entry].Raw());
        registeredColliders_.erase(registeredColliders_.begin() + static_cast<std::ptrdiff_t>(entry));
    }
}

const std::vector<engine::Ref<CustomCylinderCollider>>& CustomCollisionManager::LayerBucket(
    CustomCollisionLayer layer) const {
    // Static, so the returned reference outlives the call; looking up an absent layer adds no
    // bucket.
    static const ColliderList kEmpty;
    const auto bucket = layerBuckets_.find(static_cast<int32_t>(layer));
    return bucket == layerBuckets_.end() ? kEmpty : bucket->second;
}

int64_t CustomCollisionManager::RegistrationSequence(const CustomCylinderCollider* collider) const {
    const auto found = registrationSequence_.find(collider);
    // Real numbers start at 0, so -1 can only mean unfiled.
    return found == registrationSequence_.end() ? -1 : found->second;
}

void CustomCollisionManager::MarkEnemiesChangedIfEnemy(CustomCollisionLayer layer) {
    if (SharesLayer(layer, CustomCollisionLayer::Enemy)) InvalidateQueryIndex();
}

void CustomCollisionManager::AddToBucket(CustomCylinderCollider* collider, CustomCollisionLayer layer) {
    // The key is the whole value: Enemy|Pickup is filed under 36, not under 4 or 32.
    layerBuckets_[static_cast<int32_t>(layer)].emplace_back(collider);
}

void CustomCollisionManager::RemoveFromBucket(const CustomCylinderCollider* collider,
                                              CustomCollisionLayer layer) {
    const auto bucket = layerBuckets_.find(static_cast<int32_t>(layer));
    if (bucket == layerBuckets_.end()) return;
    // An emptied bucket stays, with its room, for the next collider of that layer.
    std::erase_if(bucket->second, [collider](const auto& entry) { return entry.Raw() == collider; });
}

}  // namespace game
