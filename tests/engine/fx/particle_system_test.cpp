/*
 * Steps a host by fixed times and checks how particle systems emit, age, loop, pause and stop.
 * Most expectations are particle counts or clock readings that can be worked out by hand from the
 * step lengths. Particles made during a step start their life at its end, which decides in which
 * later step they die. Calls on a parent pass on to child systems by default, and each system
 * records the calls that reach it.
 */
#include "engine/fx/particle_system.h"

#include <gtest/gtest.h>

#include "engine/host.h"
#include "engine/scene/game_object.h"
#include "engine/time.h"

namespace engine {
namespace {

using Kind = ParticleCall::Kind;

class ParticleSystemTest : public ::testing::Test {
protected:
    // Returns a pointer the caller does not own. With a parent given, the new object hangs below
    // it, which is what lets the parent's calls reach the new system.
    ParticleSystem* MakeSystem(const char* name, Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name);
        if (parent != nullptr) object->transform()->SetParent(parent);
        return object->AddComponent<ParticleSystem>();
    }

    Host host;
};

TEST_F(ParticleSystemTest, BurstsAndRateEmitParticlesThatLiveTheirStartLifetime) {
    ParticleSystem* system = MakeSystem("fx");
    system->duration = 1.0f;
    system->looping = false;
    system->startLifetime = 0.5f;
    system->rateOverTime = 4.0f;
    system->bursts = {{0.0f, 3}, {0.5f, 2}};
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    // Three from the burst plus 4 * 0.25 = 1 by the rate make 4.
    host.Step(0.25f);  // burst at 0, one by the rate
    EXPECT_EQ(system->particleCount(), 4);
    // This step ends exactly at 0.5, yet the second burst waits for the next one: a step covers
    // its start time but not its end time.
    host.Step(0.25f);  // one more by the rate; the first ones live on until 0.5
    EXPECT_EQ(system->particleCount(), 5);
    // The first four were made at 0.25 and reach their 0.5 s at 0.75. What remains is one from the
    // second step, two from the burst and one by the rate.
    host.Step(0.25f);  // the first four die; burst at 0.5 and one by the rate
    EXPECT_EQ(system->particleCount(), 4);
    host.Step(0.25f);  // the cycle ends: emission stops
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->IsAlive());
    // The youngest particles date from 1.0 at the latest, so by 1.5 all are dead. Only then, with
    // emission over too, does the system stop playing.
    host.Step(0.5f);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, ARepeatingBurstEmitsItsCyclesWithinTheEmissionCycle) {
    ParticleSystem* system = MakeSystem("fx");
    system->duration = 1.0f;
    system->looping = false;
    system->startLifetime = 10.0f;
    // Cycles at 0.1, 0.4 and 0.7; the fourth would fall at 1.0, past the cycle's end.
    system->bursts = {{.time = 0.1f, .count = 2, .cycleCount = 5, .repeatInterval = 0.3f}};
    system->Play();
    host.Step(0.5f);
    // The repeats at 0.1 and 0.4 have come due with two particles each; the one at 0.7 brings the
    // total to 6.
    EXPECT_EQ(system->particleCount(), 4);
    host.Step(0.5f);
    EXPECT_EQ(system->particleCount(), 6);
}

TEST_F(ParticleSystemTest, SimulationSpeedAndTimeScaleDriveTheClock) {
    ParticleSystem* system = MakeSystem("fx");
    system->duration = 2.0f;
    system->Play();
    system->SetSimulationSpeed(0.5f);
    // The clock advances by step * time scale * simulation speed: 1 * 1 * 0.5 = 0.5 here, then 1 *
    // 2 * 0.5 = 1 more after the scale is doubled.
    host.Step(1.0f);
    EXPECT_FLOAT_EQ(system->time(), 0.5f);
    Time::SetTimeScale(2.0f);
    host.Step(1.0f);
    EXPECT_FLOAT_EQ(system->time(), 1.5f);
    // A negative speed is clamped to zero, so the clock stands still instead of running backwards.
    system->SetSimulationSpeed(-3.0f);
    EXPECT_EQ(system->simulationSpeed(), 0.0f);
    host.Step(1.0f);
    EXPECT_FLOAT_EQ(system->time(), 1.5f);
    system->SetSimulationSpeed(1.0f);
    // Adds 0.5 * 2 * 1 = 1 to 1.5; the resulting 2.5 passes the duration of 2 and wraps to 0.5.
    host.Step(0.5f);  // a looping cycle wraps
    EXPECT_FLOAT_EQ(system->time(), 0.5f);
}

