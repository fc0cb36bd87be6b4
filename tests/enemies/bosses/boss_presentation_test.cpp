#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "../../run/recording_run_mode.h"
#include "boss_test_rig.h"
#include "core/game_event_bus.h"
#include "enemies/states/enemy_approach_states.h"
#include "engine/scene/camera.h"
#include "run/camera/camera_control.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

using testing::BossRig;

// A boss in a looping run with a main camera; health events recorded as (current, maximum, visible).
class BossPresentationTest : public ::testing::Test {
protected:
    BossPresentationTest() {
        gameplay = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
        gameplay->environmentControl =
            engine::GameObject::Create("arena")->AddComponent<EnvironmentControl>();
        gameplay->SetRunMode(std::make_unique<testing::RecordingRunMode>(&runLog));
        gameplay->ChangeState(GameplayState::Ready);
        engine::GameObject* cameraObject = engine::GameObject::Create("camera");
        camera = cameraObject->AddComponent<CameraControl>();
        camera->targetCamera = cameraObject->AddComponent<engine::Camera>();
        GameEventManager::OnBossHealthChanged += MulticastDelegate<float, float, bool>::Handler::Closure(
            [this](float current, float maximum, bool visible) {
                health.emplace_back(current, maximum, visible);
            });
        rig.AddSkill("B")->duration = 10;
    }
    ~BossPresentationTest() override { GameEventManager::OnBossHealthChanged.Clear(); }

    EnemyBossSkillControl* Spawn(BossRig::BossOptions options) { return rig.SpawnBoss(config, options); }
    bool Shown(const EnemyBossSkillControl* boss) const { return boss->visualObject->activeSelf(); }
    // Real seconds of shaking from now.
    float ShakeSeconds() {
        float seconds = 0;
        while (camera->IsShakeRunning() && seconds < 5) {
            rig.host.Step();
            seconds += rig.host.frameSeconds();
        }
        return seconds;
    }

    BossRig rig;
    EnemyConfigs config = BossRig::BossConfig({"B"});
    std::vector<std::string> runLog;
    GameplayManager* gameplay = nullptr;
    CameraControl* camera = nullptr;
    std::vector<std::tuple<float, float, bool>> health;
};

// Without a spawn effect the boss shakes the camera by default for 0.5 s; with one, only the presentation
// shakes, for the spawn delay.
TEST_F(BossPresentationTest, ArrivalShakesByPresentation) {
    ASSERT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    for (const bool withSpawn : {false, true}) {
        camera->StopShakeAndRestore();
        EnemyBossSkillControl* boss = Spawn({.spawnVfx = withSpawn, .spawnVisualDelay = 1.0f});
        ASSERT_EQ(boss->HasSpawnPresentation(), withSpawn);
        ASSERT_TRUE(camera->IsShakeRunning());
        EXPECT_LE(glm::length(camera->ShakeOffset()), 0.25f + 1e-5f);
        EXPECT_NEAR(ShakeSeconds(), withSpawn ? 1.0f : 0.5f, 0.06f) << withSpawn;
    }
}

struct SpawnDelayCase {
    const char* name;
    float timeMulti;
    float pausedSeconds;
    float realSecondsHidden;
};

class BossSpawnDelayTest : public BossPresentationTest,
                           public ::testing::WithParamInterface<SpawnDelayCase> {};

// The spawn effect hides the boss for 0.5 s of gameplay time: half the real time at ×2, and nothing passes
// in Pause. The states stand still meanwhile.
TEST_P(BossSpawnDelayTest, HidesTheBossForTheSpawnDelayInGameplayTime) {
    const SpawnDelayCase& c = GetParam();
    gameplay->SetTimeMulti(c.timeMulti);
    EnemyBossSkillControl* boss = Spawn({.spawnVfx = true});
    EXPECT_FALSE(Shown(boss));
    EXPECT_FALSE(boss->IsSpawnPresentationDone());
    if (c.pausedSeconds > 0) {
        gameplay->ChangeState(GameplayState::Pause);
        rig.Run(boss, c.pausedSeconds);
        EXPECT_FALSE(Shown(boss)) << "paused";
        gameplay->ChangeState(GameplayState::Loop);
    }
    rig.Run(boss, c.realSecondsHidden - 0.06f);
    EXPECT_FALSE(Shown(boss));
    EXPECT_TRUE(boss->IsInState(boss->IdleState()));
    rig.Run(boss, 0.12f);
    EXPECT_TRUE(Shown(boss));
    EXPECT_TRUE(boss->IsSpawnPresentationDone());
}

INSTANTIATE_TEST_SUITE_P(Speeds, BossSpawnDelayTest,
                         ::testing::Values(SpawnDelayCase{"Normal", 1, 0, 0.5f},
                                           SpawnDelayCase{"Double", 2, 0, 0.25f},
                                           SpawnDelayCase{"Paused", 1, 1, 0.5f}),
                         [](const auto& param) { return std::string(param.param.name); });

