/*
 * Turns a stage's wave list into a plan of enemy ids and instance counts, then brings the object
 * pools to that plan. BuildTargets is the shared first step: Prewarm fills the pools in one call,
 * PrewarmAsync does the same over several frames, and TrimInactiveForStageAsync removes idle
 * surplus against the same numbers. Filling resolves each id to a template and a configuration and
 * has the pool run InitializeForPrewarm on new instances. No state is kept between calls, so the
 * coroutines look the singletons up again after each wait, as those may have changed meanwhile.
 */
#include "enemies/enemy_pool_prewarm.h"

#include <algorithm>

#include "config/config_holder.h"
#include "config/enemy_config.h"
#include "config/stage_config.h"
#include "core/pool/pool_manager.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/content/template_library.h"
#include "engine/platform/log.h"
#include "engine/tasks/frame_waits.h"
#include "run/gameplay_manager.h"

namespace game {

namespace {

// Appends a zero entry for an unknown id, so entries stay in order of first appearance. The
// reference points into the vector and dies with the next append to that same vector.
int& CountOf(EnemyPoolPrewarm::Plan& counts, int id) {
    for (auto& [entryId, count] : counts)
        if (entryId == id) return count;
    return counts.emplace_back(id, 0).second;
}

int CountIn(const EnemyPoolPrewarm::Plan& counts, int id) {
    for (const auto& [entryId, count] : counts)
        if (entryId == id) return count;
    return 0;
}

// The object template of an enemy name, from the run manager's templates.
engine::GameObject* EnemyTemplateNamed(const std::string& name) {
    const engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    const engine::TemplateLibrary* templates = manager ? manager->enemyTemplates.get() : nullptr;
    return templates != nullptr ? templates->Find(name) : nullptr;
}

// What prewarming an enemy id needs: its template's enemy component and its configuration.
struct PrewarmKind {
    BaseEnemyControl* enemyTemplate = nullptr;
    std::shared_ptr<EnemyConfigs> config;
};

// Either field may stay null, for example without a holder or when the id has no prefab name;
// callers skip such an id and go on with the next.
PrewarmKind ResolveKind(int id) {
    PrewarmKind kind;
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder) return kind;
    kind.config = holder->GetEnemyConfig(id);
    const std::optional<std::string> name = holder->GetEnemyPrefab(id);
    engine::GameObject* object = name ? EnemyTemplateNamed(*name) : nullptr;
    kind.enemyTemplate = object != nullptr ? object->GetComponent<BaseEnemyControl>() : nullptr;
    return kind;
}

std::function<void(BaseEnemyControl*)> InitializerFor(std::shared_ptr<EnemyConfigs> config,
                                                      float attackDistance) {
    // The closure shares ownership of the configuration, so the raw pointer handed on stays valid
    // however many frames the pool work is spread over.
    return [config = std::move(config), attackDistance](BaseEnemyControl* enemy) {
        EnemyPoolPrewarm::InitializeForPrewarm(enemy, config.get(), attackDistance);
    };
}

}  // namespace

