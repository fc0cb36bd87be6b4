// The per-frame evaluation of CustomCollisionManager and the removal of a collider's pairs.
#include "run/collision/custom_collision_manager.h"
#include "run/collision/custom_cylinder_collider.h"
#include "run/collision/pooled_list.h"

namespace game {

namespace {

constexpr size_t kPairListRoom = 4;

}  // namespace

void CustomCollisionManager::RemovePairsOf(const CustomCylinderCollider* collider) {
    PooledListLease<PairList> pairs(pairListPool_, TakePooledList(pairListPool_, kPairListRoom));
    activePairs_.ForEach([&](const CollisionPair& key, const PairState& state) {
        if (key.Contains(collider)) pairs->emplace_back(key, state);
    });
    for (const auto& [key, state] : *pairs) {
        if (activePairs_.Remove(key)) state.NotifyExit();
    }
}

void CustomCollisionManager::EvaluateCollisions() {
    framePairs_.Clear();
    testedPairs_.clear();
    BuildSpatialIndex();
    // Every filed entry was valid when the grid was built just now, and nothing has run since.
    for (const CellSpan& cell : cells_) {
        const uint32_t* members = cellMembers_.data() + cell.begin;
        for (size_t i = 0; i + 1 < cell.count; ++i) {
            const CellEntry& first = filedColliders_[members[i]];
            for (size_t j = i + 1; j < cell.count; ++j) {
                const CellEntry& second = filedColliders_[members[j]];
                if (!SharesLayer(first.mask, second.layer) || !SharesLayer(second.mask, first.layer))
                    continue;
                const CollisionPair key(*first.collider.Raw(), *second.collider.Raw());
                // A pair meets in one cell only unless both stand in several.
                const bool metBefore =
                    first.cellCount > 1 && second.cellCount > 1 && !testedPairs_.insert(key).second;
                if (metBefore || !CylinderShape::Overlap(first.shape, second.shape)) continue;
                (void)framePairs_.TryAdd(key, {first.collider, second.collider});
            }
        }
    }

    currentSnapshot_.clear();
    currentKeys_.clear();
    framePairs_.ForEach([this](const CollisionPair& key, const PairState& state) {
        currentSnapshot_.emplace_back(key, state);
        currentKeys_.insert(key);
    });
    previousSnapshot_.clear();
    previousKeys_.clear();
    activePairs_.ForEach([this](const CollisionPair& key, const PairState& state) {
        previousSnapshot_.emplace_back(key, state);
        previousKeys_.insert(key);
    });
    activePairs_.Clear();
    for (const auto& [key, state] : currentSnapshot_) (void)activePairs_.TryAdd(key, state);

    // By position: a listener may start another pass; each pass reads the snapshot as it stands.
    for (size_t position = 0; position < currentSnapshot_.size(); ++position) {
        const auto [key, state] = currentSnapshot_[position];
        if (!activePairs_.Contains(key)) continue;
        indexDirty_ = true;
        if (previousKeys_.contains(key)) {
            state.NotifyStay();
        } else {
            state.NotifyEnter();
        }
        indexDirty_ = true;
    }
    for (size_t position = 0; position < previousSnapshot_.size(); ++position) {
        const auto [key, state] = previousSnapshot_[position];
        if (!currentKeys_.contains(key)) state.NotifyExit();
    }
}

}  // namespace game
