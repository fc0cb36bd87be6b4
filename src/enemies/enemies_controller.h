#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/mono_singleton.h"
#include "enemies/enemy_store.h"
#include "enemies/pending_knockback.h"
#include "engine/jobs/job_handle.h"
#include "engine/jobs/job_system.h"
#include "engine/object.h"
#include "engine/platform/math.h"

namespace game {

class BaseEnemyControl;

// The run's enemy registry: every enemy instance set up for combat, by index (at most MAX_ENEMY_LIMIT),
// the parallel movement of the walkers, queued knockbacks, range queries and the run's enemy counts.
// A pooled enemy keeps its index while it waits disabled; every loop skips it through IsActiveState.
// Beneath the registry's order, the enemies' hot state lies in an EnemyStore, reached by each one's handle.
//
// Thread contract: everything here is main thread. The movement job runs on the job system's workers from
// ScheduleJobs to the next CompleteJobsAndSync; until then the arrays belong to it, and every operation
// that reads or writes them or shifts indices completes the job first.
class EnemiesController : public MonoSingleton<EnemiesController> {
public:
    static constexpr int MAX_ENEMY_LIMIT = 1000;
    static constexpr int kMovementBatchSize = 64;

    // Set on the object.
    float enemyRotationSpeed = 10.0f;
    float knockbackDuration = 0.15f;

    // Live enemies (spawned, not yet dead or removed), kills this run and the stage's planned total.
    int EnemyRemain = 0;
    int TotalKill = 0;
    int TotalStageEnemies = 0;

    EnemiesController();
    EnemiesController(const EnemiesController&) = delete;
    EnemiesController& operator=(const EnemiesController&) = delete;
    ~EnemiesController() override;

    void Awake() override;
    void OnDestroy() override;

    // Replaces the job system (completing a pending job first); 0 workers runs the job inline at its sync.
    void SetJobWorkerCount(int workers);
    int JobWorkerCount() const;

    // --- Registration and counts ---
    // Nothing when already registered or when the registry is full; otherwise appended after the
    // scheduled range, with its animator set to the run's speed and pause.
    void RegisterEnemy(BaseEnemyControl* enemy);
    // Completes and discards a pending job, then removes the enemy; every later enemy moves down by one.
    void UnregisterEnemy(BaseEnemyControl* enemy);
    bool CanRegisterEnemy(const BaseEnemyControl* enemy) const;
    bool IsEnemyRegistered(const BaseEnemyControl* enemy) const;
    bool HasRegistrationCapacity() const { return RegisteredCount() < MAX_ENEMY_LIMIT; }
    int RegisteredCount() const { return static_cast<int>(registeredEnemies.size()); }
    // -1 when not registered.
    int IndexOf(const BaseEnemyControl* enemy) const;
    void AddEnemyRemain(int count) { EnemyRemain += count; }
    void OnEnemyKilled();
    void OnEnemyRemovedWithoutDeath();
    // Kills and changes of the planned total raise OnEnemyKillProgressChanged; a kill is also recorded as
    // the run's kill score unless the run mode keeps no progression.
    void SetTotalStageEnemies(int total);
    void AddTotalStageEnemies(int count);
    void ResetStats();

    // --- Frame loop, in this order within a combat frame ---
    void CompleteJobsAndSync(float deltaTime);
    void OnUpdate(float deltaTime);
    void ScheduleJobs(float deltaTime);

    // --- Run control ---
    void FreezeCombatForPlayerDeath();
    // True while the run manager's death sequence runs: sync, update and schedule do nothing.
    bool IsCombatFrozenForPlayerDeath() const;
    void SetGameplaySpeed(float speed);
    void SetGameplayPaused(bool paused);
    void CompletePendingMovementJob();
    // Blocks until the pending job's batches have run; the next sync still applies its results.
    void WaitForPendingMovementJob() const { movementJobHandle.Complete(); }
    // Completes the job, so that knockbacks applied while paused or reviving start from where the enemies
    // stand.
    void FreezeMovementForExternalDisplacement();
    // A deltaTime of 0 or less takes the engine's frame time.
    void UpdateQueuedKnockbacks(float deltaTime);
    // Deactivates and forgets every enemy without deaths, drops or kills.
    void ClearAllActiveEnemiesSilent();

