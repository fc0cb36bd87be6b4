/*
 * Answers whether an enemy template is a boss by asking a shared list of test functions, so this
 * code needs no knowledge of the boss classes.
 */
#include "enemies/special/enemy_boss_prefab.h"

#include <algorithm>
#include <vector>

#include "enemies/base_enemy_control.h"
#include "engine/scene/game_object.h"

namespace game {
namespace {

std::vector<EnemyBossPrefab::BossTest>& BossTests() {
    // Built on first use, so it exists however early a test is added.
    static std::vector<EnemyBossPrefab::BossTest> tests;
    return tests;
}

}  // namespace

void EnemyBossPrefab::AddBossTest(BossTest test) {
    std::vector<BossTest>& tests = BossTests();
    if (test != nullptr && std::find(tests.begin(), tests.end(), test) == tests.end()) tests.push_back(test);
}

bool EnemyBossPrefab::IsBossPrefab(const engine::GameObject* enemyTemplate) {
    const BaseEnemyControl* enemy =
        enemyTemplate != nullptr ? enemyTemplate->GetComponent<BaseEnemyControl>() : nullptr;
    if (enemy == nullptr) return false;
    const std::vector<BossTest>& tests = BossTests();
    // One passing test is enough; with none registered the answer is false.
    return std::any_of(tests.begin(), tests.end(), [enemy](BossTest test) { return test(*enemy); });
}

}  // namespace game
