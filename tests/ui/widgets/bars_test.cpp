/*
 * Drives a plain image bar and a sliced image bar through values and compares the fill amounts
 * they write to their images. The fixture owns the simulated clock, so a smooth change advances
 * when a test steps the host, and step counts translate directly into tween time. The first test
 * covers the arithmetic from value to fill; the other two cover callbacks and the interruption of
 * running tweens, where the two bars behave differently.
 */
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/sliced_filled_image.h"
#include "ui/widgets/bars/image_slider.h"
#include "ui/widgets/bars/sliced_image_slider.h"

namespace game {
namespace {

// Frames of 0.1 s; both bars start empty.
class BarsTest : public ::testing::Test {
protected:
    BarsTest() {
        engine::GameObject* object = engine::GameObject::Create("bars");
        fill = object->AddComponent<engine::Image>();
        fill->SetFillAmount(0);
        bar = object->AddComponent<ImageSlider>();
        bar->filterImg = fill;
        sliced = object->AddComponent<engine::SlicedFilledImage>();
        sliced->SetFillAmount(0);
        slicedBar = object->AddComponent<SlicedImageSlider>();
        slicedBar->filterImg = sliced;
    }

    engine::TestHost host{engine::TestHostOptions{.frameSeconds = 0.1f}};
    engine::Image* fill = nullptr;
    ImageSlider* bar = nullptr;
    engine::SlicedFilledImage* sliced = nullptr;
    SlicedImageSlider* slicedBar = nullptr;
};

TEST_F(BarsTest, ValuesOutOfAMaximumFillBothBars) {
    bar->SetValue(5, 0);
    slicedBar->SetValue(5, 0);
    EXPECT_EQ(fill->fillAmount(), 0) << "no maximum ever set: nothing drawn";
    EXPECT_EQ(sliced->fillAmount(), 0);

    struct Case {
        float value;
        float maximum;
        float fill;
    };
    // The order of the rows matters: the last one passes maximum 0, which leaves the earlier 100
    // in force, so 5 gives 5 / 100 = 0.05. Values outside the range are clamped, 150 to a full bar
    // and -5 to an empty one.
    const Case cases[] = {{50, 100, 0.5f}, {150, 100, 1}, {-5, 100, 0}, {5, 0, 0.05f} /* keeps 100 */};
    for (const Case& c : cases) {
        bar->SetValue(c.value, c.maximum);
        slicedBar->SetValue(c.value, c.maximum);
        EXPECT_FLOAT_EQ(fill->fillAmount(), c.fill) << c.value << " of " << c.maximum;
        EXPECT_FLOAT_EQ(sliced->fillAmount(), c.fill) << c.value << " of " << c.maximum;
    }
    EXPECT_EQ(slicedBar->MaxValue(), 100);

    bar->SetMaxValue(10);
    slicedBar->SetMaxValue(10);
    // The fraction is dropped, not rounded: 0.999 * 10 = 9.99 becomes 9, where rounding would show
    // a full bar.
    bar->SetProgress(0.999f);
    slicedBar->SetProgress(0.999f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.9f) << "0.999 of 10 is the whole value 9";
    EXPECT_EQ(slicedBar->Value(), 9);
}

TEST_F(BarsTest, TheTravelCallbackRunsOnceWhereTheShareIsCoveredThenTheCompletion) {
    bar->SetNormalizedValue(0.2f);
    int reached = 0;
    float fillWhenReached = -1;
    int completed = 0;
    bar->SetNormalizedValueSmooth(
        0.8f, 1.0f, 0.5f,
        [&] {
            ++reached;
            fillWhenReached = fill->fillAmount();
        },
        [&] {
            EXPECT_EQ(reached, 1) << "before the completion";
            ++completed;
        });
    host.Step(4);
    EXPECT_EQ(reached, 0);
    // The share is measured along the travel, not on the bar: half of the way from 0.2 to 0.8 is a
    // fill of 0.5. Twelve frames make 1.2 s, so the 1 s change has ended.
    host.Step(8);
    EXPECT_EQ(reached, 1);
    EXPECT_NEAR(fillWhenReached, 0.5f, 1e-4f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(fill->fillAmount(), 0.8f);

    // The first pass jumps to 0.3 without a duration; the second asks for the fill already shown,
    // over 1 s. The 12 frames that follow outlast that second and would expose a late repeat of
    // the callback.
    for (float duration : {0.0f, 1.0f}) {
        reached = 0;
        completed = 0;
        // No duration, or no distance to travel: both at once.
        bar->SetNormalizedValueSmooth(
            duration > 0 ? fill->fillAmount() : 0.3f, duration, 0.5f, [&] { ++reached; },
            [&] { ++completed; });
        EXPECT_EQ(reached, 1) << duration;
        EXPECT_EQ(completed, 1) << duration;
        host.Step(12);
        EXPECT_EQ(reached, 1) << duration;
    }
}

TEST_F(BarsTest, SmoothChangesReportTheirStepsAndTheLastRequestWins) {
    bar->SetMaxValue(10);
    float lastStep = -1;
    bar->SetValueSmooth(
        10, 0.5f, [&](float step) { lastStep = step; }, engine::Ease::Linear);
    // 0.2 s of a linear 0.5 s change to 10 gives 4, and so a fill of 0.4.
    host.Step(2);
    EXPECT_NEAR(lastStep, 4, 1e-4f);
    EXPECT_NEAR(fill->fillAmount(), 0.4f, 1e-4f);
    bar->SetValue(0, 10);  // the running tween is not stopped
    // The tween computes its value from its own start, so at 0.3 s of 0.5 s it writes 0.6 over the
    // 0 just set.
    host.Step();
    EXPECT_NEAR(fill->fillAmount(), 0.6f, 1e-4f);
    bar->StopSmooth();
    host.Step(5);
    EXPECT_NEAR(fill->fillAmount(), 0.6f, 1e-4f);

    slicedBar->SetMaxValue(10);
    int done = 0;
    slicedBar->SetValueSmooth(10, 0.5f, engine::Ease::Linear, [&] { ++done; });
    host.Step(2);
    slicedBar->SetValue(1, 10);  // stops the tween
    // The clock reaches 0.8 s, past the tween's 0.5 s; a tween still alive would have filled the
    // bar and called its completion.
    host.Step(6);
    EXPECT_FLOAT_EQ(sliced->fillAmount(), 0.1f);
    EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace game
