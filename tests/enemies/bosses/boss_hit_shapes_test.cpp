#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "boss_test_rig.h"
#include "enemies/bosses/boss_beam_utility.h"
#include "enemies/bosses/boss_combat_utility.h"
#include "engine/fx/material.h"
#include "engine/fx/particle_system_renderer.h"
#include "engine/platform/log.h"

namespace game {
namespace {

using testing::BossRig;

enum class Shape { Box, Wedge, Cone };

struct ShapeCase {
    const char* name;
    Shape shape;
    float range;
    float size;  // width, or the cone's half angle
    engine::Vector3 point;
    bool inside;
};

class BossShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// An origin at the world's centre facing +z.
TEST_P(BossShapeTest, TestsThePointOnTheGround) {
    const ShapeCase& c = GetParam();
    engine::TestHost host;
    engine::GameObject* origin = engine::GameObject::Create("origin");
    const engine::Transform* node = origin->transform();
    bool inside = false;
    switch (c.shape) {
        case Shape::Box:
            inside = BossCombatUtility::IsInsideForwardBox(node, c.point, 0, c.range, c.size);
            break;
        case Shape::Wedge:
            inside = BossCombatUtility::IsInsideForwardWedge({0, 0, 0}, {0, 5, 1}, c.point, c.range, c.size);
            break;
        case Shape::Cone:
            inside = BossCombatUtility::IsInsideCone(node, c.point, c.range, c.size);
            break;
    }
    EXPECT_EQ(inside, c.inside);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BossShapeTest,
    ::testing::Values(
        // A box of size 0 is 0.1 to each side and starts a quarter of that behind the centre.
        ShapeCase{"BoxBehindEdge", Shape::Box, 5, 0, {0, 0, -0.025f}, true},
        ShapeCase{"BoxTooFarBehind", Shape::Box, 5, 0, {0, 0, -0.03f}, false},
        ShapeCase{"BoxSideEdge", Shape::Box, 5, 0, {0.1f, 3, 1}, true},
        ShapeCase{"BoxBeyondSide", Shape::Box, 5, 0, {0.11f, 0, 1}, false},
        ShapeCase{"BoxBeyondReach", Shape::Box, 5, 2, {0, 0, 5.01f}, false},
        // A 4-wide wedge reaching 10 allows 0.5 at its apex and 2 at its end.
        ShapeCase{"WedgeApex", Shape::Wedge, 10, 4, {0.5f, 0, 0}, true},
        ShapeCase{"WedgeBeyondApex", Shape::Wedge, 10, 4, {0.51f, 0, 0}, false},
        ShapeCase{"WedgeEnd", Shape::Wedge, 10, 4, {-2, 0, 10}, true},
        ShapeCase{"WedgeBeyondEnd", Shape::Wedge, 10, 4, {2.01f, 0, 10}, false},
        ShapeCase{"WedgeBehind", Shape::Wedge, 10, 4, {0, 0, -0.01f}, false},
        // A cone with no reach hits only within 0.01 of its origin.
        ShapeCase{"ZeroConeOnOrigin", Shape::Cone, 0, 35, {0, 0, 0.009f}, true},
        ShapeCase{"ZeroConeOffOrigin", Shape::Cone, 0, 35, {0, 0, 0.02f}, false},
        ShapeCase{"ConeInsideAngle", Shape::Cone, 5, 35, {1.5f, 0, 2.598f}, true},
        ShapeCase{"ConeOutsideAngle", Shape::Cone, 5, 35, {2.571f, 0, 3.064f}, false}),
    [](const auto& param) { return std::string(param.param.name); });

// A boss at the centre facing +z whose effect origin stands 3 ahead; the hero 1 ahead.
class BossHitDefinitionTest : public ::testing::Test {
protected:
    BossHitDefinitionTest() {
        engine::GameObject* root = engine::GameObject::Create("Boss");
        root->SetActive(false);
        engine::GameObject* origin = engine::GameObject::Create("effect_origin");
        origin->SetParent(root, false);
        origin->transform()->SetLocalPosition({0, 1, 3});
        auto* collider = root->AddComponent<CustomCylinderCollider>();
        boss = root->AddComponent<EnemyBossSkillControl>();
        boss->customCollider.SetTarget(collider);
        BossSocketBinding socket;
        socket.key = "effect_origin";
        socket.socket.SetTarget(origin->transform());
        boss->presentationSockets.push_back(std::move(socket));
        boss->Init(&config, 1.5f);
        root->SetActive(true);
        rig.heroPosition = {0, 0, 1};
    }

