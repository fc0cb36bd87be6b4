/*
 * Keeps the enemies packed at indices 0 to Count() - 1, so that the movement job can walk plain
 * arrays, while handles made of a slot and a generation stay valid as entries shift. Adding
 * appends, and removing moves the last entry into the gap and redirects its slot. Each enemy's
 * transform is bound to its elements of places_ and facings_, which are separate from the arrays
 * the job writes. BeginPass marks a pass as running, and Remove and Clear assert that none is.
 */
#include "enemies/enemy_store.h"

#include <algorithm>
#include <numeric>

#include "enemies/base_enemy_control.h"
#include "engine/platform/assert.h"
#include "engine/scene/transform.h"

namespace game {

// The job holds references to the arrays, so these must be constructed before it and stay where
// they are for as long as it is used. Its initialisers follow the field order of EnemyMovementJob.
EnemyStore::EnemyStore(int capacity)
    : Positions(capacity),
      Rotations(capacity),
      StartPositions(capacity),
      Directions(capacity),
      Speeds(capacity),
      MovingStates(capacity),
      AttackDistances(capacity),
      HightForces(capacity),
      MovementTimers(capacity),
      ActiveStates(capacity),
      DistancesSqToPlayer(capacity),
      ReachedAttackRange(capacity),
      MovementJob{Positions,
                  Rotations,
                  StartPositions,
                  Directions,
                  Speeds,
                  MovingStates,
                  0.0f,
                  0.0f,
                  engine::Vector3(0.0f),
                  AttackDistances,
                  HightForces,
                  MovementTimers,
                  ActiveStates,
                  DistancesSqToPlayer,
                  ReachedAttackRange},
      capacity_(std::max(capacity, 0)) {
    const auto slots = static_cast<size_t>(capacity_);
    // A generation of 0 is never given out: a default handle matches nothing.
    slotGenerations_.assign(slots, 1);
    slotEntries_.assign(slots, 0);
    // Slot 0 is taken first.
    freeSlots_.resize(slots);
    // Filled from the back because slots are taken from there: three slots read 2, 1, 0.
    std::iota(freeSlots_.rbegin(), freeSlots_.rend(), 0U);
    entrySlots_.reserve(slots);
    owners_.reserve(slots);
    transforms_.reserve(slots);
    // Sized in full at once, since transforms hold pointers to single elements; a reallocation
    // would leave them dangling.
    places_.assign(slots, engine::Vector3(0.0f));
    facings_.assign(slots, engine::IdentityRotation());
    moved_.reserve(slots);
}

EnemyStore::~EnemyStore() {
    // A transform may outlive the store and must not keep pointing into its arrays.
    for (int index = 0; index < Count(); ++index) Unbind(index);
}

void EnemyStore::Unbind(int index) {
    engine::Transform* transform = transforms_[static_cast<size_t>(index)].Get();
    if (transform == nullptr) return;
    transform->BindPositionSlot(nullptr);
    transform->BindRotationSlot(nullptr);
}

EnemyHandle EnemyStore::Add(BaseEnemyControl* enemy) {
    OSTIV_ASSERT(!IsFull(), "an enemy is added only while the store has room");
    OSTIV_ASSERT(enemy != nullptr, "the store holds existing enemies");
    OSTIV_ASSERT(enemy->transform()->parent() == nullptr,
                 "an enemy's place in the store is its world position");
    const uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    // Read before the lists below grow, so it is the index of the new entry. The job's arrays are
    // not written here: at this index they hold whatever was there before until someone fills
    // them.
    const auto index = static_cast<size_t>(Count());
    slotEntries_[slot] = static_cast<uint32_t>(index);
    entrySlots_.push_back(slot);
    owners_.emplace_back(enemy);
    engine::Transform* transform = enemy->transform();
    transforms_.emplace_back(transform);
    transform->BindPositionSlot(&places_[index]);
    transform->BindRotationSlot(&facings_[index]);
    moved_.push_back(0);
    return {slot, slotGenerations_[slot]};
}

int EnemyStore::DenseIndex(EnemyHandle handle) const {
    OSTIV_ASSERT(Contains(handle), "a handle is used only while its enemy is in the store");
    return static_cast<int>(slotEntries_[handle.slot]);
}

// Takes constant time but changes the order: removing A from A, B, C leaves C, B. An index kept
// from before may then name another enemy, while C's handle still finds it.
void EnemyStore::Remove(EnemyHandle handle) {
    OSTIV_ASSERT(!passRunning_, "nothing leaves the store while the movement job walks it");
    const int index = DenseIndex(handle);
    const int last = Count() - 1;
    // A removed enemy leaves the grid by its own collider: its move is forgotten with it.
    movedCount_ -= moved_[static_cast<size_t>(index)];
    // Must come before the move, which puts the last enemy's transform at this index; unbinding
    // afterwards would detach that one instead.
    Unbind(index);
    if (index != last) MoveEntry(last, index);
    entrySlots_.pop_back();
    owners_.pop_back();
    transforms_.pop_back();
    moved_.pop_back();
    // Old handles to this slot stop matching: one with generation 1 fails once the slot is at 2.
    // The slot itself is the next to be reused.
    ++slotGenerations_[handle.slot];
    freeSlots_.push_back(handle.slot);
}

// Every array with per-enemy data has to be copied here, or the moved enemy would take over the
// removed one's value.
void EnemyStore::MoveEntry(int from, int to) {
    Positions[to] = Positions[from];
    Rotations[to] = Rotations[from];
    StartPositions[to] = StartPositions[from];
    Directions[to] = Directions[from];
    Speeds[to] = Speeds[from];
    MovingStates[to] = MovingStates[from];
    AttackDistances[to] = AttackDistances[from];
    HightForces[to] = HightForces[from];
    MovementTimers[to] = MovementTimers[from];
    ActiveStates[to] = ActiveStates[from];
    DistancesSqToPlayer[to] = DistancesSqToPlayer[from];
    ReachedAttackRange[to] = ReachedAttackRange[from];
    const auto source = static_cast<size_t>(from);
    const auto target = static_cast<size_t>(to);
    const uint32_t slot = entrySlots_[source];
    entrySlots_[target] = slot;
    slotEntries_[slot] = static_cast<uint32_t>(to);
    owners_[target] = std::move(owners_[source]);
    transforms_[target] = std::move(transforms_[source]);
    places_[target] = places_[source];
    facings_[target] = facings_[source];
    // Rebound only after the place and facing were copied, so the new elements already hold this
    // enemy's values.
    if (engine::Transform* transform = transforms_[target].Get()) {
        transform->BindPositionSlot(&places_[target]);
        transform->BindRotationSlot(&facings_[target]);
    }
    // The flag travels with its enemy, so movedCount_ needs no change.
    moved_[target] = moved_[source];
}

void EnemyStore::Clear() {
    OSTIV_ASSERT(!passRunning_, "nothing leaves the store while the movement job walks it");
    for (int index = 0; index < Count(); ++index) Unbind(index);
    // Generations rise here too, so handles from before the clearing match nothing, even when
    // their slots are given out again.
    for (const uint32_t slot : entrySlots_) {
        ++slotGenerations_[slot];
        freeSlots_.push_back(slot);
    }
    entrySlots_.clear();
    owners_.clear();
    transforms_.clear();
    moved_.clear();
    movedCount_ = 0;
}

void EnemyStore::MoveTo(int index, engine::Vector3 position) {
    // Not the job's arrays: they stay its own while it runs.
    places_[static_cast<size_t>(index)] = position;
    char& moved = moved_[static_cast<size_t>(index)];
    // Counts enemies, not calls: the first move adds 1, a repeated one adds 0.
    movedCount_ += 1 - moved;
    moved = 1;
}

void EnemyStore::ForgetMoves() {
    if (movedCount_ == 0) return;
    std::fill(moved_.begin(), moved_.end(), 0);
    movedCount_ = 0;
}

void EnemyStore::BeginPass(const engine::jobs::JobHandle& job) {
    OSTIV_ASSERT(!passRunning_, "one movement job walks the store at a time");
    // Names the same twelve arrays the job refers to; an array added to the job belongs in this
    // list as well.
    engine::jobs::SetJobDataOwner(job, Positions, Rotations, StartPositions, Directions, Speeds, MovingStates,
                                  AttackDistances, HightForces, MovementTimers, ActiveStates,
                                  DistancesSqToPlayer, ReachedAttackRange);
    passRunning_ = true;
}

}  // namespace game