// Example: wave 1 has 10 of an enemy and lets 3 remain, wave 2 has 9 of it. Wave 1 needs 10, wave
// 2 needs 9 + min(3, 10) = 12, and the plan keeps the larger, 12.
EnemyPoolPrewarm::Plan EnemyPoolPrewarm::BuildTargets(const StageConfigSO* stage) {
    Plan plan;
    if (stage == nullptr) return plan;
    Plan carry;
    int previousRemain = 0;
    Plan waveCounts;
    for (const std::optional<StageEnemyConfig>& wave : stage->StageEnemyConfigs) {
        if (!wave) continue;
        waveCounts.clear();
        for (const std::optional<WayEnemy>& entry : wave->WayEnemies) {
            if (!entry || entry->EnemyCount < 1) continue;
            // An id may be listed several times in one wave, and its counts add up. Capping the
            // entry before the addition keeps the sum at 128 or less, so a huge configured count
            // cannot overflow.
            int& count = CountOf(waveCounts, entry->EnemyID);
            count =
                std::min(count + std::min(entry->EnemyCount, MaxInstancesPerPrefab), MaxInstancesPerPrefab);
        }
        for (const auto& [id, count] : waveCounts) {
            // The two references point into different vectors, so the append that may happen for
            // the plan leaves this one valid.
            int& carried = CountOf(carry, id);
            // Uses the carried count before this wave is added to it: only enemies from earlier
            // waves can be left over. In the first wave both terms of the inner minimum are 0.
            const int candidate = std::min(count + std::min(previousRemain, carried), MaxInstancesPerPrefab);
            int& planned = CountOf(plan, id);
            planned = std::max(planned, candidate);
            carried = std::min(carried + count, MaxInstancesPerPrefab);
        }
        // Set after the wave's own counts are done, so it applies to the next wave. A negative
        // setting counts as 0.
        previousRemain = std::clamp(wave->EnemyCountRemain, 0, MaxInstancesPerPrefab);
    }
    int budget = MaxPlannedInstances;
    Plan result;
    for (const auto& [id, target] : plan) {
        const int given = std::min(target, budget);
        // Planned targets are at least 1, so this is reached only once the budget is used up.
        // Targets of 64, 50 and 30 become 64, 50 and 14, and later ids drop out.
        if (given < 1) break;
        result.emplace_back(id, given);
        budget -= given;
    }
    return result;
}

bool EnemyPoolPrewarm::CanPrewarm() {
    const engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    if (!PoolManager::Instance() || !ConfigHolder::Instance() || !manager) return false;
    const GameplayState state = manager->CurrentState();
    return state == GameplayState::MainMenu || state == GameplayState::LoadLevel;
}

void EnemyPoolPrewarm::InitializeForPrewarm(BaseEnemyControl* enemy, const EnemyConfigs* config,
                                            float stageAttackDistance) {
    if (enemy == nullptr) return;
    // The destructor runs on a normal return and on an exception alike, and looks the registry up
    // only then, after Init has had its chance to register the enemy.
    struct UnregisterOnExit {
        BaseEnemyControl* enemy;
        ~UnregisterOnExit() {
            const engine::Ref<GameplayManager> manager = GameplayManager::Instance();
            EnemiesController* registry = manager ? manager->Enemies() : EnemiesController::Instance().Get();
            if (registry != nullptr) registry->UnregisterEnemy(enemy);
        }
    } unregister{enemy};
    enemy->Init(config, stageAttackDistance);
}

int EnemyPoolPrewarm::Prewarm(const std::shared_ptr<StageConfigSO>& stage, int maxNewInstances) {
    if (!CanPrewarm() || maxNewInstances <= 0 || !stage) return 0;
    const engine::Ref<PoolManager> pool = PoolManager::Instance();
    int created = 0;
    for (const auto& [id, target] : BuildTargets(stage.get())) {
        PrewarmKind kind = ResolveKind(id);
        if (kind.enemyTemplate == nullptr || !kind.config) continue;
        // Each id gets what the earlier ones left of the allowance: with 10 allowed and 6 made for
        // the first, the second may make 4.
        created += pool->Prewarm<BaseEnemyControl>(kind.enemyTemplate, target,
                                                   InitializerFor(kind.config, stage->AttackDistance),
                                                   maxNewInstances - created);
        if (created >= maxNewInstances) break;
    }
    return created;
}