    // Places the enemy: a registered one through the store, which keeps the moved set the collision grid
    // reads; any other through its transform, the live collision grid then marked stale.
    static void PlaceEnemy(BaseEnemyControl& enemy, engine::Vector3 position);
    // The registry's store (nullptr before Awake): what the collision grid reads of enemy moves.
    EnemyStore* Store() const { return store.get(); }

    // --- Knockback ---
    // Spread evenly over duration (at least 0.01 s); a second push of a queued enemy adds to it and takes
    // the longer time. False when refused (missing, not knocked back by its rules, zero, not registered).
    bool QueueKnockback(BaseEnemyControl* enemy, engine::Vector3 displacement);
    bool QueueKnockback(BaseEnemyControl* enemy, engine::Vector3 displacement, float duration);
    const std::vector<PendingKnockback>& PendingKnockbacks() const { return pendingKnockbacks; }

    // --- Queries ---
    // Active enemies within range (3D) of centerPosition, in registry order; result is emptied first.
    void GetEnemiesInRange(engine::Vector3 centerPosition, float range,
                           std::vector<BaseEnemyControl*>& result) const;
    // The same, with each one's squared distance from centerPosition at its index in distancesSq.
    void GetEnemiesInRange(engine::Vector3 centerPosition, float range,
                           std::vector<BaseEnemyControl*>& result, std::vector<float>& distancesSq) const;
    std::vector<BaseEnemyControl*> GetEnemiesInRange(engine::Vector3 centerPosition, float range) const;
    // The active enemy nearest to the hero after the last sync; nullptr when none.
    BaseEnemyControl* ClosestEnemy() const;
    bool HasPendingJob() const { return hasPendingJob; }

private:
    // The hero's position, read once per run once it stands away from the origin.
    engine::Vector3 GetCachedPlayerPos();
    void ApplyQueuedKnockbacks(float deltaTime);
    int EntryOf(int index) const { return store->DenseIndex(enemyHandles[static_cast<size_t>(index)]); }
    // distancesSq may be missing.
    void FindEnemiesInRange(engine::Vector3 centerPosition, float range,
                            std::vector<BaseEnemyControl*>& result, std::vector<float>* distancesSq) const;
    // Places the walkers of the completed job over its first count indices where it moved them, and finds
    // closestEnemyIndex; the walkers' number returned.
    size_t TakeMovementResults(int count);
    // A walker the job took within its attack range starts its attack.
    void StartArrivals(size_t walkerCount);
    // closestEnemyIndex from the job's results over the first count indices; the walkers listed at the
    // front of walkersScratch in registry order, their number returned.
    size_t FindClosestAndListWalkers(int count);
    // A walker that reached its attack range attacks, or idles while the hero is untargetable.
    void StartAttackOnArrival(BaseEnemyControl& enemy);

    std::vector<engine::Ref<BaseEnemyControl>> registeredEnemies;
    // By index beside registeredEnemies: each enemy's handle in the store.
    std::vector<EnemyHandle> enemyHandles;
    std::unordered_map<const BaseEnemyControl*, int> enemyIndexByEnemy;
    std::vector<BaseEnemyControl*> activeEnemiesScratch;
    // The enemies the last movement job walked, in registry order, at the front; sized to the registry's
    // limit once, so that a sync allocates nothing.
    std::vector<EnemyHandle> walkersScratch;
    std::vector<PendingKnockback> pendingKnockbacks;
    engine::Vector3 cachedPlayerPosition{0.0f};
    bool hasCachedPlayerPosition = false;

    std::unique_ptr<EnemyStore> store;
    std::unique_ptr<engine::jobs::JobSystem> jobSystem;
    engine::jobs::JobHandle movementJobHandle;
    bool hasPendingJob = false;
    bool isSyncing = false;
    int scheduledCount = 0;
    int closestEnemyIndex = -1;
};

}  // namespace game
