#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory_resource>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/mono_singleton.h"
#include "engine/object.h"
#include "engine/platform/assert.h"
#include "engine/platform/math.h"
#include "run/collision/cell_directory.h"
#include "run/collision/collision_pair.h"
#include "run/collision/collision_pair_map.h"
#include "run/collision/custom_collision_layer.h"
#include "run/collision/cylinder_shape.h"
#include "run/collision/flat_index.h"
#include "run/run_update_groups.h"

namespace game {

class CustomCylinderCollider;

// The registry of enabled colliders, filed in registration order and by exact layer; the ground-plane grid
// of 4-unit cells, beside which colliders too large for it stand in an overflow list; the contact tests, the
// immediate and swept checks of fast movers and the per-frame evaluation with its enters, stays and exits.
// One live manager, made on first use and kept across scene loads. Main thread only. A pass over the grid or
// the pairs runs no listener: it writes ordered lists (a sweep's candidates, the frame's pairs), and the
// notifications follow from them; listeners may register, move, disable or destroy colliders, and each
// entry is re-checked before it is notified. Once its pools have grown, the manager allocates nothing per
// frame.
//
// The grid is rebuilt by each evaluation and, for a query, when it is stale: since its build the enemy
// registry's store moved an enemy (its moved set, which the build empties), an enemy collider was filed,
// refreshed or left, a listener moved what it hit, InvalidateQueryIndex was called, or an evaluation ran
// (fields of a collider may change without a word between frames).
class CustomCollisionManager : public MonoSingleton<CustomCollisionManager> {
public:
    using ColliderList = std::vector<engine::Ref<CustomCylinderCollider>>;

    static constexpr int kLateUpdateGroup = kCollisionLateUpdateGroup;
    // Edge of a grid cell in world units.
    static constexpr float CellSize = 4.0f;

    // How the queries' candidates and the evaluation's pairs are found: through the grid, or by testing
    // every collider against every other (the reference the grid is checked against).
    enum class Broadphase { Grid, BruteForce };

    // The live manager; makes one on an object of its own when there is none.
    static CustomCollisionManager* Instance();
    static bool HasInstance() { return static_cast<bool>(MonoSingleton::Instance()); }

    // A missing or already filed collider is ignored.
    void Register(CustomCylinderCollider* collider);
    // A missing or unfiled collider is ignored; the others keep their order.
    void Unregister(CustomCylinderCollider* collider);
    // Refiles a collider whose layer changed; any refresh of an enemy collider marks the grid stale.
    void RefreshRegistration(CustomCylinderCollider* collider);
    // Drops every filed collider whose object was destroyed without unregistering.
    void RemoveInvalidColliders();
    // Marks the grid stale: something it files changed that neither the store's moved set nor the
    // registry upkeep tells.
    void InvalidateQueryIndex() { gridStale_ = true; }

    // a's mask names b's layer and b's mask names a's layer.
    static bool CanCollide(const CustomCylinderCollider& a, const CustomCylinderCollider& b);
    // At the current centres; touching counts, on the ground and in height.
    static bool CylindersOverlap(const CustomCylinderCollider& a, const CustomCylinderCollider& b);
    // The mover's cylinder swept from `from` to `to` against the other where it stands now.
    static bool SweptCylinderOverlaps(const CustomCylinderCollider& mover, engine::Vector3 from,
                                      engine::Vector3 to, const CustomCylinderCollider& other);
    static float DistancePointToSegmentSquared(engine::Vector2 point, engine::Vector2 a, engine::Vector2 b);

    // Files every valid collider in each cell its bounding square touches.
    void BuildSpatialIndex();
    // Colliders the mask names near the path from `from` to `to`, oldest registration first; may hold the
    // querying collider itself and invalid ones. Hero projectiles against enemies go through the grid,
    // everything else through the layer buckets. Give the list back with ReleaseCandidates.
    ColliderList CollectCandidates(const CustomCylinderCollider* collider, engine::Vector3 from,
                                   engine::Vector3 to);
    void ReleaseCandidates(ColliderList&& list);

    // Enters, at once, for everything the collider overlaps now and is not already paired with.
    void CheckOverlapsImmediately(CustomCylinderCollider* collider);
    // Enters, at once, for everything touched while the centre moved from previousCenter to where it is
    // now. True only when a listener made the collider invalid, which stops the check; the caller then
    // stops its own update.
    bool CheckSweptOverlaps(CustomCylinderCollider* collider, engine::Vector3 previousCenter);

    // The frame's pass: enters and stays of the overlapping pairs, then exits of the pairs that ended.
    void EvaluateCollisions();

    void SetBroadphase(Broadphase broadphase) { broadphase_ = broadphase; }

