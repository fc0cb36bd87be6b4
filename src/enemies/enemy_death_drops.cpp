// The drops a killed enemy throws out.
#include <algorithm>

#include "config/config_holder.h"
#include "config/economy_database.h"
#include "core/pool/pool_holder.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemy_hero_links.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "run/economy_control.h"
#include "run/equipment/equipment_set_runtime.h"
#include "run/gameplay_manager.h"
#include "run/modes/run_mode_base.h"

namespace game {

namespace {

// A drop object of the template at position: from the pool holder when there is one, else a new copy. An
// object the pool hands out that is not a drop goes back to it (logged); the piece is then skipped.
EconomyControl* TakeDropObject(EconomyControl& dropTemplate, engine::Vector3 position) {
    const engine::Ref<PoolHolder> pool = PoolHolder::Instance();
    if (!pool) {
        engine::GameObject* copy =
            engine::Instantiate(*dropTemplate.gameObject(), position, engine::IdentityRotation());
        return copy != nullptr ? copy->GetComponent<EconomyControl>() : nullptr;
    }
    // Requested as a plain Behaviour, so an object of the wrong type can still be recognised and
    // given back below.
    engine::Behaviour* taken =
        pool->Get<engine::Behaviour>(&dropTemplate, nullptr, position, engine::IdentityRotation());
    if (taken == nullptr) return nullptr;
    if (auto* drop = dynamic_cast<EconomyControl*>(taken)) return drop;
    engine::Log::Error("Enemy drops: the pool of '{}' handed out '{}', which is not a drop; it goes back",
                       dropTemplate.name(), taken->name());
    pool->Release(taken);
    return nullptr;
}

}  // namespace

// Runs through the enemy's drop list: an entry must pass its own chance roll, takes its value from
// the fortune factor shared by the whole kill, and leaves as one piece, or as several for gold. A
// missing config or database ends the method without drops.
void BaseEnemyControl::SpawnDrops() {
    if (economyDrops.empty()) return;
    // Without a gameplay manager the drops still appear; only a run mode that refuses them stops
    // here.
    if (const engine::Ref<GameplayManager> manager = GameplayManager::Instance();
        manager && !manager->RunMode().SpawnsEnemyDrops())
        return;
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    EconomyDatabaseSO* database = holder ? holder->EconomyDatabase.get() : nullptr;
    if (database == nullptr) return;

    const engine::Transform* spawnPoint = dropSpawnPoint.Get();
    const engine::Vector3 origin = (spawnPoint != nullptr ? spawnPoint : transform())->position();
    const engine::Vector3 hero = EnemyHeroLinks::GetPlayerPosition();
    const float goldHeight = std::max(origin.y, 0.8f);
    int fortune = 1;
    bool rolled = false;

    for (const EnemyEconomyDrop& drop : economyDrops) {
        if (!(drop.Amount > 0)) continue;
        const float chance = std::clamp(drop.DropChance, 0.0f, 100.0f);
        // A chance of 25 passes rolls up to 0.25. The zero test matters because a roll of exactly
        // 0 is not greater than 0 / 100 and would let a chance of 0 through.
        if (!(chance > 0) || engine::Random::Value() > chance / 100.0f) continue;
        EconomyControl* dropTemplate = EconomyControl::TemplateOf(database, drop.EconomyType);
        if (dropTemplate == nullptr) continue;
        // One fortune roll serves the whole kill: it waits for the first entry that passes its
        // chance and has a template, and later entries reuse it.
        if (!rolled) fortune = EquipmentSetRuntime::RollFortuneMultiplierForEnemyKill();
        const float base = drop.Amount * DropAmountMultiplier();
        const bool isGold = drop.EconomyType == EconomyType::Gold;
        int count = 1;
        float startAngle = 0;
        if (isGold) {
            count = dropTemplate->RollGoldVisualDropCount();
            startAngle = engine::Random::Range(0.0f, 360.0f);
            // Gold without pieces is skipped before count divides 360 below; the fortune already
            // rolled stays valid for later entries.
            if (count < 1) {
                rolled = true;
                continue;
            }
        }
        const float value = base * static_cast<float>(fortune);
        // With Amount 10, a multiplier of 1.5 and fortune 2, base is 15, value 30 and bonus 15,
        // the part fortune added; at fortune 1 the bonus is 0.
        const float bonus = base * static_cast<float>(fortune - 1);
        const float step = 360.0f / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            float angle = 0;
            float height = origin.y;
            if (isGold) {
                // Four pieces lie 90 degrees apart from a random start; a jitter of up to 12
                // either way leaves neighbours at least 66 apart.
                angle = startAngle + step * static_cast<float>(i) + engine::Random::Range(-12.0f, 12.0f);
                height = goldHeight + engine::Random::Range(0.0f, 0.25f);
            } else {
                angle = engine::Random::Range(-45.0f, 45.0f);
            }
            // The first gold piece carries the entry's full value and the others get 0, so
            // splitting the gold for show does not multiply it.
            const bool visualOnly = isGold && i > 0;
            const engine::Vector3 start(origin.x, height, origin.z);
            EconomyControl* piece = TakeDropObject(*dropTemplate, start);
            if (piece == nullptr) continue;
            // Init comes first because the next line reads the piece's Amount().
            piece->Init(drop.EconomyType, visualOnly ? 0.0f : value);
            piece->AnimateDrop(start, hero, piece->Amount(), angle, visualOnly ? 0.0f : bonus, visualOnly);
        }
        rolled = true;
    }
}

}  // namespace game
