/*
 * Checks the clip's time-to-picture arithmetic by itself and then a live player driven by host
 * steps. The fixture sets up its player while the object is inactive and switches it on last,
 * without starting playback, so a test decides when to call Play and then counts steps instead of
 * seconds. The later tests switch the object off and on, because that decides whether a player can
 * be found by name, is stopped, or starts by itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/test_host.h"
#include "engine/video/video_player.h"

namespace engine::testing {
namespace {

// Frames of 0.25 s and a clip of four pictures at four a second: one second long, a picture a frame.
class VideoPlayerTest : public ::testing::Test {
protected:
    VideoPlayerTest() : host(TestHostOptions{.frameSeconds = 0.25f}) {
        object = GameObject::Create("preview");
        // Kept off until the settings are in place, since enabling reads them: playOnAwake, for
        // one, takes effect at that moment.
        object->SetActive(false);
        player = object->AddComponent<VideoPlayer>();
        player->clip = VideoClip{.frameRate = 4.0f, .frames = {"a", "b", "c", "d"}};
        player->playOnAwake = false;
        player->targetTextureName = "PreviewTexture";
        object->SetActive(true);
    }

    TestHost host;
    GameObject* object = nullptr;
    VideoPlayer* player = nullptr;
};

TEST(VideoClipTest, FrameAtClampsToTheClipAndAnUnplayableClipHasNone) {
    const VideoClip clip{.frameRate = 2.0f, .frames = {"a", "b", "c"}};
    EXPECT_DOUBLE_EQ(clip.length(), 1.5);
    EXPECT_EQ(clip.FrameAt(-1.0), 0);
    // 0.49 s at two pictures a second is 0.98, rounded down to picture 0; 0.5 s is exactly 1.
    EXPECT_EQ(clip.FrameAt(0.49), 0);
    EXPECT_EQ(clip.FrameAt(0.5), 1);
    EXPECT_EQ(clip.FrameAt(9.0), 2);
    // With a zero rate or no pictures the answer is -1, not a clamped 0.
    EXPECT_EQ((VideoClip{.frameRate = 0.0f, .frames = {"a"}}).FrameAt(0.0), -1);
    EXPECT_EQ((VideoClip{.frameRate = 4.0f, .frames = {}}).FrameAt(0.0), -1);
    EXPECT_DOUBLE_EQ((VideoClip{.frameRate = 4.0f, .frames = {}}).length(), 0.0);
}

TEST_F(VideoPlayerTest, PlaysThroughItsPicturesAndStopsOnTheLastUnlessLooping) {
    struct Case {
        const char* name;
        bool loop;
        int frames;
        bool playing;
        int64_t frame;
        int64_t loops;
    };
    // Steps equal pictures: 9 looping steps are two rounds of four and one more, hence picture 1
    // after 2 loops.
    const Case cases[] = {
        {"at the start", false, 0, true, 0, 0},
        {"two pictures on", false, 2, true, 2, 0},
        {"held on the last picture", false, 6, false, 3, 0},
        {"looping wraps to the start", true, 4, true, 0, 1},
        {"looping twice", true, 9, true, 1, 2},
    };
    for (const Case& c : cases) {
        // The rows share one player, so starting over has to clear the loop count as well: the
        // last row expects 2 straight after a row that ended on 1.
        player->Stop();
        player->isLooping = c.loop;
        player->Play();
        host.Step(c.frames);
        EXPECT_EQ(player->isPlaying(), c.playing) << c.name;
        EXPECT_EQ(player->frame(), c.frame) << c.name;
        EXPECT_EQ(player->loopCount(), c.loops) << c.name;
    }
}

TEST_F(VideoPlayerTest, StopShowsNothingAndRewindStartsAgainFromTheFirstPicture) {
    player->Play();
    host.Step(2);
    ASSERT_EQ(player->currentFrameArt(), "c");
    player->Pause();
    host.Step(3);
    EXPECT_EQ(player->currentFrameArt(), "c") << "a paused player holds its picture";
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), -1);
    EXPECT_EQ(player->currentFrameArt(), "");
    player->SetTime(0.0);
    player->Play();
    EXPECT_EQ(player->currentFrameArt(), "a");
    // The time is clamped to the clip's length of 1 s, where 1.0 times 4 would be picture 4; the
    // last picture, 3, is shown instead.
    player->SetTime(99.0);
    EXPECT_DOUBLE_EQ(player->time(), 1.0);
    EXPECT_EQ(player->currentFrameArt(), "d");
}

TEST_F(VideoPlayerTest, ItsTargetTextureIsFoundByNameOnlyWhileThePlayerIsLive) {
    ASSERT_NE(player->targetTexture(), nullptr);
    EXPECT_EQ(player->targetTexture()->name(), "PreviewTexture");
    EXPECT_TRUE(player->targetTexture()->IsCreated());
    EXPECT_EQ(VideoPlayer::ShowingInto("PreviewTexture"), player);
    EXPECT_EQ(VideoPlayer::ShowingInto("Other"), nullptr);
    EXPECT_EQ(VideoPlayer::ShowingInto(""), nullptr);
    player->Play();
    object->SetActive(false);
    EXPECT_EQ(VideoPlayer::ShowingInto("PreviewTexture"), nullptr);
    EXPECT_FALSE(player->isPlaying()) << "switching the player off stops it";
    EXPECT_EQ(player->frame(), -1);
}

TEST_F(VideoPlayerTest, PlayOnAwakeStartsAtEveryEnableAndAnEmptyClipRefusesToPlay) {
    // The fixture enabled the object with the flag off, so it has to go off and on again for
    // playOnAwake to be seen.
    object->SetActive(false);
    player->playOnAwake = true;
    object->SetActive(true);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->frame(), 0);

    player->Stop();
    player->clip.frames.clear();
    LogCapture log;
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no picture to show"));
}

TEST_F(VideoPlayerTest, AClonedPlayerTakesTheSettingsAndMakesItsOwnTexture) {
    object->SetActive(false);
    GameObject* copy = Instantiate(*object);
    auto* copied = copy->GetComponent<VideoPlayer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->clip.frames.size(), 4u);
    EXPECT_EQ(copied->targetTextureName, "PreviewTexture");
    // The settings are there as soon as the clone is made, but its texture is looked at only once
    // the copy is live.
    copy->SetActive(true);
    ASSERT_NE(copied->targetTexture(), nullptr);
    EXPECT_NE(copied->targetTexture(), player->targetTexture());
}

}  // namespace
}  // namespace engine::testing
