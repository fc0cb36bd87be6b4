/*
 * Drives a timed dance that hides its hero and strikes the enemies in reach, checking when strikes
 * fall, whom they hurt and when the hero's protection ends. Most tests advance the logic by hand
 * with Tick, which makes the time of each strike exact; the pause test steps the host instead,
 * since a pause shows only where the hero's own frames drive the dance. Enemies are synced into
 * the registry after they spawn or move, before a strike looks for them.
 */
#include "skills/heroes/shadow_dance_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enemies/enemies_controller.h"
#include "enemies/enemy_health.h"
#include "enemies/registry_test_enemies.h"
#include "engine/fx/renderer.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "run/gameplay_manager.h"
#include "run/recording_run_mode.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/heroes/skill_test_sounds.h"

namespace game {
namespace {

// A hero of attack 10 at the origin with an attack range of 3, a shown body and a part hidden before.
class ShadowDanceSkillTest : public ::testing::Test {
protected:
    // The effective range is 1.5 times RangePunch, so 2 gives 3: an enemy at x = 1 is within reach
    // and one at x = 5 is not.
    ShadowDanceSkillTest() {
        engine::GameObject* object = engine::GameObject::Create("hero");
        stats = object->AddComponent<PlayerGameplayStats>();
        hero = object->AddComponent<PlayerControl>();
        hero->Init({.DamagePunch = 10, .RangePunch = 2, .CriticalDamage = 2, .RatePunch = 1, .Health = 100});
        hero->playerStats = stats;
        engine::GameObject* body = engine::GameObject::Create("Body");
        body->transform()->SetParent(hero->transform(), false);
        shown = body->AddComponent<engine::SkinnedMeshRenderer>();
        hidden = body->AddComponent<engine::MeshRenderer>();
        // Turned off before the skill is registered, so a dance that enabled every renderer at its
        // end would show this one and fail the tests.
        hidden->SetEnabled(false);
        enemies = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
        instance = abilities->RegisterAbility(skill, hero->gameObject());
        // Null when registering fails or the factory made another kind of logic, so each test
        // asserts it before Dance uses the instance.
        logic = instance != nullptr ? dynamic_cast<ShadowDanceSkillLogic*>(instance->Logic()) : nullptr;
    }

    // ForceReady lets one test dance several times in a row, whatever cooldown the last dance
    // left.
    void Dance() {
        instance->ForceReady();
        instance->Trigger();
    }

