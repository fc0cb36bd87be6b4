/*
 * Checks UIParticle, which plays and stops the particle systems on its own object and below it,
 * and the clamping of a particle system's start alpha. Playing needs an active object, and
 * disabling the effect stops and clears its systems. The second test refreshes the collected list
 * explicitly, then reads the calls recorded by the systems to see what the effect asked of them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/fx/particle_system.h"
#include "engine/scene/destroy.h"
#include "engine/test_host.h"
#include "engine/ui/ui_particle.h"
#include "ui_test_scene.h"

namespace engine {
namespace {

using testing::UIBuilder;

TEST(UIParticleTest, PlaysItsSystemsAndStoppingClearsThem) {
    TestHost host;
    UIBuilder ui;
    GameObject* root = UIBuilder::MakeCanvas("root", 0);
    GameObject* sparkle = UIBuilder::MakeImage("sparkle", root);
    auto* effect = sparkle->AddComponent<UIParticle>();
    auto* system = sparkle->AddComponent<ParticleSystem>();
    system->rateOverTime = 100;
    host.Step();
    effect->Play();
    host.Step(5);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_GT(system->particleCount(), 0);
    sparkle->SetActive(false);  // disabling stops it
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 0);
    effect->Play();  // not live: nothing
    EXPECT_FALSE(effect->isPlaying());
}

TEST(UIParticleTest, CollectedSystemsStopAndClearAndTheLiveOnesPlayAlone) {
    TestHost host;
    UIBuilder ui;
    GameObject* root = UIBuilder::MakeCanvas("root", 0);
    GameObject* sparkle = UIBuilder::MakeImage("sparkle", root);
    auto* effect = sparkle->AddComponent<UIParticle>();
    auto* outer = sparkle->AddComponent<ParticleSystem>();
    GameObject* hidden = UIBuilder::MakeImage("hidden", sparkle);
    auto* inner = hidden->AddComponent<ParticleSystem>();
    hidden->SetActive(false);
    EXPECT_TRUE(effect->particles().empty()) << "collected when it woke, before the systems came";
    // Collects from inactive objects too: outer comes first, and inner, under hidden, second.
    effect->RefreshParticles();
    ASSERT_EQ(effect->particles().size(), 2u);

    effect->PlayParticles();
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_TRUE(outer->isPlaying());
    EXPECT_FALSE(inner->isPlaying()) << "a hidden system stays off, even below a played one";
    inner->Play();
    // Exclude leaves a system's children out, but inner is in the collected list itself, so it
    // still gets a stop.
    effect->StopAndClearParticles(ParticleChildren::Exclude);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_EQ(outer->Calls().back().kind, ParticleCall::Kind::StopAndClear);
    EXPECT_EQ(inner->Calls().back().kind, ParticleCall::Kind::StopAndClear);
    EXPECT_FALSE(inner->isPlaying());

    // Takes effect during the step; the entry stays in the list at index 1, so the next stop has
    // to pass over a null.
    Destroy(hidden);
    host.Step();
    EXPECT_FALSE(effect->particles()[1]) << "a destroyed system reads as null";
    effect->StopAndClearParticles(ParticleChildren::Include);
    EXPECT_EQ(outer->Calls().back().kind, ParticleCall::Kind::StopAndClear);
}

TEST(ParticleSystemStartColorTest, TheAlphaIsClampedAndTheColourKept) {
    TestHost host;
    auto* system = GameObject::Create("glow")->AddComponent<ParticleSystem>();
    system->startColor = {0.25f, 0.5f, 0.75f, 1.0f};
    // Below the range gives 0 and above it gives 1; NaN, for which ordered comparisons are false,
    // ends at 1 and is not stored.
    const struct {
        float alpha;
        float stored;
    } cases[] = {{0.4f, 0.4f}, {-1, 0}, {3, 1}, {std::numeric_limits<float>::quiet_NaN(), 1}};
    for (const auto& c : cases) {
        system->SetStartColorAlpha(c.alpha);
        EXPECT_FLOAT_EQ(system->startColor.a, c.stored) << c.alpha;
        // The rounds share one system, so a set that disturbed the green channel would show here.
        EXPECT_FLOAT_EQ(system->startColor.g, 0.5f);
    }
}

}  // namespace
}  // namespace engine
