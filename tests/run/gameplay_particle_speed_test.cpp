/*
 * Checks that registered particle systems follow the gameplay time multiplier. A system plays at
 * its authored speed times a relative scale times the multiplier, and is updated whenever one of
 * the last two changes. The registry and its subscription are static, so the last test boots two
 * hosts in turn to show that nothing carries over.
 */
#include "run/gameplay_particle_speed.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

class GameplayParticleSpeedTest : public ::testing::Test {
protected:
    engine::ParticleSystem* MakeSystem(float authoredSpeed) {
        auto* system = engine::GameObject::Create("fx")->AddComponent<engine::ParticleSystem>();
        // Set before registration, because the speed found then is taken as the authored one.
        system->SetSimulationSpeed(authoredSpeed);
        return system;
    }

    engine::TestHost host;
    GameplayManager* gameplay = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
};

TEST_F(GameplayParticleSpeedTest, SpeedIsAuthoredTimesRelativeTimesTheMultiplier) {
    engine::ParticleSystem* system = MakeSystem(0.5f);
    const std::vector<engine::ParticleSystem*> systems = {system, nullptr};
    // Scaling also registers the system, and the null entry is skipped. The speed becomes 0.5 × 2
    // × 1.5 = 1.5.
    GameplayParticleSpeed::SetRelativeScale(systems, 2.0f);
    gameplay->SetTimeMulti(1.5f);
    EXPECT_FLOAT_EQ(system->simulationSpeed(), 1.5f);
    gameplay->SetTimeMulti(0.0f);
    EXPECT_EQ(system->simulationSpeed(), 0.0f);

    // Registered again, the system keeps the speed it was authored with, not the one it plays at.
    gameplay->SetTimeMulti(1.0f);
    // The system plays at 0.5 × 2 = 1 here. Taking that as authored would double it to 2.
    GameplayParticleSpeed::Register(system);
    EXPECT_FLOAT_EQ(system->simulationSpeed(), 1.0f);
    GameplayParticleSpeed::SetRelativeScale(systems, -3.0f);
    EXPECT_EQ(system->simulationSpeed(), 0.0f);
    EXPECT_EQ(GameplayParticleSpeed::Count(), 1u);
}

TEST_F(GameplayParticleSpeedTest, DestroyedSystemsArePrunedAfterASpeedChangeThatMeetsThem) {
    engine::ParticleSystem* kept = MakeSystem(1.0f);
    engine::ParticleSystem* destroyed = MakeSystem(1.0f);
    const std::vector<engine::ParticleSystem*> systems = {kept, destroyed};
    GameplayParticleSpeed::Register(systems);
    engine::DestroyImmediate(destroyed->gameObject());
    // Destruction alone does not shrink the registry; the next multiplier change finds the dead
    // entry and drops it.
    EXPECT_EQ(GameplayParticleSpeed::Count(), 2u);
    gameplay->SetTimeMulti(2.0f);
    EXPECT_EQ(GameplayParticleSpeed::Count(), 1u);
    EXPECT_FLOAT_EQ(kept->simulationSpeed(), 2.0f);
}

TEST(GameplayParticleSpeedBootTest, EveryBootStartsEmptyAndUnsubscribed) {
    {
        // The inner block shuts the first host down before the second one boots.
        engine::TestHost first;
        GameplayParticleSpeed::Register(
            engine::GameObject::Create("fx")->AddComponent<engine::ParticleSystem>());
        EXPECT_EQ(GameplayParticleSpeed::Count(), 1u);
    }
    engine::TestHost second;
    EXPECT_EQ(GameplayParticleSpeed::Count(), 0u);
    EXPECT_FALSE(GameplayManager::OnTimeMultiChanged.HasListeners());
}

}  // namespace
}  // namespace game
