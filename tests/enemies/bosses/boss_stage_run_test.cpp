#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <tuple>
#include <vector>

#include "../../run/run_start_fixture.h"
#include "config/builtin/builtin_content.h"
#include "core/game_event_bus.h"
#include "core/pool/pool_manager.h"
#include "core/state/game_state.h"
#include "core/utils/gp_utitlities.h"
#include "enemies/bosses/boss_skill_attack_state.h"
#include "enemies/bosses/enemy_boss_skill_control.h"
#include "enemies/enemy_templates.h"
#include "engine/fx/particle_system.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"

namespace game {
namespace {

// The first stage's boss wave from the shipped content, played from the start button: the boss spawns 3
// ahead of the hero, walks up and fights with his fallback attack.
class BossStageRunTest : public testing::RunStartFixture {
protected:
    BossStageRunTest() {
        engine::GameObject::Create("pools")->AddComponent<PoolManager>();
        BuiltInContent content = BuiltInContent::Load(OSTIV_CONTENT_DIR);
        holder->EnemyDatabase = content.EnemyDatabase;
        gameplay->enemyTemplates =
            EnemyTemplates::LoadTemplates(std::filesystem::path(OSTIV_CONTENT_DIR) / "EnemyTemplates");
        registry->SetJobWorkerCount(0);
        engine::GameObject* point = engine::GameObject::Create("spawn");
        point->transform()->SetPosition({0, 0, 3});
        arena->enemySpawnPoints.emplace_back(point->AddComponent<engine::ParticleSystem>());
        stage = content.StageDatabase->GetStageConfig(1);
        GameEventManager::OnBossHealthChanged += MulticastDelegate<float, float, bool>::Handler::Closure(
            [this](float current, float maximum, bool visible) {
                if (visible || current <= 0) display.emplace_back(current, maximum);
            });
    }
    ~BossStageRunTest() override { GameEventManager::OnBossHealthChanged.Clear(); }

    static EnemyBossSkillControl* LiveBoss() {
        std::vector<BaseEnemyControl*> enemies;
        BaseEnemyControl::CopyActiveTo(enemies);
        for (BaseEnemyControl* enemy : enemies)
            if (auto* boss = dynamic_cast<EnemyBossSkillControl*>(enemy)) return boss;
        return nullptr;
    }

    std::shared_ptr<StageConfigSO> stage;
    CameraControl* camera = AddCamera(0);
    std::vector<std::pair<float, float>> display;
};

TEST_F(BossStageRunTest, TheFallbackBossAttacksAndTheRunEndsAtHisDeath) {
    ASSERT_TRUE(stage);
    // Only the boss entry of the boss wave, without its delay.
    auto bossStage = std::make_shared<StageConfigSO>(*stage);
    bossStage->StageEnemyConfigs.clear();
    for (const auto& wave : stage->StageEnemyConfigs) {
        if (!wave || wave->WaveType != WaveType::Boss) continue;
        StageEnemyConfig bossWave = *wave;
        bossWave.WaveDelay = 0;
        bossWave.WayEnemies.resize(1);
        bossStage->StageEnemyConfigs.emplace_back(std::move(bossWave));
    }
    ASSERT_EQ(bossStage->StageEnemyConfigs.size(), 1u);
    holder->StageDatabase->Stages = {bossStage};
    ASSERT_TRUE(gameplay->StartNewRun("home"));
    camera->OnGameStateChanged(GameState::InGame);
    const PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    ASSERT_NE(hero, nullptr);
    const float heroHealth = hero->GetCombatStats()->Health();

    EnemyBossSkillControl* boss = nullptr;
    bool attacked = false;
    for (int frame = 0; frame < 160 && !attacked; ++frame) {
        host.Step();
        if (boss == nullptr) boss = LiveBoss();
        attacked = hero->GetCombatStats()->Health() < heroHealth;
    }
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(attacked) << "the boss never hit the hero";
    EXPECT_EQ(boss->Skills().size(), 1u);
    for (int frame = 0; frame < 60 && gameplay->CurrentState() == GameplayState::Loop; ++frame) {
        if (boss->IsActiveState()) boss->TakeDamage({.Damage = 0.4f * boss->MaxHealth()});
        host.Step();
    }
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::EndGame);
    // Full once the run scaled him, then empty.
    ASSERT_GE(display.size(), 2u);
    const float maximum = display.back().second;
    EXPECT_EQ(display.back().first, 0);
    EXPECT_TRUE(std::find(display.begin(), display.end(), std::make_pair(maximum, maximum)) != display.end());
}

}  // namespace
}  // namespace game
