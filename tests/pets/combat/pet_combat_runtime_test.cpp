/*
 * Plays whole pet runs in a small arena and checks the path from the equipped slots through
 * capture, targeting, damage reservation and projectile flight to the hit, and then the teardown.
 * The tests equip pets first and start the run afterwards, because a run works on the pets it
 * captured. Some tests step frames, where the animators release the shots; others call Tick
 * directly to look at the state before a shot leaves or to choose the time passed. The runtime's
 * state is static, so the arena fixture ends the run and clears it after each test.
 */
#include "pets/combat/pet_combat_runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/progression_unlock/progression_bar_config.h"
#include "enemies/enemy_health.h"
#include "enemies/enemy_hero_links.h"
#include "pets/combat/pet_arena_fixture.h"
#include "pets/combat/pet_projectile.h"
#include "pets/pet_rules.h"

namespace game {
namespace {

using testing::EnemyHealth;

// A recording run mode that differs in one answer: it refuses pets, which makes CaptureRun leave
// the run inactive.
class NoPetsRunMode : public testing::RecordingRunMode {
public:
    using RecordingRunMode::RecordingRunMode;
    bool UsesPets() override { return false; }
};

class PetCombatRuntimeTest : public testing::PetArenaTest {
protected:
    // Frames until a projectile flies; false after two seconds without one.
    bool FrameUntilAProjectileFlies() {
        // 40 frames of 0.05 s are the two seconds. Looking before each step means that a
        // projectile already in the air costs no frame; the check after the loop covers the last
        // step.
        for (int frame = 0; frame < 40; ++frame) {
            if (!PetCombatRuntime::ActiveProjectiles().empty()) return true;
            Frame();
        }
        return !PetCombatRuntime::ActiveProjectiles().empty();
    }
};

// --- Capture ---

TEST_F(PetCombatRuntimeTest, CaptureTakesTheOpenSlotsPetsWithTheirAttackAndInterval) {
    // Slot 1 stays empty, so the captured list is shorter than the slot row: Pet(1) is the pet of
    // slot 2, and its actor is Actor(2). An index into RunPets is not a slot index.
    Equip(0, 1);
    Equip(2, 3, 4);
    StartRun();
    EXPECT_TRUE(PetSystem::RunActive);
    ASSERT_EQ(PetCombatRuntime::RunPets().size(), 2u);
    EXPECT_EQ(Pet(0).SlotIndex, 0);
    EXPECT_EQ(Pet(1).SlotIndex, 2);
    EXPECT_FLOAT_EQ(Pet(1).Attack, PetRules::Attack(catalogue->GetPet(3), 4, catalogue.get()));
    EXPECT_FLOAT_EQ(Pet(1).Interval, catalogue->GetPet(3)->AttackIntervalSeconds);
    EXPECT_TRUE(PetCombatRuntime::Started());
    EXPECT_EQ(Pet(1).Actor.Get(), Actor(2));
    EXPECT_GE(PetCombatRuntime::EnemyBufferCapacity(),
              static_cast<size_t>(EnemiesController::MAX_ENEMY_LIMIT));

    Equip(1, 2);  // an equip during the run reaches no pet of it
    PetCombatRuntime::StartForPlayer(hero);
    EXPECT_EQ(PetCombatRuntime::RunPets().size(), 2u);
    // EndRun also takes the runtime off the update event, so later frames no longer tick the pets.
    PetCombatRuntime::EndRun();
    EXPECT_FALSE(PetSystem::RunActive);
    EXPECT_FALSE(PetCombatRuntime::Started());
    EXPECT_FALSE(GameplayManager::OnUpdateEvent.HasListeners());
}

TEST_F(PetCombatRuntimeTest, AModeWithoutPetsOrALockedPetScreenCapturesNothing) {
    Equip(0, 1);
    gameplay->SetRunMode(std::make_unique<NoPetsRunMode>(&log));
    PetCombatRuntime::CaptureRun();
    EXPECT_FALSE(PetSystem::RunActive);

    // The mode has to allow pets again here, or the second capture would be refused for the first
    // reason and the lock would go untested.
    gameplay->SetRunMode(std::make_unique<testing::RecordingRunMode>(&log));
    std::ofstream(rig.host.dataFolder() / "Bar.json")
        << R"({"Milestones": [{"MilestoneId": 1, "UnlockTargetType": 0, "unlockTarget": {"type": 0, "TargetLayerType": 59}}]})";
    holder->ProgressionBarConfigSO = ProgressionBarConfigSO::Load(rig.host.dataFolder(), "Bar");
    // Guards the premise: if the milestone did not lock the pets, the checks below would test
    // something else.
    ASSERT_FALSE(PetSystem::IsUnlocked());
    PetCombatRuntime::CaptureRun();
    EXPECT_FALSE(PetSystem::RunActive);
    EXPECT_TRUE(PetCombatRuntime::RunPets().empty());
}

TEST_F(PetCombatRuntimeTest, OneInvalidPetKeepsEveryPetOutButTheRunActiveUntilEndRun) {
    Equip(0, 1);
    // One level above the maximum makes the second pet invalid. The first is valid but is left out
    // as well: a capture takes the whole set or none of it.
    Equip(1, 2, catalogue->MaxPetLevel + 1);
    StartRun();
    EXPECT_TRUE(PetCombatRuntime::RunPets().empty());
    EXPECT_TRUE(PetSystem::RunActive);
    EXPECT_FALSE(PetCombatRuntime::Started());
    PetCombatRuntime::EndRun();
    EXPECT_FALSE(PetSystem::RunActive);

    // With the level valid again, missing ownership is the one thing left to refuse the pet.
    PetSystem::Find(2)->Level = 1;
    PetSystem::Find(2)->Owned = false;
    PetCombatRuntime::CaptureRun();
    EXPECT_TRUE(PetCombatRuntime::RunPets().empty()) << "not owned";
}

// --- Fighting ---

TEST_F(PetCombatRuntimeTest, TheFirstPetTakesAWeakEnemyTheNextRetargetsTheLastWaitsAnInterval) {
    for (int slot = 0; slot < 3; ++slot) Equip(slot, slot + 1);
    StartRun();
    const float attack = Pet(0).Attack;
    // Health is set relative to the attack to steer the choice. With an attack of 10 the enemies
    // have 5 and 8: the first pet reserves 10 on the weak one, which counts as covered from then
    // on, and the second pet's reservation covers the other.
    BasicEnemy* weak = Enemy({0.f, 0.f, 3.f}, attack / 2);
    BasicEnemy* covered = Enemy({0.f, 0.f, 8.f}, attack * 0.8f);
    // Tick alone does not advance the animators, so the shots stay pending and the reservations
    // can be read before anything flies.
    PetCombatRuntime::Tick(0.05f);
    EXPECT_EQ(Pet(0).Target.Get(), weak);
    EXPECT_EQ(Pet(1).Target.Get(), covered) << "the weak one is covered by the first pet's attack";
    EXPECT_EQ(Pet(2).Target.Get(), nullptr) << "both are covered";
    EXPECT_TRUE(Pet(0).ShotPending);
    EXPECT_TRUE(Pet(1).ShotPending);
    EXPECT_FALSE(Pet(2).ShotPending);
    // Finding no target costs the pet a full interval before it looks again.
    EXPECT_FLOAT_EQ(Pet(2).Timer, Pet(2).Interval);
    // The reservation is the pet's full attack, twice the health of this enemy; it is not cut down
    // to what the enemy has left.
    EXPECT_FLOAT_EQ(weak->ReservedProjectileDamage(), attack);
    EXPECT_FLOAT_EQ(covered->ReservedProjectileDamage(), Pet(1).Attack);
    Frame(6);  // the shots leave: each projectile holds its pet's reservation
    EXPECT_EQ(PetCombatRuntime::ActiveProjectiles().size(), 2u);
    // The pet lets go of its target once the shot has left. The reserved damage stays on the
    // enemy, now held by the projectile.
    EXPECT_EQ(Pet(0).Target.Get(), nullptr);
    EXPECT_FLOAT_EQ(weak->ReservedProjectileDamage(), attack);
}

TEST_F(PetCombatRuntimeTest, PetsHitTheNearestEnemyWithPetDamageAndNeverHeal) {
    Equip(0, 1);
    StartRun();
    BasicEnemy* far = Enemy({0.f, 0.f, 9.f});
    BasicEnemy* near = Enemy({2.f, 0.f, 2.f});
    float health = EnemyHealth(near);
    // 100 frames are 5 s. Comparing health after every frame catches a heal that a later hit would
    // hide.
    for (int frame = 0; frame < 100; ++frame) {
        Frame();
        EXPECT_LE(EnemyHealth(near), health);
        health = EnemyHealth(near);
    }
    ASSERT_GE(PetCombatRuntime::RunHits(), 3);
    EXPECT_FLOAT_EQ(EnemyHealth(far), 100.f);
    // The far enemy is untouched, so the run's total damage must equal what the near one lost.
    EXPECT_FLOAT_EQ(EnemyHealth(near), 100.f - PetCombatRuntime::RunDamage());
    EXPECT_FLOAT_EQ(PetCombatRuntime::RunDamage(),
                    Pet(0).Attack * static_cast<float>(PetCombatRuntime::RunHits()));
}

TEST_F(PetCombatRuntimeTest, ATargetRecycledInFlightTakesNoDamageAndKeepsNoReservation) {
    Equip(0, 1);
    StartRun();
    BasicEnemy* enemy = Enemy({0.f, 0.f, 10.f});
    ASSERT_TRUE(FrameUntilAProjectileFlies());
    EXPECT_GT(enemy->ReservedProjectileDamage(), 0.f);
    // Switching the object off and on reuses the same enemy, so the pointer still matches. The
    // projectile has to notice that this is a new life and drop its shot without damage.
    enemy->gameObject()->SetActive(false);
    enemy->gameObject()->SetActive(true);
    Frame();
    EXPECT_TRUE(PetCombatRuntime::ActiveProjectiles().empty());
    EXPECT_FLOAT_EQ(EnemyHealth(enemy), 100.f);
    EXPECT_FLOAT_EQ(enemy->ReservedProjectileDamage(), 0.f);
    // The whole pool is free again, so the dropped projectile went back to it.
    EXPECT_EQ(PetCombatRuntime::FreeProjectileCount(), static_cast<size_t>(catalogue->ProjectileCapacity));
}

TEST_F(PetCombatRuntimeTest, APoolOfOneDropsShotsWhileItsProjectileFlies) {
    // Both settings are changed before StartRun. An interval of 0.1 s is two frames, so two pets
    // ask for shots far faster than one projectile can cross 12 units.
    catalogue->ProjectileCapacity = 1;
    for (auto& pet : catalogue->Pets) pet->AttackIntervalSeconds = 0.1f;
    Equip(0, 1);
    Equip(1, 2);
    StartRun();
    Enemy({0.f, 0.f, 12.f}, 10000.f);
    int shots = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        EXPECT_LE(PetCombatRuntime::ActiveProjectiles().size(), 1u);
        // Adds one for each frame with a projectile in the air, so a single flight can count
        // several times; the test needs just more than zero.
        shots += PetCombatRuntime::ActiveProjectiles().empty() ? 0 : 1;
    }
    EXPECT_GT(shots, 0);
    EXPECT_EQ(PetCombatRuntime::OwnedProjectileCount(), 1u);
}

TEST_F(PetCombatRuntimeTest, ReplacingTheHeroRebindsThePetsWithFreshOffsetsAndTimers) {
    Equip(0, 1);
    StartRun();
    Enemy({0.f, 0.f, 5.f});
    Frame(3);
    // The timer must be running before the hero changes, or the reset to 0 below would prove
    // nothing.
    ASSERT_GT(Pet(0).Timer, 0.f);
    const int generation = PetCombatRuntime::RunGeneration();
    PlayerControl* replacement = engine::GameObject::Create("hero 2")->AddComponent<PlayerControl>();
    replacement->transform()->SetPosition({4.f, 0.f, 0.f});
    PetCombatRuntime::StartForPlayer(replacement);
    EXPECT_GT(PetCombatRuntime::RunGeneration(), generation);
    EXPECT_TRUE(PetCombatRuntime::Started());
    EXPECT_FLOAT_EQ(Pet(0).Timer, 0.f);
    // The offset is taken from where the actor stands now, relative to the new hero. An actor at
    // (-1, 0, -1) gets (-5, 0, -1), so it keeps its place at the moment of rebinding.
    EXPECT_EQ(Pet(0).Offset, Actor(0)->transform()->position() - engine::Vector3(4.f, 0.f, 0.f));
    const int rebound = PetCombatRuntime::RunGeneration();
    PetCombatRuntime::StartForPlayer(replacement);
    EXPECT_EQ(PetCombatRuntime::RunGeneration(), rebound) << "bound to this hero already";
}

TEST_F(PetCombatRuntimeTest, PauseDeathAndNoTimeFreezePetsAndProjectiles) {
    Equip(0, 1);
    StartRun();
    hero->transform()->SetPosition({3.f, 0.f, 0.f});  // the pet has somewhere to go
    Enemy({0.f, 0.f, 12.f});
    ASSERT_TRUE(FrameUntilAProjectileFlies());
    PetProjectile* projectile = PetCombatRuntime::ActiveProjectiles().front();
    // Takes a snapshot, ticks once and expects no change. While the run is live the tick passes no
    // time; when paused or dying it passes a real 0.05 s, so that the game state has to do the
    // freezing and not the zero.
    const auto still = [&](const char* why) {
        const engine::Vector3 pet = Actor(0)->transform()->position();
        const engine::Vector3 shot = projectile->transform()->position();
        const float timer = Pet(0).Timer;
        PetCombatRuntime::Tick(gameplay->CurrentState() == GameplayState::Loop &&
                                       !gameplay->IsPlayerDeathSequenceRunning()
                                   ? 0.f
                                   : 0.05f);
        EXPECT_EQ(Actor(0)->transform()->position(), pet) << why;
        EXPECT_EQ(projectile->transform()->position(), shot) << why;
        EXPECT_FLOAT_EQ(Pet(0).Timer, timer) << why;
    };
    still("no time");
    // A NaN that reached the pet's timer would fail the next snapshot check, since a float
    // comparison with NaN fails.
    PetCombatRuntime::Tick(NAN);
    gameplay->ChangeState(GameplayState::Pause);
    still("paused");
    gameplay->ChangeState(GameplayState::Loop);
    gameplay->BeginPlayerDeathSequence(10.f);
    still("dying");
    gameplay->CancelPlayerDeathSequence();
    // Shows that the projectile could still move, so the checks above did not pass on a dead one.
    const engine::Vector3 before = projectile->transform()->position();
    PetCombatRuntime::Tick(0.05f);
    EXPECT_NE(projectile->transform()->position(), before) << "moving again";
}

TEST_F(PetCombatRuntimeTest, APetKillThatEndsTheRunEndsTheTick) {
    Equip(0, 1);
    Equip(1, 2);
    StartRun();
    // One point of health makes any hit a kill, and two pets with two enemies can have a second
    // shot in the air when the first one lands.
    Enemy({-1.f, 0.f, 4.f}, 1.f);
    Enemy({1.f, 0.f, 4.f}, 1.f);
    int hits = 0;
    EnemyHeroLinks::Get().HeroDamageDealt = [this, &hits](float, const DamageInfo&) {
        ++hits;
        // Ends the run from inside the hit, while the tick is still working through its pets and
        // projectiles. The state check keeps a second hit from ending it again, yet that hit would
        // still be counted and fail the test.
        if (gameplay->CurrentState() == GameplayState::Loop) gameplay->ChangeState(GameplayState::EndGame);
    };
    for (int frame = 0; frame < 40 && hits == 0; ++frame) Frame();
    ASSERT_EQ(hits, 1) << "the first hit ended the run";
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::EndGame);
    EXPECT_FALSE(PetCombatRuntime::Started());
    EXPECT_TRUE(PetCombatRuntime::ActiveProjectiles().empty());
    EXPECT_TRUE(PetCombatRuntime::RunPets().empty());
    EXPECT_GE(PetCombatRuntime::RunHits(), 1) << "kept for the run's report";
}

