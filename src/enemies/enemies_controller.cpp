// Sections: helpers; lifetime and the job system; registration and counts; schedule, sync and write-back;
// the per-enemy update; run control; knockbacks; range queries.
#include "enemies/enemies_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/game_event_bus.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemy_animator.h"
#include "enemies/enemy_hero_links.h"
#include "enemies/enemy_movement_job.h"
#include "enemies/states/base_enemy_attack_state.h"
#include "enemies/states/enemy_approach_states.h"
#include "engine/platform/assert.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time.h"
#include "progression/progression_bar_service.h"
#include "run/collision/custom_collision_manager.h"
#include "run/gameplay_manager.h"
#include "run/modes/run_mode_base.h"

namespace game {

namespace {

// At or under this distance to the hero a walker gets a zero direction, since dividing by a length
// near zero would give a huge or undefined one.
constexpr float kMinDirectionLength = 1e-5f;
// A squared length, so it stands for 1e-5 units: a hero position nearer the origin than that
// counts as not known yet.
constexpr float kMinCachedPlayerPositionSq = 1e-10f;
constexpr float kMinKnockbackDuration = 0.01f;
constexpr int kMaxDefaultWorkers = 7;
// Below this many enemies the movement runs on the main thread: it costs less than waking workers.
constexpr int kMovementParallelFrom = 256;

// A core is the main thread's; workers beyond the cores the process may use would only take turns on them.
int DefaultWorkerCount() {
    // One usable core gives 0 workers, four give 3, and sixteen stop at the cap of 7.
    return std::clamp(engine::jobs::UsableCpuCount() - 1, 0, kMaxDefaultWorkers);
}

float LengthSq(const engine::Vector3& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

// Zero, negative and NaN values fail the comparison and take the engine's frame time.
float FrameTimeWhenNotPositive(float deltaTime) {
    return deltaTime > 0.0f ? deltaTime : engine::Time::deltaTime();
}

}  // namespace

EnemiesController::EnemiesController() = default;

// The job works on arrays inside the store, so it must have ended before the members are
// destroyed.
EnemiesController::~EnemiesController() {
    movementJobHandle.Complete();
}

void EnemiesController::Awake() {
    MonoSingleton::Awake();
    // An object that is not the singleton's instance stops here with store and jobSystem still
    // null, which is why other methods test them before use.
    if (!IsInstance()) return;
    registeredEnemies.reserve(MAX_ENEMY_LIMIT);
    enemyHandles.reserve(MAX_ENEMY_LIMIT);
    // Filled rather than reserved, because FindClosestAndListWalkers writes the slots by index and
    // never appends.
    walkersScratch.assign(MAX_ENEMY_LIMIT, EnemyHandle{});
    enemyIndexByEnemy.reserve(MAX_ENEMY_LIMIT);
    activeEnemiesScratch.reserve(MAX_ENEMY_LIMIT);
    pendingKnockbacks.reserve(64);
    store = std::make_unique<EnemyStore>(MAX_ENEMY_LIMIT);
    jobSystem = std::make_unique<engine::jobs::JobSystem>(DefaultWorkerCount());
}

void EnemiesController::OnDestroy() {
    // The store stays: enemies destroyed after the registry still unregister.
    CompletePendingMovementJob();
    // From here on ScheduleJobs returns at its null test, and JobWorkerCount reports 0.
    jobSystem.reset();
}

// The old job system is replaced only after its job has ended. A negative count is taken as 0.
void EnemiesController::SetJobWorkerCount(int workers) {
    CompletePendingMovementJob();
    jobSystem = std::make_unique<engine::jobs::JobSystem>(std::max(workers, 0));
}

int EnemiesController::JobWorkerCount() const {
    return jobSystem ? jobSystem->WorkerCount() : 0;
}

// --- Registration and counts ---

bool EnemiesController::CanRegisterEnemy(const BaseEnemyControl* enemy) const {
    // An enemy already registered passes even when the registry is full; only a new one needs a
    // free place and a store.
    return engine::IsAlive(enemy) && (IsEnemyRegistered(enemy) || (HasRegistrationCapacity() && store));
}

bool EnemiesController::IsEnemyRegistered(const BaseEnemyControl* enemy) const {
    return enemy != nullptr && enemyIndexByEnemy.contains(enemy);
}

// The pointer serves as a key and is not dereferenced here, so the lookup does not depend on the
// enemy's state.
int EnemiesController::IndexOf(const BaseEnemyControl* enemy) const {
    const auto found = enemyIndexByEnemy.find(enemy);
    return found == enemyIndexByEnemy.end() ? -1 : found->second;
}

void EnemiesController::RegisterEnemy(BaseEnemyControl* enemy) {
    // CanRegisterEnemy also accepts registered enemies, so the first test is what prevents a
    // second entry.
    if (IsEnemyRegistered(enemy) || !CanRegisterEnemy(enemy)) return;
    // The count is read before the append and so equals the index the enemy is about to take: with
    // three registered, the fourth gets 3. Moving this below emplace_back would store an index one
    // too high.
    enemyIndexByEnemy.emplace(enemy, RegisteredCount());
    registeredEnemies.emplace_back(enemy);
    enemyHandles.push_back(store->Add(enemy));
    if (EnemyAnimator* animator = enemy->GetEnemyAnimator()) {
        const engine::Ref<GameplayManager>& manager = GameplayManager::Instance();
        // Without a run manager the animator plays at speed 1 and unpaused.
        animator->SetGameplaySpeed(manager ? manager->TimeMulti() : 1.0f);
        animator->SetGameplayPaused(manager && manager->IsGameplayPaused());
    }
}

void EnemiesController::UnregisterEnemy(BaseEnemyControl* enemy) {
    // The job has to end before the store loses an entry and the indices shift under it.
    CompletePendingMovementJob();
    const int index = IndexOf(enemy);
    if (index < 0) return;
    store->Remove(enemyHandles[static_cast<size_t>(index)]);
    // Erasing in place instead of swapping in the last enemy keeps the registry order that range
    // queries and the walker list follow. Both vectors lose the same index, so an enemy and its
    // handle stay side by side.
    registeredEnemies.erase(registeredEnemies.begin() + index);
    enemyHandles.erase(enemyHandles.begin() + index);
    enemyIndexByEnemy.erase(enemy);
    // Removing index 2 of five leaves the former 3 and 4 at 2 and 3, and the map is rewritten for
    // just those two.
    for (int later = index; later < RegisteredCount(); ++later)
        enemyIndexByEnemy[registeredEnemies[static_cast<size_t>(later)].Raw()] = later;
}

// The kill is counted first, so both the recorded score and the event's listeners see the new
// total. With no run manager the kill is recorded as well.
void EnemiesController::OnEnemyKilled() {
    EnemyRemain = std::max(0, EnemyRemain - 1);
    TotalKill += 1;
    const engine::Ref<GameplayManager>& manager = GameplayManager::Instance();
    if (!manager || manager->RunMode().RecordsProgression())
        ProgressionBarService::RecordEnemyKill(TotalKill);
    GameEventManager::OnEnemyKillProgressChanged.Invoke();
}

// Lowers the live count without touching TotalKill or raising the progress event. The count stops
// at 0.
void EnemiesController::OnEnemyRemovedWithoutDeath() {
    EnemyRemain = std::max(0, EnemyRemain - 1);
}

void EnemiesController::SetTotalStageEnemies(int total) {
    TotalStageEnemies = total;
    GameEventManager::OnEnemyKillProgressChanged.Invoke();
}

void EnemiesController::AddTotalStageEnemies(int count) {
    // Zero and negative counts change nothing and raise no event.
    if (count < 1) return;
    TotalStageEnemies += count;
    GameEventManager::OnEnemyKillProgressChanged.Invoke();
}

// Leaves the registry and the store as they are and raises no event; a caller that needs listeners
// told does so itself, as ClearAllActiveEnemiesSilent does. Dropping the cached hero position
// makes the next GetCachedPlayerPos read it anew.
void EnemiesController::ResetStats() {
    pendingKnockbacks.clear();
    EnemyRemain = 0;
    TotalKill = 0;
    TotalStageEnemies = 0;
    hasCachedPlayerPosition = false;
    cachedPlayerPosition = engine::Vector3(0.0f);
    closestEnemyIndex = -1;
}

// Until the hero stands away from the origin, each call asks again and returns the zero vector.
// The first usable position is then kept until ResetStats, whatever the hero does meanwhile.
engine::Vector3 EnemiesController::GetCachedPlayerPos() {
    if (!hasCachedPlayerPosition) {
        const engine::Vector3 hero = EnemyHeroLinks::GetPlayerPosition();
        if (LengthSq(hero) >= kMinCachedPlayerPositionSq) {
            cachedPlayerPosition = hero;
            hasCachedPlayerPosition = true;
        }
    }
    return cachedPlayerPosition;
}

// --- Frame loop ---

void EnemiesController::ScheduleJobs(float deltaTime) {
    // A job still pending keeps its arrays, so a second call before the sync schedules nothing.
    if (!store || !jobSystem || IsCombatFrozenForPlayerDeath() || hasPendingJob || registeredEnemies.empty())
        return;
    const engine::Vector3 hero = GetCachedPlayerPos();
    EnemyStore& a = *store;
    const int count = a.Count();
    // Each entry is its own: the store's order serves as well as the registry's.
    for (int i = 0; i < count; ++i) {
        BaseEnemyControl* enemy = a.Owner(i);
        if (enemy == nullptr || !enemy->IsActiveState()) {
            // The arrays keep their values from the last pass, so both flags must be cleared, or
            // the sync would treat a disabled enemy as a walker or as the closest one.
            a.MovingStates[i] = false;
            a.ActiveStates[i] = false;
            continue;
        }
        const engine::Vector3 position = a.Place(i);
        // Set before the walking test, because a standing enemy also competes for closest to the
        // hero.
        a.Positions[i] = position;
        a.ActiveStates[i] = true;
        const bool walking = enemy->IsInState(enemy->MovingState()) && enemy->CanMove();
        a.MovingStates[i] = walking;
        // The job reads only the position of an enemy that stands.
        if (!walking) continue;
        const EnemyStats stats = enemy->Stats();
        a.Rotations[i] = a.Facing(i);
        a.StartPositions[i] = enemy->StartMovingPosition;
        a.Speeds[i] = stats.MovementSpeed;
        a.AttackDistances[i] = enemy->AttackDistance();
        a.HightForces[i] = stats.HightForce;
        // The timer lives on the enemy and is advanced here on the main thread; the job gets a
        // copy of the new value.
        enemy->MovementTimer += deltaTime;
        a.MovementTimers[i] = enemy->MovementTimer;
        // An offset of (3, 0, 4) has length 5 and gives the direction (0.6, 0, 0.8).
        const engine::Vector3 toHero = hero - position;
        const float length = std::sqrt(LengthSq(toHero));
        a.Directions[i] = length > kMinDirectionLength ? toHero / length : engine::Vector3(0.0f);
    }
    // The job's own fields have to be set before scheduling, as workers may start on it at once.
    a.MovementJob.DeltaTime = deltaTime;
    a.MovementJob.RotationSpeed = enemyRotationSpeed;
    a.MovementJob.PlayerPosition = hero;
    movementJobHandle =
        jobSystem->ScheduleParallelFor(a.MovementJob, count, kMovementBatchSize, kMovementParallelFrom);
    // Opens the store's pass with the job's handle; CompletePendingMovementJob closes it with
    // EndPass.
    a.BeginPass(movementJobHandle);
    // Enemies registered between now and the sync have no results, so the sync goes by this count
    // and not by the registry's size then.
    scheduledCount = count;
    hasPendingJob = true;
}

// Ends the job, places the walkers, applies knockbacks and only then starts attacks. Arrivals come
// last because a state change may unregister enemies. isSyncing turns away a nested call made from
// within one of these steps.
void EnemiesController::CompleteJobsAndSync(float deltaTime) {
    if (isSyncing || !hasPendingJob) return;
    // Copied first, because CompletePendingMovementJob sets scheduledCount back to 0.
    const int count = scheduledCount;
    isSyncing = true;
    // Lowers the flag on every way out, the early return during the death sequence included; a
    // flag left raised would block all later syncs.
    struct ClearOnExit {
        bool& flag;
        ~ClearOnExit() { flag = false; }
    } clearSyncing{isSyncing};
    CompletePendingMovementJob();
    // The job has ended by now, but its results are dropped and the enemies keep their places.
    if (IsCombatFrozenForPlayerDeath()) return;
    // The walkers take their new places first: a knockback starts from where its enemy stands.
    const size_t walkerCount = TakeMovementResults(count);
    ApplyQueuedKnockbacks(FrameTimeWhenNotPositive(deltaTime));
    StartArrivals(walkerCount);
}

// Here i is an index in the registry and entry the matching one in the store; the two orders may
// differ, so the handle links them. The closest enemy is kept as a registry index, while the
// walkers are kept as handles.
size_t EnemiesController::FindClosestAndListWalkers(int count) {
    const EnemyStore& a = *store;
    // The nearest from the job's results alone; a standing enemy is touched only when it is the nearest so
    // far. The walkers are listed on the way.
    float best = std::numeric_limits<float>::max();
    size_t walkerCount = 0;
    for (int i = 0; i < count; ++i) {
        const EnemyHandle handle = enemyHandles[static_cast<size_t>(i)];
        const int entry = a.DenseIndex(handle);
        // Written for every index and kept for a walker: the list never outgrows the registry.
        walkersScratch[walkerCount] = handle;
        // The slot just written survives only if the count moves on. With walking flags 0, 1, 0,
        // 1, slot 0 takes enemy 0 and then 1, slot 1 takes 2 and then 3, which leaves 1 and 3 and
        // a count of 2.
        walkerCount += a.MovingStates[entry] ? 1U : 0U;
        // Of two enemies equally near, the one with the lower index stays. Written as a negated
        // less-than, the test also passes over a NaN distance.
        if (!a.ActiveStates[entry] || !(a.DistancesSqToPlayer[entry] < best)) continue;
        if (a.Owner(entry) == nullptr) continue;
        best = a.DistancesSqToPlayer[entry];
        closestEnemyIndex = i;
    }
    return walkerCount;
}

// The run's state is read for each arrival, since an earlier one in the same sync may have changed
// it. The enemy's own state is tested again too: it was walking when the job was scheduled and may
// have left that state since.
void EnemiesController::StartAttackOnArrival(BaseEnemyControl& enemy) {
    const engine::Ref<GameplayManager>& manager = GameplayManager::Instance();
    const bool inLoop = !manager || manager->CurrentState() == GameplayState::Loop;
    if (!inLoop || !enemy.CanEnterAttackFromMovement() || !enemy.IsInState(enemy.MovingState())) return;
    if (EnemyHeroLinks::PlayerUntargetable()) {
        enemy.ChangeState(enemy.IdleState());
    } else {
        enemy.ChangeState(enemy.AttackState());
    }
}

size_t EnemiesController::TakeMovementResults(int count) {
    OSTIV_ASSERT(!hasPendingJob, "the movement job's results are read once it has completed");
    // Cleared before the early return, so that a sync with nothing to read leaves no closest enemy
    // from an earlier one.
    closestEnemyIndex = -1;
    // Keeps the search within both the registry and the fixed size of walkersScratch.
    const int m = std::min({count, RegisteredCount(), MAX_ENEMY_LIMIT});
    if (m <= 0) return 0;
    EnemyStore& a = *store;
    const size_t walkerCount = FindClosestAndListWalkers(m);
    for (size_t walker = 0; walker < walkerCount; ++walker) {
        const int entry = a.DenseIndex(walkersScratch[walker]);
        if (a.Owner(entry) == nullptr) continue;
        // Only walkers are written back; a standing enemy's rotation was not refreshed for this
        // job.
        a.MoveTo(entry, a.Positions[entry]);
        a.SetFacing(entry, a.Rotations[entry]);
    }
    return walkerCount;
}

// Handles are used instead of indices because each ChangeState may unregister an enemy and shift
// what follows. The entry is therefore looked up afresh for every walker, after Contains has
// confirmed the handle.
void EnemiesController::StartArrivals(size_t walkerCount) {
    EnemyStore& a = *store;
    for (size_t walker = 0; walker < walkerCount; ++walker) {
        // A walker an arrival unregistered is left out.
        const EnemyHandle handle = walkersScratch[walker];
        if (!a.Contains(handle)) continue;
        const int entry = a.DenseIndex(handle);
        BaseEnemyControl* enemy = a.Owner(entry);
        // Most walkers are still out of range: the run's state is asked only for those that arrived.
        if (enemy != nullptr && a.ReachedAttackRange[entry]) StartAttackOnArrival(*enemy);
    }
}

void EnemiesController::OnUpdate(float deltaTime) {
    if (IsCombatFrozenForPlayerDeath()) return;
    const engine::Vector3 hero = GetCachedPlayerPos();
    // An update may unregister enemies: the count is read again for every index.
    for (size_t i = 0; i < registeredEnemies.size(); ++i) {
        // Asked again for each enemy, because an update may itself start the hero's death
        // sequence, and the remaining enemies must then stand still.
        if (IsCombatFrozenForPlayerDeath()) break;
        BaseEnemyControl* enemy = registeredEnemies[i].Get();
        // Dying enemies are no longer active but still need updates; disabled ones are skipped.
        if (enemy == nullptr || !(enemy->IsActiveState() || enemy->IsDying())) continue;
        enemy->OnUpdate(deltaTime, hero);
    }
}

// --- Run control ---

void EnemiesController::FreezeCombatForPlayerDeath() {
    CompletePendingMovementJob();
    // Pushes queued before the death are discarded here, because UpdateQueuedKnockbacks does not
    // test for the freeze.
    pendingKnockbacks.clear();
    for (const auto& entry : registeredEnemies) {
        if (BaseEnemyControl* enemy = entry.Get(); enemy != nullptr && enemy->IsActiveState())
            enemy->FreezeCombatForPlayerDeath();
    }
}

// Without a run manager combat is never frozen.
bool EnemiesController::IsCombatFrozenForPlayerDeath() const {
    const engine::Ref<GameplayManager>& manager = GameplayManager::Instance();
    return manager && manager->IsPlayerDeathSequenceRunning();
}

// Enemies waiting disabled are included, so that they come back at the run's current speed; later
// ones get it in RegisterEnemy.
void EnemiesController::SetGameplaySpeed(float speed) {
    for (const auto& entry : registeredEnemies) {
        BaseEnemyControl* enemy = entry.Get();
        if (EnemyAnimator* animator = enemy != nullptr ? enemy->GetEnemyAnimator() : nullptr)
            animator->SetGameplaySpeed(speed);
    }
}

void EnemiesController::SetGameplayPaused(bool paused) {
    for (const auto& entry : registeredEnemies) {
        BaseEnemyControl* enemy = entry.Get();
        if (EnemyAnimator* animator = enemy != nullptr ? enemy->GetEnemyAnimator() : nullptr)
            animator->SetGameplayPaused(paused);
    }
}

// The results of a job completed here and not taken by the sync are dropped: the enemies never moved.
void EnemiesController::CompletePendingMovementJob() {
    // The wait comes first: the pass may be closed and the flags cleared only when no worker uses
    // the arrays.
    movementJobHandle.Complete();
    if (store) store->EndPass();
    hasPendingJob = false;
    scheduledCount = 0;
}

// The knockbacks read where the enemies stand from the store, which their transforms write.
void EnemiesController::FreezeMovementForExternalDisplacement() {
    CompletePendingMovementJob();
}

void EnemiesController::UpdateQueuedKnockbacks(float deltaTime) {
    // ApplyQueuedKnockbacks asserts that no job is pending.
    CompletePendingMovementJob();
    ApplyQueuedKnockbacks(FrameTimeWhenNotPositive(deltaTime));
}

void EnemiesController::ClearAllActiveEnemiesSilent() {
    CompletePendingMovementJob();
    // Walks a copy, since deactivating an enemy may change the list of active ones. Each copied
    // pointer is tested again because an earlier deactivation may have destroyed its enemy.
    BaseEnemyControl::CopyActiveTo(activeEnemiesScratch);
    for (BaseEnemyControl* enemy : activeEnemiesScratch) {
        if (engine::IsAlive(enemy) && enemy->gameObject()->activeSelf())
            enemy->gameObject()->SetActive(false);
    }
    activeEnemiesScratch.clear();
    // Reaches registered enemies that the active list did not hold. Nothing run by this
    // deactivation may unregister an enemy, as erasing from the vector would invalidate the loop.
    for (const auto& entry : registeredEnemies) {
        if (BaseEnemyControl* enemy = entry.Get()) enemy->gameObject()->SetActive(false);
    }
    // The two vectors, the map and the store describe the same enemies and have to be emptied
    // together.
    registeredEnemies.clear();
    enemyHandles.clear();
    enemyIndexByEnemy.clear();
    if (store) store->Clear();
    ResetStats();
    GameEventManager::OnEnemyKillProgressChanged.Invoke();
}

void EnemiesController::PlaceEnemy(BaseEnemyControl& enemy, engine::Vector3 position) {
    const engine::Ref<EnemiesController>& registry = Instance();
    const int index = registry ? registry->IndexOf(&enemy) : -1;
    // With no registry or an unregistered enemy the index is -1, and the transform is set
    // directly.
    if (index >= 0) {
        registry->store->MoveTo(registry->EntryOf(index), position);
        return;
    }
    enemy.transform()->SetPosition(position);
    if (CustomCollisionManager::HasInstance()) CustomCollisionManager::Instance()->InvalidateQueryIndex();
}

// --- Knockback ---

bool EnemiesController::QueueKnockback(BaseEnemyControl* enemy, engine::Vector3 displacement) {
    return QueueKnockback(enemy, displacement, knockbackDuration);
}

bool EnemiesController::QueueKnockback(BaseEnemyControl* enemy, engine::Vector3 displacement,
                                       float duration) {
    // The null test stands first because the rules are asked of the enemy itself.
    if (!engine::IsAlive(enemy) || !enemy->CanReceiveKnockbackByRules() || LengthSq(displacement) == 0.0f ||
        !IsEnemyRegistered(enemy))
        return false;
    // Keeps the time above zero, as ApplyQueuedKnockbacks divides by it.
    duration = std::max(duration, kMinKnockbackDuration);
    // Each enemy has at most one entry. If 1 unit with 0.05 s left meets a push of 2 units for
    // 0.15 s along the same line, 3 units remain over 0.15 s.
    for (PendingKnockback& pending : pendingKnockbacks) {
        if (pending.Enemy.Raw() != enemy) continue;
        pending.RemainingDisplacement += displacement;
        pending.TimeRemaining = std::max(pending.TimeRemaining, duration);
        return true;
    }
    pendingKnockbacks.push_back({enemy, displacement, duration});
    return true;
}

void EnemiesController::ApplyQueuedKnockbacks(float deltaTime) {
    if (!store) return;
    OSTIV_ASSERT(!hasPendingJob, "knockbacks move the job's positions only while no job is pending");
    // Runs from the back, so that erasing an entry does not shift those still to be visited.
    for (size_t entry = pendingKnockbacks.size(); entry-- > 0;) {
        PendingKnockback& pending = pendingKnockbacks[entry];
        BaseEnemyControl* enemy = pending.Enemy.Get();
        const int index = IndexOf(enemy);
        // An enemy that has left the registry, or that its rules now protect, loses the rest of
        // its push.
        if (enemy == nullptr || index < 0 || index >= MAX_ENEMY_LIMIT ||
            !enemy->CanReceiveKnockbackByRules()) {
            pendingKnockbacks.erase(pendingKnockbacks.begin() + static_cast<std::ptrdiff_t>(entry));
            continue;
        }
        // Dividing by the time left keeps the speed even: 3 units over 0.15 s in frames of 0.05 s
        // take a third of 3, half of 2 and then all of 1, so 1 unit each. A frame as long as the
        // time left takes the whole remainder.
        const float fraction = pending.TimeRemaining > deltaTime ? deltaTime / pending.TimeRemaining : 1.0f;
        const engine::Vector3 step = pending.RemainingDisplacement * fraction;
        const int at = EntryOf(index);
        store->MoveTo(at, store->Place(at) + step);
        // The start of the walk shifts with the enemy, so the push does not alter the offset
        // between the two.
        enemy->StartMovingPosition += step;
        // True in the same case that took the whole remainder. The reference pending is invalid
        // after the erase and is not used again.
        if (pending.TimeRemaining - deltaTime <= 0.0f) {
            pendingKnockbacks.erase(pendingKnockbacks.begin() + static_cast<std::ptrdiff_t>(entry));
        } else {
            pending.RemainingDisplacement -= step;
            pending.TimeRemaining -= deltaTime;
        }
    }
}

// --- Queries ---

void EnemiesController::GetEnemiesInRange(engine::Vector3 centerPosition, float range,
                                          std::vector<BaseEnemyControl*>& result) const {
    FindEnemiesInRange(centerPosition, range, result, nullptr);
}

void EnemiesController::GetEnemiesInRange(engine::Vector3 centerPosition, float range,
                                          std::vector<BaseEnemyControl*>& result,
                                          std::vector<float>& distancesSq) const {
    FindEnemiesInRange(centerPosition, range, result, &distancesSq);
}

void EnemiesController::FindEnemiesInRange(engine::Vector3 centerPosition, float range,
                                           std::vector<BaseEnemyControl*>& result,
                                           std::vector<float>* distancesSq) const {
    result.clear();
    if (distancesSq != nullptr) distancesSq->clear();
    const float rangeSq = range * range;
    const int count = std::min(RegisteredCount(), MAX_ENEMY_LIMIT);
    for (int i = 0; i < count; ++i) {
        BaseEnemyControl* enemy = registeredEnemies[static_cast<size_t>(i)].Get();
        if (enemy == nullptr || !enemy->IsActiveState()) continue;
        // While a job is pending these are the places from before its movement, which the sync
        // applies later.
        const engine::Vector3 position = store->Place(EntryOf(i));
        const float distanceSq = LengthSq(position - centerPosition);
        // The edge counts as inside: with range 5, an enemy offset by (3, 0, 4) has 25 against 25
        // and is found. A NaN distance is left out.
        if (!(distanceSq <= rangeSq)) continue;
        result.push_back(enemy);
        if (distancesSq != nullptr) distancesSq->push_back(distanceSq);
    }
}

// Allocates a new vector on each call; a frequent caller can keep its own and use the overload
// that fills it.
std::vector<BaseEnemyControl*> EnemiesController::GetEnemiesInRange(engine::Vector3 centerPosition,
                                                                    float range) const {
    std::vector<BaseEnemyControl*> result;
    GetEnemiesInRange(centerPosition, range, result);
    return result;
}

BaseEnemyControl* EnemiesController::ClosestEnemy() const {
    // The index dates from the last sync, and the registry may have shrunk since.
    if (closestEnemyIndex < 0 || closestEnemyIndex >= RegisteredCount()) return nullptr;
    return registeredEnemies[static_cast<size_t>(closestEnemyIndex)].Get();
}

}  // namespace game