// Death during the spawn presentation: the delayed show never shows him, and "die" plays.
TEST_F(BossPresentationTest, DeathDuringTheSpawnPresentationNeverShowsTheBoss) {
    EnemyBossSkillControl* boss = Spawn({.spawnVfx = true, .dieVfx = true});
    rig.Run(boss, 0.2f);
    boss->TakeDamage({.Damage = 1000});
    ASSERT_TRUE(boss->IsDying());
    EXPECT_TRUE(boss->GetVfx("die")->activeSelf());
    for (int frame = 0; frame < 20; ++frame) rig.host.Step();
    EXPECT_FALSE(Shown(boss));
}

// The display gets max(health, 0) of max(published maximum, 1), visible while the boss is alive and
// enabled, and a hide when he is switched off.
TEST_F(BossPresentationTest, PublishesItsHealth) {
    config.Health = 0.5f;
    EnemyBossSkillControl* low = Spawn({});
    ASSERT_FALSE(health.empty());
    EXPECT_EQ(health.back(), std::make_tuple(0.5f, 1.0f, true));
    low->gameObject()->SetActive(false);
    EXPECT_EQ(health.back(), std::make_tuple(0.5f, 1.0f, false));

    config.Health = 100;
    EnemyBossSkillControl* boss = Spawn({});
    EXPECT_EQ(health.back(), std::make_tuple(100.0f, 100.0f, true));
    boss->TakeDamage({.Damage = 30});
    EXPECT_EQ(health.back(), std::make_tuple(70.0f, 100.0f, true));
    boss->TakeDamage({.Damage = 100});
    EXPECT_EQ(health.back(), std::make_tuple(0.0f, 100.0f, false));
}

// Keyed effects: a timed key switches off after its gameplay seconds, a key played without lifetime stays
// on, and stopping all leaves the presentations running.
TEST_F(BossPresentationTest, KeyedEffectsFollowTheirTimers) {
    EnemyBossSkillControl* boss = Spawn({.spawnVfx = true, .dieVfx = true});
    boss->PlayVfx("spawn", 0.3f);
    boss->PlayVfx("die", 0);
    EXPECT_TRUE(boss->IsVfxPlaying("spawn"));
    EXPECT_FALSE(boss->IsVfxPlaying("die"));
    for (int frame = 0; frame < 7; ++frame) boss->OnUpdate(0.05f, {0, 0, 1});
    EXPECT_FALSE(boss->IsVfxPlaying("spawn"));
    EXPECT_FALSE(boss->GetVfx("spawn")->activeSelf());
    EXPECT_TRUE(boss->GetVfx("die")->activeSelf());
    boss->StopAllVfx();
    EXPECT_TRUE(boss->GetVfx("die")->activeSelf());
}

engine::Task<> RecordWait(EnemyBossSkillControl* boss, float seconds, engine::CancellationToken token,
                          std::optional<bool>* result) {
    const bool waited = co_await boss->WaitGameplaySecondsAsync(seconds, token);
    *result = waited;
}

// A wait of 0.5 gameplay seconds at ×2 ends after a quarter of a real second; cancelling it or the boss's
// death answers false.
TEST_F(BossPresentationTest, WaitsInGameplayTime) {
    gameplay->SetTimeMulti(2);
    EnemyBossSkillControl* boss = Spawn({});
    for (const int ending : {0, 1, 2}) {
        engine::CancellationTokenSource source;
        std::optional<bool> result;
        RecordWait(boss, 0.5f, source.Token(), &result).Forget();
        rig.host.Step();
        if (ending == 1) source.Cancel();
        if (ending == 2) boss->TakeDamage({.Damage = 1000});
        for (int frame = 0; frame < 3; ++frame) rig.host.Step();
        EXPECT_EQ(result.has_value(), ending != 0) << ending;
        for (int frame = 0; frame < 2 && !result; ++frame) rig.host.Step();
        ASSERT_TRUE(result.has_value()) << ending;
        EXPECT_EQ(*result, ending == 0) << ending;
    }
}

struct HitCase {
    float multiplier;
    float damage;
    bool statusEffect;
};

class BossAttackHitTest : public ::testing::TestWithParam<HitCase> {};

// A multiplier of 1 (within a millionth) is the enemy's normal hit with its status effect; any other is a
// plain scaled hit.
TEST_P(BossAttackHitTest, CarriesTheStatusEffectOnlyAtOne) {
    const HitCase& c = GetParam();
    BossRig rig;
    EnemyConfigs config = BossRig::BossConfig({});
    config.AttackStatusEffect = {.Enabled = true, .Effect = PlayerStatusEffectType::Poison, .Duration = 3};
    EnemyBossSkillControl* boss = rig.SpawnBoss(config);
    boss->ApplyAttackHit(c.multiplier);
    ASSERT_EQ(rig.heroHits.size(), 1u);
    EXPECT_FLOAT_EQ(rig.heroHits[0].Damage, c.damage);
    EXPECT_EQ(rig.heroHits[0].StatusEffect != PlayerStatusEffectType::None, c.statusEffect);
}

INSTANTIATE_TEST_SUITE_P(Multipliers, BossAttackHitTest,
                         ::testing::Values(HitCase{1, 7, true}, HitCase{1.5f, 10.5f, false},
                                           HitCase{1 + 1e-7f, 7, true}));

}  // namespace
}  // namespace game
