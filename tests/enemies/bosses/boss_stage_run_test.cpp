/*
 * Plays boss waves frame by frame in a real run and watches the hero's health, the boss's running
 * skill and the boss health events. Both tests build a stage out of campaign waves, put it into
 * the holder's stage database and only then start the run, since the run is to play that stage.
 * From there they step the host, look up the live boss, and strike him down so that the run can go
 * on or end. Loops are bounded by frame counts, so a boss who never attacks fails a check and does
 * not hang the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "../../run/run_start_fixture.h"
#include "config/builtin/builtin_content.h"
#include "core/game_event_bus.h"
#include "core/pool/pool_manager.h"
#include "core/state/game_state.h"
#include "core/utils/gp_utitlities.h"
#include "enemies/bosses/boss_skill_attack_state.h"
#include "enemies/bosses/boss_skill_logic.h"
#include "enemies/bosses/enemy_boss_skill_control.h"
#include "enemies/enemy_templates.h"
#include "engine/fx/particle_system.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"

namespace game {
namespace {

// The shipped campaign's boss waves, played from the start button: a boss spawns 3 ahead of the hero,
// walks up and fights with his configured skills.
class BossStageRunTest : public testing::RunStartFixture {
protected:
    BossStageRunTest() {
        engine::GameObject::Create("pools")->AddComponent<PoolManager>();
        holder->EnemyDatabase = content.EnemyDatabase;
        gameplay->enemyTemplates =
            EnemyTemplates::LoadTemplates(std::filesystem::path(OSTIV_CONTENT_DIR) / "EnemyTemplates");
        registry->SetJobWorkerCount(0);
        engine::GameObject* point = engine::GameObject::Create("spawn");
        point->transform()->SetPosition({0, 0, 3});
        arena->enemySpawnPoints.emplace_back(point->AddComponent<engine::ParticleSystem>());
        stage = content.StageDatabase->GetStageConfig(1);
        // The closure keeps a pointer to this fixture in a static event, which is why the
        // destructor has to clear it: a later event would otherwise call into a destroyed object.
        GameEventManager::OnBossHealthChanged += MulticastDelegate<float, float, bool>::Handler::Closure(
            [this](float current, float maximum, bool visible) {
                // Hidden updates are dropped unless health is gone: (50, 100, hidden) is skipped,
                // while (0, 100, hidden) is kept, so the final empty bar is recorded even if it
                // arrives already hidden.
                if (visible || current <= 0) display.emplace_back(current, maximum);
            });
    }
    ~BossStageRunTest() override { GameEventManager::OnBossHealthChanged.Clear(); }

    // Answers the first active enemy that is a skill boss, or nullptr between bosses. It searches
    // anew on each call, so callers can use it to learn whether a pointer they hold is still the
    // live boss.
    static EnemyBossSkillControl* LiveBoss() {
        std::vector<BaseEnemyControl*> enemies;
        BaseEnemyControl::CopyActiveTo(enemies);
        for (BaseEnemyControl* enemy : enemies)
            if (auto* boss = dynamic_cast<EnemyBossSkillControl*>(enemy)) return boss;
        return nullptr;
    }

    // The kind of the boss's running skill; None without one.
    static BossSkillType ActiveKind(const EnemyBossSkillControl* boss) {
        const BossSkillAttackState* state = boss != nullptr ? boss->SkillAttackState() : nullptr;
        const BossSkillLogic* skill = state != nullptr ? state->ActiveSkill() : nullptr;
        return skill != nullptr ? skill->type : BossSkillType::None;
    }

    BuiltInContent content = BuiltInContent::Load(OSTIV_CONTENT_DIR);
    std::shared_ptr<StageConfigSO> stage;
    CameraControl* camera = AddCamera(0);
    std::vector<std::pair<float, float>> display;
};

TEST_F(BossStageRunTest, TheFirstBossAttacksAndTheRunEndsAtHisDeath) {
    ASSERT_TRUE(stage);
    // Only the boss entry of the boss wave, without its delay.
    auto bossStage = std::make_shared<StageConfigSO>(*stage);
    // The list is cleared on the copy, because the loop below still reads the waves of the loaded
    // stage.
    bossStage->StageEnemyConfigs.clear();
    for (const auto& wave : stage->StageEnemyConfigs) {
        if (!wave || wave->WaveType != WaveType::Boss) continue;
        StageEnemyConfig bossWave = *wave;
        bossWave.WaveDelay = 0;
        // Keeps the first entry, which the boss templates test requires to be the boss in the
        // campaign's boss waves; escorts behind it are cut.
        bossWave.WayEnemies.resize(1);
        bossStage->StageEnemyConfigs.emplace_back(std::move(bossWave));
    }
    // With exactly one wave holding one entry, nothing is left to fight after the boss, so his
    // death can end the run.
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
        // Compared with the health at the start, so a single hit of any size ends the loop.
        attacked = hero->GetCombatStats()->Health() < heroHealth;
    }
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(attacked) << "the boss never hit the hero";
    ASSERT_NE(boss->Config(), nullptr);
    EXPECT_EQ(boss->Skills().size(), boss->Config()->BossSkills.size());
    EXPECT_GT(boss->Skills().size(), 1u);
    for (int frame = 0; frame < 60 && gameplay->CurrentState() == GameplayState::Loop; ++frame) {
        // Each blow is 0.4 of his maximum, so if nothing reduces it the third one kills: 0.6, 0.2,
        // then below zero. The state check holds blows back while he is not active.
        if (boss->IsActiveState()) boss->TakeDamage({.Damage = 0.4f * boss->MaxHealth()});
        host.Step();
    }
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::EndGame);
    // Full once the run scaled him, then empty.
    ASSERT_GE(display.size(), 2u);
    // The maximum is taken from the last entry, since entries from before the scaling may carry
    // another one; a full bar is then an entry whose two values both equal it.
    const float maximum = display.back().second;
    EXPECT_EQ(display.back().first, 0);
    EXPECT_TRUE(std::find(display.begin(), display.end(), std::make_pair(maximum, maximum)) != display.end());
}

// Every boss of the campaign's boss and mini-boss waves, one wave each, without delays: each spawns and
// fights (the hero is healed every frame) until the kinds of his skills have hit the hero or a time is up;
// then he is struck down. Every kind of skill lands a hit.
TEST_F(BossStageRunTest, EveryCampaignBossSpawnsAndEveryKindHits) {
    ASSERT_TRUE(stage);
    auto bossStage = std::make_shared<StageConfigSO>(*stage);
    bossStage->StageEnemyConfigs.clear();
    std::set<int32_t> expected;
    for (const auto& campaign : content.StageDatabase->Stages) {
        for (const auto& wave : campaign->StageEnemyConfigs) {
            if (!wave || (wave->WaveType != WaveType::Boss && wave->WaveType != WaveType::MiniBoss)) continue;
            for (const auto& entry : wave->WayEnemies) {
                if (!entry) continue;
                const auto name = holder->EnemyDatabase->GetEnemyPrefab(entry->EnemyID);
                const engine::GameObject* root = name ? gameplay->enemyTemplates->Find(*name) : nullptr;
                // The insert stands last so that it runs only for boss templates. Were it first,
                // the IDs of ordinary enemies would enter the expected set and never match what
                // spawned. Its result also drops a boss already met in an earlier wave.
                if (root == nullptr || root->GetComponent<EnemyBossSkillControl>() == nullptr ||
                    !expected.insert(entry->EnemyID).second)
                    continue;
                StageEnemyConfig bossWave;
                bossWave.WaveType = WaveType::Boss;
                bossWave.EnemyCountRemain = 0;
                // A reference into the wave's own entry, so the count and delay have to be set
                // before the wave is moved into the stage.
                WayEnemy& one = bossWave.WayEnemies.emplace_back(*entry).value();
                one.EnemyCount = 1;
                one.DelaySpawn = 0;
                bossStage->StageEnemyConfigs.emplace_back(std::move(bossWave));
            }
        }
    }
    ASSERT_GE(expected.size(), 26u);
    holder->StageDatabase->Stages = {bossStage};
    ASSERT_TRUE(gameplay->StartNewRun("home"));
    camera->OnGameStateChanged(GameState::InGame);
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    ASSERT_NE(hero, nullptr);

    std::set<int32_t> spawned;
    std::set<BossSkillType> hit;
    constexpr int kFramesPerBoss = 48;
    int bossFrames = 0;
    // The cap is 30 * 48 = 1440 frames; 26 bosses using their full 48 take 1248, which leaves 192
    // for the gaps between them.
    for (int frame = 0; frame < 30 * kFramesPerBoss && gameplay->CurrentState() == GameplayState::Loop;
         ++frame) {
        EnemyBossSkillControl* boss = LiveBoss();
        // Read before the step as well as after it, because a skill may end or begin in the very
        // frame its hit lands.
        const BossSkillType before = ActiveKind(boss);
        const float health = hero->GetCombatStats()->MaxHealth();
        // Healing to full before the step means that any shortfall afterwards was dealt within
        // this one frame, and the hero outlasts the whole series.
        hero->GetCombatStats()->SetHealth(health);
        host.Step();
        // The old pointer is compared before it is used again, as the boss may have gone during
        // the step. Such a frame credits no hit, and the next boss starts with a fresh count.
        if (boss == nullptr || boss != LiveBoss()) {
            bossFrames = 0;
            continue;
        }
        spawned.insert(boss->Config()->ID);
        if (hero->GetCombatStats()->Health() < health) {
            const BossSkillType after = ActiveKind(boss);
            for (BossSkillType kind : {before, after})
                if (kind != BossSkillType::None) hit.insert(kind);
            // A hit while no skill runs on either side of the step is credited to the ranged kind,
            // whose shot can land after the skill is over.
            if (before == BossSkillType::None && after == BossSkillType::None)
                hit.insert(BossSkillType::RangedProjectile);
        }
        bool kindsHit = true;
        // The set of hits is shared by all bosses, so one whose kinds were all landed by earlier
        // bosses is struck down as soon as he is active, without using up his 48 frames.
        for (const auto& skill : boss->Skills()) kindsHit = kindsHit && hit.contains(skill->type);
        if ((kindsHit || ++bossFrames >= kFramesPerBoss) && boss->IsActiveState())
            boss->TakeDamage({.Damage = 10 * boss->MaxHealth()});
    }
    EXPECT_EQ(spawned, expected);
    EXPECT_EQ(hit, (std::set<BossSkillType>{BossSkillType::MeleeAttack, BossSkillType::ForwardStrike,
                                            BossSkillType::RangedProjectile, BossSkillType::StateChain}));
}

}  // namespace
}  // namespace game
