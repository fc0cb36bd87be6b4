/*
 * Drives one hit box through inactive, active and deactivated phases by calling the trigger's
 * enter notification directly, without a physics step. The hits vector is carried across the
 * phases, so the later size checks count everything reported since the start.
 */
#include "hero/player_hitbox.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/sphere_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"

namespace game {
namespace {

struct Hit {
    engine::SphereCollider* other;
    engine::Vector3 point;
};

TEST(PlayerHitboxTest, ReportsEnteringCollidersOnlyWhileActiveWithTheirNearestPoint) {
    engine::TestHost host;
    engine::GameObject* box = engine::GameObject::Create("hitbox");
    auto* trigger = box->AddComponent<engine::SphereCollider>();
    auto* hitbox = box->AddComponent<PlayerHitbox>();
    EXPECT_TRUE(trigger->isTrigger);
    EXPECT_FALSE(trigger->enabled()) << "starts disabled";

    engine::GameObject* target = engine::GameObject::Create("enemy");
    target->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    auto* body = target->AddComponent<engine::SphereCollider>();
    body->radius = 1;

    std::vector<Hit> hits;
    const PlayerHitbox::HitCallback record = [&](engine::SphereCollider* other, engine::Vector3 point,
                                                 PlayerHitbox&) {
        hits.push_back({other, point});
    };
    trigger->NotifyTriggerEnter(body);
    EXPECT_TRUE(hits.empty()) << "inactive";

    hitbox->Activate(record);
    EXPECT_TRUE(trigger->enabled());
    trigger->NotifyTriggerEnter(body);
    trigger->NotifyTriggerEnter(nullptr);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].other, body);
    // The nearest point is the enemy's centre at x = 3 less its radius of 1, so x = 2 as seen from
    // the hit box at the origin.
    EXPECT_NEAR(glm::distance(hits[0].point, engine::Vector3(2.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
    EXPECT_EQ(hits[1].point, engine::Vector3(0.0f)) << "the hit box's own place without a collider";

    hitbox->Deactivate(nullptr);
    EXPECT_FALSE(trigger->enabled());
    // Enabled again by hand, so that an unchanged count shows the callback is gone and not merely
    // that the collider is off.
    trigger->SetEnabled(true);
    trigger->NotifyTriggerEnter(body);
    EXPECT_EQ(hits.size(), 2u) << "any callback passed to Deactivate clears the stored one";
}

}  // namespace
}  // namespace game
