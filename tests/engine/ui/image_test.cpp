/*
 * Sets sprite and fill properties on images and checks the values that a captured UiDrawState
 * holds for them. After changing an image, a test rebuilds or captures the state again and looks
 * the item up anew by its component. The host is never stepped, so the setters' results must be
 * visible to the capture directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/test_host.h"
#include "engine/ui/sliced_filled_image.h"
#include "engine/ui/ui_draw_state.h"
#include "ui_test_scene.h"

namespace engine::testing {
namespace {

class ImageTest : public ::testing::Test {
protected:
    TestHost host;
    UIBuilder ui;
    GameObject* canvas = UIBuilder::MakeCanvas("canvas", 0);
};

TEST_F(ImageTest, OverrideSpriteAndFillSettingsReachTheDrawState) {
    auto* image = UIBuilder::MakeImage("bar", canvas)->GetComponent<Image>();
    // The base sprite stays stored under the override: the first capture shows frame_lit, and
    // frame comes back once the override is gone.
    image->SetSprite("frame");
    image->SetOverrideSprite("frame_lit");
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Radial90);
    image->SetFillOrigin(3);
    image->SetFillClockwise(false);
    image->SetFillAmount(0.25f);
    UiDrawState state = UiDrawState::Capture();
    const UiDrawItem* item = state.Find(image);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->sprite, "frame_lit");
    EXPECT_EQ(item->imageType, ImageType::Filled);
    EXPECT_EQ(item->fillMethod, FillMethod::Radial90);
    EXPECT_EQ(item->fillOrigin, 3);
    EXPECT_FALSE(item->fillClockwise);
    EXPECT_EQ(item->fillAmount, 0.25f);

    image->SetOverrideSprite("");
    image->SetFillMethod(FillMethod::Horizontal);  // origin 3 does not fit a horizontal fill
    // Neither the 3 left from the radial fill nor this 2 is an origin of a horizontal fill, which
    // has only 0 and 1; the item must end up with 0.
    image->SetFillOrigin(2);
    state.Rebuild();
    item = state.Find(image);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->sprite, "frame");
    EXPECT_EQ(item->fillOrigin, 0);
}

TEST_F(ImageTest, SlicedFillDrawsAsASlicedImageWithADirectionalFillClampedToOne) {
    GameObject* object = UIBuilder::MakeImage("sliced", canvas);
    auto* sliced = object->AddComponent<SlicedFilledImage>();
    struct Case {
        SlicedFilledImage::Direction direction;
        float amount;
        FillMethod method;
        int origin;
        float drawn;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Right and Up fill from origin 0, Left and Down from origin 1. Amounts are clamped to 0..1,
    // so 1.5 draws as 1 and -2 as 0. NaN compares false with both bounds, so it needs handling of
    // its own to become 0.
    for (const Case& c : {Case{SlicedFilledImage::Direction::Right, 0.4f, FillMethod::Horizontal, 0, 0.4f},
                          Case{SlicedFilledImage::Direction::Left, 1.5f, FillMethod::Horizontal, 1, 1.0f},
                          Case{SlicedFilledImage::Direction::Up, -2.0f, FillMethod::Vertical, 0, 0.0f},
                          Case{SlicedFilledImage::Direction::Down, nan, FillMethod::Vertical, 1, 0.0f}}) {
        sliced->SetFillDirection(c.direction);
        sliced->SetFillAmount(c.amount);
        const UiDrawState state = UiDrawState::Capture();
        const UiDrawItem* item = state.Find(sliced);
        ASSERT_NE(item, nullptr);
        // The type stays Sliced, not Filled, although a fill is set; the fill shows only in the
        // fill fields.
        EXPECT_EQ(item->imageType, ImageType::Sliced);
        EXPECT_EQ(item->fillMethod, c.method);
        EXPECT_EQ(item->fillOrigin, c.origin);
        EXPECT_EQ(item->fillAmount, c.drawn) << "amount " << c.amount;
    }
}

}  // namespace
}  // namespace engine::testing
