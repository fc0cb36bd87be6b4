/*
 * Plays whole combat runs on a test host, with the enemy registry stepped by the run manager, and
 * checks how enemies walk, strike, freeze and leave as the run changes state. A CombatRun wires
 * registry and manager together and starts the run; the tests then spawn enemies, step the host
 * and read places and states back. Movement is scheduled in one frame and lands in the next, so
 * stopping the run and measuring a place need a step between them. The ring walk plays one scene
 * on different worker counts and compares the outcomes byte for byte.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "enemies/enemy_animator.h"
#include "enemies/enemy_templates.h"
#include "enemies/ranged/i_enemy_ranged_attack_controller.h"
#include "enemies/states/base_enemy_attack_state.h"
#include "enemies/states/enemy_approach_states.h"
#include "enemies/unique/enemy_bomba_bot.h"
#include "enemies/unique/enemy_normal_clawblade.h"
#include "enemies/unique/enemy_normal_sapling.h"
#include "enemies/unique/enemy_rootling.h"
#include "engine/content/template_library.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "registry_test_enemies.h"
#include "run/gameplay_manager.h"
#include "run/recording_run_mode.h"

namespace game {
namespace {

using testing::SpawnTestEnemy;

// Frame counts below become seconds when divided by ten: a walker of speed 2 covers 0.2 per step,
// and a knockback of 0.3 s takes three steps.
constexpr float kFrameSeconds = 0.1f;

// A run in Loop with the enemy registry driven by the run manager's frame loop.
struct CombatRun {
    explicit CombatRun(int workers) {
        registry = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
        registry->SetJobWorkerCount(workers);
        gameplay = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
        gameplay->enemiesController = registry;
        gameplay->SetRunMode(std::make_unique<testing::RecordingRunMode>(&log));
        // Requested last, once the manager has its registry and run mode. The run is expected to
        // have passed on to Loop by the time the constructor returns, as WalkTheRing checks.
        gameplay->ChangeState(GameplayState::Ready);
    }

    static engine::Vector3 At(const BaseEnemyControl* enemy) { return enemy->transform()->position(); }

    engine::TestHost host{{.frameSeconds = kFrameSeconds}};
    testing::TestHero hero;
    std::vector<std::string> log;
    EnemiesController* registry = nullptr;
    GameplayManager* gameplay = nullptr;
};

// Entry i belongs to the enemy spawned as number i in all four vectors, so two outcomes can be
// compared index by index.
struct RingOutcome {
    std::vector<engine::Vector3> positions;
    std::vector<engine::Quaternion> rotations;
    std::vector<bool> reachedRange;
    std::vector<bool> attacked;
};

// A thousand enemies of the content's kinds on a ring (radius 20 to 40, speeds 1 to 3, every other one
// hopping) walk in; each hits with damage 1 + its number, so the hero's hits tell who struck.
RingOutcome WalkTheRing(int workers) {
    constexpr int kCount = 1000;
    constexpr float kRange = 1.5f;
    CombatRun run(workers);
    EXPECT_EQ(run.gameplay->CurrentState(), GameplayState::Loop);
    engine::ComponentTypes types;
    EnemyTemplates::RegisterComponentTypes(types);
    engine::TemplateLibrary library(std::move(types));
    EXPECT_TRUE(EnemyTemplates::Load(library, std::filesystem::path(OSTIV_CONTENT_DIR) / "EnemyTemplates")
                    .errors.empty());
    // The melee kinds (the folder also holds the shots and telegraphs of bosses and effect templates such as
    // the stun marker, which are no enemies): a ranged kind's hits are its shots', which fly on their own; a
    // blast, a ground shot and a life-stealing strike reach the hero by other ways than the hero's links.
    const auto strikesInMelee = [](const BaseEnemyControl* enemy) {
        return enemy != nullptr && dynamic_cast<const IEnemyRangedAttackController*>(enemy) == nullptr &&
               dynamic_cast<const EnemyBombaBot*>(enemy) == nullptr &&
               dynamic_cast<const EnemyNormalSapling*>(enemy) == nullptr &&
               dynamic_cast<const EnemyRootling*>(enemy) == nullptr &&
               dynamic_cast<const EnemyNormalClawblade*>(enemy) == nullptr;
    };
    std::vector<std::string> kinds;
    // A template without an enemy component gives a null pointer here, which strikesInMelee turns
    // down. At least one kind must pass, since the spawn loop takes i modulo the number of kinds.
    for (const std::string& name : library.TemplateNames())
        if (strikesInMelee(library.Find(name)->GetComponent<BaseEnemyControl>())) kinds.push_back(name);
    std::vector<BaseEnemyControl*> enemies;
    for (int i = 0; i < kCount; ++i) {
        // Successive enemies stand about 2.4 rad apart, which spreads them round the ring. Enemy
        // 23, for example, gets radius 20 + 23 % 21 = 22, speed 1 + 23 % 3 = 3 and, being odd, no
        // hop.
        const float angle = static_cast<float>(i) * 2.399963f;
        const float radius = 20.0f + static_cast<float>(i % 21);
        engine::GameObject* object = library.Instantiate(
            kinds[static_cast<size_t>(i) % kinds.size()],
            {radius * std::cos(angle), 0.0f, radius * std::sin(angle)}, engine::IdentityRotation());
        auto* enemy = object->GetComponent<BaseEnemyControl>();
        testing::InitTestEnemy(*enemy, {.speed = 1.0f + static_cast<float>(i % 3),
                                        .hopHeight = i % 2 == 0 ? 0.5f : 0.0f,
                                        .attackRange = kRange,
                                        .damage = 1.0f + static_cast<float>(i)});
        EXPECT_TRUE(run.registry->IsEnemyRegistered(enemy));
        enemies.push_back(enemy);
    }
    RingOutcome outcome;
    outcome.reachedRange.assign(kCount, false);
    outcome.attacked.assign(kCount, false);
    // The farthest and slowest needs 40 s; a few more frames for its first hit.
    for (int frame = 0; frame < 440; ++frame) {
        run.host.Step();
        for (int i = 0; i < kCount; ++i) {
            const BaseEnemyControl* enemy = enemies[static_cast<size_t>(i)];
            // Distance is taken from the origin, and the factor allows 0.00015 for rounding at the
            // edge of the range. Once set, the flag stays set, whatever the enemy does later.
            if (glm::length(CombatRun::At(enemy)) <= kRange * 1.0001f)
                outcome.reachedRange[static_cast<size_t>(i)] = true;
        }
    }
    for (const DamageInfo& hit : run.hero.hits) {
        if (hit.Damage == 0) continue;  // a status-only follow-up of a striker's hit
        // Undoes the damage numbering: enemy 41 hits for 42, and 42 - 1 leads back to 41. Enemy 0
        // hits for 1, so a damage of 0 cannot belong to a striker's own hit. Whole numbers this
        // small are exact in a float, so the cast loses nothing.
        const int striker = static_cast<int>(hit.Damage) - 1;
        EXPECT_TRUE(striker >= 0 && striker < kCount) << hit.Damage;
        if (striker >= 0 && striker < kCount) outcome.attacked[static_cast<size_t>(striker)] = true;
    }
    for (const BaseEnemyControl* enemy : enemies) {
        outcome.positions.push_back(CombatRun::At(enemy));
        outcome.rotations.push_back(enemy->transform()->rotation());
    }
    return outcome;
}

TEST(EnemyRegistryRunTest, AThousandEnemiesWalkInFromARingAndAttackAlikeOnAnyWorkerCount) {
    // The run without workers is the reference: arrival is asserted for it alone, and the run with
    // seven must then match its places, facings and strikers.
    const RingOutcome inline0 = WalkTheRing(0);
    const RingOutcome seven = WalkTheRing(7);
    for (size_t i = 0; i < inline0.positions.size(); ++i) {
        ASSERT_TRUE(inline0.reachedRange[i])
            << "enemy " << i << " at " << inline0.positions[i].x << ", " << inline0.positions[i].z;
        ASSERT_TRUE(inline0.attacked[i]) << "enemy " << i << " never hit the hero";
    }
    // The comparison below reads as many bytes from the second run as the first one holds, so the
    // sizes must be equal before it starts.
    ASSERT_EQ(seven.positions.size(), inline0.positions.size());
    // Compares bytes because a result that depended on how the work was split could differ in the
    // last bits only, which a tolerance would hide.
    EXPECT_EQ(std::memcmp(seven.positions.data(), inline0.positions.data(),
                          inline0.positions.size() * sizeof(engine::Vector3)),
              0);
    EXPECT_EQ(std::memcmp(seven.rotations.data(), inline0.rotations.data(),
                          inline0.rotations.size() * sizeof(engine::Quaternion)),
              0);
    EXPECT_EQ(seven.attacked, inline0.attacked);
}

TEST(EnemyRegistryRunTest, WithoutGameplayTimeTheJobMovesNothingWhileKnockbacksAdvance) {
    struct Case {
        const char* what;
        std::function<void(GameplayManager&)> stop;
    };
    const std::vector<Case> cases = {
        {"Loop at a multiplier of 0", [](GameplayManager& gameplay) { gameplay.SetTimeMulti(0.0f); }},
        {"Pause", [](GameplayManager& gameplay) { EXPECT_TRUE(gameplay.PauseGameplay()); }},
        {"Reviving", [](GameplayManager& gameplay) { gameplay.ChangeState(GameplayState::Reviving); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CombatRun run(2);
        BaseEnemyControl* walker = SpawnTestEnemy({10.0f, 0.0f, 0.0f}, {.speed = 2.0f});
        run.host.Step(3);
        ASSERT_TRUE(walker->IsInState(walker->MovingState()));
        ASSERT_LT(CombatRun::At(walker).x, 10.0f);

        c.stop(*run.gameplay);
        // Enemies move one frame late: the step scheduled before the stop lands first.
        run.host.Step();
        const engine::Vector3 stopped = CombatRun::At(walker);
        // The push runs along z, across the walk along x, so the two can be told apart: z must
        // gain the full 3 in three steps while x stays where the last walking step left it.
        ASSERT_TRUE(run.registry->QueueKnockback(walker, {0.0f, 0.0f, 3.0f}, 0.3f));
        run.host.Step(3);
        EXPECT_FLOAT_EQ(CombatRun::At(walker).x, stopped.x);
        EXPECT_NEAR(CombatRun::At(walker).z, stopped.z + 3.0f, 1e-4f);
        // Taking 0.1 s off 0.3 s three times may leave a tiny remainder in floats, so an entry
        // still queued passes if its time is nearly used up. The five steps that follow confirm
        // that it adds no real movement.
        EXPECT_TRUE(run.registry->PendingKnockbacks().empty() ||
                    run.registry->PendingKnockbacks()[0].TimeRemaining < 1e-4f);
        const engine::Vector3 pushed = CombatRun::At(walker);
        run.host.Step(5);
        EXPECT_NEAR(glm::distance(CombatRun::At(walker), pushed), 0.0f, 1e-4f);
    }
}

TEST(EnemyRegistryRunTest, InTheDeathFreezeNothingMovesOrAttacksUntilARevive) {
    CombatRun run(2);
    BaseEnemyControl* walker = SpawnTestEnemy({10.0f, 0.0f, 0.0f}, {.speed = 2.0f});
    BaseEnemyControl* fighter = SpawnTestEnemy({0.5f, 0.0f, 0.0f}, {.speed = 2.0f, .attackRange = 1.0f});
    // The fighter stands at 0.5, inside its range of 1, while the walker is still on its way, so
    // the freeze meets one enemy attacking and one walking.
    ASSERT_TRUE(run.host.StepUntil([&] { return fighter->IsInState(fighter->AttackState()); }, 30));
    ASSERT_TRUE(walker->IsInState(walker->MovingState()));

    ASSERT_TRUE(run.registry->QueueKnockback(walker, {0.0f, 0.0f, 1.0f}));
    run.gameplay->BeginPlayerDeathSequence(60.0f);  // outlasts the frames below
    ASSERT_TRUE(run.registry->IsCombatFrozenForPlayerDeath());
    EXPECT_TRUE(run.registry->PendingKnockbacks().empty()) << "the freeze drops queued knockbacks";
    // Read straight after the freeze, with no step in between: unlike under a pause, a walking
    // step already scheduled must not land either.
    const engine::Vector3 frozenAt = CombatRun::At(walker);
    for (int frame = 0; frame < 30; ++frame) {
        run.host.Step();
        EXPECT_EQ(CombatRun::At(walker), frozenAt) << "frame " << frame;
        EXPECT_TRUE(walker->IsInState(walker->IdleState())) << "frame " << frame;
        EXPECT_TRUE(fighter->IsInState(fighter->IdleState())) << "frame " << frame;
    }

    run.gameplay->CancelPlayerDeathSequence();
    run.host.Step(4);
    // One walking step covers 0.2, so a gain above 0.1 proves that the walk resumed and still
    // leaves frames for getting out of Idle and for the movement lag.
    EXPECT_LT(CombatRun::At(walker).x, frozenAt.x - 0.1f);
    EXPECT_TRUE(run.host.StepUntil([&] { return fighter->IsInState(fighter->AttackState()); }, 30));
}

TEST(EnemyRegistryRunTest, TheRunsEndCompletesTheJobAndTheMainMenuClearsTheRegistrySilently) {
    CombatRun run(2);
    BaseEnemyControl* walker = SpawnTestEnemy({10.0f, 0.0f, 0.0f}, {.speed = 2.0f});
    run.registry->AddEnemyRemain(1);
    run.host.Step(3);
    // A job is outstanding between steps. The end of the run must complete it at once, without
    // another step, yet keep the enemies registered until the main menu.
    ASSERT_TRUE(run.registry->HasPendingJob());

    run.gameplay->ChangeState(GameplayState::EndGame);
    EXPECT_FALSE(run.registry->HasPendingJob());
    EXPECT_TRUE(run.registry->IsEnemyRegistered(walker));

    run.gameplay->ChangeState(GameplayState::MainMenu);
    EXPECT_EQ(run.registry->RegisteredCount(), 0);
    EXPECT_FALSE(walker->gameObject()->activeSelf());
    // Enemies that are cleared away must not count as kills.
    EXPECT_EQ(run.registry->TotalKill, 0);
    EXPECT_EQ(run.registry->EnemyRemain, 0);
}

TEST(EnemyRegistryRunTest, EnemyAnimatorsFollowTheRunsSpeedAndPauseAlsoWhenTheyJoinLate) {
    CombatRun run(0);
    engine::ComponentTypes types;
    EnemyTemplates::RegisterComponentTypes(types);
    engine::TemplateLibrary library(std::move(types));
    ASSERT_TRUE(EnemyTemplates::Load(library, std::filesystem::path(OSTIV_CONTENT_DIR) / "EnemyTemplates")
                    .errors.empty());
    const auto spawn = [&] {
        auto* enemy = library.Instantiate("Enemy_Goblin", {8.0f, 0.0f, 0.0f}, engine::IdentityRotation())
                          ->GetComponent<BaseEnemyControl>();
        testing::InitTestEnemy(*enemy, {});
        return enemy->GetEnemyAnimator();
    };
    EnemyAnimator* early = spawn();
    ASSERT_NE(early, nullptr);

    run.gameplay->SetTimeMulti(2.0f);
    EXPECT_FLOAT_EQ(early->PlayableGameplaySpeed(), 2.0f);
    ASSERT_TRUE(run.gameplay->PauseGameplay());
    EXPECT_TRUE(early->IsGameplayPaused());
    // Spawned after the speed change and the pause, so it witnessed neither and must take over
    // both from the run as it stands.
    EnemyAnimator* late = spawn();
    EXPECT_TRUE(late->IsGameplayPaused());
    EXPECT_FLOAT_EQ(late->PlayableGameplaySpeed(), 2.0f);

    ASSERT_TRUE(run.gameplay->ResumeGameplay());
    for (const EnemyAnimator* animator : {early, late}) EXPECT_FALSE(animator->IsGameplayPaused());
    // A multiplier of 0 reaches the animators as a pause, although PauseGameplay is not called
    // again.
    run.gameplay->SetTimeMulti(0.0f);
    for (const EnemyAnimator* animator : {early, late}) EXPECT_TRUE(animator->IsGameplayPaused());
}

}  // namespace
}  // namespace game
