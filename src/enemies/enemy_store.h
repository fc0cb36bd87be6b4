#pragma once

#include <cstdint>
#include <vector>

#include "enemies/enemy_movement_job.h"
#include "engine/jobs/fixed_array.h"
#include "engine/jobs/job_handle.h"
#include "engine/object.h"
#include "engine/platform/math.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class BaseEnemyControl;

// Names an enemy's place in the store for as long as it stays there: the slot's generation moves on when
// the enemy leaves, so an old handle no longer matches.
struct EnemyHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;
};

// The hot state of every registered enemy in dense arrays, entry 0 to Count() - 1, addressed through
// handles. Adding appends at the end; removing moves the last entry into the freed place (swap and pop)
// and updates its slot, so both take constant time. The movement job reads and writes its arrays in place
// between BeginPass and EndPass; nothing is removed while it runs, and an enemy added then lies past the
// range it walks. Main thread only, but for the job's batches.
//
// Each enemy's transform keeps its position and rotation in the store (Place, Facing): the arrays are
// made for the capacity once, so an entry's slots move only by swap and pop, which binds the moved
// transform again. The job works on its own arrays, filled from these at the schedule and copied back at
// the sync, since the frame reads and moves enemies while it runs.
//
// The store is the one writer of a registered enemy's position (MoveTo) and keeps the set of enemies it
// moved since the collision grid last filed them: the grid reads that set instead of being told.
class EnemyStore {
public:
    template <class T>
    using Array = engine::jobs::FixedArray<T>;

    explicit EnemyStore(int capacity);
    // Gives every transform it holds its own fields back.
    ~EnemyStore();
    EnemyStore(const EnemyStore&) = delete;
    EnemyStore& operator=(const EnemyStore&) = delete;

    int Capacity() const { return capacity_; }
    int Count() const { return static_cast<int>(owners_.size()); }
    bool IsFull() const { return Count() >= capacity_; }

    // Appends the enemy, a root of its scene, and binds its transform's position and rotation to the new
    // entry; the store must not be full. Its job entries are written by the next schedule.
    EnemyHandle Add(BaseEnemyControl* enemy);
    // Frees the handle's entry; the last entry takes its place. Not during a pass.
    void Remove(EnemyHandle handle);
    // Forgets every entry; every handle given out stops matching. Not during a pass.
    void Clear();
    bool Contains(EnemyHandle handle) const {
        return handle.slot < slotGenerations_.size() && slotGenerations_[handle.slot] == handle.generation;
    }
    // The handle's entry in the dense arrays; the handle must match.
    int DenseIndex(EnemyHandle handle) const;

    // By dense index: the enemy (nullptr once destroyed), its transform (read only while it is alive), and
    // where it stands and faces, which its transform reads and writes.
    BaseEnemyControl* Owner(int index) const { return owners_[static_cast<size_t>(index)].Get(); }
    engine::Transform& TransformOf(int index) const { return *transforms_[static_cast<size_t>(index)].Raw(); }
    engine::Vector3 Place(int index) const { return places_[static_cast<size_t>(index)]; }
    engine::Quaternion Facing(int index) const { return facings_[static_cast<size_t>(index)]; }
    void SetFacing(int index, engine::Quaternion rotation) {
        facings_[static_cast<size_t>(index)] = rotation;
    }

    // Places the enemy of that entry and adds it to the moved set.
    void MoveTo(int index, engine::Vector3 position);
    // The moved set: each entry once, from its first move to ForgetMoves.
    bool HasMoves() const { return movedCount_ > 0; }
    bool WasMoved(int index) const { return moved_[static_cast<size_t>(index)] != 0; }
    void ForgetMoves();

    // The movement job runs between the two: its arrays belong to it.
    void BeginPass(const engine::jobs::JobHandle& job);
    void EndPass() { passRunning_ = false; }
    bool IsPassRunning() const { return passRunning_; }

    // The job's arrays (see EnemyMovementJob), by dense index.
    Array<engine::Vector3> Positions;
    Array<engine::Quaternion> Rotations;
    Array<engine::Vector3> StartPositions;
    Array<engine::Vector3> Directions;
    Array<float> Speeds;
    Array<bool> MovingStates;
    Array<float> AttackDistances;
    Array<float> HightForces;
    Array<float> MovementTimers;
    Array<bool> ActiveStates;
    Array<float> DistancesSqToPlayer;
    Array<bool> ReachedAttackRange;
    // Bound to the arrays above; its shared inputs are set before each schedule.
    EnemyMovementJob MovementJob;

private:
    // Copies the entry at `from` over the one at `to`, slot table and transform binding included.
    void MoveEntry(int from, int to);
    // Returns the entry's transform, when it still exists, to its own fields.
    void Unbind(int index);

    int capacity_;
    // By slot: its generation and, while taken, its entry.
    std::vector<uint32_t> slotGenerations_;
    std::vector<uint32_t> slotEntries_;
    std::vector<uint32_t> freeSlots_;
    // By dense index: the slot naming the entry, and the main thread's state of the enemy.
    std::vector<uint32_t> entrySlots_;
    std::vector<engine::Ref<BaseEnemyControl>> owners_;
    std::vector<engine::Ref<engine::Transform>> transforms_;
    // Sized to the capacity once: the transforms hold their addresses.
    std::vector<engine::Vector3> places_;
    std::vector<engine::Quaternion> facings_;
    std::vector<char> moved_;
    int movedCount_ = 0;
    bool passRunning_ = false;
};

}  // namespace game
