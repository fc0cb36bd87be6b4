/*
 * Swaps a mimic for another enemy when a damaging hit lands. TakeDamage allows one attempt per
 * life and calls TryTransformIntoStageEnemy, which draws an id from the stage's waves, spawns it
 * and switches the mimic off. The spawn goes through the run manager first and through
 * TrySpawnFallback if that fails. The mimic leaves the enemy registry before the spawn and returns
 * to it if no replacement came. Whether the attempt succeeded decides if the hit is consumed or
 * passed on to the base class.
 */
#include "enemies/unique/enemy_mimic_bot.h"

#include "config/config_holder.h"
#include "config/stage_config.h"
#include "core/pool/pool_manager.h"
#include "enemies/bosses/boss_templates.h"
#include "enemies/enemies_controller.h"
#include "enemies/enemy_hero_links.h"
#include "enemies/states/base_enemy_attack_state.h"
#include "enemies/states/enemy_approach_states.h"
#include "enemies/unique/unique_enemy_effects.h"
#include "engine/content/template_library.h"
#include "engine/platform/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

constexpr float kFallbackEngagementDistance = 1.5f;

std::shared_ptr<StageConfigSO> CurrentStageOfRun() {
    // A live manager's stage wins, even when it is null; the static config serves only when there
    // is no manager.
    engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    return manager ? manager->CurrentStage() : GameplayManager::CurrentStageConfig;
}

// The spawnable template of an enemy id; nullptr without a run manager's templates or a template name.
engine::GameObject* EnemyTemplateOf(const ConfigHolder& holder, int id) {
    engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    if (!manager || !manager->enemyTemplates) return nullptr;
    const std::optional<std::string> name = holder.GetEnemyPrefab(id);
    return name ? manager->enemyTemplates->Find(*name) : nullptr;
}

}  // namespace

void EnemyMimicBot::OnCloned(const engine::CloneMap& clones) {
    BaseEnemyControl::OnCloned(clones);
    transformVfxPrefab.Remap(clones);
}

void EnemyMimicBot::Init(const EnemyConfigs* config, float stageAttackDistance) {
    // Remembered so that TryGetReplacementId can leave out the mimic's own id. A null config keeps
    // the earlier one.
    if (config != nullptr) configuredEnemyId = config->ID;
    BaseEnemyControl::Init(config, stageAttackDistance);
}

void EnemyMimicBot::ResetToBase() {
    BaseEnemyControl::ResetToBase();
    // Gives a reused mimic a new attempt in its next life.
    transformAttempted = false;
}

void EnemyMimicBot::TakeDamage(DamageInfo info) {
    // Switched off (pooled, or already replaced) it is out of the fight: a late hit reveals nothing.
    if (!isActiveField) return;
    // At zero health the hit goes straight to the base class, so a dead mimic is never revealed.
    if (enemyStats.Health <= 0) {
        BaseEnemyControl::TakeDamage(info);
        return;
    }
    if (!transformAttempted && IsDamagingHit(info)) {
        // Set before the attempt, so a failed one is not repeated on each later hit. The hit that
        // failed to reveal it then hurts the mimic as usual.
        transformAttempted = true;
        if (TryTransformIntoStageEnemy()) return;
    }
    BaseEnemyControl::TakeDamage(info);
}

bool EnemyMimicBot::IsDamagingHit(const DamageInfo& info) {
    // Damage over time counts only with both an amount and a duration: 5 DotDamage for 0 seconds
    // is no damaging hit.
    return info.Damage > 0 || (info.DotDamage > 0 && info.DotDuration > 0);
}

bool EnemyMimicBot::IsBossPrefab(const engine::GameObject* enemyTemplate) {
    return enemyTemplate != nullptr &&
           BossTemplates::IsBossEnemy(enemyTemplate->GetComponent<BaseEnemyControl>());
}

bool EnemyMimicBot::TryGetReplacementId(int& id) {
    // The list is a member reused between calls, so candidates from an earlier stage must go
    // first.
    replacementCandidates.clear();
    const std::shared_ptr<StageConfigSO> stage = CurrentStageOfRun();
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!stage || stage->StageEnemyConfigs.empty() || !holder) return false;
    for (const std::optional<StageEnemyConfig>& wave : stage->StageEnemyConfigs) {
        if (!wave || (wave->WaveType != WaveType::Enemy && wave->WaveType != WaveType::Elite)) continue;
        for (const std::optional<WayEnemy>& entry : wave->WayEnemies) {
            // Ids without a config are dropped here and those without a template below, since
            // TrySpawnFallback needs both.
            if (!entry || entry->EnemyID == configuredEnemyId || !holder->GetEnemyConfig(entry->EnemyID))
                continue;
            const engine::GameObject* candidate = EnemyTemplateOf(*holder, entry->EnemyID);
            if (candidate == nullptr || candidate->GetComponent<EnemyMimicBot>() != nullptr ||
                IsBossPrefab(candidate))
                continue;
            // Once per entry: ids with more entries are likelier.
            replacementCandidates.push_back(entry->EnemyID);
        }
    }
    if (replacementCandidates.empty()) return false;
    // The size itself is passed as the upper bound, so the index relies on Range leaving that
    // bound out: three candidates need 0, 1 or 2.
    id = replacementCandidates[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(replacementCandidates.size())))];
    return true;
}

