/*
 * Checks how the collision manager files colliders: in registration order, in one bucket per
 * layer, and with a sequence number that tells who came first. Colliders reach the registry
 * through their object's life cycle, as enabling files them and disabling or destroying takes them
 * out, and the tests read the result back through the manager. The manager comes into being with
 * the first filed collider, so a test must not fetch the instance before it has made one. The last
 * test covers the world size that a collider derives from its transform.
 */
#include "run/collision/custom_collision_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "run/collision/custom_cylinder_collider.h"

namespace game {
namespace {

class CustomCollisionManagerTest : public ::testing::Test {
protected:
    // A collider on an object of its own, filed as it is enabled.
    CustomCylinderCollider* MakeCollider(CustomCollisionLayer layer) {
        // The object is kept inactive while the component is added and its layer set. If it were
        // active, the collider would be enabled first and filed under its default layer.
        engine::GameObject* object = engine::GameObject::Create("collider");
        object->SetActive(false);
        auto* collider = object->AddComponent<CustomCylinderCollider>();
        collider->collisionLayer = layer;
        object->SetActive(true);
        return collider;
    }

    // Unwraps the references to raw pointers so that a whole list, order included, can be compared
    // with an expected vector in one go.
    static std::vector<CustomCylinderCollider*> Colliders(
        const std::vector<engine::Ref<CustomCylinderCollider>>& list) {
        std::vector<CustomCylinderCollider*> raw;
        for (const auto& entry : list) raw.push_back(entry.Raw());
        return raw;
    }

