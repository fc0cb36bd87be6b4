/*
 * Tests how SoundManager starts, pauses, fades and stops a looping sound. PlayLoop creates a child
 * audio source for the id on first use and later calls reuse it, so a test reads volume, time and
 * state from that one source after stepping frames. A fade advances with the frames and ends by
 * stopping the loop and dropping its clip, unless something cancels it first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "sound_test_fixture.h"

namespace game {
namespace {

constexpr AudioClipName kBeam = AudioClipName::sfx_skill_qiblast_beam_loop;

class SoundLoopTest : public SoundManagerTest {
protected:
    // Valid only after the first PlayLoop of kBeam; until then GetLoopSource returns null.
    engine::AudioSource& Loop() { return *manager->GetLoopSource(kBeam); }
    float DefaultVolume() { return content.soundData->GetSoundData(kBeam)->VolumeDefault; }
};

TEST_F(SoundLoopTest, LoopSourceIsANamedLoopingChildOnTheEffectsGroup) {
    EXPECT_EQ(manager->GetLoopSource(kBeam), nullptr);
    manager->PlayLoop(kBeam);
    engine::GameObject* child = engine::GameObject::Find("Looping SFX - sfx_skill_qiblast_beam_loop");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetComponent<engine::AudioSource>(), manager->GetLoopSource(kBeam));
    EXPECT_TRUE(Loop().loop());
    EXPECT_TRUE(Loop().isPlaying());
    EXPECT_EQ(Loop().outputAudioMixerGroup(), manager->fxMusicSource->outputAudioMixerGroup());
    // Stopping keeps the child source, so the second PlayLoop reuses it instead of adding another.
    manager->StopLoop(kBeam);
    manager->PlayLoop(kBeam);
    EXPECT_EQ(child->GetComponent<engine::AudioSource>(), manager->GetLoopSource(kBeam));
}

TEST_F(SoundLoopTest, StartTimeIsClampedIntoTheClip) {
    struct Case {
        float startTime;
        float expected;
    };
    const float length = content.clips->Find("sfx_skill_qiblast_beam_loop")->length();
    const Case cases[] = {{1.5f, 1.5f}, {-2.0f, 0.0f}, {length + 10.0f, length - 0.01f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startTime);
        // A running loop ignores a new start time, so it has to be stopped before the next case.
        manager->StopLoop(kBeam);
        manager->PlayLoop(kBeam, c.startTime);
        EXPECT_NEAR(Loop().time(), c.expected, 1e-4);
    }
}

TEST_F(SoundLoopTest, PlayLoopOfARunningLoopOnlyRestoresItsVolume) {
    manager->PlayLoop(kBeam, 1.0f);
    host.Step(10);
    Loop().SetVolume(0.1f);
    // Read after the 10 steps, so an unchanged time shows that the 3.0 s start was ignored and the
    // loop did not restart.
    const float before = Loop().time();
    manager->PlayLoop(kBeam, 3.0f);
    EXPECT_FLOAT_EQ(Loop().volume(), DefaultVolume());
    EXPECT_FLOAT_EQ(Loop().time(), before);
    EXPECT_EQ(Starts("sfx_skill_qiblast_beam_loop"), 1);
}

// What a loop does once a one-second fade is under way, or instead of it.
enum class DuringFade { Nothing, PlayAgain, Pause, StopFade, FadeAgainAtOnce };

TEST_F(SoundLoopTest, FadeOutEndsInSilenceUnlessCancelled) {
    struct Case {
        const char* name;
        DuringFade action;
        bool playingAfter;
        bool clipKept;
    };
    const Case cases[] = {
        {"fade runs out", DuringFade::Nothing, false, false},
        {"play again cancels", DuringFade::PlayAgain, true, true},
        {"pause stops", DuringFade::Pause, false, false},
        {"fade cancelled keeps the lowered volume", DuringFade::StopFade, true, true},
        {"duration 0 stops at once", DuringFade::FadeAgainAtOnce, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases leave the loop running, one of them at a lowered volume; stop and play bring
        // it back to the default volume.
        manager->StopLoop(kBeam);
        manager->PlayLoop(kBeam);
        manager->FadeOutLoop(kBeam, 1.0f);
        // 50 frames of 10 ms are half of the one-second fade, so half the volume is left.
        host.Step(50);
        EXPECT_NEAR(Loop().volume(), DefaultVolume() * 0.5f, 0.02f);
        switch (c.action) {
            case DuringFade::Nothing:
                break;
            case DuringFade::PlayAgain:
                manager->PlayLoop(kBeam);
                break;
            case DuringFade::Pause:
                manager->PauseLoop(kBeam);
                // Pausing during a fade stops the loop outright, so nothing is held for a resume.
                EXPECT_FALSE(Loop().isPaused());
                break;
            case DuringFade::StopFade:
                manager->StopLoopFade(kBeam);
                break;
            case DuringFade::FadeAgainAtOnce:
                manager->FadeOutLoop(kBeam, 0.0f);
                EXPECT_FALSE(Loop().isPlaying());
                break;
        }
        // That makes 150 frames in all, well past the fade's end, so a fade that was not truly
        // cancelled would have silenced the loop by now.
        host.Step(100);
        EXPECT_EQ(Loop().isPlaying(), c.playingAfter);
        EXPECT_EQ(Loop().clip() != nullptr, c.clipKept);
        if (c.action == DuringFade::PlayAgain) {
            EXPECT_FLOAT_EQ(Loop().volume(), DefaultVolume());
        }
        if (c.action == DuringFade::StopFade) {
            EXPECT_LT(Loop().volume(), DefaultVolume());
        }
    }
}

TEST_F(SoundLoopTest, AFadeFollowsRealTimeNotTheTimeScale) {
    manager->PlayLoop(kBeam);
    host.host().SetTimeScale(0.0f);
    manager->FadeOutLoop(kBeam, 0.5f);
    // 600 ms of real time outlast the 500 ms fade even though scaled time stands still.
    host.Step(60);
    EXPECT_FALSE(Loop().isPlaying());
}

TEST_F(SoundLoopTest, PauseAndResumeWithoutAFadeHoldTheLoop) {
    manager->PlayLoop(kBeam);
    host.Step(10);
    manager->PauseLoop(kBeam);
    EXPECT_TRUE(Loop().isPaused());
    const float heldAt = Loop().time();
    host.Step(10);
    EXPECT_FLOAT_EQ(Loop().time(), heldAt);
    manager->ResumeLoop(kBeam);
    EXPECT_TRUE(Loop().isPlaying());
}

TEST_F(SoundLoopTest, FadeOfADestroyedManagerLeavesNothingRunning) {
    manager->PlayLoop(kBeam);
    manager->FadeOutLoop(kBeam, 1.0f);
    host.Step(10);
    engine::Destroy(manager->gameObject());
    // Long enough for the one-second fade to have run out; the child source must be gone together
    // with its manager.
    host.Step(200);
    EXPECT_EQ(engine::GameObject::Find("Looping SFX - sfx_skill_qiblast_beam_loop"), nullptr);
}

}  // namespace
}  // namespace game