    void LateUpdate() override {
        RemoveInvalidColliders();
        EvaluateCollisions();
    }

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
    size_t ActivePairCount() const { return activePairs_.Count(); }

private:
    using PairList = std::vector<std::pair<CollisionPair, PairState>>;
    // Places in filedColliders_, the grid's own order (registration order).
    using FiledList = std::vector<uint32_t>;
    // A collider filed in the grid, with what the build read of it. Nothing moves between a build and the
    // evaluation's pair tests, which therefore use these values; the queries use them to rule colliders
    // out while the grid is current (not stale), and test every possible hit afresh.
    struct CellEntry {
        engine::Ref<CustomCylinderCollider> collider;
        // The collider's instance id, read once for the pair keys of the evaluation.
        int64_t instanceId = 0;
        CylinderShape shape;
        // What the shape and cells were worked out from: a build that finds the same collider here with
        // equal inputs keeps them.
        CylinderShapeInputs inputs;
        CustomCollisionLayer layer = CustomCollisionLayer::None;
        CustomCollisionLayer mask = CustomCollisionLayer::None;
        // The cells its bounding square touches, how many, and how many it is filed in: none when it
        // overflows (then on overflowPlaces_).
        CellBox cells;
        int64_t cellsTouched = 0;
        uint32_t cellCount = 0;
        bool overflows = false;
        // An enemy that only stands in the grid: see StandsOnly.
        bool standsOnly = false;
    };
    // A cell's members: a run of cellMembers_.
    struct CellSpan {
        size_t begin = 0;
        size_t count = 0;
    };
    // A candidate of the bucket scan, ranked by registration.
    struct RankedCandidate {
        const engine::Ref<CustomCylinderCollider>* collider;
        int64_t sequence;
    };

    // A sweep's candidates near its path, listed by the pass: each with whether its shape as filed touched
    // the mover as listed.
    struct SweepCandidate {
        engine::Ref<CustomCylinderCollider> collider;
        int64_t instanceId = 0;
        bool touchedAsFiled = false;
    };
    using SweepCandidateList = std::vector<SweepCandidate>;

    // Orders candidates by registration, oldest first.
    struct CandidateRegistrationComparer {
        bool operator()(const RankedCandidate& a, const RankedCandidate& b) const {
            return a.sequence < b.sequence;
        }
    };

