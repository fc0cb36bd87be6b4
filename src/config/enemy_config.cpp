#include "config/enemy_config.h"

namespace game {

void EnemyDatabaseSO::Initialize() {
    configsById_.clear();
    templatesById_.clear();
    for (const auto& enemy : Enemies)
        if (enemy) configsById_.insert_or_assign(enemy->ID, enemy);
    for (size_t i = 0; i < EnemyTemplates.size(); ++i)
        if (!EnemyTemplates[i].Template.empty())
            templatesById_.insert_or_assign(EnemyTemplates[i].EnemyID, i);
}

std::shared_ptr<EnemyConfigs> EnemyDatabaseSO::GetEnemyConfig(int32_t id) {
    if (!configsById_.contains(id)) Initialize();
    const auto found = configsById_.find(id);
    return found == configsById_.end() ? nullptr : found->second;
}

const EnemyTemplateEntry* EnemyDatabaseSO::GetEnemyTemplate(int32_t id) {
    if (!templatesById_.contains(id)) Initialize();
    const auto found = templatesById_.find(id);
    return found == templatesById_.end() ? nullptr : &EnemyTemplates[found->second];
}

}  // namespace game
