#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/builtin/config_json.h"
#include "enemies/states/base_enemy_attack_state.h"
#include "enemies/unique/enemy_bomba_bot.h"
#include "enemies/unique/enemy_mimic_bot.h"
#include "unique_enemy_scene.h"

namespace game {
namespace {

using testing::UniqueEnemyScene;

// The campaign plays its stages with the hero's place held by a stand-in that takes every hit and strikes
// down each enemy once it has attacked (or has lived long enough). What each enemy kind did is noted by
// its template's name.
struct KindRecord {
    bool spawned = false;
    bool attacked = false;
    bool died = false;
};

constexpr int kFirstStage = 1;
constexpr int kLastStage = 10;
// The stage enemies of the families: ids 12 up to the bosses'.
constexpr int kFirstFamilyId = 12;
constexpr int kFirstBossId = 80;
// A stage's whole run at 0.25 s frames: every stage ends well within.
constexpr int kFrameBudget = 2400;
constexpr float kLongestLife = 25.0f;

std::string KindOf(const BaseEnemyControl& enemy) {
    std::string name = enemy.gameObject()->name();
    const size_t clone = name.find("(Clone)");
    return clone == std::string::npos ? name : name.substr(0, clone);
}

StageConfigSO CampaignStage(int id) {
    std::ifstream file(testing::kUniqueContent / ("Stage_" + std::to_string(id) + ".json"));
    return StageFromJson(nlohmann::json::parse(file));
}

bool IsAttacking(const BaseEnemyControl& enemy) {
    if (const auto* bomber = dynamic_cast<const EnemyBombaBot*>(&enemy);
        bomber != nullptr && bomber->IsCasting())
        return true;
    return enemy.IsInState(enemy.AttackState());
}

TEST(CampaignRosterTest, EveryStageEndsAndEveryKindSpawnsAttacksAndDies) {
    std::map<std::string, KindRecord> kinds;
    for (int id = kFirstStage; id <= kLastStage; ++id) {
        UniqueEnemyScene scene;
        scene.EnterRun(CampaignStage(id));
        scene.gameplay->ActivateNextWave();
        std::map<const BaseEnemyControl*, float> lived;
        int frame = 0;
        for (; frame < kFrameBudget && scene.gameplay->CurrentState() == GameplayState::Loop; ++frame) {
            scene.host.Step();
            for (BaseEnemyControl* enemy : UniqueEnemyScene::LiveEnemies()) {
                KindRecord& kind = kinds[KindOf(*enemy)];
                kind.spawned = true;
                float& age = lived[enemy];
                age += 0.25f;
                if (IsAttacking(*enemy)) kind.attacked = true;
                if (kind.attacked || age > kLongestLife) {
                    enemy->TakeDamage({.Damage = 1e6f});
                    // A mimic's reveal ends it as its stage enemy takes its place.
                    if (enemy->IsDying() || !enemy->IsEnabled()) {
                        kind.died = true;
                        lived.erase(enemy);
                    }
                }
            }
        }
        EXPECT_EQ(scene.gameplay->CurrentState(), GameplayState::EndGame) << "stage " << id << " never ended";
    }

    std::set<std::string> planned;
    std::set<std::string> flightModesFired;
    const std::shared_ptr<EnemyDatabaseSO> database = testing::ContentEnemyDatabase();
    for (const EnemyPrefabConfig& prefab : database->EnemyPrefabs) {
        if (prefab.EnemyID < kFirstFamilyId || prefab.EnemyID >= kFirstBossId) continue;
        planned.insert(prefab.EnemyPrefab);
        const std::shared_ptr<EnemyConfigs> config = database->GetEnemyConfig(prefab.EnemyID);
        if (!config || !kinds[prefab.EnemyPrefab].attacked) continue;
        const EnemyProjectileAttackDefinition& shot = config->ProjectileAttackDefinition;
        if (!shot.Enabled) continue;
        if (shot.UseCachedTargetPosition) {
            flightModesFired.insert(shot.UseParabolicArc ? "lob" : "to the point");
        } else {
            flightModesFired.insert(shot.Homing ? "homing" : "straight");
        }
        if (shot.DealDamageOnReleaseInRadius) flightModesFired.insert("splash");
    }
    EXPECT_EQ(flightModesFired,
              (std::set<std::string>{"homing", "lob", "splash", "straight", "to the point"}));
    for (const std::string& name : planned) {
        const KindRecord& kind = kinds[name];
        EXPECT_TRUE(kind.spawned) << name << " never spawned in the campaign";
        EXPECT_TRUE(kind.attacked) << name << " never attacked";
        EXPECT_TRUE(kind.died) << name << " never died";
    }
}

}  // namespace
}  // namespace game
