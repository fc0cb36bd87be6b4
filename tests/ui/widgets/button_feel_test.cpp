/*
 * Exercises the scale and tint effects of a button frame by frame: a press bounce, a colour
 * change, an attention pulse that gives way to the bounce, and a separate call-to-action pulse.
 * The bounce and the attention pulse write the same transform scale, so much of the checking is
 * about which of them holds it and whether it returns to exactly 1. Pointer handlers are called
 * directly and the host is stepped by hand, which ties the expected scales to step counts. Timings
 * come through a global settings source that the fixture restores after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "app/feature_links.h"
#include "config/config_holder.h"
#include "config/presentation/game_feel_config_so.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "ui/widgets/buttons/anim_scale_button.h"
#include "ui/widgets/buttons/button_attention_pulse.h"
#include "ui/widgets/buttons/button_feel_settings.h"
#include "ui/widgets/buttons/button_press_effect.h"
#include "ui/widgets/buttons/button_scale_bounce.h"

namespace game {
namespace {

constexpr float kFrame = 0.01f;

// A button with a press bounce on frames of 0.01 s; settings from the defaults unless a test sets a source.
class ButtonFeelTest : public ::testing::Test {
protected:
    ButtonFeelTest() {
        object->AddComponent<engine::RectTransform>();
        image = object->AddComponent<engine::Image>();
        button = object->AddComponent<engine::Button>();
        bounce = object->AddComponent<ButtonScaleBounce>();
    }
    // Back to the source the game's set-up leaves.
    ~ButtonFeelTest() override { LinkFeatures(); }

    float Scale() const { return object->transform()->localScale().x; }
    // Steps until the bounce is idle, answering the largest scale seen on the way.
    float SettleBounce() {
        float highest = Scale();
        // The limit of 100 frames, 1 s, ends the loop if the bounce never becomes idle; the
        // caller's own checks then report it.
        for (int frame = 0; frame < 100 && bounce->IsBusy(); ++frame) {
            host.Step();
            highest = std::max(highest, Scale());
        }
        return highest;
    }

    engine::TestHost host{engine::TestHostOptions{.frameSeconds = kFrame}};
    // Members are initialised in declaration order, so the host exists before this object is
    // created.
    engine::GameObject* object = engine::GameObject::Create("button");
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
    ButtonScaleBounce* bounce = nullptr;
    engine::PointerEventData touch;
};

TEST_F(ButtonFeelTest, PressSquashesAndReleaseOvershootsBackExactlyOnTheRealClock) {
    // Time scale 0 is a paused game. Both passes must give the same scales, because the bounce
    // runs on unscaled time.
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        engine::Time::SetTimeScale(timeScale);
        bounce->OnPointerDown(touch);
        host.Step(8);  // 0.08 s
        EXPECT_NEAR(Scale(), 0.9f, 1e-4f);
        // The squash has already reached its pressed scale, yet the bounce counts as busy until
        // the release.
        EXPECT_TRUE(bounce->IsBusy()) << "held down";

        bounce->OnPointerUp(touch);
        EXPECT_GT(SettleBounce(), 1.0f) << "the release overshoots";
        EXPECT_EQ(Scale(), 1.0f);
        EXPECT_FALSE(bounce->IsBusy());
    }
    // The time scale is global and the last pass leaves it at 0, which would freeze scaled time in
    // later tests.
    engine::Time::SetTimeScale(1);
}

TEST_F(ButtonFeelTest, LeavingTheButtonReturnsItAndTheLaterReleaseDoesNothingMore) {
    bounce->OnPointerDown(touch);
    host.Step(4);
    // Leaving counts as the release, so the up event that follows must find no press to end;
    // otherwise a second overshoot would start.
    bounce->OnPointerExit(touch);
    SettleBounce();
    EXPECT_EQ(Scale(), 1.0f);

    bounce->OnPointerUp(touch);
    EXPECT_FALSE(bounce->IsBusy());
}

TEST_F(ButtonFeelTest, ANonInteractableButtonNeitherBouncesNorTints) {
    auto* effect = object->AddComponent<ButtonPressEffect>();
    effect->selectable = button;
    effect->QuickSetup();
    // effectImages can be unset, so it is asserted before it is dereferenced.
    ASSERT_TRUE(effect->effectImages);
    ASSERT_EQ(effect->effectImages->size(), 1u);
    (*effect->effectImages)[0].PressColor = {1, 0, 0, 1};
    button->SetInteractable(false);

    bounce->OnPointerDown(touch);
    effect->OnPointerDown(touch);
    host.Step(10);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(bounce->IsBusy());
    EXPECT_EQ(image->color(), engine::Vector4(1.0f));
    bounce->OnPointerUp(touch);
    EXPECT_FALSE(bounce->IsBusy()) << "nor does its release";

    // The same press now tints, which shows that the earlier lack of effect came from the button's
    // state and not from an incomplete set-up.
    button->SetInteractable(true);
    effect->OnPointerDown(touch);
    EXPECT_EQ(image->color(), engine::Vector4(1, 0, 0, 1));
    effect->OnPointerUp(touch);
    EXPECT_EQ(image->color(), engine::Vector4(1.0f));
}

TEST_F(ButtonFeelTest, TheTintFollowsSetInteractableAndQuickSetupAppendsEveryTime) {
    auto* effect = object->AddComponent<ButtonPressEffect>();
    // Reset lists the image once by itself, so the explicit QuickSetup makes a second entry for
    // the same image.
    effect->Reset();
    effect->QuickSetup();
    ASSERT_TRUE(effect->effectImages);
    EXPECT_EQ(effect->effectImages->size(), 2u) << "each run lists the image again";

    effect->SetInteractable(false);
    EXPECT_EQ(image->color(), button->pressedColor());
    // A marker colour: if the release wrote a tint, the blue would be gone. Outside this step,
    // switching the effect off paints the pressed colour and switching it on the normal one.
    image->SetColor({0, 0, 1, 1});
    effect->OnPointerUp(touch);
    EXPECT_EQ(image->color(), engine::Vector4(0, 0, 1, 1)) << "no tint while the effect is off";
    effect->SetInteractable(true);
    EXPECT_EQ(image->color(), button->normalColor());
}

TEST_F(ButtonFeelTest, TimingsComeFromTheGameFeelConfigurationAndFallBackToTheDefaults) {
    // Three things are absent in turn in this test: the holder, its configuration and finally the
    // source itself. Each case leaves the defaults in force.
    const ButtonFeelSettings defaults;
    EXPECT_EQ(ButtonFeelSettings::Current().ButtonReleaseDuration, defaults.ButtonReleaseDuration)
        << "no configuration holder";
    auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    EXPECT_EQ(ButtonFeelSettings::Current().ButtonPressedScale, defaults.ButtonPressedScale)
        << "no configuration";

    auto feel = std::make_shared<GameFeelConfigSO>();
    feel->ButtonPressedScale = 0.5f;
    feel->ButtonPressDuration = 0.02f;
    feel->ButtonAttentionPause = 0.1f;
    holder->GameFeelConfig = feel;
    EXPECT_EQ(ButtonFeelSettings::Current().ButtonAttentionPause, 0.1f);
    bounce->OnPointerDown(touch);
    // 0.03 s outlasts the configured 0.02 s press, so the scale is exactly 0.5. The bounce was
    // created before this configuration existed, so it must read the settings later than its own
    // creation.
    host.Step(3);
    EXPECT_EQ(Scale(), 0.5f);

    // An empty source is allowed; the fixture's destructor links the game's source again.
    ButtonFeelSettings::SetSource({});
    EXPECT_EQ(ButtonFeelSettings::Current().ButtonPressedScale, defaults.ButtonPressedScale) << "no source";
}

TEST_F(ButtonFeelTest, ThePulseStandsAsideWhileTheBounceIsBusyThenFadesBackIn) {
    auto* pulse = object->AddComponent<ButtonAttentionPulse>();
    host.Step(30);
    EXPECT_EQ(pulse->pulseWeight(), 1.0f) << "faded in within 0.2 s";
    EXPECT_GT(Scale(), 1.0f) << "pulsing";

    bounce->OnPointerDown(touch);
    host.Step();
    // The weight drops to 0 within one frame instead of fading, since a fade would leave two
    // writers on the same scale.
    EXPECT_EQ(pulse->pulseWeight(), 0.0f);
    bounce->OnPointerUp(touch);
    SettleBounce();
    // It resumed in the frame the bounce ended, from weight 0 and the scale the bounce left.
    EXPECT_NEAR(pulse->pulseWeight(), 0.05f, 1e-4f);
    EXPECT_NEAR(Scale(), 1.0f, 0.01f);

    // Each frame adds 0.01 / 0.2 = 0.05 to the weight: nine more take 0.05 to 0.5, and another ten
    // reach 1.
    host.Step(9);
    EXPECT_NEAR(pulse->pulseWeight(), 0.5f, 1e-4f);
    host.Step(10);
    EXPECT_EQ(pulse->pulseWeight(), 1.0f);

    button->SetInteractable(false);
    // 0.21 s is one frame longer than the 0.2 s fade.
    host.Step(21);
    EXPECT_EQ(pulse->pulseWeight(), 0.0f);
    EXPECT_EQ(Scale(), 1.0f) << "restored once faded out";
}

// The call-to-action pulse on frames of 0.1 s.
TEST(AnimScaleButtonTest, PlaysBackAndForthAndSuppressingStopsAtScaleOne) {
    engine::TestHost host{engine::TestHostOptions{.frameSeconds = 0.1f}};
    engine::GameObject* object = engine::GameObject::Create("cta");
    object->AddComponent<engine::RectTransform>();
    auto* pulse = object->AddComponent<AnimScaleButton>();
    pulse->Reset();
    // A linear ease and 0.5 s legs put the turning points on whole frames, after 5 and 10 steps.
    pulse->ease = engine::Ease::Linear;
    pulse->duration = 0.5f;
    const auto scale = [object] { return object->transform()->localScale().x; };

    pulse->PlayAnim();
    host.Step(5);
    EXPECT_NEAR(scale(), 1.1f, 1e-4f) << "the first leg ends at endScale";
    host.Step(5);
    EXPECT_NEAR(scale(), 1.0f, 1e-4f) << "the second comes back";
    host.Step(2);
    EXPECT_GT(scale(), 1.0f) << "and it goes on";

    // Two frames into the third leg the scale is about 1.04; suppressing puts it back to 1 at
    // once, without a step.
    pulse->SetSuppressed(true);
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_FALSE(pulse->IsPlaying());
    pulse->PlayAnim();
    EXPECT_FALSE(pulse->IsPlaying()) << "suppressed";

    pulse->SetEnabled(false);
    pulse->SetSuppressed(false);
    EXPECT_FALSE(pulse->IsPlaying()) << "releasing an inactive pulse does not start it";
    pulse->SetEnabled(true);
    // Suppressing again first stops whatever enabling may have started, so the playing seen at the
    // end comes from the release alone.
    pulse->SetSuppressed(true);
    pulse->SetSuppressed(false);
    EXPECT_TRUE(pulse->IsPlaying());
}

}  // namespace
}  // namespace game
