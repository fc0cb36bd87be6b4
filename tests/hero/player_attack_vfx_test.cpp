/*
 * Checks where an attack effect stays and how its particles behave when it is played, reset and
 * stopped. The effect begins as a child of the hero at a home placement. With detachOnPlay it is
 * left in the world when played and ResetPosition brings it back under the hero; without it, the
 * effect keeps its parent. Particle systems below the effect are played and stopped along with its
 * own.
 */
#include "hero/player_attack_vfx.h"

#include <gtest/gtest.h>

#include "engine/fx/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

constexpr float kTolerance = 1e-4f;

// Compares the distance between the points, so one tolerance covers all three axes together.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const char* what) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, kTolerance) << what;
}

class PlayerAttackVFXTest : public ::testing::Test {
protected:
    // An effect under the hero at a home placement, with a child effect; detachOnPlay set before it wakes.
    void MakeEffect(bool detachOnPlay) {
        engine::GameObject* object = engine::GameObject::Create("slash");
        // Kept inactive while it is assembled, so that when it wakes at the end its parent, home
        // placement, particle systems and flag are all in place.
        object->SetActive(false);
        object->transform()->SetParent(hero->transform(), false);
        object->transform()->SetLocalPosition({0, 1, 2});
        object->transform()->SetLocalRotation(engine::VectorMath::Euler(0, 90, 0));
        object->transform()->SetLocalScale({2, 2, 2});
        particles = object->AddComponent<engine::ParticleSystem>();
        engine::GameObject* sparks = engine::GameObject::Create("sparks");
        sparks->transform()->SetParent(object->transform(), false);
        childParticles = sparks->AddComponent<engine::ParticleSystem>();
        effect = object->AddComponent<PlayerAttackVFX>();
        effect->detachOnPlay = detachOnPlay;
        object->SetActive(true);
    }

    engine::TestHost host;
    engine::GameObject* hero = engine::GameObject::Create("hero");
    engine::ParticleSystem* particles = nullptr;
    engine::ParticleSystem* childParticles = nullptr;
    PlayerAttackVFX* effect = nullptr;
};

TEST_F(PlayerAttackVFXTest, ADetachingEffectStaysWhereItWasFiredAndReturnsHomeAtTheNextPlay) {
    hero->transform()->SetPosition({10, 0, 0});
    MakeEffect(true);
    EXPECT_EQ(effect->Vfx(), particles) << "found on its own object";
    effect->Play();
    EXPECT_EQ(effect->transform()->parent(), nullptr);
    // The hero at x = 10 plus the local offset (0, 1, 2) gives this world position, which must
    // survive the loss of the parent.
    ExpectNear(effect->transform()->position(), {10, 1, 2}, "left where it was fired");
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_TRUE(childParticles->isPlaying()) << "children play too";

    hero->transform()->SetPosition({-5, 0, 0});
    ExpectNear(effect->transform()->position(), {10, 1, 2}, "does not follow the hero");
    // Spoils the scale, so that the reset has to restore it rather than merely find it unchanged.
    effect->transform()->SetLocalScale({7, 7, 7});
    effect->ResetPosition();
    EXPECT_EQ(effect->transform()->parent(), hero->transform());
    ExpectNear(effect->transform()->localPosition(), {0, 1, 2}, "home position");
    ExpectNear(effect->transform()->localScale(), {2, 2, 2}, "home scale");
    // A turn of 90 degrees about y carries the forward axis (0, 0, 1) to (1, 0, 0), so the
    // rotation can be compared as a plain vector.
    ExpectNear(effect->transform()->localRotation() * engine::Vector3(0, 0, 1), {1, 0, 0}, "home rotation");
}

TEST_F(PlayerAttackVFXTest, AnAttachedEffectStaysWithTheHeroAndStopsAsAsked) {
    MakeEffect(false);
    // A high rate makes sure that the single step below leaves live particles, without which the
    // two kinds of stop would look the same.
    particles->rateOverTime = 100;
    effect->Play();
    EXPECT_EQ(effect->transform()->parent(), hero->transform());
    host.Step();
    effect->Stop(false);
    EXPECT_FALSE(particles->isEmitting());
    EXPECT_GT(particles->particleCount(), 0) << "live particles fade out";
    // The child receives the same kind of stop as the effect's own system: emission ends, but
    // nothing is cleared yet.
    EXPECT_EQ(childParticles->Calls().back().kind, engine::ParticleCall::Kind::Stop);
    effect->Stop(true);
    EXPECT_EQ(particles->Calls().back().kind, engine::ParticleCall::Kind::StopAndClear);
    EXPECT_EQ(particles->particleCount(), 0);
}

}  // namespace
}  // namespace game
