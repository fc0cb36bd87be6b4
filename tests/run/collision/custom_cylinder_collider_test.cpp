/*
 * Checks the world cylinder that a collider computes from its transform, offset, radius and
 * height. The first test compares it with the transform's own results over many random poses, the
 * second makes sure that a copied object's collider follows the copy, and the third covers the
 * equality of the input values from which the shape is worked out. The comparisons are exact, not
 * within a tolerance, so a change to the order of the arithmetic in the collider can fail them.
 */
#include "run/collision/custom_cylinder_collider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"

namespace game {
namespace {

// The collider reads its world cylinder without building matrices where it can; the values must be the
// transform's own, to the bit, or touching contacts would differ.
TEST(CustomCylinderColliderTest, WorldShapeIsTheTransformsOwnToTheBit) {
    // The rounds mix three independent choices: upright or not, parented or not, unit or random
    // scale. Parented rounds are odd and so also have a random scale of their own. Round 7 is
    // upright under a tilted parent, where turning about the object's own axis no longer means
    // standing upright in the world.
    engine::TestHost host;
    std::mt19937 random(5);
    std::uniform_real_distribution<float> spread(-50.0f, 50.0f);
    std::uniform_real_distribution<float> size(-3.0f, 3.0f);
    std::uniform_real_distribution<float> turn(-3.2f, 3.2f);
    engine::GameObject* parent = engine::GameObject::Create("parent");
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        engine::GameObject* object = engine::GameObject::Create("collider");
        auto* collider = object->AddComponent<CustomCylinderCollider>();
        // Every third one upright: its centre on the vertical axis of an object turned only about it.
        const bool upright = round % 3 == 1;
        collider->centerOffset = {size(random), size(random), size(random)};
        // With the offset on the y axis and the rotation about y, the object's own turn leaves the
        // offset unchanged, so the centre only depends on position and scale.
        if (upright) collider->centerOffset.x = collider->centerOffset.z = 0.0f;
        collider->radius = 0.7f;
        collider->height = 1.3f;
        engine::Transform* transform = object->transform();
        // One parent is shared by all these rounds and given a new pose each time. Children of
        // earlier rounds move along with it, but they have been checked by then.
        if (round % 4 == 3) {
            parent->transform()->SetLocalPosition({spread(random), spread(random), spread(random)});
            parent->transform()->SetLocalRotation(engine::Quaternion({turn(random), turn(random), 0.0f}));
            parent->transform()->SetLocalScale({size(random), size(random), size(random)});
            // Attached before the local values are set below, so these are relative to the parent.
            transform->SetParent(parent->transform(), false);
        }
        transform->SetLocalPosition({spread(random), spread(random), spread(random)});
        transform->SetLocalRotation(upright ? engine::Quaternion({0.0f, turn(random), 0.0f})
                                            : engine::Quaternion({turn(random), turn(random), turn(random)}));
        transform->SetLocalScale(round % 2 == 0 ? engine::Vector3(1.0f)
                                                : engine::Vector3(size(random), size(random), size(random)));

        // The reference values come from the transform itself, which takes parents, rotation and
        // scale into account.
        const engine::Vector3 expected = transform->TransformPoint(collider->centerOffset);
        const engine::Vector3 scale = transform->lossyScale();
        const CylinderShape shape = collider->WorldShape();
        // The centre can be read alone or as part of the whole shape, and both ways must agree
        // with the transform.
        for (const engine::Vector3 center : {collider->WorldCenter(), shape.center}) {
            EXPECT_EQ(center.x, expected.x);
            EXPECT_EQ(center.y, expected.y);
            EXPECT_EQ(center.z, expected.z);
        }
        // Scales may be negative, hence the absolute values. A scale of (-2, 1.5, 1) gives a
        // radius of 0.7 * 2 = 1.4 and a height of 1.3 * 1.5 = 1.95.
        const float radius = 0.7f * std::max(std::fabs(scale.x), std::fabs(scale.z));
        const float height = 1.3f * std::fabs(scale.y);
        EXPECT_EQ(collider->Radius(), radius);
        EXPECT_EQ(shape.radius, radius);
        EXPECT_EQ(collider->Height(), height);
        EXPECT_EQ(shape.height, height);
    }
}

// A copied collider reads its own object's transform.
TEST(CustomCylinderColliderTest, ACopyReadsItsOwnTransform) {
    engine::TestHost host;
    engine::GameObject* original = engine::GameObject::Create("original");
    auto* collider = original->AddComponent<CustomCylinderCollider>();
    original->transform()->SetPosition({1.0f, 0.0f, 2.0f});
    EXPECT_EQ(collider->WorldCenter(), engine::Vector3(1.0f, 0.5f, 2.0f));

    // The collider had already read its transform before the copy was made, so anything it kept
    // from that must not carry over to the new object.
    engine::GameObject* copy =
        engine::Instantiate(*original, {5.0f, 0.0f, -3.0f}, engine::IdentityRotation());
    ASSERT_NE(copy, nullptr);
    const auto* copied = copy->GetComponent<CustomCylinderCollider>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->transform(), copy->transform());
    EXPECT_EQ(copied->WorldCenter(), engine::Vector3(5.0f, 0.5f, -3.0f));
    // Moving the original afterwards separates the two: its own collider must follow, and the
    // copy's must stay where it is.
    original->transform()->SetPosition({-1.0f, 0.0f, 0.0f});
    EXPECT_EQ(collider->WorldCenter(), engine::Vector3(-1.0f, 0.5f, 0.0f));
    EXPECT_EQ(copied->WorldCenter(), engine::Vector3(5.0f, 0.5f, -3.0f));
}