    // Room, in the containers whose size follows the collider count, for twice the colliders filed now:
    // a crowd forming among them then allocates nothing in steady frames.
    void ReserveForColliders();
    // Removes the collider's pairs, each with its exit.
    void RemovePairsOf(const CustomCylinderCollider* collider);
    // The registration sequence; unfiled colliders rank last.
    int64_t SequenceOf(const CustomCylinderCollider* collider) const;
    void ClearSpatialIndex();
    // What a build files in the grid: how many filings, in which box of cells.
    struct Filings {
        size_t count = 0;
        CellBox box;
    };
    // Reads the collider into its entry for filing; false when it is invalid or nowhere.
    bool ReadForFiling(const engine::Ref<CustomCylinderCollider>& collider, CellEntry& entry);
    // A build's first pass: an entry per valid collider, in registration order, and the overflow list.
    Filings FileValidColliders(size_t filedBefore);
    // A build's second and third passes: the cells and each cell's members in registration order.
    void PlaceCellMembers(const Filings& filings);
    // An enemy whose mask does not name enemies: two such never pair, so the evaluation tests it only
    // against the other members of its cells.
    static bool StandsOnly(CustomCollisionLayer layer, CustomCollisionLayer mask) {
        return layer == CustomCollisionLayer::Enemy && !SharesLayer(mask, CustomCollisionLayer::Enemy);
    }
    // Stale (see the class comment): the next query rebuilds the grid.
    bool IsGridStale() const;
    // True when a hero projectile's query goes through the grid; rebuilds the grid when it is stale.
    bool UsesGrid(const CustomCylinderCollider& collider, engine::Vector3 from, engine::Vector3 to);
    // Which filed colliders of the cells a grid query takes: all, or only those near enough to the path
    // to overlap the collider somewhere along it (as the grid has them).
    enum class GridGather { All, NearPathOnly };
    // A grid query's path: what it wants, its reach and the box of its centre's path.
    struct GridPath {
        CustomCollisionLayer mask = CustomCollisionLayer::None;
        float moverRadius = 0.0f;
        float minX = 0.0f;
        float maxX = 0.0f;
        float minZ = 0.0f;
        float maxZ = 0.0f;
        GridGather gather = GridGather::All;
    };
    // The words of takenPlaces_ a query has marked, first to last.
    struct MarkedWords {
        size_t first = SIZE_MAX;
        size_t last = 0;
        void Cover(size_t word) {
            first = std::min(first, word);
            last = std::max(last, word);
        }
    };
    // Marks the members of the cell the query takes.
    void MarkCellMembers(const CellSpan& span, const GridPath& path, MarkedWords& words);
    // The filed colliders of the grid cells around the path whose layer the mask names, oldest
    // registration first, each once. The grid must be current (UsesGrid).
    void GatherFromGrid(const CustomCylinderCollider& collider, engine::Vector3 from, engine::Vector3 to,
                        GridGather gather, FiledList& found);
    // The bucket scan's candidates, oldest registration first, each once.
    void GatherFromBuckets(CustomCollisionLayer mask, ColliderList& list);
    // Ranks the candidate when its layer shares a bit with the mask.
    void AddCandidate(const engine::Ref<CustomCylinderCollider>& candidate, int64_t sequence,
                      CustomCollisionLayer mask);
    // Moves the ranked candidates into the list, oldest registration first.
    void SortCandidates(ColliderList& list);
    // Shared by the immediate and the swept check; true when a listener made the collider invalid.
    // touches(mover, other) is the test on two shapes; moverShape is the collider as read for the check.
    template <class Touches>
    bool CheckImmediately(CustomCylinderCollider* collider, const CylinderShape& moverShape,
                          engine::Vector3 from, engine::Vector3 to, Touches&& touches);
    // A grid check's pass: the filed colliders near the path but the collider itself, in registration
    // order. The grid must be current (UsesGrid).
    template <class Touches>
    void ListSweepCandidates(const CustomCylinderCollider& collider, const CylinderShape& moverShape,
                             engine::Vector3 from, engine::Vector3 to, Touches&& touches,
                             SweepCandidateList& candidates);
    // After the pass: enters, in order, each listed candidate the collider touches as both stand; true when
    // a listener made the collider invalid.
    template <class Touches>
    bool EnterSweepCandidates(CustomCylinderCollider* collider, const CylinderShape& moverShape,
                              const SweepCandidateList& candidates, Touches&& touches);
    // The candidate is another valid collider that can collide with this one and overlaps it as both stand
    // (overlaps(other) is asked last).
    template <class Overlaps>
    bool CanEnter(const CustomCylinderCollider& collider,
                  const engine::Ref<CustomCylinderCollider>& candidate, Overlaps&& overlaps) const;
    // As CanEnter, and the two are not yet paired.
    template <class Overlaps>
    bool WouldEnter(const CustomCylinderCollider& collider,
                    const engine::Ref<CustomCylinderCollider>& candidate, Overlaps&& overlaps) const;
    // Files the pair and notifies its enter; false when a listener made the collider invalid. The candidate
    // is read only before the listeners run.
    bool Enter(CustomCylinderCollider* collider, const engine::Ref<CustomCylinderCollider>& candidate);
    // Enters each candidate in order that WouldEnter; true when a listener made the collider invalid.
    template <class Overlaps>
    bool EnterOverlapping(CustomCylinderCollider* collider, const ColliderList& candidates,
                          Overlaps&& overlaps);
    void NotifyImmediateEnter(const PairState& state, const CustomCylinderCollider& other);
    // The evaluation's steps: the pairs overlapping now, found with no listener running; the active pairs
    // replaced by them; their enters and stays; the exits of those that ended.
    void FindFramePairs();
    void TakeFramePairs();
    void NotifyFramePairs();
    void NotifyEndedPairs();
    // The evaluation's pairs of one cell, in member order.
    void PairCellMembers(const CellSpan& cell);
    // Files the pair of the two places in filedColliders_ when they can collide and overlap.
    void ConsiderPair(uint32_t firstPlace, uint32_t secondPlace);
    // The evaluation's pairs of every filed collider with every later one.
    void PairEveryFiled();
    // The evaluation's pairs of each overflowing collider with every other filed one.
    void PairOverflowing();
    // The first place from `from` on among the pairs before the evaluation that it did not find again
    // (past the last place when none).
    size_t NextUntakenPrevious(size_t from) const;

    void MarkEnemiesChangedIfEnemy(CustomCollisionLayer layer);
    void AddToBucket(CustomCylinderCollider* collider, CustomCollisionLayer layer);
    void RemoveFromBucket(const CustomCylinderCollider* collider, CustomCollisionLayer layer);
    // Forgets everything filed about the collider but its place in registeredColliders_.
    void Forget(const CustomCylinderCollider* collider);

    // Nodes of the maps and sets below: a collider that leaves and comes back reuses nodes instead of
    // allocating.
    std::pmr::unsynchronized_pool_resource nodePool_;

