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
    return CylinderShape::Overlap(a.WorldShape(), b.WorldShape());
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
    spatialCells_.clear();
    cells_.clear();
    filedColliders_.clear();
    filings_.clear();
    cellMembers_.clear();
}

size_t CustomCollisionManager::CellIndex(CellKey key) {
    const auto [cell, added] = spatialCells_.try_emplace(key, cells_.size());
    if (added) cells_.emplace_back();
    return cell->second;
}

int64_t CustomCollisionManager::SequenceOf(const CustomCylinderCollider* collider) const {
    const auto found = registrationSequence_.find(collider);
    return found == registrationSequence_.end() ? std::numeric_limits<int64_t>::max() : found->second;
}

void CustomCollisionManager::BuildSpatialIndex() {
    ClearSpatialIndex();
    // First pass: which cells each valid collider touches, and how many members each cell gets.
    for (const engine::Ref<CustomCylinderCollider>& collider : registeredColliders_) {
        if (!IsValidRef(collider)) continue;
        const CylinderShape shape = collider->WorldShape();
        // A collider that is nowhere touches no cell (and would span them all).
        if (!IsFinite(shape.center) || !std::isfinite(shape.radius)) continue;
        const CellRange range = CellRange::Around(shape.center, shape.center, shape.radius);
        filedColliders_.push_back({collider, SequenceOf(collider.Raw()), shape, collider->CollisionLayer(),
                                   collider->CollisionMask(), static_cast<uint32_t>(range.CellCount())});
        for (int x = range.minX; x <= range.maxX; ++x) {
            for (int z = range.minZ; z <= range.maxZ; ++z) {
                const size_t cell = CellIndex(PackCell(x, z));
                ++cells_[cell].count;
                filings_.push_back(cell);
            }
        }
    }
    // Second pass: each cell's members in registration order.
    size_t begin = 0;
    for (CellSpan& cell : cells_) {
        cell.begin = begin;
        begin += cell.count;
        cell.count = 0;
    }
    cellMembers_.resize(begin);
    size_t filing = 0;
    for (size_t member = 0; member < filedColliders_.size(); ++member) {
        for (uint32_t touched = 0; touched < filedColliders_[member].cellCount; ++touched) {
            CellSpan& cell = cells_[filings_[filing++]];
            cellMembers_[cell.begin + cell.count++] = static_cast<uint32_t>(member);
        }
    }
    indexBuildFrame_ = engine::Time::frameCount();
    indexDirty_ = false;
    ++indexBuildVersion_;
}

void CustomCollisionManager::AddCandidate(const engine::Ref<CustomCylinderCollider>& candidate,
                                          int64_t sequence, CustomCollisionLayer mask) {
    if (!candidate.Alive() || !SharesLayer(candidate->CollisionLayer(), mask)) return;
    rankedCandidates_.push_back({&candidate, sequence});
}

void CustomCollisionManager::SortCandidates(ColliderList& list) {
    const CandidateRegistrationComparer oldestFirst;
    if (!std::is_sorted(rankedCandidates_.begin(), rankedCandidates_.end(), oldestFirst))
        std::sort(rankedCandidates_.begin(), rankedCandidates_.end(), oldestFirst);
    const RankedCandidate* previous = nullptr;
    for (const RankedCandidate& candidate : rankedCandidates_) {
        if (previous != nullptr && previous->collider->Raw() == candidate.collider->Raw()) continue;
        list.push_back(*candidate.collider);
        previous = &candidate;
    }
    rankedCandidates_.clear();
}

CustomCollisionManager::ColliderList CustomCollisionManager::CollectCandidates(
    const CustomCylinderCollider* collider, engine::Vector3 from, engine::Vector3 to) {
    ColliderList list = TakePooledList(candidateListPool_, kCandidateListRoom);
    rankedCandidates_.clear();
    if (!engine::IsAlive(collider)) return list;
    const CustomCollisionLayer mask = collider->CollisionMask();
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
                        const CellSpan& span = cells_[cell->second];
                        for (size_t member = span.begin; member < span.begin + span.count; ++member) {
                            const CellEntry& entry = filedColliders_[cellMembers_[member]];
                            AddCandidate(entry.collider, entry.sequence, mask);
                        }
                    }
                }
                SortCandidates(list);
                return list;
            }
        }
    }
    for (const auto& [layer, bucket] : layerBuckets_) {
        if (!SharesLayer(static_cast<CustomCollisionLayer>(layer), mask)) continue;
        for (const auto& candidate : bucket) AddCandidate(candidate, SequenceOf(candidate.Raw()), mask);
    }
    SortCandidates(list);
    return list;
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
