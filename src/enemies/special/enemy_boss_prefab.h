#pragma once

namespace engine {
class GameObject;
}

namespace game {

class BaseEnemyControl;

// Which enemy templates are bosses, for the enemies that must never become one (the mimic's reveal). The
// boss classes register their test when their types are registered; main thread, at start-up.
struct EnemyBossPrefab {
    using BossTest = bool (*)(const BaseEnemyControl& enemy);

    // A test registered again is kept once.
    static void AddBossTest(BossTest test);
    // True when the template's enemy passes a registered boss test; false without a template or enemy.
    static bool IsBossPrefab(const engine::GameObject* enemyTemplate);
};

}  // namespace game
