/*
 * Assembles slimes by hand from a root, an animated body and a shadow object, then checks where
 * the shadow is put and what a reused instance keeps from its earlier life. BuildSlime hands the
 * body and shadow back through its reference parameters, so that a test can pose one and measure
 * the other.
 */
#include <gtest/gtest.h>

#include "enemies/states/enemy_approach_states.h"
#include "enemies/unique/enemy_slimes.h"
#include "unique_enemy_rig.h"

namespace game {
namespace {

using testing::EnemyRig;

// A slime as its template gives it: built switched off, woken with its links set.
template <class Slime>
Slime* BuildSlime(engine::GameObject*& body, engine::GameObject*& shadow) {
    engine::GameObject* root = engine::GameObject::Create("Slime");
    root->SetActive(false);
    body = engine::GameObject::Create("Model");
    body->SetParent(root, false);
    body->AddComponent<engine::anim::Animator>()->SetController(testing::EnemyController());
    auto* driver = body->AddComponent<EnemyAnimator>();
    shadow = engine::GameObject::Create("BlobShadow");
    shadow->SetParent(root, false);
    shadow->transform()->SetLocalPosition({0.1f, 0.02f, -0.2f});
    auto* collider = root->AddComponent<CustomCylinderCollider>();
    auto* slime = root->AddComponent<Slime>();
    slime->enemyAnimator.SetTarget(driver);
    slime->customCollider.SetTarget(collider);
    slime->shadow.blobShadow.SetTarget(shadow->transform());
    slime->shadow.visualRoot.SetTarget(body->transform());
    root->SetActive(true);
    return slime;
}

TEST(SlimeTest, TheShadowFollowsTheBodyOnTheGroundOnly) {
    EnemyRig rig;
    engine::GameObject* body = nullptr;
    engine::GameObject* shadow = nullptr;
    auto* slime = BuildSlime<EnemyNormalSlime>(body, shadow);
    slime->transform()->SetPosition({5.0f, 1.0f, 5.0f});
    body->transform()->SetLocalPosition({0.5f, 2.0f, 0.0f});  // hopping and leaning
    // LateUpdate is called directly and no frame runs, so the animator gets no chance to change
    // the pose set above.
    slime->LateUpdate();
    // Sideways the shadow adds up root, body and its own offset: x is 5 + 0.5 + 0.1 and z is 5 + 0
    // - 0.2. Its height is 1 + 0.02, without the body's hop of 2.
    EXPECT_EQ(shadow->transform()->position(), engine::Vector3(5.6f, 1.02f, 4.8f));
}

TEST(SlimeTest, APooledEliteSlimeSpawnedAsAnotherKindTakesThatKindsStats) {
    EnemyRig rig;
    engine::GameObject* body = nullptr;
    engine::GameObject* shadow = nullptr;
    auto* slime = BuildSlime<EnemyEliteSlime>(body, shadow);
    EnemyConfigs first = EnemyRig::Config(200);
    first.EconomyDrops = {{.EconomyType = EconomyType::Gold, .Amount = 5}};
    slime->Init(&first, 1.5f);
    slime->ResetToBase();
    // The second kind differs in health, damage and drops, so a value left over from the first
    // life shows up: 200 health instead of 120, or 5 gold where the list should be empty.
    EnemyConfigs second = EnemyRig::Config(120);
    second.ID = 2;
    second.Damage = 11;
    slime->Init(&second, 1.5f);
    slime->ResetToBase();
    EXPECT_FLOAT_EQ(slime->Stats().Health, 120.0f);
    EXPECT_FLOAT_EQ(slime->Stats().Damage, 11.0f);
    EXPECT_TRUE(slime->EconomyDrops().empty());
    EXPECT_TRUE(body->GetComponent<engine::anim::Animator>()->applyRootMotion());
    EXPECT_TRUE(slime->IsInState(slime->IdleState()));
}

}  // namespace
}  // namespace game
