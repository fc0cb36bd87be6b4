// The contact tests, the grid and the immediate and swept checks of CustomCollisionManager.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/time.h"
#include "run/collision/custom_collision_manager.h"
#include "run/collision/custom_cylinder_collider.h"
#include "run/collision/pooled_list.h"

namespace game {

namespace {

constexpr float kInverseCellSize = 1.0f / CustomCollisionManager::CellSize;
constexpr size_t kCellListRoom = 4;
constexpr size_t kCandidateListRoom = 8;
// Cell coordinates stay well inside 32 bits, whatever the position.
constexpr float kCellCoordinateLimit = 1.0e9f;

int CellCoordinate(float worldCoordinate) {
    const float cell = std::floor(worldCoordinate * kInverseCellSize);
    return static_cast<int>(std::clamp(cell, -kCellCoordinateLimit, kCellCoordinateLimit));
}

int64_t PackCell(int x, int z) {
    return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) |
                                static_cast<uint32_t>(z));
}

bool IsValidRef(const engine::Ref<CustomCylinderCollider>& collider) {
    return collider.Alive() && collider.Raw()->IsCollisionEnabled();
}

// The cells a square of half-edge `reach` around the segment's ends touches.
struct CellRange {
    int minX = 0;
    int maxX = -1;
    int minZ = 0;
    int maxZ = -1;

    static CellRange Around(engine::Vector3 from, engine::Vector3 to, float reach) {
        return {
            CellCoordinate(std::min(from.x, to.x) - reach), CellCoordinate(std::max(from.x, to.x) + reach),
            CellCoordinate(std::min(from.z, to.z) - reach), CellCoordinate(std::max(from.z, to.z) + reach)};
    }
    int64_t CellCount() const {
        return (static_cast<int64_t>(maxX) - minX + 1) * (static_cast<int64_t>(maxZ) - minZ + 1);
    }
};

bool IsFinite(engine::Vector3 point) {
    return std::isfinite(point.x) && std::isfinite(point.z);
}

}  // namespace

bool CustomCollisionManager::CanCollide(const CustomCylinderCollider& a, const CustomCylinderCollider& b) {
    return SharesLayer(a.CollisionMask(), b.CollisionLayer()) &&
           SharesLayer(b.CollisionMask(), a.CollisionLayer());
}

bool CustomCollisionManager::CylindersOverlap(const CustomCylinderCollider& a,
                                              const CustomCylinderCollider& b) {
    const engine::Vector3 centerA = a.WorldCenter();
    const engine::Vector3 centerB = b.WorldCenter();
    const float dx = centerA.x - centerB.x;
    const float dz = centerA.z - centerB.z;
    const float reach = a.Radius() + b.Radius();
    // Written so that a position that is not a number overlaps nothing.
    if (!(dx * dx + dz * dz <= reach * reach)) return false;
    if (a.IgnoreHeight() || b.IgnoreHeight()) return true;
    return std::fabs(centerA.y - centerB.y) <= (a.Height() + b.Height()) * 0.5f;
}

bool CustomCollisionManager::SweptCylinderOverlaps(const CustomCylinderCollider& mover, engine::Vector3 from,
                                                   engine::Vector3 to, const CustomCylinderCollider& other) {
    const engine::Vector3 center = other.WorldCenter();
    if (!mover.IgnoreHeight() && !other.IgnoreHeight()) {
        const float moverHalf = mover.Height() * 0.5f;
        const float otherHalf = other.Height() * 0.5f;
        if (std::max(from.y, to.y) + moverHalf < center.y - otherHalf) return false;
        if (std::min(from.y, to.y) - moverHalf > center.y + otherHalf) return false;
    }
    const float reach = mover.Radius() + other.Radius();
    return DistancePointToSegmentSquared({center.x, center.z}, {from.x, from.z}, {to.x, to.z}) <=
           reach * reach;
}

float CustomCollisionManager::DistancePointToSegmentSquared(engine::Vector2 point, engine::Vector2 a,
                                                            engine::Vector2 b) {
    const engine::Vector2 along = b - a;
    const float lengthSquared = engine::VectorMath::Dot(along, along);
    const engine::Vector2 fromA = point - a;
    if (lengthSquared <= std::numeric_limits<float>::denorm_min())
        return engine::VectorMath::Dot(fromA, fromA);
    const float t = std::clamp(engine::VectorMath::Dot(fromA, along) / lengthSquared, 0.0f, 1.0f);
    const engine::Vector2 offset = point - (a + t * along);
    return engine::VectorMath::Dot(offset, offset);
}

void CustomCollisionManager::ClearSpatialIndex() {
    for (ColliderList& list : activeCellLists_) GiveBackPooledList(freeCellLists_, std::move(list));
    activeCellLists_.clear();
    spatialCells_.clear();
}

CustomCollisionManager::ColliderList& CustomCollisionManager::CellList(CellKey key) {
    const auto [cell, added] = spatialCells_.try_emplace(key, activeCellLists_.size());
    if (added) activeCellLists_.push_back(TakePooledList(freeCellLists_, kCellListRoom));
    return activeCellLists_[cell->second];
}

void CustomCollisionManager::BuildSpatialIndex() {
    ClearSpatialIndex();
    for (const engine::Ref<CustomCylinderCollider>& collider : registeredColliders_) {
        if (!IsValidRef(collider)) continue;
        const engine::Vector3 center = collider->WorldCenter();
        const float reach = collider->Radius();
        // A collider that is nowhere touches no cell (and would span them all).
        if (!IsFinite(center) || !std::isfinite(reach)) continue;
        const CellRange range = CellRange::Around(center, center, reach);
        for (int x = range.minX; x <= range.maxX; ++x) {
            for (int z = range.minZ; z <= range.maxZ; ++z) CellList(PackCell(x, z)).push_back(collider);
        }
    }
    indexBuildFrame_ = engine::Time::frameCount();
    indexDirty_ = false;
    ++indexBuildVersion_;
}

