/*
 * Drives the music, sound and vibration controls of the main menu's settings screen and checks
 * that widgets, stored settings and raised events agree. The fixture's constructor installs a
 * version, builds and wakes the screen, subscribes to the two volume events and then initialises
 * and shows it. Tests start from there with both recordings empty, so each entry comes from what
 * the test itself does. Event bus and build info are static, and the destructor resets both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "core/game_setting_data.h"
#include "devtools/version_tap_hook.h"
#include "engine/platform/player_prefs.h"
#include "screens/settings/settings_build_info.h"
#include "screens/settings/ui_setting_main_menu_layer.h"
#include "settings_screen_fixture.h"

namespace game {
namespace {

// The main menu's settings screen woken with fresh settings; the volumes raised to the sound manager are
// recorded.
class UISettingAudioControlsTest : public testing::SettingsScreenTest {
protected:
    UISettingAudioControlsTest() {
        auto version = std::make_shared<VersionDataSO>();
        version->BundleVersion = "2.3.1";
        version->BundleVersionCode = 231;
        // Has to come before the root is activated, because the version text is filled in as the
        // screen wakes.
        SettingsBuildInfo::Install(nullptr, version);
        screen = BuildSettingsScreen<UISettingMainMenuLayer>(root);
        // The mute buttons are fields of this screen that BuildSettingsScreen does not assign, so
        // they are set here, while the root is still inactive.
        screen->settingMusicButton = musicButton;
        screen->settingSoundFxButton = soundButton;
        root->SetActive(true);
        // Subscribed before the step and InitData, so a volume raised during opening would show up
        // as an extra entry.
        GameEventBus::OnChangeSound +=
            engine::Delegate<float>::Closure([this](float v) { music.push_back(v); });
        GameEventBus::OnChangeSoundFx +=
            engine::Delegate<float>::Closure([this](float v) { sound.push_back(v); });
        host.Step();
        screen->InitData();
        screen->ShowLayerAsync();
    }
    // Drops the handlers, which capture this fixture, while the vectors they write to still exist.
    ~UISettingAudioControlsTest() override {
        GameEventBus::ResetOnPlay();
        SettingsBuildInfo::Install(nullptr, nullptr);
    }

    engine::GameObject* root = nullptr;
    UISettingMainMenuLayer* screen = nullptr;
    std::vector<float> music;
    std::vector<float> sound;
};

TEST_F(UISettingAudioControlsTest, MuteGoesToZeroAndBackToHalfNotThePreviousVolume) {
    musicSlider->SetValue(0.8f);
    // A press also moves the slider to the new volume, yet the recording at the end gains one
    // entry per press: the slider's move does not raise the volume a second time.
    musicButton->button->Press();
    EXPECT_EQ(GameSettingData::MusicVolume(), 0.0f);
    EXPECT_FALSE(GameSettingData::IsPlayMusic);
    EXPECT_EQ(musicSlider->value(), 0.0f);
    EXPECT_EQ(testing::SpriteOf(musicImage), "off");
    musicButton->button->Press();
    EXPECT_EQ(GameSettingData::MusicVolume(), 0.5f);
    EXPECT_TRUE(GameSettingData::IsPlayMusic);
    EXPECT_EQ(musicSlider->value(), 0.5f);
    EXPECT_EQ(testing::SpriteOf(musicImage), "on");
    EXPECT_EQ(music, (std::vector<float>{0.8f, 0.0f, 0.5f}));  // the slider's move, then each press
    EXPECT_TRUE(sound.empty());
}

TEST_F(UISettingAudioControlsTest, ASliderAtZeroClearsItsFlagAndAnyValueAboveSetsIt) {
    struct Case {
        float value;
        bool playing;
        const char* sprite;
    };
    // Volumes start at 1 and each row differs from the value before it, so the four rows give four
    // events. Zero comes back after 0.01 to show that the flag is cleared again and not just once.
    const Case cases[] = {
        {0.0f, false, "off"}, {0.01f, true, "on"}, {0.0f, false, "off"}, {1.0f, true, "on"}};
    for (const Case& c : cases) {
        soundSlider->SetValue(c.value);
        EXPECT_EQ(GameSettingData::IsPlaySound, c.playing) << c.value;
        // The fallback of -1 tells a key that was not stored from a stored 0.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("IsPlaySound", -1), c.playing ? 1 : 0) << c.value;
        EXPECT_EQ(testing::SpriteOf(soundImage), c.sprite) << c.value;
    }
    EXPECT_EQ(sound.size(), 4u);
}

TEST_F(UISettingAudioControlsTest, InitDataShowsTheStoredVolumesWithoutRaisingThem) {
    // The values go straight into the settings and bypass the sliders. InitData then has to bring
    // the widgets into line, and neither step may raise a volume event.
    GameSettingData::SetMusicVolume(0.25f);
    GameSettingData::SetSoundVolume(0.0f);
    screen->InitData();
    EXPECT_EQ(musicSlider->value(), 0.25f);
    EXPECT_EQ(soundSlider->value(), 0.0f);
    EXPECT_EQ(testing::SpriteOf(soundImage), "off");
    EXPECT_TRUE(music.empty());
    EXPECT_TRUE(sound.empty());
}

TEST_F(UISettingAudioControlsTest, VibrationKnobAndTextFollowTheSwitchAndTheLanguage) {
    // The knob sits at -70 when vibration is on and at 70 when it is off.
    EXPECT_EQ(knob->anchoredPosition().x, -70.0f);
    EXPECT_EQ(vibrationText->text(), "On");
    vibrationButton->Press();
    EXPECT_FALSE(GameSettingData::IsPlayVibration);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsPlayVibration", -1), 0);
    EXPECT_EQ(knob->anchoredPosition(), (engine::Vector2{70.0f, 0.0f}));
    EXPECT_EQ(testing::SpriteOf(vibrationImage), "off");
    EXPECT_EQ(vibrationText->text(), "Off");
    // The language is switched before the event is raised, so the redraw finds the French terms.
    engine::Localization::Main().SetLanguage("fr");
    GameEventBus::OnLanguageChanged.Invoke("fr");
    EXPECT_EQ(vibrationText->text(), "Non");
    vibrationButton->Press();
    EXPECT_EQ(knob->anchoredPosition().x, -70.0f);
    EXPECT_EQ(vibrationText->text(), "Oui");
}

TEST_F(UISettingAudioControlsTest, VersionTextNamesTheBuildAndIsBoundThroughTheHook) {
    EXPECT_EQ(versionText->text(), "2.3.1 (231)");
    std::vector<engine::Text*> bound;
    // Installed after the fixture's own screen woke, so only the second screen's text can be
    // recorded. The binder refers to a local vector and is removed again before the test ends.
    VersionTapHook::Install([&bound](engine::Text* text) { bound.push_back(text); });
    engine::GameObject* secondRoot = nullptr;
    // This call also points versionText and the other control pointers at the second screen.
    BuildSettingsScreen<UISettingMainMenuLayer>(secondRoot);
    secondRoot->SetActive(true);
    VersionTapHook::Install(nullptr);
    ASSERT_EQ(bound.size(), 1u);
    EXPECT_EQ(bound[0]->text(), "2.3.1 (231)");
    // Without a binder (a release build) binding does nothing.
    VersionTapHook::BindVersionTap(versionText);
    EXPECT_EQ(bound.size(), 1u);
}

}  // namespace
}  // namespace game