    ColliderList registeredColliders_;
    std::pmr::unordered_set<const CustomCylinderCollider*> registeredSet_{&nodePool_};
    std::pmr::unordered_map<const CustomCylinderCollider*, CustomCollisionLayer> registeredLayers_{
        &nodePool_};
    std::pmr::map<int32_t, ColliderList> layerBuckets_{&nodePool_};
    std::pmr::unordered_map<const CustomCylinderCollider*, int64_t> registrationSequence_{&nodePool_};
    int64_t nextRegistrationSequence_ = 0;

    CollisionPairMap activePairs_;
    // The pairs as they were before the running evaluation; those it finds again have handed their
    // colliders over to activePairs_ and are left empty, the others end.
    CollisionPairMap previousPairs_;
    // Two places in filedColliders_, the smaller in the high half.
    struct PlacePairHash {
        size_t operator()(uint64_t places) const { return MixBits(places >> 32) + (places & UINT32_MAX); }
    };
    // The running evaluation's pairs of colliders that both touch several cells, which can meet in more
    // than one cell.
    FlatIndex<uint64_t, PlacePairHash> sharedCellPairs_;
    // A pair the evaluation found, in the order found: its colliders' places in filedColliders_ and its
    // place among the pairs touching before (kMissing when it did not: then an enter, else a stay).
    struct FoundPair {
        CollisionPair key;
        const CustomCylinderCollider* first = nullptr;
        uint32_t firstPlace = 0;
        uint32_t secondPlace = 0;
        uint32_t previousPosition = CollisionPairMap::kMissing;
        // Either collider listened, when the pass found it, to what the pair gets: an enter or a stay.
        bool listened = false;
        bool WasActive() const { return previousPosition != CollisionPairMap::kMissing; }
    };
    std::vector<FoundPair> currentSnapshot_;
    // A bit per place in previousPairs_: set when the running evaluation found that pair again.
    std::vector<uint64_t> takenPrevious_;

    // The grid: a cell's place in cells_ (cells in the order they were made); each cell's members are
    // places in filedColliders_ (registration order), stored cell after cell in cellMembers_. The arrays
    // are overwritten by each build and never shrunk, so a steady frame allocates nothing.
    CellDirectory spatialCells_;
    std::vector<CellSpan> cells_;
    std::vector<CellEntry> filedColliders_;
    size_t filedCount_ = 0;
    // Places in filedColliders_ of the colliders too large for the grid, in registration order.
    std::vector<uint32_t> overflowPlaces_;
    // The cell of each filing, collider by collider, between the two passes of a build.
    std::vector<uint32_t> filings_;
    std::vector<uint32_t> cellMembers_;
    // Beside each member, what a query tests first, a field to an array so that a crowded cell is read
    // in one sweep that the compiler can vectorise.
    struct CellFootprints {
        std::vector<float> x;
        std::vector<float> z;
        std::vector<float> radius;
        std::vector<CustomCollisionLayer> layer;

        void Reserve(size_t count) {
            x.reserve(count);
            z.reserve(count);
            radius.reserve(count);
            layer.reserve(count);
        }
        void Resize(size_t count) {
            x.resize(count);
            z.resize(count);
            radius.resize(count);
            layer.resize(count);
        }
    };
    CellFootprints cellFootprints_;
    // A query's scratch for one cell: whether it takes each member.
    std::vector<uint32_t> nearbyMembers_;
    // A query's marks, a bit per place in filedColliders_: set for what it takes, wiped as they are read.
    std::vector<uint64_t> takenPlaces_;
    // One cell's members that do not only stand, for the evaluation: positions in the cell, in order.
    std::vector<uint32_t> testedMembers_;

    // A bucket scan's candidates before sorting.
    std::vector<RankedCandidate> rankedCandidates_;
    std::vector<ColliderList> candidateListPool_;
    std::vector<SweepCandidateList> sweepCandidatePool_;
    // Set while a pass reads the grid or the found pairs: no listener runs then.
    bool passRunning_ = false;
    struct PassGuard {
        bool& running;
        explicit PassGuard(bool& flag) : running(flag) {
            OSTIV_ASSERT(!running, "passes do not nest: listeners run after them");
            running = true;
        }
        PassGuard(const PassGuard&) = delete;
        PassGuard& operator=(const PassGuard&) = delete;
        ~PassGuard() { running = false; }
    };
    std::vector<FiledList> filedListPool_;
    std::vector<PairList> pairListPool_;

    Broadphase broadphase_ = Broadphase::Grid;
    // The collider count the containers have room for; new pooled lists start with that room.
    size_t reservedColliders_ = 0;
    // Set by what IsGridStale lists but the store's moves; cleared by a build.
    bool gridStale_ = true;
};

}  // namespace game
