// The per-frame evaluation of CustomCollisionManager and the removal of a collider's pairs.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "engine/platform/assert.h"
#include "run/collision/custom_collision_manager.h"
#include "run/collision/custom_cylinder_collider.h"
#include "run/collision/pooled_list.h"

namespace game {

void CustomCollisionManager::RemovePairsOf(const CustomCylinderCollider* collider) {
    if (collider == nullptr) return;
    const int64_t id = collider->GetInstanceID();
    PooledListLease<PairList> pairs(pairListPool_, TakePooledList(pairListPool_, reservedColliders_));
    activePairs_.ForEachContaining(
        id, [&](const CollisionPair& key, const PairState& state) { pairs->emplace_back(key, state); });
    for (const auto& [key, state] : *pairs) {
        if (activePairs_.Remove(key)) state.NotifyExit();
    }
}

void CustomCollisionManager::ConsiderPair(uint32_t firstPlace, uint32_t secondPlace) {
    OSTIV_ASSERT(firstPlace < secondPlace && secondPlace < filedCount_,
                 "a pair is named by two filings of this build, the earlier first");
    const CellEntry& first = filedColliders_[firstPlace];
    const CellEntry& second = filedColliders_[secondPlace];
    if (!SharesLayer(first.mask, second.layer) || !SharesLayer(second.mask, first.layer)) return;
    if (!CylinderShape::Overlap(first.shape, second.shape)) return;
    // A pair that shares several cells is met in each; the first meeting files it. Places grow with the
    // members of a cell, so firstPlace is the smaller.
    if (broadphase_ == Broadphase::Grid && first.cellCount > 1 && second.cellCount > 1 &&
        !sharedCellPairs_.TryAdd(static_cast<uint64_t>(firstPlace) << 32 | secondPlace, 0).second)
        return;
    const CollisionPair key(first.instanceId, second.instanceId);
    // No listener runs during the pair tests: the active pairs are still those before the evaluation.
    const uint32_t previousPosition = activePairs_.PositionOf(key);
    const bool listened = previousPosition == CollisionPairMap::kMissing
                              ? first.collider.Raw()->CollisionEntered.HasListeners() ||
                                    second.collider.Raw()->CollisionEntered.HasListeners()
                              : first.collider.Raw()->CollisionStayed.HasListeners() ||
                                    second.collider.Raw()->CollisionStayed.HasListeners();
    currentSnapshot_.push_back(
        {key, first.collider.Raw(), firstPlace, secondPlace, previousPosition, listened});
}

void CustomCollisionManager::PairEveryFiled() {
    const auto count = static_cast<uint32_t>(filedCount_);
    for (uint32_t first = 0; first + 1 < count; ++first) {
        for (uint32_t second = first + 1; second < count; ++second) ConsiderPair(first, second);
    }
}

void CustomCollisionManager::PairOverflowing() {
    const auto count = static_cast<uint32_t>(filedCount_);
    for (const uint32_t overflowing : overflowPlaces_) {
        for (uint32_t other = 0; other < count; ++other) {
            // Two overflowing colliders are paired once, from the earlier one.
            if (other == overflowing || (filedColliders_[other].overflows && other < overflowing)) continue;
            ConsiderPair(std::min(overflowing, other), std::max(overflowing, other));
        }
    }
}

void CustomCollisionManager::PairCellMembers(const CellSpan& cell) {
    const uint32_t* members = cellMembers_.data() + cell.begin;
    const float* xs = cellFootprints_.x.data() + cell.begin;
    const float* zs = cellFootprints_.z.data() + cell.begin;
    const float* radii = cellFootprints_.radius.data() + cell.begin;
    const auto count = static_cast<uint32_t>(cell.count);
    // The ground test first, on the cell's packed copies of the shapes: in a crowd most pairs fail it.
    const auto consider = [&](uint32_t i, uint32_t j) {
        if (GroundCirclesOverlap(xs[i], zs[i], radii[i], xs[j], zs[j], radii[j]))
            ConsiderPair(members[i], members[j]);
    };
    // Enemies that only stand meet only the members after them that are tested; every tested member meets
    // all after it. Pairs are found as the members come, the first of each pair outer.
    testedMembers_.clear();
    for (uint32_t i = 0; i < count; ++i) {
        if (!filedColliders_[members[i]].standsOnly) testedMembers_.push_back(i);
    }
    size_t nextTested = 0;
    for (uint32_t i = 0; i + 1 < count && nextTested < testedMembers_.size(); ++i) {
        if (testedMembers_[nextTested] == i) {
            ++nextTested;
            for (uint32_t j = i + 1; j < count; ++j) consider(i, j);
            continue;
        }
        for (size_t tested = nextTested; tested < testedMembers_.size(); ++tested)
            consider(i, testedMembers_[tested]);
    }
}

void CustomCollisionManager::FindFramePairs() {
    sharedCellPairs_.Clear();
    currentSnapshot_.clear();
    BuildSpatialIndex();
    // The next frame's first query builds afresh, and so does any query after this one.
    gridStale_ = true;
    const PassGuard pass(passRunning_);
    // Every filed entry was valid when the grid was built just now, and nothing has run since.
    if (broadphase_ == Broadphase::BruteForce) {
        PairEveryFiled();
        return;
    }
    for (const CellSpan& cell : cells_) {
        if (cell.count > 1) PairCellMembers(cell);
    }
    PairOverflowing();
}

void CustomCollisionManager::TakeFramePairs() {
    // The pairs found again keep their colliders' references (no new counts); new ones take them from the
    // grid. Each is stored in the order found.
    previousPairs_.Clear();
    std::swap(previousPairs_, activePairs_);
    takenPrevious_.assign(previousPairs_.Places() / 64 + 1, 0);
    for (const FoundPair& found : currentSnapshot_) {
        if (!found.WasActive()) {
            (void)activePairs_.TryAdd(found.key, PairState{filedColliders_[found.firstPlace].collider,
                                                           filedColliders_[found.secondPlace].collider});
            continue;
        }
        takenPrevious_[found.previousPosition / 64] |= uint64_t{1} << (found.previousPosition % 64);
        PairState state = previousPairs_.TakeStateAt(found.previousPosition);
        if (state.first.Raw() != found.first) std::swap(state.first, state.second);
        (void)activePairs_.TryAdd(found.key, std::move(state));
    }
}

void CustomCollisionManager::NotifyFramePairs() {
    // By position and by copy: a listener may start another pass; each pass reads the lists as they stand.
    // Until a listener runs, the listeners are those the pass found, and a pair nobody listens to is
    // skipped before it is looked up.
    bool listenerRan = false;
    for (size_t position = 0; position < currentSnapshot_.size(); ++position) {
        const FoundPair listed = currentSnapshot_[position];
        if (!listenerRan && !listed.listened) continue;
        const PairState* active = activePairs_.Find(listed.key);
        if (active == nullptr ||
            !(listed.WasActive() ? active->AnyListensToStay() : active->AnyListensToEnter()))
            continue;
        // A listener may have filed the pair again the other way round; it is named as found.
        const PairState found =
            active->first.Raw() == listed.first ? *active : PairState{active->second, active->first};
        listenerRan = true;
        if (listed.WasActive()) {
            found.NotifyStay();
        } else {
            found.NotifyEnter();
        }
    }
}

void CustomCollisionManager::NotifyEndedPairs() {
    // The pairs found again were emptied when taken: only the others can end.
    for (size_t position = NextUntakenPrevious(0); position < previousPairs_.Places();
         position = NextUntakenPrevious(position + 1)) {
        const CollisionPairMap::Entry& ended = previousPairs_.At(position);
        if (!ended.live || !ended.state.AnyListensToExit()) continue;
        const PairState state = ended.state;
        state.NotifyExit();
    }
}

void CustomCollisionManager::EvaluateCollisions() {
    FindFramePairs();
    TakeFramePairs();
    NotifyFramePairs();
    NotifyEndedPairs();
}

size_t CustomCollisionManager::NextUntakenPrevious(size_t from) const {
    size_t word = from / 64;
    if (word >= takenPrevious_.size()) return SIZE_MAX;
    uint64_t left = ~takenPrevious_[word] & (~uint64_t{0} << (from % 64));
    while (left == 0) {
        if (++word == takenPrevious_.size()) return SIZE_MAX;
        left = ~takenPrevious_[word];
    }
    return word * 64 + static_cast<size_t>(std::countr_zero(left));
}

}  // namespace game
