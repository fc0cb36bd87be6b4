/*
 * Sets a slider's value in several ways and checks the clamped value, the fill it drives and the
 * changes it announces. The fixture links a Slider to a child Image, gives it the range 10 to 20
 * and records announced values in changes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/instantiate.h"
#include "engine/test_host.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace engine::testing {
namespace {

class SliderTest : public ::testing::Test {
protected:
    SliderTest() {
        GameObject* object = GameObject::Create("bar");
        fill = GameObject::Create("fill")->AddComponent<Image>();
        // The fill is a child of the slider's object, so cloning the slider brings a fill along
        // for the copy.
        fill->gameObject()->SetParent(object);
        slider = object->AddComponent<Slider>();
        slider->SetFillImage(fill);
        slider->SetRange(10, 20);
        // Added after SetRange, so a change made by setting the range is not recorded.
        slider->onValueChanged().AddListener(
            Delegate<float>::Closure([this](float v) { changes.push_back(v); }));
    }

    TestHost host;
    Image* fill = nullptr;
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsClampedAndShownAsFill) {
    struct Case {
        float set;
        float value;
        float normalized;
    };
    // The order matters: NaN comes when the value is already 10, and must leave it there. 12.5
    // gives (12.5 - 10) / 10 = 0.25.
    const Case cases[] = {{15, 15, 0.5f}, {25, 20, 1}, {-3, 10, 0}, {NAN, 10, 0}, {12.5f, 12.5f, 0.25f}};
    for (const Case& c : cases) {
        slider->SetValue(c.set);
        EXPECT_EQ(slider->value(), c.value) << c.set;
        EXPECT_FLOAT_EQ(slider->normalizedValue(), c.normalized) << c.set;
        EXPECT_FLOAT_EQ(fill->fillAmount(), c.normalized) << c.set;
    }
    EXPECT_EQ(changes, (std::vector<float>{15, 20, 10, 12.5f}));  // NaN and no change raise nothing

    slider->SetNormalizedValue(0.75f);
    // 10 + 0.75 * 10 = 17.5, which is announced; the silent 11 after it is not.
    EXPECT_EQ(slider->value(), 17.5f);
    slider->SetValueWithoutNotify(11);
    EXPECT_EQ(changes.back(), 17.5f);
}

TEST_F(SliderTest, NarrowedRangeClampsTheValueAndClonesDriveTheirOwnFill) {
    slider->SetValue(18);
    slider->SetRange(16, 12);  // given the wrong way round
    EXPECT_EQ(slider->minValue(), 12);
    EXPECT_EQ(slider->maxValue(), 16);
    // The bounds are swapped to 12 and 16, and 18 is pulled down to 16, a full bar.
    EXPECT_EQ(slider->value(), 16);

    Slider* copy = Instantiate(*slider);
    ASSERT_NE(copy->fillImage(), nullptr);
    EXPECT_NE(copy->fillImage(), fill);
    copy->SetValue(12);
    // The copy's move to its minimum empties its own fill and leaves the original's full.
    EXPECT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_EQ(copy->fillImage()->fillAmount(), 0.0f);
}

}  // namespace
}  // namespace engine::testing
