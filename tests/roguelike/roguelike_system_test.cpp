/*
 * Exercises the level-up sequence from gained experience to the resumed run, on simulated time.
 * The fixture wires level table, enemy registry, gameplay manager, offer component and hero
 * together; the tests then set experience or call the offer component and watch the manager's
 * state. Finished shockwaves are reported through a static event, whose handler collects the
 * levels in a vector. That event and the enemy-hero links outlive a test, so the fixture resets
 * both when it goes.
 */
#include "roguelike/roguelike_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "config/level_exp_requirement_so.h"
#include "core/game_event_bus.h"
#include "enemies/enemies_controller.h"
#include "enemies/enemy_hero_links.h"
#include "enemies/registry_test_enemies.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "roguelike/roguelike_offer_system.h"
#include "roguelike/stat_upgrade_database_so.h"
#include "run/gameplay_manager.h"
#include "run/recording_run_mode.h"

namespace game {
namespace {

// A run in Loop with its hero (attack range 3), one enemy within range, a level table of 10 per level and
// the main scene's offer system.
class RoguelikeSystemTest : public ::testing::Test {
protected:
    // The body runs once all members are initialised, so the host already exists when the first
    // game object is created.
    RoguelikeSystemTest() {
        auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->LevelExpRequirement = std::make_shared<LevelExpRequirementSO>();
        holder->LevelExpRequirement->ExpRequirements = {10, 10, 10};
        registry = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
        manager = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
        manager->SetRunMode(std::make_unique<testing::RecordingRunMode>(&runLog));
        manager->ChangeState(GameplayState::Ready);
        offers = engine::GameObject::Create("offers")->AddComponent<RoguelikeSystem>();
        engine::GameObject* object = engine::GameObject::Create("hero");
        stats = object->AddComponent<PlayerGameplayStats>();
        object->AddComponent<PlayerControl>()->Init({.RangePunch = 2, .RatePunch = 1, .Health = 100});
        GameEventManager::OnPlayerLevelUpShockwaveFinished +=
            MulticastDelegate<int>::Handler::Closure([this](int level) { finished.push_back(level); });
    }
    // The handler captures this fixture but is held by a static event; left registered, it would
    // write into a destroyed vector during a later test.
    ~RoguelikeSystemTest() override {
        GameEventManager::OnPlayerLevelUpShockwaveFinished.Clear();
        EnemyHeroLinks::Get() = {};
    }

    // Four frames make one second, which is how the step counts in the tests convert to time.
    // Being the first member, the host is destroyed after the others.
    engine::TestHost host{{.frameSeconds = 0.25f}};
    EnemiesController* registry = nullptr;
    GameplayManager* manager = nullptr;
    RoguelikeSystem* offers = nullptr;
    PlayerGameplayStats* stats = nullptr;
    std::vector<std::string> runLog;
    std::vector<int> finished;
};

TEST_F(RoguelikeSystemTest, LevelUpsPauseTheRunPushTheEnemiesAndTheEmptyOffersResumeIt) {
    offers->offerSystem = std::make_shared<RoguelikeOfferSystem>();
    offers->offerSystem->statDatabase = std::make_shared<StatUpgradeDatabaseSO>();
    // The database gets a duration but no configs, so there is nothing to choose from and no card
    // has to be picked for the sequence to go on.
    offers->offerSystem->statDatabase->levelUpVfxDuration = 2.0f;
    (void)testing::SpawnTestEnemy({1.0f, 0.0f, 0.0f}, {});
    EXPECT_FALSE(offers->TryStartPreRunUpgrades({1, 3, 1}, [] {}));

    // At 10 per level, 35 experience pays for three level-ups, to levels 2, 3 and 4, with 5 left
    // over.
    stats->GetCombatStats()->SetExperience(35);
    EXPECT_EQ(manager->CurrentState(), GameplayState::Pause) << "the first level-up begins at once";
    EXPECT_EQ(registry->PendingKnockbacks().size(), 1u) << "the enemy within range is pushed";
    // Seven frames are 1.75 seconds, one frame short of the 2 configured.
    host.Step(7);
    EXPECT_TRUE(finished.empty()) << "the configured shockwave lasts 2 seconds";
    EXPECT_EQ(manager->CurrentState(), GameplayState::Pause);

    // The limit of 40 frames is 10 seconds, while three shockwaves of 2 seconds played in turn
    // take at least 6.
    ASSERT_TRUE(host.StepUntil([&] { return finished.size() == 3; }, 40));
    EXPECT_EQ(finished, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(manager->CurrentState(), GameplayState::Loop) << "the last offer resumed the run";
    // The extra frames would reveal a leftover level-up pausing the run again.
    host.Step(2);
    EXPECT_EQ(manager->CurrentState(), GameplayState::Loop);
    EXPECT_FALSE(stats->IsLevelUpEffectInProgress());
}

TEST_F(RoguelikeSystemTest, WithItsLogicOffLevelUpsGoOnWithoutStoppingTheRun) {
    stats->GetCombatStats()->SetExperience(10);
    ASSERT_EQ(manager->CurrentState(), GameplayState::Pause);
    offers->SetLogicEnabled(false);
    EXPECT_EQ(manager->CurrentState(), GameplayState::Loop)
        << "the running sequence ends and the run resumes";
    EXPECT_FALSE(stats->IsLevelUpEffectInProgress());

    // Setting 20 pays for two more levels, from 2 to 4, this time with the logic already off.
    stats->GetCombatStats()->SetExperience(20);
    EXPECT_EQ(stats->GetCombatStats()->Level(), 4);
    // Three seconds pass so that a sequence still queued would have time to pause the run or
    // report a shockwave.
    host.Step(12);
    EXPECT_EQ(manager->CurrentState(), GameplayState::Loop);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(stats->PendingLevelUpCount(), 0);
}

// The test itself sets the pause and no offer is open, so a stray close must not lift a pause that
// belongs to something else.
TEST_F(RoguelikeSystemTest, AClosedOfferWithoutAnOpenOneResumesNothing) {
    manager->ChangeState(GameplayState::Pause);
    offers->NotifyOfferClosed();
    EXPECT_EQ(manager->CurrentState(), GameplayState::Pause);
}

}  // namespace
}  // namespace game