    BossRig rig;
    EnemyConfigs config = BossRig::BossConfig({});
    EnemyBossSkillControl* boss = nullptr;
};

// Box and cone are measured from the root even from the effect origin; the knockback comes from there.
TEST_F(BossHitDefinitionTest, FromEffectOriginMovesOnlyTheAttacker) {
    ASSERT_EQ(boss->EffectPosition(), engine::Vector3(0, 1, 3));
    const BossHitDefinition box{.shape = BossHitShape::ForwardBox,
                                .damageMultiplier = 2,
                                .damageSize = 1,
                                .range = 2,
                                .knockbackDistance = 1.5f,
                                .fromEffectOrigin = true};
    ASSERT_TRUE(box.Apply(*boss, 0));
    ASSERT_EQ(rig.heroHits.size(), 1u);
    EXPECT_EQ(rig.heroHits[0].AttackerPosition, engine::Vector3(0, 1, 3));
    EXPECT_FLOAT_EQ(rig.heroHits[0].Damage, 14);
    EXPECT_FLOAT_EQ(rig.heroHits[0].KnockbackDistance, 1.5f);
    EXPECT_EQ(rig.heroHits[0].StatusEffect, PlayerStatusEffectType::None);
}

// Always hits without geometry, even with no hero; every other shape needs a hero.
TEST_F(BossHitDefinitionTest, AlwaysAnswersTrueWithoutAHero) {
    EnemyHeroLinks::Get().DamagePlayer = nullptr;
    EXPECT_TRUE(BossHitDefinition{.shape = BossHitShape::Always}.Apply(*boss, 0));
    EXPECT_FALSE((BossHitDefinition{.shape = BossHitShape::Cone, .range = 5}.Apply(*boss, 0)));
    EXPECT_FALSE(BossHitDefinition{.shape = static_cast<BossHitShape>(9)}.Apply(*boss, 5));
}

// A cone with no reach of its own on a skill with no reach is named at load, boss and skill.
TEST(BossHitLoadTest, AZeroReachConeIsLoggedNamingBossAndSkill) {
    BossRig rig;
    rig.AddSkill("Sweep")->hit = BossHitDefinition{.shape = BossHitShape::Cone};
    rig.AddSkill("Reaching", 0, 4)->hit = BossHitDefinition{.shape = BossHitShape::Cone};
    engine::LogCapture log;
    const EnemyConfigs config = BossRig::BossConfig({"Sweep", "Reaching"});
    rig.SpawnBoss(config);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Boss 'TestBoss' skill 'Sweep'"));
    EXPECT_FALSE(log.Contains("'Reaching'"));
}

// Turning at a fixed speed never passes the wanted heading.
TEST(BossTurningTest, RotateTowardsTurnsAtMostRateTimesDelta) {
    engine::TestHost host;
    for (const auto& [rate, deltaTime, degrees] :
         {std::tuple{90.0f, 0.1f, 9.0f}, std::tuple{1000.0f, 1.0f, 90.0f}}) {
        engine::Transform* node = engine::GameObject::Create("node")->transform();
        BossCombatUtility::RotateTowards(node, {5, 0, 0}, deltaTime, rate);
        const engine::Vector3 forward = node->rotation() * engine::VectorMath::Forward;
        EXPECT_NEAR(std::atan2(forward.x, forward.z) * engine::Mathf::Rad2Deg, degrees, 0.01f) << rate;
    }
}

// A beam is stretched along its axis to reach the target, and left alone for a target within 0.05.
TEST(BossBeamTest, AimStretchedScalesTheBeamAxis) {
    engine::TestHost host;
    engine::Transform* beam = engine::GameObject::Create("beam")->transform();
    beam->SetLocalScale({2, 2, 2});
    EXPECT_EQ(BossBeamUtility::AimStretched(beam, BeamAxis::Forward, {0, 0.04f, 0}, 2, {1, 1, 1}), 0);
    EXPECT_EQ(beam->localScale(), engine::Vector3(2, 2, 2));

    EXPECT_FLOAT_EQ(BossBeamUtility::AimStretched(beam, BeamAxis::Forward, {0, 0, 10}, 2, {1, 1, 1}), 5);
    EXPECT_EQ(beam->localScale(), engine::Vector3(1, 1, 5));
    EXPECT_FLOAT_EQ(BossBeamUtility::AimStretched(beam, BeamAxis::Up, {6, 0, 0}, 3, {1, 1, 1}), 2);
    const engine::Vector3 up = beam->rotation() * engine::VectorMath::Up;
    EXPECT_NEAR(up.x, 1, 1e-5f);
}

// Transparent materials below the queue are raised and drawn over everything; opaque ones keep theirs.
TEST(BossBeamTest, DrawOverSceneRaisesTransparentQueues) {
    engine::TestHost host;
    engine::GameObject* root = engine::GameObject::Create("beam");
    engine::GameObject* child = engine::GameObject::Create("inactive part");
    child->SetParent(root, false);
    child->SetActive(false);
    auto transparent = std::make_shared<engine::Material>("glow", "");
    transparent->SetRenderQueue(3000);
    transparent->SetFloat("_ZTest", 4);
    auto opaque = std::make_shared<engine::Material>("solid", "");
    opaque->SetRenderQueue(2000);
    auto above = std::make_shared<engine::Material>("overlay", "");
    above->SetRenderQueue(4000);
    child->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterials({transparent, opaque, above});
    BossBeamUtility::DrawOverScene(root, 3500);
    EXPECT_EQ(transparent->renderQueue(), 3500);
    EXPECT_FLOAT_EQ(transparent->GetFloat("_ZTest"), 8);
    EXPECT_EQ(opaque->renderQueue(), 2000);
    EXPECT_FALSE(opaque->HasProperty("_ZTest"));
    EXPECT_EQ(above->renderQueue(), 4000);
}

}  // namespace
}  // namespace game
