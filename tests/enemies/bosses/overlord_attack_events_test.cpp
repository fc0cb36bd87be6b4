#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boss_test_rig.h"
#include "enemies/bosses/overlord_attack_events.h"
#include "run/forward_laser_impact_raycaster.h"

namespace game {
namespace {

using testing::BossRig;

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const char* what) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
        << what << ": " << actual.x << " " << actual.y << " " << actual.z;
}

// A laser at (0, 1, 0) looking along +x, its beam 10 long at its own scale, its impact effect a child.
class ForwardLaserTest : public ::testing::Test {
protected:
    ForwardLaserTest() {
        engine::GameObject* object = engine::GameObject::Create("Laser");
        object->AddComponent<engine::ParticleSystem>();
        object->transform()->SetPosition({0, 1, 0});
        object->transform()->SetRotation(engine::VectorMath::Euler(0, 90, 0));
        impact = engine::GameObject::Create("Impact")->transform();
        impact->SetParent(object->transform(), false);
        impact->SetLocalPosition({0, 0, 10});
        impactRotation = impact->rotation();
        laser = object->AddComponent<ForwardLaserImpactRaycaster>();
        laser->authoredBeamLength = 10;
        laser->originForwardOffset = 1;
        laser->impactParticleTransform.SetTarget(impact);
    }

    engine::TestHost host;
    ForwardLaserImpactRaycaster* laser = nullptr;
    engine::Transform* impact = nullptr;
    engine::Quaternion impactRotation;
};

// Aimed at a point 5 away: the beam is stretched to half its length, the impact effect sits on the point
// with the stretch undone, and Play restores the authored scale.
TEST_F(ForwardLaserTest, ATargetedLaserEndsAtItsTarget) {
    laser->SetTarget({0, 1, 5});
    laser->Play();
    host.Step();
    ASSERT_TRUE(laser->Active());
    EXPECT_TRUE(laser->HasHit());
    ExpectNear(laser->Endpoint(), {0, 1, 5}, "end point");
    ExpectNear(impact->position(), {0, 1, 5}, "impact");
    EXPECT_NEAR(laser->transform()->localScale().z, 0.5f, 1e-5f);
    EXPECT_NEAR(impact->localScale().z, 2.0f, 1e-5f);
    EXPECT_NEAR(impact->lossyScale().z, 1.0f, 1e-5f);

    laser->Stop();
    EXPECT_FALSE(laser->Active());
    laser->Play();
    EXPECT_EQ(laser->transform()->localScale(), engine::Vector3(1.0f));
}

// Untargeted with nothing ahead, the ray ends maxDistance ahead of its origin, the impact there unturned.
TEST_F(ForwardLaserTest, AMissEndsMaxDistanceAhead) {
    laser->Play();
    host.Step();
    EXPECT_FALSE(laser->HasHit());
    ExpectNear(laser->Endpoint(), {31, 1, 0}, "end point");
    ExpectNear(impact->position(), {31, 1, 0}, "impact");
    EXPECT_NEAR(std::fabs(glm::dot(impact->rotation(), impactRotation)), 1.0f, 1e-6f);
}

// A boss with the Overlord's component on its model and a smash effect mounted on it.
class OverlordAttackEventsTest : public ::testing::Test {
protected:
    OverlordAttackEventsTest() {
        rig.AddSkill("B")->duration = 10;
        boss = rig.SpawnBoss(config);
        model = boss->GetEnemyAnimator()->gameObject();
        engine::GameObject* smashObject = engine::GameObject::Create("SmashRight");
        smashObject->SetParent(model, false);
        smashObject->transform()->SetLocalPosition({1, 2, 0});
        smash = smashObject->AddComponent<engine::ParticleSystem>();
        smash->looping = false;
        smash->duration = 0.3f;
        smash->startLifetime = 0.3f;
        smash->rateOverTime = 20;
        events = model->AddComponent<OverlordAttackEvents>();
        events->rightSmashVfx.SetTarget(smash);
    }

    BossRig rig;
    EnemyConfigs config = BossRig::BossConfig({"B"});
    EnemyBossSkillControl* boss = nullptr;
    engine::GameObject* model = nullptr;
    engine::ParticleSystem* smash = nullptr;
    OverlordAttackEvents* events = nullptr;
};

// The smash lands where the hero stood, stays there while the hero and the boss move, and returns to its
// mount once its particles died.
TEST_F(OverlordAttackEventsTest, ASmashStaysWhereTheHeroStoodUntilItDies) {
    rig.heroPosition = {3, 0, 4};
    events->ReceiveAnimationEvent("OnOverlordSmashRight");
    engine::Transform* node = smash->transform();
    ExpectNear(node->position(), {3, 0, 4}, "landed");
    ExpectNear(boss->transform()->rotation() * engine::VectorMath::Forward, {0.6f, 0, 0.8f},
               "boss faces hero");
    rig.heroPosition = {-2, 0, 0};
    boss->transform()->SetPosition({1, 0, 1});
    for (int frame = 0; frame < 10; ++frame) rig.host.Step();
    ASSERT_TRUE(smash->IsAlive());
    ExpectNear(node->position(), {3, 0, 4}, "pinned");
    for (int frame = 0; frame < 60 && smash->IsAlive(); ++frame) rig.host.Step();
    ASSERT_FALSE(smash->IsAlive());
    rig.host.Step();
    ExpectNear(node->localPosition(), {1, 2, 0}, "back at its mount");
}

}  // namespace
}  // namespace game
