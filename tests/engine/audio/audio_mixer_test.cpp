/*
 * Checks how decibel settings become volume: a named mixer parameter drives a group, the group's
 * gain is multiplied by those above it, and an audio source scales its own volume by the result.
 * The fixture builds one mixer with two sibling groups and a parameter for each. The last test
 * covers the clip library, which finds clips by name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip_library.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace engine::testing {
namespace {

class AudioMixerTest : public ::testing::Test {
protected:
    // The initialisers of the members below run before this body, so the mixer already exists when
    // the groups are added.
    AudioMixerTest() {
        music = mixer->AddGroup("Music");
        effects = mixer->AddGroup("Effects");
        mixer->ExposeParameter("BGMusic", 0, music.get());
        mixer->ExposeParameter("SoundFx", 0, effects.get());
    }

    std::shared_ptr<AudioMixer> mixer = AudioMixer::Create("Main");
    std::shared_ptr<AudioMixerGroup> music;
    std::shared_ptr<AudioMixerGroup> effects;
};

TEST_F(AudioMixerTest, ExposedParametersKeepTheirDecibelsAndDriveGroupGain) {
    struct Case {
        float decibels;
        float gain;
    };
    // Gain is 10 to the power of decibels / 20, so -6.0206 gives 0.5. From -80 down the gain is 0,
    // though the value set is still what GetFloat returns.
    const Case cases[] = {{0, 1}, {-6.0206f, 0.5f}, {6.0206f, 2}, {-80, 0}, {-100, 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(mixer->SetFloat("SoundFx", c.decibels));
        float stored = 1;
        ASSERT_TRUE(mixer->GetFloat("SoundFx", stored));
        EXPECT_EQ(stored, c.decibels);
        EXPECT_NEAR(effects->Gain(), c.gain, 1e-4f) << c.decibels;
    }
    mixer->master()->SetVolumeDb(-6.0206f);
    mixer->SetFloat("SoundFx", -6.0206f);
    EXPECT_NEAR(effects->Gain(), 0.25f, 1e-4f);  // groups above multiply
    EXPECT_NEAR(music->Gain(), 0.5f, 1e-4f);
}

TEST_F(AudioMixerTest, UnknownOrInvalidParametersAreRefused) {
    float value = 42;
    EXPECT_FALSE(mixer->SetFloat("Ambience", -3));
    EXPECT_FALSE(mixer->GetFloat("Ambience", value));
    // A failed read leaves the caller's variable untouched.
    EXPECT_EQ(value, 42);
    EXPECT_FALSE(mixer->SetFloat("BGMusic", NAN));
    EXPECT_FALSE(mixer->ExposeParameter("BGMusic", 0));
    EXPECT_EQ(mixer->AddGroup("Music"), nullptr);
    auto other = AudioMixer::Create("Other");
    // A parent group has to belong to the same mixer.
    EXPECT_EQ(other->AddGroup("Sub", music.get()), nullptr);

    mixer->SetFloat("BGMusic", -20);
    EXPECT_TRUE(mixer->ClearFloat("BGMusic"));
    mixer->GetFloat("BGMusic", value);
    // Clearing brings back the value given when the parameter was exposed, and the group follows
    // it.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(music->volumeDb(), 0);
}

TEST_F(AudioMixerTest, SourceVolumeGoesThroughItsGroupAndKeepsTheMixerAlive) {
    TestHost host;
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetVolume(0.5f);
    source->SetOutputAudioMixerGroup(music);
    mixer->SetFloat("BGMusic", -6.0206f);
    EXPECT_NEAR(source->EffectiveVolume(), 0.25f, 1e-4f);
    source->SetMute(true);
    EXPECT_EQ(source->EffectiveVolume(), 0);

    std::weak_ptr<AudioMixer> weak = mixer;
    mixer.reset();
    music.reset();
    effects.reset();
    // The test has let go of the mixer and both groups, so the source's hold on its group is what
    // keeps the mixer alive.
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(source->outputAudioMixerGroup()->mixer().name(), "Main");
}

TEST(AudioClipLibraryTest, FindsClipsByNameAndKeepsTheFirstOfAName) {
    AudioClipLibrary library;
    auto first = AudioClip::Create("click", 0.1f);
    EXPECT_TRUE(library.Add(first));
    EXPECT_FALSE(library.Add(AudioClip::Create("click", 0.2f)));
    EXPECT_FALSE(library.Add(nullptr));
    EXPECT_EQ(library.Find("click"), first);
    EXPECT_EQ(library.Find("missing"), nullptr);
    EXPECT_TRUE(library.Remove("click"));
    EXPECT_EQ(library.size(), 0u);
    // A negative length becomes 0.
    EXPECT_EQ(AudioClip::Create("broken", -1)->length(), 0);
}

}  // namespace
}  // namespace engine::testing
