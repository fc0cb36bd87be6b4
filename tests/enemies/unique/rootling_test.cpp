/*
 * Checks an enemy that fires one projectile per attack, then the projectile's flight on its own.
 * Beginning an attack arms the shot, a launch in the attack state spends it, and leaving that
 * state disarms it. The release may come from a timer or from the clip's hit frame, and the armed
 * flag keeps the two from firing twice.
 */
#include <gtest/gtest.h>

#include "enemies/states/enemy_approach_states.h"
#include "enemies/unique/enemy_rootling.h"
#include "enemies/unique/rootling_projectile.h"
#include "unique_enemy_rig.h"

namespace game {
namespace {

using testing::EnemyRig;

class RootlingTest : public ::testing::Test {
protected:
    RootlingTest() {
        rig.heroPosition = {0.0f, 0.0f, 5.0f};
        EnemyConfigs config = EnemyRig::Config(30, 1, 6.0f);
        config.ProjectileAttackDefinition = {.Enabled = true, .Speed = 4, .Lifetime = 2};
        // Copies of this template are found by the name "Shot(Clone)", so renaming it here means
        // changing the lookup in TakeShot too.
        engine::GameObject* shot = engine::GameObject::Create("Shot");
        shot->SetActive(false);
        auto* prefab = shot->AddComponent<RootlingProjectile>();
        rootling = testing::SpawnUnique<EnemyRootling>(
            rig, config, [prefab](EnemyRootling& self) { self.projectilePrefab.SetTarget(prefab); });
    }

    // The newest shot made from the template, renamed so that a second one would be found apart.
    static RootlingProjectile* TakeShot() {
        engine::GameObject* shot = engine::GameObject::Find("Shot(Clone)");
        if (shot == nullptr) return nullptr;
        shot->SetName("Shot taken");
        return shot->GetComponent<RootlingProjectile>();
    }

    EnemyRig rig;
    EnemyRootling* rootling = nullptr;
};

TEST_F(RootlingTest, OneAttackFiresOneGroundShotAtTheHero) {
    rootling->ChangeState(rootling->AttackState());
    RootlingProjectile* shot = nullptr;
    // The predicate has a side effect: TakeShot renames the shot it finds. That is why a null
    // result from TakeShot further down proves that no second shot was made.
    ASSERT_TRUE(rig.RunUntil(
        rootling, [&] { return (shot = TakeShot()) != nullptr; }, 2.0f));
    // The release is due at about 0.633 s, but time moves in steps of 0.05 s, so the tolerance is
    // just over one frame.
    EXPECT_NEAR(rig.time, 0.9666667f * 0.6551724f, 0.051f) << "the timed release without an animator";
    EXPECT_FALSE(rootling->TryLaunchProjectile()) << "the clip's hit frame after the release fires nothing";
    rootling->OnAnimationAttackHit();
    EXPECT_EQ(TakeShot(), nullptr) << "a second shot in one attack";
    ASSERT_TRUE(shot->IsFlying());
    // Spawned 0.7 up and 0.45 forward, it still flies level, straight at the hero's ground point.
    EXPECT_FLOAT_EQ(shot->Direction().y, 0.0f);
    EXPECT_NEAR(shot->Direction().z, 1.0f, 1e-5f);
    EXPECT_NEAR(shot->transform()->position().y, 0.7f, 1e-5f);
    EXPECT_FLOAT_EQ(shot->Damage(), 7.0f);
}

TEST_F(RootlingTest, OutsideItsAttackStateTheArmedShotWaits) {
    rootling->BeginProjectileAttack();
    // A launch refused outside the attack state does not use up the shot, which stays armed.
    EXPECT_FALSE(rootling->TryLaunchProjectile());
    EXPECT_TRUE(rootling->IsLaunchArmed());
    rootling->ChangeState(rootling->AttackState());
    rootling->ChangeState(rootling->IdleState());
    EXPECT_FALSE(rootling->IsLaunchArmed()) << "leaving the attack disarms the shot";
}

TEST(RootlingProjectileTest, FliesFlatForItsLifetimeThenIsGone) {
    EnemyRig rig;  // 0.05 s frames, no run manager: time multiplier 1
    engine::GameObject* object = engine::GameObject::Create("Shot");
    object->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    auto* shot = object->AddComponent<RootlingProjectile>();
    // The projectile is destroyed when its lifetime ends, so the last check goes through this
    // reference and not through the raw pointer.
    const engine::Ref<RootlingProjectile> shotRef(shot);
    // The height part of the direction is dropped before normalising: (3, 0, 4) has length 5,
    // which gives (0.6, 0, 0.8).
    shot->Initialize({3.0f, -2.0f, 4.0f}, 5, engine::Vector3(0.0f), 2.0f, 0.5f, 100.0f, 0.3f, 0.7f);
    EXPECT_NEAR(shot->Direction().x, 0.6f, 1e-5f);
    EXPECT_NEAR(shot->Direction().z, 0.8f, 1e-5f);
    // Five frames are 0.25 s; at speed 2 the shot covers 0.5, of which 0.6 * 0.5 = 0.3 lies along
    // x.
    for (int frame = 0; frame < 5; ++frame) rig.host.Step();
    EXPECT_NEAR(object->transform()->position().x, 0.3f, 1e-4f);
    EXPECT_NEAR(object->transform()->position().y, 1.0f, 1e-6f);
    // Six more frames bring the flight to 0.55 s, past the lifetime of 0.5 s.
    for (int frame = 0; frame < 6; ++frame) rig.host.Step();
    EXPECT_FALSE(shotRef.Alive());
}

}  // namespace
}  // namespace game
