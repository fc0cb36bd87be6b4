#pragma once

#include <cstdint>
#include <map>
#include <memory_resource>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/mono_singleton.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "run/collision/collision_pair.h"
#include "run/collision/collision_pair_map.h"
#include "run/collision/custom_collision_layer.h"
#include "run/collision/cylinder_shape.h"
#include "run/run_update_groups.h"

namespace game {

class CustomCylinderCollider;

// The registry of enabled colliders, filed in registration order and by exact layer; the ground-plane grid
// of 4-unit cells; the contact tests, the immediate and swept checks of fast movers and the per-frame
// evaluation with its enters, stays and exits. One live manager, made on first use and kept across scene
// loads. Main thread only. Notifications run inside the manager's loops: listeners may register, move,
// disable or destroy colliders; the loops work on copies and re-check before each notification. Once its
// pools have grown, the manager allocates nothing per frame.
class CustomCollisionManager : public MonoSingleton<CustomCollisionManager> {
public:
    using ColliderList = std::vector<engine::Ref<CustomCylinderCollider>>;

    static constexpr int kLateUpdateGroup = kCollisionLateUpdateGroup;
    // Edge of a grid cell in world units.
    static constexpr float CellSize = 4.0f;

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
    bool IsQueryIndexDirty() const { return indexDirty_; }
    uint32_t EnemyChangeVersion() const { return enemyChangeVersion_; }
    uint32_t IndexBuildVersion() const { return indexBuildVersion_; }
    size_t ActivePairCount() const { return activePairs_.Count(); }

private:
    using PairList = std::vector<std::pair<CollisionPair, PairState>>;
    // A cell's integer coordinates packed into one key.
    using CellKey = int64_t;
    // A collider filed in the grid, with what the build read of it: nothing moves between a build and the
    // evaluation's pair tests, which therefore use these values.
    struct CellEntry {
        engine::Ref<CustomCylinderCollider> collider;
        int64_t sequence = 0;
        CylinderShape shape;
        CustomCollisionLayer layer = CustomCollisionLayer::None;
        CustomCollisionLayer mask = CustomCollisionLayer::None;
        // The cells its bounding square touches; with one, its pairs cannot be met in another cell.
        uint32_t cellCount = 0;
    };
    // A cell's members: a run of cellMembers_.
    struct CellSpan {
        size_t begin = 0;
        size_t count = 0;
    };
    // A candidate of the running query, ranked by registration.
    struct RankedCandidate {
        const engine::Ref<CustomCylinderCollider>* collider;
        int64_t sequence;
    };

    // Orders candidates by registration, oldest first.
    struct CandidateRegistrationComparer {
        bool operator()(const RankedCandidate& a, const RankedCandidate& b) const {
            return a.sequence < b.sequence;
        }
    };

    // Removes the collider's pairs, each with its exit.
    void RemovePairsOf(const CustomCylinderCollider* collider);
    // The cell's place in cells_, made empty when missing.
    size_t CellIndex(CellKey key);
    // The registration sequence; unfiled colliders rank last.
    int64_t SequenceOf(const CustomCylinderCollider* collider) const;
    void ClearSpatialIndex();
    // Ranks the candidate when its layer shares a bit with the mask.
    void AddCandidate(const engine::Ref<CustomCylinderCollider>& candidate, int64_t sequence,
                      CustomCollisionLayer mask);
    // Moves the ranked candidates into the list, oldest registration first, each once.
    void SortCandidates(ColliderList& list);
    // Shared by the immediate and the swept check; true when a listener made the collider invalid.
    template <class Overlaps>
    bool CheckImmediately(CustomCylinderCollider* collider, engine::Vector3 from, engine::Vector3 to,
                          Overlaps&& overlaps);
    void NotifyImmediateEnter(const PairState& state, const CustomCylinderCollider& other);

    void MarkEnemiesChangedIfEnemy(CustomCollisionLayer layer);
    void AddToBucket(CustomCylinderCollider* collider, CustomCollisionLayer layer);
    void RemoveFromBucket(const CustomCylinderCollider* collider, CustomCollisionLayer layer);
    // Forgets everything filed about the collider but its place in registeredColliders_.
    void Forget(const CustomCylinderCollider* collider);

    // Nodes of the maps and sets below: a collider that leaves and comes back, and the per-frame sets
    // that are cleared and refilled, reuse nodes instead of allocating.
    std::pmr::unsynchronized_pool_resource nodePool_;

    ColliderList registeredColliders_;
    std::pmr::unordered_set<const CustomCylinderCollider*> registeredSet_{&nodePool_};
    std::pmr::unordered_map<const CustomCylinderCollider*, CustomCollisionLayer> registeredLayers_{
        &nodePool_};
    std::pmr::map<int32_t, ColliderList> layerBuckets_{&nodePool_};
    std::pmr::unordered_map<const CustomCylinderCollider*, int64_t> registrationSequence_{&nodePool_};
    int64_t nextRegistrationSequence_ = 0;

    CollisionPairMap activePairs_{&nodePool_};
    CollisionPairMap framePairs_{&nodePool_};
    std::pmr::unordered_set<CollisionPair, CollisionPairHash> testedPairs_{&nodePool_};
    PairList currentSnapshot_;
    PairList previousSnapshot_;
    std::pmr::unordered_set<CollisionPair, CollisionPairHash> currentKeys_{&nodePool_};
    std::pmr::unordered_set<CollisionPair, CollisionPairHash> previousKeys_{&nodePool_};

    // The grid: a cell's place in cells_ (cells in the order they were made); each cell's members are
    // indices into filedColliders_ (registration order), stored cell after cell in cellMembers_. The
    // arrays are cleared and refilled by each build, never shrunk.
    std::pmr::unordered_map<CellKey, size_t> spatialCells_{&nodePool_};
    std::vector<CellSpan> cells_;
    std::vector<CellEntry> filedColliders_;
    // The cell of each filing, collider by collider, between the two passes of a build.
    std::vector<size_t> filings_;
    std::vector<uint32_t> cellMembers_;

    // A query's candidates before sorting; a collider met in several cells ranks once.
    std::vector<RankedCandidate> rankedCandidates_;
    std::vector<ColliderList> candidateListPool_;
    std::vector<PairList> pairListPool_;

    int64_t indexBuildFrame_ = -1;
    bool indexDirty_ = true;
    uint32_t enemyChangeVersion_ = 0;
    uint32_t indexBuildVersion_ = 0;
};

}  // namespace game