bool CustomCollisionManager::CandidateRegistrationComparer::operator()(
    const engine::Ref<CustomCylinderCollider>& a, const engine::Ref<CustomCylinderCollider>& b) const {
    const auto order = [this](const CustomCylinderCollider* collider) {
        const auto found = sequence->find(collider);
        return found == sequence->end() ? std::numeric_limits<int64_t>::max() : found->second;
    };
    return order(a.Raw()) < order(b.Raw());
}

void CustomCollisionManager::AddCandidate(const engine::Ref<CustomCylinderCollider>& candidate,
                                          CustomCollisionLayer mask, ColliderList& list) {
    if (!candidate.Alive() || !SharesLayer(candidate->CollisionLayer(), mask)) return;
    if (!candidateSet_.insert(candidate.Raw()).second) return;
    list.push_back(candidate);
}

CustomCollisionManager::ColliderList CustomCollisionManager::CollectCandidates(
    const CustomCylinderCollider* collider, engine::Vector3 from, engine::Vector3 to) {
    ColliderList list = TakePooledList(candidateListPool_, kCandidateListRoom);
    candidateSet_.clear();
    if (!engine::IsAlive(collider)) return list;
    const CustomCollisionLayer mask = collider->CollisionMask();
    const auto sorted = [this](ColliderList&& candidates) {
        if (candidates.size() >= 2)
            std::sort(candidates.begin(), candidates.end(),
                      CandidateRegistrationComparer{&registrationSequence_});
        return std::move(candidates);
    };
    if (collider->CollisionLayer() == CustomCollisionLayer::PlayerProjectile &&
        mask == CustomCollisionLayer::Enemy) {
        if (indexBuildFrame_ != engine::Time::frameCount() || indexDirty_) BuildSpatialIndex();
        const float reach = collider->Radius();
        if (IsFinite(from) && IsFinite(to) && std::isfinite(reach)) {
            const CellRange range = CellRange::Around(from, to, reach);
            if (range.CellCount() <= static_cast<int64_t>(spatialCells_.size())) {
                for (int x = range.minX; x <= range.maxX; ++x) {
                    for (int z = range.minZ; z <= range.maxZ; ++z) {
                        const auto cell = spatialCells_.find(PackCell(x, z));
                        if (cell == spatialCells_.end()) continue;
                        for (const auto& candidate : activeCellLists_[cell->second])
                            AddCandidate(candidate, mask, list);
                    }
                }
                return sorted(std::move(list));
            }
        }
    }
    for (const auto& [layer, bucket] : layerBuckets_) {
        if (!SharesLayer(static_cast<CustomCollisionLayer>(layer), mask)) continue;
        for (const auto& candidate : bucket) AddCandidate(candidate, mask, list);
    }
    return sorted(std::move(list));
}

void CustomCollisionManager::ReleaseCandidates(ColliderList&& list) {
    GiveBackPooledList(candidateListPool_, std::move(list));
}

void CustomCollisionManager::CheckOverlapsImmediately(CustomCylinderCollider* collider) {
    if (!IsValid(collider)) return;
    const engine::Vector3 center = collider->WorldCenter();
    (void)CheckImmediately(collider, center, center, [collider](const CustomCylinderCollider& other) {
        return CylindersOverlap(*collider, other);
    });
}

bool CustomCollisionManager::CheckSweptOverlaps(CustomCylinderCollider* collider,
                                                engine::Vector3 previousCenter) {
    if (!IsValid(collider)) return false;
    const engine::Vector3 center = collider->WorldCenter();
    return CheckImmediately(collider, previousCenter, center,
                            [collider, previousCenter, center](const CustomCylinderCollider& other) {
                                return SweptCylinderOverlaps(*collider, previousCenter, center, other);
                            });
}

template <class Overlaps>
bool CustomCollisionManager::CheckImmediately(CustomCylinderCollider* collider, engine::Vector3 from,
                                              engine::Vector3 to, Overlaps&& overlaps) {
    // A listener may destroy the collider: every later look goes through the reference.
    const engine::Ref<CustomCylinderCollider> self(collider);
    PooledListLease<ColliderList> candidates(candidateListPool_, CollectCandidates(collider, from, to));
    for (const engine::Ref<CustomCylinderCollider>& candidate : *candidates) {
        if (candidate == collider || !IsValidRef(candidate)) continue;
        CustomCylinderCollider& other = *candidate.Raw();
        if (!CanCollide(*collider, other) || !overlaps(other)) continue;
        const CollisionPair key(*collider, other);
        const PairState state{self, candidate};
        if (!activePairs_.TryAdd(key, state)) continue;
        NotifyImmediateEnter(state, other);
        if (!IsValidRef(self)) return true;
    }
    return false;
}

void CustomCollisionManager::NotifyImmediateEnter(const PairState& state,
                                                  const CustomCylinderCollider& other) {
    const engine::Vector3 otherCenter = other.WorldCenter();
    const float otherRadius = other.Radius();
    const bool wasDirty = indexDirty_;
    const uint32_t enemyVersion = enemyChangeVersion_;
    const uint32_t buildVersion = indexBuildVersion_;
    indexDirty_ = true;
    state.NotifyEnter();
    if (state.second.Alive()) {
        const engine::Vector3 center = other.WorldCenter();
        if (center.x != otherCenter.x || center.z != otherCenter.z || other.Radius() != otherRadius) {
            indexDirty_ = true;
            return;
        }
    }
    if (enemyChangeVersion_ == enemyVersion && indexBuildVersion_ == buildVersion) indexDirty_ = wasDirty;
}

}  // namespace game
