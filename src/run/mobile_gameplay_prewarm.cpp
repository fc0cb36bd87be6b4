/*
 * Estimates how many drops a stage's busiest wave can throw and fills the object pool with them
 * ahead of time. CountDropNeeds turns the stage's waves into a count per drop kind, and
 * PrewarmAsync spends a shared budget on those counts in order, after the hero's projectiles.
 */
#include "run/mobile_gameplay_prewarm.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "config/config_holder.h"
#include "config/economy_database.h"
#include "config/enemy_config.h"
#include "config/stage_config.h"
#include "core/pool/pool_holder.h"
#include "engine/scene/game_object.h"
#include "hero/player_control.h"
#include "run/economy_control.h"

namespace game {

namespace {

using DropNeeds = std::vector<std::pair<EconomyType, int>>;

// Finds the count by linear search and appends a zero for a new kind, which keeps first-met order.
// The reference is good only until the next append to the same vector.
int& NeedOf(DropNeeds& needs, EconomyType type) {
    for (auto& [kind, count] : needs)
        if (kind == type) return count;
    return needs.emplace_back(type, 0).second;
}

// Drop instances per kind, in the order the kinds are first met: the most any wave needs.
DropNeeds CountDropNeeds(const StageConfigSO& stage, ConfigHolder& holder, int goldPerKill) {
    constexpr int cap = MobileGameplayPrewarm::MaxDropsPerTypePerWave;
    DropNeeds needs;
    DropNeeds wave;
    for (const std::optional<StageEnemyConfig>& waveConfig : stage.StageEnemyConfigs) {
        if (!waveConfig) continue;
        wave.clear();
        for (const std::optional<WayEnemy>& entry : waveConfig->WayEnemies) {
            if (!entry || entry->EnemyCount < 1) continue;
            const std::shared_ptr<EnemyConfigs> config = holder.GetEnemyConfig(entry->EnemyID);
            if (!config) continue;
            for (const EnemyEconomyDrop& drop : config->EconomyDrops) {
                // Written as negated comparisons so that NaN is rejected too. Any positive chance
                // counts as a certain drop, which makes the result an upper estimate.
                if (!(drop.Amount > 0) || !(drop.DropChance > 0)) continue;
                const int perKill = drop.EconomyType == EconomyType::Gold ? goldPerKill : 1;
                int& count = NeedOf(wave, drop.EconomyType);
                // With 3 gold per kill, 4 enemies add 12, and 2 more in the same wave would make
                // 18, held at 16. Capping the enemy count first keeps the product small for huge
                // waves.
                count = std::min(cap, count + perKill * std::min(entry->EnemyCount, cap));
            }
        }
        for (const auto& [kind, count] : wave) {
            int& need = NeedOf(needs, kind);
            // Waves are compared, not summed: needs of 12 and 5 in two waves give 12.
            need = std::max(need, count);
        }
    }
    // A kind can end at zero or below when goldPerKill does.
    std::erase_if(needs, [](const auto& need) { return need.second < 1; });
    return needs;
}

}  // namespace

engine::Task<void> MobileGameplayPrewarm::PrewarmAsync(std::shared_ptr<StageConfigSO> stage,
                                                       PlayerControl* player,
                                                       engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Comes before the stage and economy checks, so projectiles are warmed even when no drops can
    // be.
    if (player != nullptr) {
        engine::Task<void> projectiles = player->PrewarmProjectilesAsync(token);
        co_await std::move(projectiles);
    }

    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    EconomyDatabaseSO* economy = holder ? holder->EconomyDatabase.get() : nullptr;
    if (!stage || stage->StageEnemyConfigs.empty() || economy == nullptr) co_return;
    const EconomyControl* gold = EconomyControl::TemplateOf(economy, EconomyType::Gold);
    const DropNeeds needs =
        CountDropNeeds(*stage, *holder, gold != nullptr ? gold->MaxGoldVisualDropCount() : 1);
    if (needs.empty()) co_return;

    engine::Ref<PoolHolder> pool = PoolHolder::Instance();
    if (!pool) pool = engine::GameObject::Create("PoolHolder")->AddComponent<PoolHolder>();
    // Shared by all kinds in first-met order: needs of 16, 16, 16 and 10 use up 48 on the first
    // three, and the fourth gets none.
    int budget = MaxPrewarmedDrops;
    for (const auto& [kind, need] : needs) {
        token.ThrowIfCancellationRequested();
        EconomyControl* dropTemplate = EconomyControl::TemplateOf(economy, kind);
        // A kind without a template is skipped and takes nothing from the budget.
        if (dropTemplate == nullptr || !pool) continue;
        const int count = std::min(need, budget);
        engine::Task<void> made = pool->PrewarmAsync(dropTemplate, count, {}, 4, token);
        co_await std::move(made);
        budget -= count;
        if (budget < 1) break;
    }
}

}  // namespace game
