#include <gtest/gtest.h>

#include "engine/fx/particle_system.h"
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

}  // namespace
}  // namespace engine
