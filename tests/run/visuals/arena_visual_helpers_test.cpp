/*
 * Runs two small visual components in a stepped engine host: one copies a reference transform into
 * a material vector, the other removes a particle effect that has played out. Each test sets its
 * component up, steps frames and reads the result.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/fx/material.h"
#include "engine/fx/particle_system.h"
#include "engine/object.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "run/visuals/auto_destroy_ps.h"
#include "run/visuals/material_postiion_share.h"

namespace game {
namespace {

TEST(MaterialPostiionShareTest, TheMaterialFollowsTheReferencePointEveryFrame) {
    engine::TestHost host;
    engine::GameObject* point = engine::GameObject::Create("Center");
    point->transform()->SetPosition({1, 2, 3});
    point->transform()->SetLocalScale({4, 1, 1});
    auto* share = engine::GameObject::Create("Ring")->AddComponent<MaterialPostiionShare>();
    share->mat = std::make_shared<engine::Material>("ring", "");
    share->propertyName = "_Center";
    host.Step();
    EXPECT_EQ(share->mat->GetVector("_Center"), (engine::Vector4{0.0f})) << "no reference point yet";
    share->refPoint = point->transform();
    host.Step();
    // Position fills x, y and z, and the local scale's x of 4 arrives as w.
    EXPECT_EQ(share->mat->GetVector("_Center"), (engine::Vector4{1, 2, 3, 4}));
    point->transform()->SetPosition({5, 0, 0});
    host.Step();
    EXPECT_EQ(share->trans, (engine::Vector4{5, 0, 0, 4}));
}

TEST(AutoDestroyPSTest, TheEffectIsDestroyedOnceItsCycleAndItsParticlesHavePlayedOut) {
    engine::TestHost host{{.frameSeconds = 0.25f}};
    engine::GameObject* effect = engine::GameObject::Create("Burst");
    // Inactive while the components are added and timed, so activation finds the final values: 1.0
    // s of duration plus 0.5 s of particle life gives 1.5 s.
    effect->SetActive(false);
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    particles->duration = 1.0f;
    particles->startLifetime = 0.5f;
    auto* self = effect->AddComponent<AutoDestroyPS>();
    effect->SetActive(true);
    const engine::Ref<engine::GameObject> alive(effect);
    EXPECT_EQ(self->lifetime(), 1.5f);
    host.Step(5);  // 1.25 s
    EXPECT_TRUE(alive);
    // Seven steps of 0.25 s make 1.75 s, past the 1.5 s lifetime.
    host.Step(2);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace game
