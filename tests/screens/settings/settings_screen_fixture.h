/*
 * Builds the object tree that settings screen tests run on. The free helpers add one node each,
 * and SettingsScreenTest uses them to create the sliders, mute buttons, vibration switch and
 * version text and to assign them to a screen of type T. It keeps a pointer to each control, so a
 * test can press or drag a widget and read the outcome without searching the tree. Settings and
 * terms are put in place by the constructor, before a derived fixture builds its screen. The
 * derived fixture finishes its own wiring and then activates the root.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "core/game_setting_data.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "screens/settings/setting_volume_button.h"
#include "ui/widgets/state_handles/image_state_handle.h"

namespace game::testing {

// A node under parent with a component of type T (a rectangle always).
template <class T>
T* AddSettingsNode(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* node = engine::GameObject::Create(name);
    node->SetParent(&parent, false);
    auto* rect = node->AddComponent<engine::RectTransform>();
    // The rectangle added above is itself the requested component in this case, so it is returned
    // instead of adding a second one.
    if constexpr (std::is_same_v<T, engine::RectTransform>) {
        return rect;
    } else {
        return node->AddComponent<T>();
    }
}

// An image whose state 0 shows the sprite "on" and state 1 "off".
inline ImageStateHandle* AddOnOffImage(engine::GameObject& parent, const std::string& name) {
    auto* image = AddSettingsNode<engine::Image>(parent, name);
    auto* state = image->gameObject()->AddComponent<ImageStateHandle>();
    state->image = image;
    state->imageStateDataList = {{.Index = 0, .Sprite = "on"}, {.Index = 1, .Sprite = "off"}};
    return state;
}

inline const std::string& SpriteOf(const ImageStateHandle* state) {
    return state->image->sprite();
}

// Settings stored fresh (flags on, volumes 1) and the terms of both languages the screens draw.
class SettingsScreenTest : public ::testing::Test {
protected:
    // Done in the constructor rather than in SetUp, so a derived constructor can already build and
    // wake a screen against these settings and terms.
    SettingsScreenTest() {
        GameSettingData::InitData();
        engine::Localization& terms = engine::Localization::Main();
        terms.Clear();
        terms.SetLanguage("en");
        terms.SetTerm("en", "ui_setting_on", "On");
        terms.SetTerm("en", "ui_setting_off", "Off");
        // The French terms differ from the English ones, so a redraw after a language switch is
        // visible: "On" becomes "Oui".
        terms.SetTerm("fr", "ui_setting_on", "Oui");
        terms.SetTerm("fr", "ui_setting_off", "Non");
    }
    // Terms and language live in a process-wide object, so both are put back for the tests that
    // follow.
    ~SettingsScreenTest() override {
        engine::Localization::Main().Clear();
        engine::Localization::Main().SetLanguage("en");
    }

    // A layer object (canvas, canvas group) holding the shared audio and vibration controls of a settings
    // screen, wired into the screen T; the object is left inactive for the test to finish and wake.
    template <class T>
    T* BuildSettingsScreen(engine::GameObject*& root) {
        // The new object is handed back through the reference, and the control pointers below are
        // overwritten too. After a second call they point into the second screen.
        root = engine::GameObject::Create("settings");
        // Nothing wakes while the tree is incomplete, so the screen's fields are all assigned
        // before its wake code can use them.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasGroup>();
        auto* screen = root->AddComponent<T>();
        // Called before the assignments below, so these win over any field that Reset fills.
        screen->Reset();
        musicSlider = AddSettingsNode<engine::Slider>(*root, "music_slider");
        soundSlider = AddSettingsNode<engine::Slider>(*root, "sound_slider");
        // The sliders have to exist by now, because each mute button stores the pointer to its
        // own. The last argument is filled by the call.
        musicButton = AddMuteButton<SettingMusicButton>(*root, "music_button", musicSlider, musicImage);
        soundButton = AddMuteButton<SettingSoundFxButton>(*root, "sound_button", soundSlider, soundImage);
        vibrationButton = AddSettingsNode<engine::Button>(*root, "vibration");
        vibrationImage = AddOnOffImage(*vibrationButton->gameObject(), "vibration_image");
        knob = AddSettingsNode<engine::RectTransform>(*vibrationButton->gameObject(), "knob");
        vibrationText = AddSettingsNode<engine::Text>(*vibrationButton->gameObject(), "vibration_text");
        versionText = AddSettingsNode<engine::Text>(*root, "version");
        screen->musicVolumeSlider = musicSlider;
        screen->soundVolumeSlider = soundSlider;
        screen->vibrationButton = vibrationButton;
        screen->vibrationImageState = vibrationImage;
        screen->vibrationButtonState = knob;
        screen->vibrationStateText = vibrationText;
        screen->versionText = versionText;
        return screen;
    }

    // The template parameter Button is the mute component, for example SettingMusicButton, while
    // engine::Button is the pressable widget; both end up on the same node. The image is a child
    // named after it, such as "music_button_image", and is also returned through the reference.
    template <class Button>
    Button* AddMuteButton(engine::GameObject& parent, const std::string& name, engine::Slider* slider,
                          ImageStateHandle*& image) {
        auto* button = AddSettingsNode<engine::Button>(parent, name);
        image = AddOnOffImage(*button->gameObject(), name + "_image");
        auto* mute = button->gameObject()->AddComponent<Button>();
        mute->imageState = image;
        mute->volumeSlider = slider;
        return mute;
    }

    // As a member it is constructed before the fixture's constructor body and destroyed after the
    // destructor body, so the host exists during both.
    engine::TestHost host;
    engine::Slider* musicSlider = nullptr;
    engine::Slider* soundSlider = nullptr;
    SettingMusicButton* musicButton = nullptr;
    SettingSoundFxButton* soundButton = nullptr;
    ImageStateHandle* musicImage = nullptr;
    ImageStateHandle* soundImage = nullptr;
    engine::Button* vibrationButton = nullptr;
    ImageStateHandle* vibrationImage = nullptr;
    engine::RectTransform* knob = nullptr;
    engine::Text* vibrationText = nullptr;
    engine::Text* versionText = nullptr;
};

}  // namespace game::testing
