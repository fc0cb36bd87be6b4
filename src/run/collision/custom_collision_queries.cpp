// The contact tests, the grid and the immediate and swept checks of CustomCollisionManager.
// Sections: cell helpers; the contact tests; the grid build (reading, filing, placing members); candidates
// (the bucket scan, the grid gather with its marks); the immediate and swept checks and their enters.
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

#include "enemies/enemies_controller.h"
#include "enemies/enemy_store.h"
#include "engine/platform/assert.h"
#include "run/collision/custom_collision_manager.h"
#include "run/collision/custom_cylinder_collider.h"
#include "run/collision/pooled_list.h"

namespace game {

namespace {

constexpr float kInverseCellSize = 1.0f / CustomCollisionManager::CellSize;
// Cell coordinates stay well inside 32 bits, whatever the position.
constexpr float kCellCoordinateLimit = 1.0e9f;
// No collider of a handful of cells or fewer overflows, however few colliders are filed.
constexpr int64_t kLeastOverflowingCells = 64;

// The floor of the clamped coordinate, by truncation: the limit and every float beyond 2^23 are integers,
// so only a negative fraction needs the step down. Cheaper than std::floor without SSE4.1.
int CellCoordinate(float worldCoordinate) {
    const float cell =
        std::clamp(worldCoordinate * kInverseCellSize, -kCellCoordinateLimit, kCellCoordinateLimit);
    const int truncated = static_cast<int>(cell);
    return truncated - static_cast<int>(cell < static_cast<float>(truncated));
}

bool IsValidRef(const engine::Ref<CustomCylinderCollider>& collider) {
    return collider.Alive() && collider.Raw()->IsCollisionEnabled();
}

// The cells a square of half-edge `reach` around the segment's ends touches.
inline CellBox CellsAround(engine::Vector3 from, engine::Vector3 to, float reach) {
    return {CellCoordinate(std::min(from.x, to.x) - reach), CellCoordinate(std::max(from.x, to.x) + reach),
            CellCoordinate(std::min(from.z, to.z) - reach), CellCoordinate(std::max(from.z, to.z) + reach)};
}

bool IsFiniteOnGround(engine::Vector3 point) {
    return std::isfinite(point.x) && std::isfinite(point.z);
}

// The store of the live enemy registry, whose moved set the grid reads; nullptr without one.
EnemyStore* LiveEnemyStore() {
    const engine::Ref<EnemiesController>& registry = EnemiesController::Instance();
    return registry ? registry->Store() : nullptr;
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
    return CylinderShape::SweptOverlap(mover.WorldShape(), from, to, other.WorldShape());
}

float CustomCollisionManager::DistancePointToSegmentSquared(engine::Vector2 point, engine::Vector2 a,
                                                            engine::Vector2 b) {
    return game::DistancePointToSegmentSquared(point, a, b);
}

void CustomCollisionManager::ClearSpatialIndex() {
    cells_.clear();
    filedCount_ = 0;
}

int64_t CustomCollisionManager::SequenceOf(const CustomCylinderCollider* collider) const {
    const auto found = registrationSequence_.find(collider);
    return found == registrationSequence_.end() ? std::numeric_limits<int64_t>::max() : found->second;
}

bool CustomCollisionManager::ReadForFiling(const engine::Ref<CustomCylinderCollider>& collider,
                                           CellEntry& entry) {
    if (!IsValidRef(collider)) return false;
    // In a crowd most colliders stand where they stood at the last build: the same collider (known by its
    // life token, not by an address a new one may take) at the same place, read from equal inputs, keeps
    // its shape and cells.
    const CylinderShapeInputs inputs = collider->WorldShapeInputs();
    const bool sameCollider = entry.collider.Token() == collider.Token();
    if (!sameCollider || !(inputs == entry.inputs)) {
        const CylinderShape shape = collider->WorldShape(inputs);
        // A collider that is nowhere touches no cell (and would span them all).
        if (!IsFiniteOnGround(shape.center) || !std::isfinite(shape.radius)) return false;
        entry.shape = shape;
        entry.inputs = inputs;
        entry.cells = CellsAround(shape.center, shape.center, shape.radius);
        entry.cellsTouched = entry.cells.CellCount();
    }
    if (!sameCollider) {
        entry.collider = collider;
        entry.instanceId = collider.Raw()->GetInstanceID();
    }
    entry.layer = collider->CollisionLayer();
    entry.mask = collider->CollisionMask();
    entry.standsOnly = StandsOnly(entry.layer, entry.mask);
    return true;
}

CustomCollisionManager::Filings CustomCollisionManager::FileValidColliders(size_t filedBefore) {
    Filings filings;
    // The box of the cells touched, kept as bounds (a box of no cell adds none).
    int minX = std::numeric_limits<int>::max();
    int maxX = std::numeric_limits<int>::min();
    int minZ = std::numeric_limits<int>::max();
    int maxZ = std::numeric_limits<int>::min();
    const size_t registered = registeredColliders_.size();
    // A collider whose bounding square covers more cells than the registered colliders could fill between
    // them is tested against every candidate instead of being filed in each of its cells.
    const int64_t overflowFrom =
        std::max<int64_t>(kLeastOverflowingCells, 4 * static_cast<int64_t>(registered));
    overflowPlaces_.clear();
    const auto file = [&](CellEntry& entry) {
        entry.overflows = entry.cellsTouched > overflowFrom;
        entry.cellCount = entry.overflows ? 0 : static_cast<uint32_t>(entry.cellsTouched);
        if (entry.overflows) overflowPlaces_.push_back(static_cast<uint32_t>(filedCount_));
        ++filedCount_;
        if (entry.cellCount == 0) return;
        minX = std::min(minX, entry.cells.minX);
        maxX = std::max(maxX, entry.cells.maxX);
        minZ = std::min(minZ, entry.cells.minZ);
        maxZ = std::max(maxZ, entry.cells.maxZ);
        filings.count += entry.cellCount;
    };
    // Since the last build (this frame's) no enemy moved and nothing else made the grid stale: an enemy that
    // build filed at the same place stands as it was filed, and its collider and transform are not read
    // again. The others may have moved.
    const bool enemiesAsFiled = !IsGridStale();
    // Room for an entry per registered collider, made before the loop (the room is reserved).
    if (filedColliders_.size() < registered) filedColliders_.resize(registered);
    for (size_t place = 0; place < registered; ++place) {
        const engine::Ref<CustomCylinderCollider>& collider = registeredColliders_[place];
        CellEntry& entry = filedColliders_[filedCount_];
        const bool asFiled = enemiesAsFiled && filedCount_ < filedBefore &&
                             entry.collider.Token() == collider.Token() &&
                             SharesLayer(entry.layer, CustomCollisionLayer::Enemy) && collider.Alive();
        if (asFiled || ReadForFiling(collider, entry)) file(entry);
    }
    if (filings.count > 0) filings.box = CellBox{minX, maxX, minZ, maxZ};
    return filings;
}

void CustomCollisionManager::PlaceCellMembers(const Filings& filings) {
    // How many members each cell gets, the cells in the order first touched.
    spatialCells_.Reset(filings.box);
    filings_.resize(filings.count);
    size_t filed = 0;
    uint32_t nextCell = 0;
    for (size_t member = 0; member < filedCount_; ++member) {
        if (filedColliders_[member].overflows) continue;
        spatialCells_.FindOrAddEach(
            filedColliders_[member].cells, nextCell, [this](uint32_t) { cells_.emplace_back(); },
            [this, &filed](uint32_t cell) {
                ++cells_[cell].count;
                filings_[filed++] = cell;
            });
    }
    // Then each cell's members in registration order.
    size_t begin = 0;
    for (CellSpan& cell : cells_) {
        cell.begin = begin;
        begin += cell.count;
        cell.count = 0;
    }
    cellMembers_.resize(begin);
    cellFootprints_.Resize(begin);
    // Room for the members of the fullest cell (kept above the largest build seen).
    if (nearbyMembers_.size() < begin) nearbyMembers_.resize(begin);
    // A mark per filed collider, all clear between queries.
    if (takenPlaces_.size() < filedCount_ / 64 + 1) takenPlaces_.resize(filedCount_ / 64 + 1);
    size_t filing = 0;
    for (size_t member = 0; member < filedCount_; ++member) {
        const CellEntry& entry = filedColliders_[member];
        for (uint32_t touched = 0; touched < entry.cellCount; ++touched) {
            CellSpan& cell = cells_[filings_[filing++]];
            const size_t at = cell.begin + cell.count;
            cellFootprints_.x[at] = entry.shape.center.x;
            cellFootprints_.z[at] = entry.shape.center.z;
            cellFootprints_.radius[at] = entry.shape.radius;
            cellFootprints_.layer[at] = entry.layer;
            cellMembers_[cell.begin + cell.count++] = static_cast<uint32_t>(member);
        }
    }
}

void CustomCollisionManager::BuildSpatialIndex() {
    OSTIV_ASSERT(!passRunning_, "no listener runs during a pass, so nothing rebuilds the grid under it");
    // The entries below this place are the last build's; they are overwritten in place, so that a collider
    // filed at the same place as last time costs no reference count.
    const size_t filedBefore = filedCount_;
    ClearSpatialIndex();
    PlaceCellMembers(FileValidColliders(filedBefore));
    gridStale_ = false;
    if (EnemyStore* store = LiveEnemyStore()) store->ForgetMoves();
}

bool CustomCollisionManager::IsGridStale() const {
    if (gridStale_) return true;
    const EnemyStore* store = LiveEnemyStore();
    return store != nullptr && store->HasMoves();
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
    for (const RankedCandidate& candidate : rankedCandidates_) list.push_back(*candidate.collider);
    rankedCandidates_.clear();
}

bool CustomCollisionManager::UsesGrid(const CustomCylinderCollider& collider, engine::Vector3 from,
                                      engine::Vector3 to) {
    if (broadphase_ == Broadphase::BruteForce ||
        collider.CollisionLayer() != CustomCollisionLayer::PlayerProjectile ||
        collider.CollisionMask() != CustomCollisionLayer::Enemy)
        return false;
    if (IsGridStale()) BuildSpatialIndex();
    const float reach = collider.Radius();
    if (!IsFiniteOnGround(from) || !IsFiniteOnGround(to) || !std::isfinite(reach)) return false;
    return CellsAround(from, to, reach).CellCount() <= static_cast<int64_t>(spatialCells_.Count());
}

void CustomCollisionManager::MarkCellMembers(const CellSpan& span, const GridPath& path, MarkedWords& words) {
    // Which of the cell's members the query takes, in one sweep without branches (in a crowd, whether a
    // member is near follows no pattern a branch could learn); then their marks.
    const float* xs = cellFootprints_.x.data() + span.begin;
    const float* zs = cellFootprints_.z.data() + span.begin;
    const float* radii = cellFootprints_.radius.data() + span.begin;
    const CustomCollisionLayer* layers = cellFootprints_.layer.data() + span.begin;
    uint32_t* takes = nearbyMembers_.data();
    for (size_t member = 0; member < span.count; ++member) {
        const float reach = (path.moverRadius + radii[member]) * 1.001f + 0.001f;
        const bool far = (xs[member] < path.minX - reach) | (xs[member] > path.maxX + reach) |
                         (zs[member] < path.minZ - reach) | (zs[member] > path.maxZ + reach);
        takes[member] = static_cast<uint32_t>(SharesLayer(layers[member], path.mask) &
                                              (path.gather == GridGather::All || !far));
    }
    // A cell's members are in registration order: its first and last bound the words marked, and the marks
    // of a word are gathered in a register until the places move on to the next word.
    const uint32_t* members = cellMembers_.data() + span.begin;
    size_t word = members[0] / 64;
    uint64_t marks = 0;
    for (size_t member = 0; member < span.count; ++member) {
        const uint32_t place = members[member];
        if (place / 64 != word) {
            takenPlaces_[word] |= marks;
            word = place / 64;
            marks = 0;
        }
        marks |= uint64_t{takes[member]} << (place % 64);
    }
    takenPlaces_[word] |= marks;
    words.Cover(members[0] / 64);
    words.Cover(members[span.count - 1] / 64);
}

void CustomCollisionManager::GatherFromGrid(const CustomCylinderCollider& collider, engine::Vector3 from,
                                            engine::Vector3 to, GridGather gather, FiledList& found) {
    OSTIV_ASSERT(!IsGridStale(), "a grid query reads a current grid");
    // Near the path: within the path's box grown by both radii, with room to spare for rounding, which
    // every overlap of the two needs.
    const GridPath path{collider.CollisionMask(),
                        collider.Radius(),
                        std::min(from.x, to.x),
                        std::max(from.x, to.x),
                        std::min(from.z, to.z),
                        std::max(from.z, to.z),
                        gather};
    const CellBox range = CellsAround(from, to, path.moverRadius);
    // What the query takes is marked by place, a bit each: a collider met in several cells is marked once,
    // and reading the marks in order gives the registration order. The marks are wiped as they are read.
    MarkedWords words;
    for (int x = range.minX; x <= range.maxX; ++x) {
        for (int z = range.minZ; z <= range.maxZ; ++z) {
            const uint32_t cell = spatialCells_.Find(x, z);
            if (cell != CellDirectory::kMissing && cells_[cell].count > 0)
                MarkCellMembers(cells_[cell], path, words);
        }
    }
    for (const uint32_t place : overflowPlaces_) {
        if (!SharesLayer(filedColliders_[place].layer, path.mask)) continue;
        takenPlaces_[place / 64] |= uint64_t{1} << (place % 64);
        words.Cover(place / 64);
    }
    for (size_t word = words.first; word <= words.last && word != SIZE_MAX; ++word) {
        for (uint64_t marks = std::exchange(takenPlaces_[word], 0); marks != 0; marks &= marks - 1)
            found.push_back(static_cast<uint32_t>(word * 64 + static_cast<size_t>(std::countr_zero(marks))));
    }
}

void CustomCollisionManager::GatherFromBuckets(CustomCollisionLayer mask, ColliderList& list) {
    rankedCandidates_.clear();
    for (const auto& [layer, bucket] : layerBuckets_) {
        if (!SharesLayer(static_cast<CustomCollisionLayer>(layer), mask)) continue;
        for (const auto& candidate : bucket) AddCandidate(candidate, SequenceOf(candidate.Raw()), mask);
    }
    SortCandidates(list);
}

CustomCollisionManager::ColliderList CustomCollisionManager::CollectCandidates(
    const CustomCylinderCollider* collider, engine::Vector3 from, engine::Vector3 to) {
    ColliderList list = TakePooledList(candidateListPool_, reservedColliders_);
    if (!engine::IsAlive(collider)) return list;
    if (!UsesGrid(*collider, from, to)) {
        GatherFromBuckets(collider->CollisionMask(), list);
        return list;
    }
    PooledListLease<FiledList> found(filedListPool_, TakePooledList(filedListPool_, reservedColliders_));
    GatherFromGrid(*collider, from, to, GridGather::All, *found);
    for (const uint32_t place : *found) {
        const engine::Ref<CustomCylinderCollider>& candidate = filedColliders_[place].collider;
        if (candidate.Alive()) list.push_back(candidate);
    }
    return list;
}

void CustomCollisionManager::ReleaseCandidates(ColliderList&& list) {
    GiveBackPooledList(candidateListPool_, std::move(list));
}

void CustomCollisionManager::CheckOverlapsImmediately(CustomCylinderCollider* collider) {
    if (!IsValid(collider)) return;
    const CylinderShape shape = collider->WorldShape();
    (void)CheckImmediately(collider, shape, shape.center, shape.center, CylinderShape::Overlap);
}

bool CustomCollisionManager::CheckSweptOverlaps(CustomCylinderCollider* collider,
                                                engine::Vector3 previousCenter) {
    if (!IsValid(collider)) return false;
    const CylinderShape shape = collider->WorldShape();
    const engine::Vector3 center = shape.center;
    return CheckImmediately(collider, shape, previousCenter, center,
                            [previousCenter, center](const CylinderShape& mover, const CylinderShape& other) {
                                return CylinderShape::SweptOverlap(mover, previousCenter, center, other);
                            });
}

template <class Touches>
bool CustomCollisionManager::CheckImmediately(CustomCylinderCollider* collider,
                                              const CylinderShape& moverShape, engine::Vector3 from,
                                              engine::Vector3 to, Touches&& touches) {
    if (!UsesGrid(*collider, from, to)) {
        PooledListLease<ColliderList> candidates(candidateListPool_,
                                                 TakePooledList(candidateListPool_, reservedColliders_));
        GatherFromBuckets(collider->CollisionMask(), *candidates);
        return EnterOverlapping(collider, *candidates, [&](const CustomCylinderCollider& other) {
            return touches(collider->WorldShape(), other.WorldShape());
        });
    }
    // The pass lists the candidates near the path as the grid has them, with no listener running; the
    // enters follow, in registration order, each tested as both stand.
    PooledListLease<SweepCandidateList> candidates(sweepCandidatePool_,
                                                   TakePooledList(sweepCandidatePool_, reservedColliders_));
    ListSweepCandidates(*collider, moverShape, from, to, touches, *candidates);
    return EnterSweepCandidates(collider, moverShape, *candidates, touches);
}

template <class Touches>
void CustomCollisionManager::ListSweepCandidates(const CustomCylinderCollider& collider,
                                                 const CylinderShape& moverShape, engine::Vector3 from,
                                                 engine::Vector3 to, Touches&& touches,
                                                 SweepCandidateList& candidates) {
    PooledListLease<FiledList> found(filedListPool_, TakePooledList(filedListPool_, reservedColliders_));
    const PassGuard pass(passRunning_);
    GatherFromGrid(collider, from, to, GridGather::NearPathOnly, *found);
    for (const uint32_t place : *found) {
        const CellEntry& entry = filedColliders_[place];
        if (entry.collider == &collider) continue;
        candidates.push_back({entry.collider, entry.instanceId, touches(moverShape, entry.shape)});
    }
}

template <class Touches>
bool CustomCollisionManager::EnterSweepCandidates(CustomCylinderCollider* collider,
                                                  const CylinderShape& moverShape,
                                                  const SweepCandidateList& candidates, Touches&& touches) {
    // The grid's shapes rule out what cannot be hit while they are where the enemies stand and the mover is
    // as it was listed: until a listener makes the grid stale (moving an enemy, say) or changes the mover.
    CylinderShape mover = moverShape;
    bool asListed = true;
    const auto touchesMover = [&](const CustomCylinderCollider& other) {
        return touches(mover, other.WorldShape());
    };
    // In a crowd most of what the path crosses is paired already: the pair is looked up by the ids the grid
    // held before the candidate itself is read.
    const int64_t selfId = collider->GetInstanceID();
    for (const SweepCandidate& candidate : candidates) {
        if (asListed && !candidate.touchedAsFiled) continue;
        if (activePairs_.Contains(CollisionPair(selfId, candidate.instanceId)) ||
            !CanEnter(*collider, candidate.collider, touchesMover))
            continue;
        if (!Enter(collider, candidate.collider)) return true;
        mover = collider->WorldShape();
        asListed = asListed && !IsGridStale() && mover.radius == moverShape.radius &&
                   mover.height == moverShape.height && mover.ignoreHeight == moverShape.ignoreHeight;
    }
    return false;
}

template <class Overlaps>
bool CustomCollisionManager::CanEnter(const CustomCylinderCollider& collider,
                                      const engine::Ref<CustomCylinderCollider>& candidate,
                                      Overlaps&& overlaps) const {
    if (candidate == &collider || !IsValidRef(candidate)) return false;
    const CustomCylinderCollider& other = *candidate.Raw();
    return CanCollide(collider, other) && overlaps(other);
}

template <class Overlaps>
bool CustomCollisionManager::WouldEnter(const CustomCylinderCollider& collider,
                                        const engine::Ref<CustomCylinderCollider>& candidate,
                                        Overlaps&& overlaps) const {
    // The geometry last: it reads both transforms.
    return CanEnter(collider, candidate, [&](const CustomCylinderCollider& other) {
        return !activePairs_.Contains(CollisionPair(collider, other)) && overlaps(other);
    });
}

bool CustomCollisionManager::Enter(CustomCylinderCollider* collider,
                                   const engine::Ref<CustomCylinderCollider>& candidate) {
    // A listener may destroy either collider: once it runs, every look goes through the pair's own
    // references.
    const PairState state{engine::Ref<CustomCylinderCollider>(collider), candidate};
    const CustomCylinderCollider& other = *candidate.Raw();
    (void)activePairs_.TryAdd(CollisionPair(*collider, other), state);
    NotifyImmediateEnter(state, other);
    return IsValidRef(state.first);
}

template <class Overlaps>
bool CustomCollisionManager::EnterOverlapping(CustomCylinderCollider* collider,
                                              const ColliderList& candidates, Overlaps&& overlaps) {
    for (const engine::Ref<CustomCylinderCollider>& candidate : candidates) {
        if (!WouldEnter(*collider, candidate, overlaps)) continue;
        if (!Enter(collider, candidate)) return true;
    }
    return false;
}

void CustomCollisionManager::NotifyImmediateEnter(const PairState& state,
                                                  const CustomCylinderCollider& other) {
    // A listener that moves or resizes the collider it hit outside the store (a collider that is no
    // registered enemy, say) leaves a grid that no longer has it where it stands.
    const CylinderShape before = other.WorldShape();
    state.NotifyEnter();
    if (!state.second.Alive()) return;
    const CylinderShape after = other.WorldShape();
    if (after.center.x != before.center.x || after.center.z != before.center.z ||
        after.radius != before.radius)
        InvalidateQueryIndex();
}

}  // namespace game