// The stage is taken by value so that the coroutine frame keeps it alive across the waits.
engine::Task<void> EnemyPoolPrewarm::PrewarmAsync(std::shared_ptr<StageConfigSO> stage,
                                                  engine::CancellationToken token) {
    if (!CanPrewarm() || !stage) co_return;
    const Plan plan = BuildTargets(stage.get());
    // Shared by all ids within a frame. With targets of 6 and 5 on empty pools, the first frame
    // makes 4 of the first, the second makes its last 2 and then 2 of the next.
    int budget = NewInstancesPerFrame;
    for (const auto& [id, target] : plan) {
        PrewarmKind kind = ResolveKind(id);
        if (kind.enemyTemplate == nullptr || !kind.config) continue;
        const engine::Ref<BaseEnemyControl> enemyTemplate(kind.enemyTemplate);
        const std::function<void(BaseEnemyControl*)> initialize =
            InitializerFor(kind.config, stage->AttackDistance);
        for (;;) {
            // Checked before each pool call, since a wait may have come before it. It also covers
            // the unchecked use of the pool instance below.
            if (token.IsCancellationRequested() || !CanPrewarm() || !enemyTemplate) co_return;
            const int created = PoolManager::Instance()->Prewarm<BaseEnemyControl>(
                enemyTemplate.Get(), target, initialize, budget);
            if (created == 0) break;
            budget -= created;
            // Budget left over means the pool had no more to make for this id, so the next id
            // continues in the same frame.
            if (budget >= 1) break;
            const bool waited = co_await engine::NextFrame(token).SuppressCancellation();
            if (!waited || !CanPrewarm()) co_return;
            budget = NewInstancesPerFrame;
        }
    }
}

engine::Task<void> EnemyPoolPrewarm::TrimInactiveForStageAsync(std::shared_ptr<StageConfigSO> stage,
                                                               engine::CancellationToken token) {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const std::shared_ptr<EnemyDatabaseSO> database = holder ? holder->EnemyDatabase : nullptr;
    if (!PoolManager::Instance() || !database || !stage) co_return;
    const Plan plan = BuildTargets(stage.get());
    std::vector<std::pair<engine::GameObject*, int>> keep;
    for (const EnemyPrefabConfig& entry : database->EnemyPrefabs) {
        engine::GameObject* enemyTemplate = EnemyTemplateNamed(entry.EnemyPrefab);
        if (enemyTemplate == nullptr) continue;
        const int planned = CountIn(plan, entry.EnemyID);
        // Several ids may share one template and therefore one pool. The largest plan wins: ids
        // planned at 5 and 8 keep 8 instances, and an unplanned id adds 0 without lowering that.
        auto found = std::find_if(keep.begin(), keep.end(),
                                  [&](const auto& kept) { return kept.first == enemyTemplate; });
        if (found == keep.end()) {
            keep.emplace_back(enemyTemplate, planned);
        } else {
            found->second = std::max(found->second, planned);
        }
    }
    TrimAccess access{
        .GetInactiveCount =
            [](engine::GameObject* object) {
                // Fetched on every call because the trim runs over many frames. Without a pool the
                // count is 0, which is never above the number to keep, so the loop ends.
                const engine::Ref<PoolManager> pool = PoolManager::Instance();
                return pool ? pool->GetInactiveCount(object) : 0;
            },
        .TrimInactive =
            [](engine::GameObject* object, int maxRetained, int maxToRemove) {
                const engine::Ref<PoolManager> pool = PoolManager::Instance();
                return pool ? pool->TrimInactive(object, maxRetained, maxToRemove) : 0;
            },
    };
    engine::Task<void> trim = TrimToCountsAsync(std::move(keep), std::move(access), std::move(token));
    co_await std::move(trim);
}

engine::Task<void> EnemyPoolPrewarm::TrimToCountsAsync(std::vector<std::pair<engine::GameObject*, int>> keep,
                                                       TrimAccess access, engine::CancellationToken token) {
    for (const auto& [enemyTemplate, maxRetained] : keep) {
        const engine::Ref<engine::GameObject> kept(enemyTemplate);
        // The idle count is read anew each frame, so instances taken or returned meanwhile are
        // respected. With 20 idle and 5 to keep, it goes to 12, then to 5.
        while (kept && access.GetInactiveCount(kept.Get()) > maxRetained) {
            if (access.TrimInactive(kept.Get(), maxRetained, TrimPerFrame) == 0) {
                engine::Log::Warning(
                    "Enemy prewarm: the pool of '{}' removed no idle instance; its trim stops", kept->name());
                break;
            }
            const bool waited = co_await engine::NextFrame(token).SuppressCancellation();
            // A cancelled wait ends the whole trim, whereas the break above gives up only the
            // current template.
            if (!waited) co_return;
        }
    }
}

}  // namespace game