bool EnemyMimicBot::TryTransformIntoStageEnemy() {
    int id = 0;
    if (!TryGetReplacementId(id)) return false;
    // Taken before anything is spawned or switched off, so the replacement and the effect share
    // the mimic's exact place.
    const engine::Vector3 position = transform()->position();
    const engine::Quaternion rotation = transform()->rotation();
    engine::Ref<EnemiesController> registry = EnemiesController::Instance();
    // Leaves the registry first, so that the mimic and its replacement are not registered side by
    // side during the spawn.
    if (registry) registry->UnregisterEnemy(this);

    BaseEnemyControl* replacement = nullptr;
    engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    bool spawned = manager && manager->TrySpawnStageEnemyReplacement(id, position, rotation, replacement);
    // Also clears whatever the failed first try left in replacement.
    if (!spawned) spawned = TrySpawnFallback(id, position, rotation, replacement);
    if (spawned && replacement != nullptr) {
        replacement->StartMovingPosition = position;
        EnterReplacementCombatState(replacement);
        PlayTransformVfx(position, rotation);
        // Comes last, once the replacement stands. From here on TakeDamage ignores hits on the
        // mimic, as it is no longer active.
        gameObject()->SetActive(false);
        return true;
    }
    // Undoes the removal above, but only for a mimic that is still active.
    if (isActiveField && registry) registry->RegisterEnemy(this);
    return false;
}

bool EnemyMimicBot::TrySpawnFallback(int id, engine::Vector3 position, engine::Quaternion rotation,
                                     BaseEnemyControl*& enemy) {
    // Callers get either true with a live enemy or false with null, whichever step fails.
    enemy = nullptr;
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder) return false;
    engine::GameObject* enemyTemplate = EnemyTemplateOf(*holder, id);
    const std::shared_ptr<EnemyConfigs> config = holder->GetEnemyConfig(id);
    if (enemyTemplate == nullptr || !config) return false;
    engine::GameObject* instance = nullptr;
    if (engine::Ref<PoolManager> pool = PoolManager::Instance()) {
        instance = pool->Get(enemyTemplate, enemy);
    } else {
        instance = engine::Instantiate(*enemyTemplate);
        enemy = instance != nullptr ? instance->GetComponent<BaseEnemyControl>() : nullptr;
    }
    if (instance == nullptr || enemy == nullptr) {
        // An instance without an enemy component is of no use here and is switched off rather than
        // left standing in the scene.
        if (instance != nullptr) instance->SetActive(false);
        enemy = nullptr;
        return false;
    }
    engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    const std::shared_ptr<StageConfigSO> stage = CurrentStageOfRun();
    // Takes the run's attack distance, then the stage's, then the constant, so Init gets a value
    // even without a manager or stage.
    const float distance = manager ? manager->EnemyAttackDistance()
                                   : (stage ? stage->AttackDistance : kFallbackEngagementDistance);
    // A pooled instance may carry an earlier life's state, so it is configured and reset before it
    // is placed.
    enemy->Init(config.get(), distance);
    enemy->ResetToBase();
    EnemiesController::PlaceEnemy(*enemy, position);
    enemy->transform()->SetRotation(rotation);
    enemy->StartMovingPosition = position;
    // The instance may already be active at this point; only one that is off gets switched on.
    if (!instance->activeSelf()) instance->SetActive(true);
    return true;
}

void EnemyMimicBot::EnterReplacementCombatState(BaseEnemyControl* enemy) {
    if (enemy == nullptr || !enemy->IsActiveState() || !EnemyHeroLinks::HasPlayer()) return;
    const float distance = glm::distance(enemy->transform()->position(), EnemyHeroLinks::GetPlayerPosition());
    // The limit is inclusive: at a distance of 1.5 an enemy with an attack distance of 1.5 attacks
    // at once, and one at 1.6 moves in first.
    if (enemy->AttackDistance() >= distance) {
        enemy->ChangeState(enemy->AttackState());
    } else {
        enemy->ChangeState(enemy->MovingState());
    }
}

void EnemyMimicBot::PlayTransformVfx(engine::Vector3 position, engine::Quaternion rotation) {
    UniqueEnemyEffects::Spawn(transformVfxPrefab.Get(), position, rotation, transformVfxLifetime);
}

}  // namespace game
