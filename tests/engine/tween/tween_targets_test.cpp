/*
 * Checks tweens of integers and rotations, tweens that wait for an explicit start, and the helpers
 * that bind a tween to a property of a scene object. The host is stepped in fixed frames, and the
 * results are read from local variables or from the components themselves. The last part covers a
 * target that is destroyed or null.
 */
#include "engine/tween/tween_targets.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/fx/sprite_renderer.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing {
namespace {

// Frames of 0.1 s.
class TweenKindsTest : public ::testing::Test {
protected:
    TweenKindsTest() : host(TestHostOptions{.frameSeconds = 0.1f}) {}

    TestHost host;
};

TEST_F(TweenKindsTest, WholeNumbersRoundAtEachStepAndOvershootStaysInRange) {
    int count = 0;
    std::vector<int> seen;
    // The update callback runs after the setter, so it records the value just written; called
    // before it, the list would begin with 0. The fifth frame adds nothing, as the tween has
    // ended.
    Tweener::To([&] { return count; }, [&](int v) { count = v; }, 3, 0.4f).OnUpdate([&] {
        seen.push_back(count);
    });
    host.Step(5);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2, 3}));  // 0.75, 1.5 (away from zero), 2.25, 3

    int edge = INT_MAX - 1;
    // OutBack passes its end before it settles, and above INT_MAX there is no room for that; the
    // tween must still land there and not wrap to a negative number.
    Tweener::To([&] { return edge; }, [&](int v) { edge = v; }, INT_MAX, 0.4f).SetEase(Ease::OutBack);
    host.Step(5);
    EXPECT_EQ(edge, INT_MAX);
}

TEST_F(TweenKindsTest, RotationsTurnAlongTheShorterArc) {
    Quaternion rotation = IdentityRotation();
    const Quaternion quarter = VectorMath::Euler(0, 90, 0);
    Tweener::To([&] { return rotation; }, [&](Quaternion v) { rotation = v; }, quarter, 0.2f);
    host.Step();
    // Half of the quarter turn is 45 degrees. A quaternion and its negative stand for the same
    // turn, so the angle between the two is checked and not their components.
    EXPECT_NEAR(VectorMath::Angle(rotation, VectorMath::Euler(0, 45, 0)), 0.0f, 0.01f);
    host.Step();
    EXPECT_NEAR(VectorMath::Angle(rotation, quarter), 0.0f, 0.01f);
}

TEST_F(TweenKindsTest, ATweenBuiltWithoutStartingWaitsForStart) {
    float value = 0;
    Tween built = Tweener::Build([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.1f);
    host.Step(3);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(built.IsStarted());
    EXPECT_EQ(TweenRunner::Current()->activeCount(), 0u);

    // The second Start changes nothing; the runner holds the tween once.
    built.Start().Start();
    EXPECT_EQ(TweenRunner::Current()->activeCount(), 1u);
    host.Step(2);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(built.IsComplete());
}

TEST_F(TweenKindsTest, BoundTargetsMoveTheirPropertyAndDieWithTheirTarget) {
    GameObject* object = GameObject::Create("target");
    auto* rect = object->AddComponent<RectTransform>();
    auto* group = object->AddComponent<CanvasGroup>();
    auto* image = object->AddComponent<Image>();
    auto* sprite = object->AddComponent<SpriteRenderer>();
    // Set to 0 so that reaching 1 shows that the tween has moved it.
    group->SetAlpha(0);
    // The helpers start their tweens themselves, and these run on although the returned handles
    // are dropped.
    TweenTargets::LocalScale(object->transform(), {2, 2, 2}, 0.1f);
    TweenTargets::LocalPosition(object->transform(), {1, 2, 3}, 0.1f);
    TweenTargets::LocalRotation(object->transform(), VectorMath::Euler(0, 0, 90), 0.1f);
    TweenTargets::AnchoredPosition(rect, {5, 6}, 0.1f);
    TweenTargets::SizeDelta(rect, {40, 50}, 0.1f);
    TweenTargets::Alpha(group, 1.0f, 0.1f);
    TweenTargets::Color(image, {0, 0, 1, 1}, 0.1f);
    TweenTargets::Color(sprite, {1, 0, 0, 1}, 0.1f);
    host.Step(2);
    // Exact comparison works because the last step writes the end value itself; the rotation is
    // compared by angle.
    EXPECT_EQ(object->transform()->localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(object->transform()->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_NEAR(VectorMath::Angle(object->transform()->localRotation(), VectorMath::Euler(0, 0, 90)), 0,
                0.01f);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{5, 6}));
    EXPECT_EQ(rect->sizeDelta(), (Vector2{40, 50}));
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(image->color(), (Vector4{0, 0, 1, 1}));
    EXPECT_EQ(sprite->color(), (Vector4{1, 0, 0, 1}));

    Tween orphan = TweenTargets::SizeDelta(rect, {1, 1}, 1.0f);
    // From here on rect points to a destroyed component, so the tween has to notice that its
    // target is gone before it writes.
    DestroyImmediate(object);
    orphan.Kill(true);  // the end value is not written into the destroyed target
    EXPECT_FALSE(orphan.IsActive());
    // A null target gives an invalid tween instead of a failure.
    EXPECT_FALSE(TweenTargets::Alpha(nullptr, 1.0f, 0.1f).IsValid());
}

}  // namespace
}  // namespace engine::testing