    // Members are built in the order declared and destroyed in reverse, so the host exists before
    // the initializer of abilities creates its object, and it outlasts the other members.
    engine::TestHost host{{.frameSeconds = 0.1f}};
    testing::TestHero testHero;
    PlayerGameplayStats* stats = nullptr;
    PlayerControl* hero = nullptr;
    engine::SkinnedMeshRenderer* shown = nullptr;
    engine::MeshRenderer* hidden = nullptr;
    EnemiesController* enemies = nullptr;
    AbilitiesManager* abilities = engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
    std::shared_ptr<ShadowDanceSkill> skill = std::make_shared<ShadowDanceSkill>();
    AbilityRuntimeInstance* instance = nullptr;
    ShadowDanceSkillLogic* logic = nullptr;
};

TEST_F(ShadowDanceSkillTest, StrikesFallAtTheDelayThenEveryIntervalWithinTheDance) {
    ASSERT_NE(logic, nullptr) << "the factory makes the dance's logic";
    struct Case {
        float durationBonus;  // over 3 s
        std::vector<float> strikes;
    };
    // Strikes fall at 0.3 s and then every 0.5 s. In 3 - 2 = 1 s only 0.3 and 0.8 fit, as the next
    // would be at 1.3; a bonus of 7 s still gives no more than the six of the plain dance.
    const std::vector<Case> cases = {{0, {0.3f, 0.8f, 1.3f, 1.8f, 2.3f, 2.8f}},
                                     {-2, {0.3f, 0.8f}},
                                     {7, {0.3f, 0.8f, 1.3f, 1.8f, 2.3f, 2.8f}}};
    for (const Case& c : cases) {
        BaseEnemyControl* enemy = testing::SpawnTestEnemy({1, 0, 0}, {});
        enemies->CompleteJobsAndSync(0.1f);
        instance->AddSpecialStatBonus(ShadowDanceSkill::KeyDuration, c.durationBonus);
        Dance();
        std::vector<float> times;
        int done = logic->StrikesDone();
        // 120 frames are 12 s, more than 3 + 7 = 10 s, so only a dance that fails to end reaches
        // the limit.
        for (int frame = 1; frame <= 120 && logic->IsChanneling(); ++frame) {
            logic->Tick(0.1f);
            for (; done < logic->StrikesDone(); ++done) times.push_back(0.1f * static_cast<float>(frame));
        }
        EXPECT_FALSE(logic->IsChanneling());
        ASSERT_EQ(times.size(), c.strikes.size()) << c.durationBonus;
        for (size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i], c.strikes[i], 1e-3f) << c.durationBonus;
        // Each strike deals 15, so six take 90 and the enemy lives through the longest case with
        // 10 left.
        EXPECT_FLOAT_EQ(100 - testing::EnemyHealth(enemy), 15.0f * static_cast<float>(c.strikes.size()));
        // The cases share one instance: the bonus is taken back so that the next starts from 3 s
        // again, and Stop ends the grace that follows a finished dance.
        instance->AddSpecialStatBonus(ShadowDanceSkill::KeyDuration, -c.durationBonus);
        logic->Stop();
        engine::DestroyImmediate(enemy->gameObject());
    }
}

TEST_F(ShadowDanceSkillTest, ALongFrameMakesSeveralStrikesAndStrikesWithoutEnemiesStillCount) {
    ASSERT_NE(logic, nullptr);
    Dance();
    logic->Tick(2.0f);
    EXPECT_EQ(logic->StrikesDone(), 4) << "0.3, 0.8, 1.3 and 1.8 in one frame";
    EXPECT_TRUE(logic->IsChanneling());
}

TEST_F(ShadowDanceSkillTest, AStrikeWithNoEnemyInRangeIsSilentAndHurtsNoOne) {
    ASSERT_NE(logic, nullptr);
    testing::SkillTestSounds sounds;
    // Installing steps the host by a frame, so it comes before the dance and uses up none of it.
    sounds.Install(host);
    BaseEnemyControl* far = testing::SpawnTestEnemy({5, 0, 0}, {});
    enemies->CompleteJobsAndSync(0.1f);
    Dance();
    logic->Tick(1.0f);
    EXPECT_EQ(logic->StrikesDone(), 2);
    EXPECT_EQ(sounds.Starts("sfx_ninja_skill_3_hit"), 0);
    EXPECT_FLOAT_EQ(testing::EnemyHealth(far), 100);

    far->transform()->SetPosition({1, 0, 0});
    enemies->CompleteJobsAndSync(0.1f);
    // This brings the dance to 1.5 s, which adds only the strike at 1.3, so he loses 15 once.
    logic->Tick(0.5f);
    EXPECT_EQ(sounds.Starts("sfx_ninja_skill_3_hit"), 1) << "a strike that touches him sounds";
    EXPECT_FLOAT_EQ(testing::EnemyHealth(far), 85);
}

TEST_F(ShadowDanceSkillTest, APausedRunHoldsTheDanceItsStrikesAndTheHeroHidden) {
    ASSERT_NE(logic, nullptr);
    std::vector<std::string> runLog;
    auto* run = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
    run->SetRunMode(std::make_unique<testing::RecordingRunMode>(&runLog));
    run->ChangeState(GameplayState::Ready);
    ASSERT_EQ(run->CurrentState(), GameplayState::Loop);
    BaseEnemyControl* enemy = testing::SpawnTestEnemy({1, 0, 0}, {});
    enemies->CompleteJobsAndSync(0.1f);
    Dance();
    host.Step(4);
    ASSERT_EQ(logic->StrikesDone(), 1) << "the hero's frames drive the dance: the strike at 0.3 s";
    ASSERT_TRUE(run->PauseGameplay());
    // 40 frames are 4 s, longer than the whole dance, so one that ran on through the pause would
    // have ended here.
    host.Step(40);
    EXPECT_EQ(logic->StrikesDone(), 1);
    EXPECT_TRUE(logic->IsChanneling());
    EXPECT_TRUE(stats->IsUntargetable);
    EXPECT_FALSE(shown->enabled());
    EXPECT_FLOAT_EQ(testing::EnemyHealth(enemy), 85);
    ASSERT_TRUE(run->ResumeGameplay());
    // Five frames add at most 0.5 s to the 0.4 s before the pause, which stays short of the strike
    // at 1.3.
    host.Step(5);
    EXPECT_EQ(logic->StrikesDone(), 2) << "0.8 s of dance: the next strike, not the ones the pause held";
}

TEST_F(ShadowDanceSkillTest, TheHeroVanishesUntargetableAndReappearsInvulnerableThroughTheGrace) {
    ASSERT_NE(logic, nullptr);
    Dance();
    EXPECT_TRUE(stats->IsInvulnerable);
    EXPECT_TRUE(stats->IsUntargetable);
    EXPECT_FALSE(shown->enabled());
    // One tick of the full 3 s ends the dance. The grace that starts here is still on after 0.4 s
    // and over after 0.5 s.
    logic->Tick(3.0f);
    EXPECT_FALSE(logic->IsChanneling());
    EXPECT_FALSE(stats->IsUntargetable) << "enemies may target him again";
    EXPECT_TRUE(stats->IsInvulnerable) << "the grace";
    EXPECT_TRUE(shown->enabled());
    EXPECT_FALSE(hidden->enabled()) << "a part hidden before stays off";
    logic->Tick(0.4f);
    EXPECT_TRUE(stats->IsInvulnerable);
    logic->Tick(0.1f);
    EXPECT_FALSE(stats->IsInvulnerable);
}

TEST_F(ShadowDanceSkillTest, StopReleasesAtOnceAndASecondActivationWhileDancingIsIgnored) {
    ASSERT_NE(logic, nullptr);
    Dance();
    logic->Tick(1.0f);
    const int strikes = logic->StrikesDone();
    // A restart would set the strike count or the timing back; the two strikes made by 1 s must
    // stand.
    logic->Activate();
    EXPECT_EQ(logic->StrikesDone(), strikes) << "ignored while dancing";
    logic->Stop();
    EXPECT_FALSE(logic->IsChanneling());
    EXPECT_FALSE(stats->IsInvulnerable);
    EXPECT_FALSE(stats->IsUntargetable);
    // Stop skips the grace that a dance running to its end would leave.
    EXPECT_FLOAT_EQ(logic->GraceLeft(), 0);
    EXPECT_TRUE(shown->enabled());
    EXPECT_FALSE(hidden->enabled());
}

}  // namespace
}  // namespace game