// The same arena from the same start, twice: the same actors, projectiles, enemy health and hits.
TEST_F(PetCombatRuntimeTest, TheSameStartTwiceGivesTheSameStateHash) {
    for (int slot = 0; slot < 3; ++slot) Equip(slot, slot + 1);
    const auto play = [this] {
        // Puts the slots and any existing actors back to their starting pose before
        // ResetPetPositions uses the slots. In the first round there are no actors yet, so the
        // null check skips them.
        for (int slot = 0; slot < 3; ++slot) {
            arena->petSlots[static_cast<size_t>(slot)]->SetPosition(
                {-1.0f + static_cast<float>(slot), 0.0f, -1.0f});
            if (BasePet* pet = Actor(slot)) pet->transform()->SetRotation(engine::IdentityRotation());
        }
        arena->ResetPetPositions();
        StartRun();
        std::vector<BasicEnemy*> enemies;
        for (int i = 0; i < 6; ++i)
            enemies.push_back(
                Enemy({static_cast<float>(i) - 2.5f, 0.f, 4.f + static_cast<float>(i % 3)}, 45.f));
        Frame(120);
        size_t hash = std::hash<int>{}(PetCombatRuntime::RunHits());
        // Multiplying by 31 makes the order count, so two values that trade places change the hash
        // too. Values are hashed without a tolerance: a tiny drift in one position is enough to
        // fail.
        const auto mix = [&hash](float value) { hash = hash * 31 + std::hash<float>{}(value); };
        mix(PetCombatRuntime::RunDamage());
        for (int slot = 0; slot < 3; ++slot) {
            const engine::Vector3 at = Actor(slot)->transform()->position();
            mix(at.x);
            mix(at.z);
        }
        for (const PetProjectile* shot : PetCombatRuntime::ActiveProjectiles())
            mix(shot->transform()->position().z);
        for (BasicEnemy* enemy : enemies) {
            mix(EnemyHealth(enemy));
            // Enemies of the first round must be out of the arena, or the second round would begin
            // with twelve instead of six.
            enemy->gameObject()->SetActive(false);
        }
        PetCombatRuntime::EndRun();
        gameplay->ChangeState(GameplayState::MainMenu);
        return hash;
    };
    const size_t first = play();
    EXPECT_EQ(play(), first);
}

TEST_F(PetCombatRuntimeTest, AnotherSaveRecordEndsThePetsAtTheNextTick) {
    Equip(0, 1);
    StartRun();
    // Changing the record raises nothing by itself; the runtime finds the new identity when it
    // next ticks.
    DataManager::PlayerData->CreateTimeString = "2026-02-02 00:00:00";
    PetCombatRuntime::Tick(0.05f);
    EXPECT_FALSE(PetCombatRuntime::Started());
    EXPECT_FALSE(PetSystem::RunActive);
}

}  // namespace
}  // namespace game