    engine::TestHost host;
};

TEST_F(CustomCollisionManagerTest, FilesCollidersInOrderAndByExactLayer) {
    EXPECT_FALSE(CustomCollisionManager::HasInstance());
    CustomCylinderCollider* hero = MakeCollider(CustomCollisionLayer::Player);
    ASSERT_TRUE(CustomCollisionManager::HasInstance());
    CustomCollisionManager* manager = CustomCollisionManager::Instance();
    CustomCylinderCollider* first = MakeCollider(CustomCollisionLayer::Enemy);
    CustomCylinderCollider* second = MakeCollider(CustomCollisionLayer::Enemy);
    // Registers a collider that is already filed. The checks below show that it gets no second
    // entry and keeps its place before the second one.
    manager->Register(first);

    EXPECT_EQ(Colliders(manager->RegisteredColliders()), (std::vector{hero, first, second}));
    EXPECT_EQ(Colliders(manager->LayerBucket(CustomCollisionLayer::Enemy)), (std::vector{first, second}));
    EXPECT_EQ(Colliders(manager->LayerBucket(CustomCollisionLayer::Player)), (std::vector{hero}));
    EXPECT_LT(manager->RegistrationSequence(hero), manager->RegistrationSequence(first));
    EXPECT_LT(manager->RegistrationSequence(first), manager->RegistrationSequence(second));

    first->SetEnabled(false);
    EXPECT_EQ(Colliders(manager->RegisteredColliders()), (std::vector{hero, second}));
    // A collider that is not filed has the sequence -1.
    EXPECT_EQ(manager->RegistrationSequence(first), -1);
    hero->gameObject()->SetActive(false);
    EXPECT_TRUE(manager->LayerBucket(CustomCollisionLayer::Player).empty());
    // The hero already left when its object was deactivated, so this repeated removal must change
    // nothing.
    manager->Unregister(hero);
    EXPECT_EQ(Colliders(manager->RegisteredColliders()), (std::vector{second}));

    first->SetEnabled(true);
    // Coming back counts as a new registration: the collider goes behind those that stayed and
    // does not get its old number back.
    EXPECT_GT(manager->RegistrationSequence(first), manager->RegistrationSequence(second));
}

TEST_F(CustomCollisionManagerTest, RefreshMovesALayerChangeToItsBucketAndDropsTheEmptiedOne) {
    CustomCylinderCollider* collider = MakeCollider(CustomCollisionLayer::Default);
    CustomCollisionManager* manager = CustomCollisionManager::Instance();
    // Changes the layer of a filed collider, which has to move it between buckets without a
    // separate refresh call. The size arguments are out of range on purpose: -2 and 0 are both
    // raised to the minimum of 0.001.
    collider->Configure(-2.0f, 0.0f, CustomCollisionLayer::EnemyProjectile, CustomCollisionLayer::Player);

    EXPECT_TRUE(manager->LayerBucket(CustomCollisionLayer::Default).empty());
    EXPECT_EQ(Colliders(manager->LayerBucket(CustomCollisionLayer::EnemyProjectile)),
              (std::vector{collider}));
    EXPECT_EQ(collider->radius, 0.001f);
    EXPECT_EQ(collider->height, 0.001f);
    EXPECT_EQ(collider->CollisionMask(), CustomCollisionLayer::Player);

    // An unfiled collider is not filed by a refresh.
    collider->SetEnabled(false);
    // Refreshing may move a filed collider but must not add one, or a disabled collider would
    // return to the registry through a mere filter change.
    manager->RefreshRegistration(collider);
    EXPECT_FALSE(manager->IsRegistered(collider));
    EXPECT_TRUE(manager->LayerBucket(CustomCollisionLayer::EnemyProjectile).empty());
}

TEST_F(CustomCollisionManagerTest, LeavingWithoutAManagerMakesNone) {
    engine::GameObject* object = engine::GameObject::Create("loose");
    object->SetActive(false);
    auto* collider = object->AddComponent<CustomCylinderCollider>();
    // This collider was never active and so never filed. Neither changing its filter nor
    // destroying it may create a manager just to tell it so.
    collider->SetCollisionFiltering(CustomCollisionLayer::Enemy, CustomCollisionLayer::PlayerProjectile);
    engine::DestroyImmediate(object);
    EXPECT_FALSE(CustomCollisionManager::HasInstance());
}

TEST_F(CustomCollisionManagerTest, DestroyedCollidersLeaveTheRegistry) {
    CustomCylinderCollider* kept = MakeCollider(CustomCollisionLayer::Enemy);
    CustomCylinderCollider* gone = MakeCollider(CustomCollisionLayer::Enemy);
    CustomCollisionManager* manager = CustomCollisionManager::Instance();
    engine::DestroyImmediate(gone->gameObject());
    // The cleanup must leave the live collider alone, in the full list as well as in the bucket it
    // shared with the destroyed one.
    manager->RemoveInvalidColliders();
    EXPECT_EQ(Colliders(manager->RegisteredColliders()), (std::vector{kept}));
    EXPECT_EQ(Colliders(manager->LayerBucket(CustomCollisionLayer::Enemy)), (std::vector{kept}));
}

TEST_F(CustomCollisionManagerTest, SizeFollowsTheAbsoluteWorldScale) {
    CustomCylinderCollider* collider = MakeCollider(CustomCollisionLayer::Enemy);
    collider->radius = 0.5f;
    collider->height = 2.0f;
    collider->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    // The radius follows the larger of the x and z scales and the height follows y, signs ignored:
    // 0.5 * 4 = 2 and 2 * 3 = 6. The second scale flips each sign and must give the same size.
    for (const engine::Vector3 scale :
         {engine::Vector3(2.0f, 3.0f, -4.0f), engine::Vector3(-2.0f, -3.0f, 4.0f)}) {
        collider->transform()->SetLocalScale(scale);
        EXPECT_FLOAT_EQ(collider->Radius(), 2.0f);
        EXPECT_FLOAT_EQ(collider->Height(), 6.0f);
    }
    // The scale also applies to the centre offset, so it is reset first. With the y scale of -3
    // left by the loop, the default offset of 0.5 would put the centre at -1.5.
    collider->transform()->SetLocalScale(engine::Vector3(1.0f));
    EXPECT_EQ(collider->WorldCenter(), engine::Vector3(1.0f, 0.5f, 0.0f));
}

}  // namespace
}  // namespace game