TEST_F(ParticleSystemTest, CallsReachTheChildrenUnlessExcludedAndAreRecorded) {
    ParticleSystem* parent = MakeSystem("parent");
    ParticleSystem* child = MakeSystem("child", parent->transform());
    child->bursts = {{0.0f, 2}};
    parent->Play();
    host.Step(0.1f);
    EXPECT_EQ(child->particleCount(), 2);

    // Stops the parent alone, so this call is missing from the child's record below: the parent
    // lists two stops before the second Play, the child only one.
    parent->Stop(ParticleChildren::Exclude);
    EXPECT_FALSE(parent->isEmitting());
    EXPECT_TRUE(child->isEmitting());
    parent->Stop();
    EXPECT_TRUE(parent->IsAlive());  // the child's particles live on
    EXPECT_FALSE(parent->IsAlive(ParticleChildren::Exclude));
    parent->Play();
    parent->Stop(ParticleChildren::Include, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent->IsAlive());
    child->Play();
    child->Play();  // already playing: goes on, still recorded
    host.Step(0.1f);
    // Clear removes the particles but leaves the emission running, which is why the child still
    // counts as alive.
    child->Clear();
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_TRUE(child->IsAlive());

    EXPECT_EQ(parent->Calls(),
              (std::vector<ParticleCall>{
                  {Kind::Play}, {Kind::Stop}, {Kind::Stop}, {Kind::Play}, {Kind::StopAndClear}}));
    EXPECT_EQ(child->Calls(), (std::vector<ParticleCall>{{Kind::Play},
                                                         {Kind::Stop},
                                                         {Kind::Play},
                                                         {Kind::StopAndClear},
                                                         {Kind::Play},
                                                         {Kind::Play},
                                                         {Kind::Clear}}));
}

TEST_F(ParticleSystemTest, AnInactiveObjectHoldsStillAndMaxParticlesCaps) {
    ParticleSystem* system = MakeSystem("fx");
    system->maxParticles = 3;
    system->bursts = {{0.0f, 10}};
    system->Play();
    // While the object is inactive the clock stays at 0, so the burst at 0 is not lost but comes
    // after reactivation, cut from 10 to 3 by maxParticles.
    system->gameObject()->SetActive(false);
    host.Step(0.1f);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FLOAT_EQ(system->time(), 0.0f);
    system->gameObject()->SetActive(true);
    host.Step(0.1f);
    EXPECT_EQ(system->particleCount(), 3);
}

TEST_F(ParticleSystemTest, PauseFreezesTheSystemAndItsChildrenUntilPlayResumesThem) {
    ParticleSystem* parent = MakeSystem("parent");
    ParticleSystem* child = MakeSystem("child", parent->transform());
    // The test runs for 1.5 s outside the pause. A duration of 2 keeps that within one cycle, so
    // the child's burst does not repeat and the parent is still playing at the last Pause.
    parent->duration = child->duration = 2.0f;
    parent->looping = false;
    child->startLifetime = 1.0f;
    child->bursts = {{0.0f, 2}};
    parent->Pause();  // not playing: stays unpaused
    EXPECT_FALSE(parent->isPaused());
    parent->Play();
    host.Step(0.5f);
    parent->Pause();
    EXPECT_TRUE(child->isPaused());
    EXPECT_FALSE(child->isPlaying());
    host.Step(5.0f);
    EXPECT_FLOAT_EQ(parent->time(), 0.5f);
    EXPECT_EQ(child->particleCount(), 2);  // frozen particles outlive their lifetime
    parent->Play();                        // resumes, does not restart
    EXPECT_TRUE(child->isPlaying());
    host.Step(0.25f);
    EXPECT_FLOAT_EQ(parent->time(), 0.75f);
    EXPECT_EQ(child->particleCount(), 2);
    // The clock goes from 0.75 to 1.5. Made at 0.5 with a lifetime of 1, the particles die just
    // here; the 5 s spent paused did not age them.
    host.Step(0.75f);  // the burst's particles, made at the end of the first step, die one second later
    EXPECT_EQ(child->particleCount(), 0);
    parent->Pause();
    parent->Stop();  // stopping forgets the pause
    EXPECT_FALSE(parent->isPaused());
    EXPECT_FALSE(parent->isPlaying());
}

}  // namespace
}  // namespace engine
