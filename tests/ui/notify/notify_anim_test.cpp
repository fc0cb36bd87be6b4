/*
 * Checks the badge hop and the button wobble, first as pure functions of time and then as
 * components run by the host. The table tests call the static evaluators without a host, so they
 * pin the curves alone. The fixture tests feed tuning values through a source callback, start the
 * animation and read the transform after each frame. Stopping must put the position or rotation
 * back to what it was before the start.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/notify/notify_anim_tuning.h"
#include "ui/notify/notify_element.h"
#include "ui/notify/notify_scale_anim.h"
#include "ui/notify/notify_shake_anim.h"

namespace game {
namespace {

TEST(NotifyScaleAnimTest, EvaluateHopGivesAFullHopALowerOneThenRest) {
    struct Case {
        float time, ratio, expected;
    };
    // hops of 0.5 s, 10 units high
    const Case cases[] = {
        {0.25f, 0.5f, 10}, {0.125f, 0.5f, 7.5f}, {0.5f, 0.5f, 0}, {0.75f, 0.5f, 5},
        {1.0f, 0.5f, 0},   {1.4f, 0.5f, 0},      {0.75f, 0, 0},   {0.25f, 0, 10},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(NotifyScaleAnim::EvaluateHop(c.time, 0.5f, 10, c.ratio), c.expected, 1e-4f)
            << "time " << c.time << " ratio " << c.ratio;
    }
}

TEST(NotifyShakeAnimTest, EvaluateAngleSwingsCountTimesAndDiesAway) {
    struct Case {
        float time;
        int count;
        float expected;
    };
    // The angle is a sine with count full swings over the duration, scaled by the share of time
    // left. At 1/12 s with three swings the sine is at its peak and 11/12 of the time remains, so
    // the angle is about 7.33.
    const Case cases[] = {
        {0, 3, 0},
        {0.25f, 1, 0.75f * 8},                // a quarter of the one swing
        {0.5f, 1, 0},                         // half-way
        {1.0f, 3, 0},                         // at the end of the duration
        {1.5f, 3, 0},                         // the pause
        {1.0f / 12, 3, (1 - 1.0f / 12) * 8},  // a quarter of the first of three swings
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(NotifyShakeAnim::EvaluateAngle(c.time, 1.0f, 8, c.count), c.expected, 1e-3f)
            << "time " << c.time << " count " << c.count;
    }
}

// Frames of 0.05 s and tuning the test sets.
class NotifyAnimTest : public ::testing::Test {
protected:
    NotifyAnimTest() : host(engine::TestHostOptions{.frameSeconds = 0.05f}) {
        // The callback returns the member as it stands when asked, so a test may fill in the
        // tuning after the fixture is built, as long as it does so before starting the animation.
        NotifyAnimTuning::SetSource([this] { return tuning; });
    }

    engine::TestHost host;
    NotifyAnimTuning tuning;
};

TEST_F(NotifyAnimTest, TheHopLoopsWithoutEndAndStoppingPutsTheBadgeBack) {
    tuning.NotifyHopHeight = 10;
    tuning.NotifyHopDuration = 0;  // raised to 0.05 s
    tuning.NotifySecondHopRatio = 0;
    engine::GameObject* object = engine::GameObject::Create("badge");
    auto* rect = object->AddComponent<engine::RectTransform>();
    // A position other than zero shows that stopping restores the real starting point and does not
    // just clear the offset.
    rect->SetAnchoredPosition({3, 4});
    auto* hop = object->AddComponent<NotifyScaleAnim>();
    hop->StartScaleAnim();
    host.Step(40);
    EXPECT_TRUE(hop->IsHopping());
    hop->StopScaleAnim();
    EXPECT_FALSE(hop->IsHopping());
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{3, 4}));
}

TEST_F(NotifyAnimTest, TheHopRisesAndFallsOverItsCycle) {
    tuning.NotifyHopHeight = 10;
    tuning.NotifyHopDuration = 0.2f;
    tuning.NotifySecondHopRatio = 0.5f;
    tuning.NotifyHopPause = 0.1f;  // cycle 0.5 s
    engine::GameObject* object = engine::GameObject::Create("badge");
    auto* rect = object->AddComponent<engine::RectTransform>();
    auto* hop = object->AddComponent<NotifyScaleAnim>();
    hop->StartScaleAnim();
    // Two hops of 0.2 s and the 0.1 s pause make ten frames. Frame 1 is a quarter into the first
    // hop, frame 5 a quarter into the half-height second one (5 * 0.75 = 3.75), and the eleventh
    // value repeats the first because the cycle has started over.
    const float expected[] = {7.5f, 10, 7.5f, 0, 3.75f, 5, 3.75f, 0, 0, 0, 7.5f};
    for (float rise : expected) {
        host.Step();
        EXPECT_NEAR(rect->anchoredPosition().y, rise, 1e-3f);
    }
}

TEST_F(NotifyAnimTest, TheWobbleFollowsItsBadgeAndRestoresTheRotation) {
    tuning.NotifyShakeCount = 0;  // one swing
    tuning.NotifyShakeDuration = 0.2f;
    engine::GameObject* button = engine::GameObject::Create("button");
    // The button stays inactive while its parts are put together, so nothing is enabled before the
    // badge has its image and the wobble component exists.
    button->SetActive(false);
    engine::GameObject* badgeObject = engine::GameObject::Create("badge");
    badgeObject->transform()->SetParent(button->transform(), false);
    auto* badge = badgeObject->AddComponent<NotifyElement>();
    badge->notifyImge = badgeObject->AddComponent<engine::Image>();
    auto* shake = button->AddComponent<NotifyShakeAnim>();
    button->SetActive(true);
    EXPECT_FALSE(shake->isShaking());
    // The wobble has to react to the badge's change at once; no frame is stepped before the check.
    badge->SetManualState(true);
    EXPECT_TRUE(shake->isShaking());
    host.Step();
    // One frame is a quarter of the single swing, where the sine peaks, so the rotation is clearly
    // off zero.
    EXPECT_GT(std::abs(button->transform()->localRotation().z), 1e-3f);
    badge->SetManualState(false);
    EXPECT_FALSE(shake->isShaking());
    EXPECT_EQ(button->transform()->localRotation(), engine::IdentityRotation());
}

}  // namespace
}  // namespace game
