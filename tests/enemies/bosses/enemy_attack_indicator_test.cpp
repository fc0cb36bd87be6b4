/*
 * Checks how a telegraph marker takes its duration and scale, and how it drops onto ground found
 * by a downward probe: level ground, a slope, thin pillars and the shipped arena. The tests build
 * ground and marker through the fixture's helpers, then call AlignToGround directly, or Play,
 * which aligns at once and again as the host steps. Ground and marker meet only through the layer
 * mask: ground that the mask leaves out does not move the marker.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "enemies/bosses/enemy_attack_indicator_object.h"
#include "engine/content/template_library.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/plane_collider.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "run/environment_control.h"

namespace game {
namespace {

// Ground, Pillar and Indicator's default mask share this number, so a marker made without a second
// argument finds what they create. The arena test passes only if the shipped ground carries it
// too.
constexpr int kGroundLayer = 8;

// A telegraph at `at` with a yaw of 30°, its two zones as children.
class IndicatorTest : public ::testing::Test {
protected:
    EnemyAttackIndicatorObject* Indicator(engine::Vector3 at,
                                          int32_t layers = engine::Physics::LayerBit(kGroundLayer)) {
        engine::GameObject* root = engine::GameObject::Create("Telegraph");
        // Inactive while it is put together: activation comes last, once the pose, both zones and
        // the layer mask are set.
        root->SetActive(false);
        root->transform()->SetPosition(at);
        root->transform()->SetRotation(engine::VectorMath::Euler(0, 30, 0));
        auto* marker = root->AddComponent<EnemyAttackIndicatorObject>();
        for (auto* zone : {&marker->OuterZone, &marker->InnerTimingZone}) {
            engine::GameObject* child = engine::GameObject::Create("zone");
            child->SetParent(root, false);
            zone->SetTarget(child->AddComponent<engine::ParticleSystem>());
        }
        marker->groundLayers = layers;
        root->SetActive(true);
        return marker;
    }
    static void Ground(engine::Vector3 at, engine::Vector3 eulerAngles = {0, 0, 0}) {
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->SetLayer(kGroundLayer);
        ground->transform()->SetPosition(at);
        ground->transform()->SetRotation(engine::VectorMath::Euler(eulerAngles));
        ground->AddComponent<engine::PlaneCollider>();
    }
    // A pillar 0.1 wide whose top is at `top`.
    static void Pillar(engine::Vector3 top) {
        engine::GameObject* pillar = engine::GameObject::Create("Pillar");
        pillar->SetLayer(kGroundLayer);
        // The box is 1 high and centred on its object, so the object goes half a unit under the
        // top: a top at 0.49 puts it at −0.01.
        pillar->transform()->SetPosition(top - engine::Vector3(0, 0.5f, 0));
        pillar->AddComponent<engine::BoxCollider>()->size = {0.1f, 1, 0.1f};
    }

    // Built with the fixture, so it exists before a test body creates objects, and is new for each
    // test.
    engine::TestHost host{{.frameSeconds = 0.05f}};
};

TEST_F(IndicatorTest, ANegativeDurationGivesParticlesOfLifetimeZero) {
    EnemyAttackIndicatorObject* marker = Indicator({0, 0, 0});
    // The negative time becomes 0 in both zones, while the scale goes to the marker's own
    // transform.
    marker->SetUp(-1, {2, 1, 3});
    EXPECT_EQ(marker->OuterZone->startLifetime, 0);
    EXPECT_EQ(marker->InnerTimingZone->startLifetime, 0);
    EXPECT_EQ(marker->transform()->localScale(), engine::Vector3(2, 1, 3));
    // A later call replaces the earlier time, and a positive one passes unchanged.
    marker->SetUp(1.5f);
    EXPECT_EQ(marker->InnerTimingZone->startLifetime, 1.5f);
}

// No ground layers: the marker stays where it was put, also while it plays.
TEST_F(IndicatorTest, EmptyGroundLayersNeverMoveIt) {
    // Lies 2 below the marker, within the probe's reach, so only the mask of 0 keeps the marker
    // from dropping onto it.
    Ground({0, 0, 0});
    EnemyAttackIndicatorObject* marker = Indicator({0, 2, 0}, 0);
    const engine::Quaternion rotation = marker->transform()->rotation();
    marker->Play();
    for (int frame = 0; frame < 3; ++frame) host.Step();
    EXPECT_TRUE(marker->OuterZone->isPlaying());
    EXPECT_EQ(marker->transform()->position(), engine::Vector3(0, 2, 0));
    EXPECT_EQ(marker->transform()->rotation(), rotation);
}

struct ProbeCase {
    const char* name;
    engine::Vector3 pillarTop;
    bool withPoints;
    // True when the marker must end at the height of pillarTop, false when it must stay at 0.
    bool moves;
};

class IndicatorProbeTest : public IndicatorTest, public ::testing::WithParamInterface<ProbeCase> {};

// Probe points at (1, 0, 0), (−1, 0, 0) and (0, 0, 2) move the probe to p + (0, 0, 2/3); it starts 0.5 up and
// reaches 5.5 down.
TEST_P(IndicatorProbeTest, ProbesFromTheAverageOffsetRaised) {
    const ProbeCase& c = GetParam();
    Pillar(c.pillarTop);
    EnemyAttackIndicatorObject* marker = Indicator({0, 0, 0});
    if (c.withPoints) {
        for (const engine::Vector3 offset :
             {engine::Vector3(1, 0, 0), engine::Vector3(-1, 0, 0), engine::Vector3(0, 0, 2)}) {
            // The points have no parent and the marker stands at the origin, so these positions
            // are the offsets themselves; the marker's yaw of 30° does not turn their average.
            engine::GameObject* point = engine::GameObject::Create("point");
            point->transform()->SetPosition(offset);
            marker->groundProbePoints.emplace_back().SetTarget(point->transform());
        }
    }
    marker->AlignToGround();
    const float expected = c.moves ? c.pillarTop.y : 0.0f;
    EXPECT_NEAR(marker->transform()->position().y, expected, 1e-4f);
    EXPECT_EQ(marker->transform()->position().x, 0);
}

// From the origin the probe covers heights 0.5 down to −5: tops at 0.49 and −4.9 are hit, −5.1 is
// too deep, and at 0.51 the probe would start inside the pillar, which gives no hit. With points
// it runs at z = 2/3, past a pillar at the origin that spans only ±0.05.
INSTANTIATE_TEST_SUITE_P(Probes, IndicatorProbeTest,
                         ::testing::Values(ProbeCase{"AtTheAverage", {0, 0.49f, 2.0f / 3}, true, true},
                                           ProbeCase{"AboveTheStart", {0, 0.51f, 2.0f / 3}, true, false},
                                           ProbeCase{"NotBelowTheMarkerWithPoints", {0, -1, 0}, true, false},
                                           ProbeCase{"BelowTheMarker", {0, -1, 0}, false, true},
                                           ProbeCase{"WithinReach", {0, -4.9f, 0}, false, true},
                                           ProbeCase{"BeyondReach", {0, -5.1f, 0}, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// On a slope the marker lies on the surface, keeps its heading, and follows the ground after the updates
// while it plays.
TEST_F(IndicatorTest, ASlopeTiltsItKeepingItsYaw) {
    Ground({0, 0, 0}, {20, 0, 0});
    EnemyAttackIndicatorObject* marker = Indicator({0, 3, 0});
    marker->Play();
    const engine::Vector3 normal = engine::VectorMath::Euler(20, 0, 0) * engine::VectorMath::Up;
    // The yaw applies first and the tilt after it. In the reverse order the yaw would swing the
    // tilted up axis 30° away from the ground's normal.
    const engine::Quaternion expected = engine::VectorMath::FromToRotation(engine::VectorMath::Up, normal) *
                                        engine::VectorMath::Euler(0, 30, 0);
    // A quaternion and its negative are the same rotation, hence the absolute value. No frame has
    // run yet, so Play itself did the aligning.
    EXPECT_NEAR(std::abs(glm::dot(marker->transform()->rotation(), expected)), 1, 1e-5f);
    EXPECT_NEAR(marker->transform()->position().y, 0, 1e-4f);

    marker->transform()->SetPosition({0, 3, 2});
    host.Step();
    // The plane passes through the origin and falls towards +z, so at z = 2 its height is −2 × tan
    // 20°, about −0.73.
    EXPECT_NEAR(marker->transform()->position().y, -2 * std::tan(20 * engine::Mathf::Deg2Rad), 1e-3f);
    const engine::Vector3 up = marker->transform()->rotation() * engine::VectorMath::Up;
    EXPECT_NEAR(glm::dot(up, normal), 1, 1e-5f);
}

// The shipped arena carries the ground on the ground layer: a telegraph anywhere in the fight lies on it.
TEST_F(IndicatorTest, TheArenaGroundIsOnTheGroundLayer) {
    std::shared_ptr<engine::TemplateLibrary> arenas =
        EnvironmentControl::LoadTemplates(std::filesystem::path(OSTIV_CONTENT_DIR) / "ArenaTemplates");
    ASSERT_NE(arenas->Instantiate("Arena", {0, 0, 0}, engine::IdentityRotation()), nullptr);
    // One spot at the centre and one far out, starting at different heights; both must land on
    // exactly y = 0 with x and z untouched.
    for (const engine::Vector3 at : {engine::Vector3(0, 2, 0), engine::Vector3(-20, 1, 21)}) {
        EnemyAttackIndicatorObject* marker = Indicator(at);
        marker->AlignToGround();
        EXPECT_EQ(marker->transform()->position(), engine::Vector3(at.x, 0, at.z));
    }
}

}  // namespace
}  // namespace game