// Inputs that differ in any one value, first to last, are different inputs; unrooted ones equal nothing.
TEST(CustomCylinderColliderTest, ShapeInputsAreEqualOnlyWhenEveryValueIs) {
    engine::TestHost host;
    auto* collider = engine::GameObject::Create("enemy")->AddComponent<CustomCylinderCollider>();
    collider->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    const CylinderShapeInputs inputs = collider->WorldShapeInputs();
    // Two reads with nothing changed in between must be equal; otherwise the inequalities below
    // would mean nothing.
    EXPECT_EQ(inputs, collider->WorldShapeInputs());
    struct Case {
        const char* what;
        void (*change)(CylinderShapeInputs& inputs);
    };
    // The steps are as small as a float allows where nextafter is used, so a comparison with a
    // tolerance would fail. Negating w of the unrotated object describes the same orientation but
    // still counts as different, because values are compared and not their meaning.
    const Case cases[] = {
        {"position x", [](CylinderShapeInputs& i) { i.position.x = std::nextafter(i.position.x, 9.0f); }},
        {"rotation", [](CylinderShapeInputs& i) { i.rotation.w = -i.rotation.w; }},
        {"scale z", [](CylinderShapeInputs& i) { i.scale.z = 2.0f; }},
        {"offset y", [](CylinderShapeInputs& i) { i.centerOffset.y = 0.25f; }},
        {"radius", [](CylinderShapeInputs& i) { i.radius = 0.75f; }},
        {"height", [](CylinderShapeInputs& i) { i.height = std::nextafter(i.height, 9.0f); }},
        {"ignore height", [](CylinderShapeInputs& i) { i.ignoreHeight = true; }},
        {"not rooted", [](CylinderShapeInputs& i) { i.rooted = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from a fresh copy in each case, so that exactly one value differs.
        CylinderShapeInputs changed = inputs;
        c.change(changed);
        // Compared from both sides, as the changed value, the missing root included, must be
        // noticed whichever operand holds it.
        EXPECT_FALSE(changed == inputs);
        EXPECT_FALSE(inputs == changed);
    }
}

}  // namespace
}  // namespace game
