/*
 * Checks SliderValidator, which keeps a Progress within Range, answers it as a fraction from 0 to
 * 1 and writes it to a slider. Setting Value changes Progress alone, and the slider follows when
 * UpdateProgress is called. SetValueSmooth moves both together, over frames or at once when the
 * duration is 0.
 */
#include "ui/widgets/slider_validator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/tween/ease.h"
#include "engine/ui/slider.h"

namespace game {
namespace {

// Frames of 0.1 s over a slider of range 10..20 on the validator's own object, mapped over the same range.
class SliderValidatorTest : public ::testing::Test {
protected:
    SliderValidatorTest() : host(engine::TestHostOptions{.frameSeconds = 0.1f}) {
        engine::GameObject* bar = engine::GameObject::Create("bar");
        slider = bar->AddComponent<engine::Slider>();
        slider->SetRange(10, 20);
        // Differs from the Progress set below, so the 10 read by the first test shows that the
        // validator has written to the slider.
        slider->SetValue(17);
        validator = bar->AddComponent<SliderValidator>();
        validator->Range = {10, 20};
        validator->Progress = 10;
        validator->UpdateProgress();
    }

    engine::TestHost host;
    engine::Slider* slider = nullptr;
    SliderValidator* validator = nullptr;
};

TEST_F(SliderValidatorTest, PicksItsOwnSliderAndStoresTheClampedFractionWithoutMovingIt) {
    EXPECT_EQ(validator->slider(), slider);
    EXPECT_EQ(slider->value(), 10);  // the Progress shown so far

    struct Case {
        float set;
        float fraction;
        float progress;
    };
    // Progress is 10 + 10 x fraction, so 0.25 gives 12.5. NaN counts as 0; it needs handling of
    // its own, since it compares false with both bounds and would pass a plain clamp.
    const Case cases[] = {{0.5f, 0.5f, 15}, {1.5f, 1, 20}, {-2, 0, 10}, {NAN, 0, 10}, {0.25f, 0.25f, 12.5f}};
    for (const Case& c : cases) {
        validator->Value(c.set);
        EXPECT_EQ(validator->Value(), c.fraction) << c.set;
        EXPECT_FLOAT_EQ(validator->Progress, c.progress) << c.set;
        EXPECT_EQ(slider->value(), 10) << "setting Value leaves the slider: " << c.set;
    }
    validator->UpdateProgress();
    EXPECT_FLOAT_EQ(slider->value(), 12.5f);
}

TEST_F(SliderValidatorTest, ARangeOfNoWidthAnswersZero) {
    // The fraction divides by the width of the range, which is 0 here. Reading answers 0, and
    // setting leaves Progress at the only value the range holds.
    validator->Range = {0.4f, 0.4f};
    validator->Progress = 0.4f;
    EXPECT_EQ(validator->Value(), 0);
    validator->Value(0.7f);
    EXPECT_EQ(validator->Progress, 0.4f);
}

TEST_F(SliderValidatorTest, AnInnerRangeMapsTheFractionOntoIt) {
    validator->Range = {0.1f, 0.9f};
    // 0.1 + 0.5 x 0.8 = 0.5, and reading it back reverses the same mapping.
    validator->Value(0.5f);
    EXPECT_FLOAT_EQ(validator->Progress, 0.5f);
    EXPECT_FLOAT_EQ(validator->Value(), 0.5f);
    validator->Value(1.2f);
    EXPECT_FLOAT_EQ(validator->Progress, 0.9f);
}

TEST_F(SliderValidatorTest, SmoothChangeEasesOutAndLandsOnTheClampedTarget) {
    validator->SetValueSmooth(3, 0.4f);
    EXPECT_EQ(validator->Value(), 0);

    host.Step(2);  // half-way in time
    // OutQuad at half time gives 1 - 0.5 x 0.5 = 0.75, which puts the slider at 17.5. The
    // requested 3 was clamped to 1 beforehand; otherwise the fraction would be far larger.
    EXPECT_NEAR(validator->Value(), engine::EvaluateEase(engine::Ease::OutQuad, 0.5f), 1e-4f);
    EXPECT_GT(validator->Value(), 0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 10 + 10 * validator->Value());

    host.Step(3);
    EXPECT_EQ(validator->Value(), 1);
    EXPECT_EQ(slider->value(), 20);
}

TEST_F(SliderValidatorTest, NewRequestStopsTheRunningAnimation) {
    validator->SetValueSmooth(1, 1);
    host.Step(2);
    validator->SetValueSmooth(0, 0.2f);
    // 1.2 s outlasts both animations, so the first one, had it survived, would have ended on 1.
    host.Step(12);
    EXPECT_EQ(validator->Value(), 0);
    EXPECT_EQ(slider->value(), 10);

    validator->SetValueSmooth(1, 1);
    host.Step(2);
    validator->SetValueSmooth(0.6f, 0);  // no duration: at once, slider included
    EXPECT_FLOAT_EQ(validator->Value(), 0.6f);
    EXPECT_FLOAT_EQ(slider->value(), 16);
    host.Step(12);
    EXPECT_FLOAT_EQ(validator->Value(), 0.6f);
}

TEST_F(SliderValidatorTest, AnimationEndsWithTheValidator) {
    engine::Slider* other = engine::GameObject::Create("other")->AddComponent<engine::Slider>();
    other->SetRange(10, 20);
    // The slider belongs to another object, so it outlives the validator and can still be read
    // after the destruction.
    validator->SetSlider(other);
    validator->SetValueSmooth(1, 1);
    host.Step(2);
    const float shown = other->value();
    engine::DestroyImmediate(validator);
    // The animation had 0.8 s left; had it survived its validator, the slider would have moved on.
    host.Step(12);
    EXPECT_EQ(other->value(), shown);
}

}  // namespace
}  // namespace game
