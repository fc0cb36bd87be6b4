/*
 * Drives an AudioSource through play, pause, restart and end against a simulated output that
 * records events. The fixture gives one source a one-second clip and steps the host in
 * quarter-second frames, so a step moves a sound at pitch 1 by 0.25 s. The tests act on the
 * source, step the host, then compare the source's own state with the recorded events, which tell
 * a sound that ran out (Ended) from one that was cut off (Stopped).
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/simulated_audio_output.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/test_host.h"

namespace engine::testing {
namespace {

using Kind = SimulatedAudioOutput::Kind;

// Frames of 0.25 s and a one-second clip.
class AudioSourceTest : public ::testing::Test {
protected:
    // The host member is declared first and so exists before this body asks for the current audio
    // system. The output is set before the source is made, so whatever the source plays is
    // recorded.
    AudioSourceTest() : host(TestHostOptions{.frameSeconds = 0.25f}) {
        AudioSystem::Current()->SetOutput(output);
        source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->SetClip(clip);
    }

    TestHost host;
    std::shared_ptr<SimulatedAudioOutput> output = std::make_shared<SimulatedAudioOutput>();
    std::shared_ptr<AudioClip> clip = AudioClip::Create("track", 1.0f);
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ClipEndsAfterItsLengthUnlessLooping) {
    struct Case {
        const char* name;
        bool loop;
        float pitch;
        float timeScale;
        int frames;
        bool playing;
        float time;
        int ended;
    };
    // At 0.25 s a frame, 3 frames reach 0.75 s and 4 reach the clip's end, where the time returns
    // to 0. Pitch 2 needs only 2 frames; six looping frames make 1.5 s, which wraps to 0.5 s
    // without an Ended event.
    const Case cases[] = {
        {"just before the end", false, 1, 1, 3, true, 0.75f, 0},
        {"at the end", false, 1, 1, 4, false, 0, 1},
        {"long after", false, 1, 1, 9, false, 0, 1},
        {"double pitch", false, 2, 1, 2, false, 0, 1},
        {"time scale 0 does not hold sound", false, 1, 0, 4, false, 0, 1},
        {"looping wraps", true, 1, 1, 6, true, 0.5f, 0},
    };
    for (const Case& c : cases) {
        // The rows share one output, so the events of the row before must go before this one is
        // counted.
        output->Clear();
        host.host().SetTimeScale(c.timeScale);
        source->SetLoop(c.loop);
        source->SetPitch(c.pitch);
        source->Play();
        host.Step(c.frames);
        EXPECT_EQ(source->isPlaying(), c.playing) << c.name;
        EXPECT_FLOAT_EQ(source->time(), c.time) << c.name;
        EXPECT_EQ(output->Count(Kind::Ended, "track"), c.ended) << c.name;
        source->Stop();
    }
}

TEST_F(AudioSourceTest, TransportControlsMoveThePlayPosition) {
    struct Step {
        const char* name;
        std::function<void(AudioSource&)> act;
        int frames;
        bool playing;
        float time;
    };
    // The steps run on one source and build on each other, so their order matters: 0.25 s set plus
    // one frame gives 0.5, which the pause holds, and one more frame gives 0.75. A step of 0
    // frames looks at the state before the host moves on.
    const Step steps[] = {
        {"start where set",
         [](AudioSource& s) {
             s.SetTime(0.25f);
             s.Play();
         },
         1, true, 0.5f},
        {"pause holds", [](AudioSource& s) { s.Pause(); }, 2, false, 0.5f},
        {"unpause goes on", [](AudioSource& s) { s.UnPause(); }, 1, true, 0.75f},
        {"play again restarts", [](AudioSource& s) { s.Play(); }, 1, true, 0.25f},
        {"stop rewinds", [](AudioSource& s) { s.Stop(); }, 1, false, 0},
        {"start past the end is clamped",
         [](AudioSource& s) {
             s.SetTime(5);
             s.Play();
         },
         0, true, 1.0f},
        {"and ends at once", [](AudioSource&) {}, 1, false, 0},
        {"a new clip stops the old",
         [](AudioSource& s) {
             s.Play();
             s.SetClip(AudioClip::Create("other", 2));
         },
         0, false, 0},
    };
    for (const Step& step : steps) {
        step.act(*source);
        host.Step(step.frames);
        EXPECT_EQ(source->isPlaying(), step.playing) << step.name;
        EXPECT_FLOAT_EQ(source->time(), step.time) << step.name;
    }
    // Neither pausing nor running out counts as stopped.
    EXPECT_EQ(output->Count(Kind::Stopped, "track"), 3);  // restart, stop, new clip
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
    auto shortHit = AudioClip::Create("hit", 0.25f);
    auto longHit = AudioClip::Create("boom", 0.75f);
    source->SetVolume(0.8f);
    source->PlayOneShot(shortHit, 0.5f);
    source->PlayOneShot(longHit);
    // One-shots alone make the source count as playing; Play was not called.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 2);
    ASSERT_EQ(output->events().size(), 2u);
    // The shot's own volume is multiplied by the source's: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(output->events()[0].voice.volume, 0.4f);
    EXPECT_TRUE(output->events()[0].voice.oneShot);

    host.Step();
    EXPECT_EQ(source->oneShotCount(), 1);
    EXPECT_EQ(output->Count(Kind::Ended, "hit"), 1);
    host.Step(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(output->Count(Kind::Ended, "boom"), 1);

    source->PlayOneShot(longHit);
    source->Stop();
    EXPECT_EQ(source->oneShotCount(), 0);
    EXPECT_EQ(output->Count(Kind::Stopped, "boom"), 1);
}

TEST_F(AudioSourceTest, SwitchedOffSourceDoesNotPlayAndSwitchingOffStopsIt) {
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->PlayOneShot(clip);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioSystem::Current()->sourceCount(), 0);

    // Set while the object is off, this takes effect when it is switched on again, with no call to
    // Play.
    source->SetPlayOnAwake(true);
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, CopyTakesSettingsNotPlayback) {
    source->SetLoop(true);
    source->SetVolume(0.3f);
    source->Play();
    AudioSource* copy = Instantiate(*source);
    // This compares pointers: both sources hold the same clip object.
    EXPECT_EQ(copy->clip(), clip);
    EXPECT_TRUE(copy->loop());
    EXPECT_FLOAT_EQ(copy->volume(), 0.3f);
    EXPECT_FALSE(copy->isPlaying());
}

}  // namespace
}  // namespace engine::testing
