/*
 * Advances a clip's time each frame and derives the picture index from it. Play, SetTime and
 * Update all set the picture through ShowFrameAt, so it follows the time; Stop resets both.
 * Players register themselves on waking and leave on destruction, which lets ShowingInto find one
 * by its texture's name.
 */
#include "engine/video/video_player.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/time.h"

namespace engine {
namespace {

// The players that woke and are not destroyed, for the front end's look-up by target texture.
std::vector<VideoPlayer*>& WokenPlayers() {
    static std::vector<VideoPlayer*> players;
    return players;
}

}  // namespace

void VideoPlayer::Play() {
    if (!clip.IsPlayable()) {
        Log::Warning(
            "VideoPlayer on {}: the clip has no picture to show (frame rate {}, {} frames); it does "
            "not play",
            gameObject() != nullptr ? gameObject()->name() : std::string(), clip.frameRate,
            clip.frames.size());
        return;
    }
    // Resuming after a pause or stop restarts the count; calling Play on a running player keeps
    // it.
    if (!playing_) loopCount_ = 0;
    playing_ = true;
    ShowFrameAt(time_);
}

void VideoPlayer::Pause() {
    playing_ = false;
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0.0;
    frame_ = -1;
}

void VideoPlayer::SetTime(double seconds) {
    // NaN and infinities become 0 first, as clamping would let NaN through.
    time_ = std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.0, clip.length());
    // On a stopped player only the time moves, and the next Play starts from there.
    if (frame_ >= 0 || playing_) ShowFrameAt(time_);
}

std::string_view VideoPlayer::currentFrameArt() const {
    if (frame_ < 0 || frame_ >= static_cast<int64_t>(clip.frames.size())) return {};
    return clip.frames[static_cast<size_t>(frame_)];
}

const VideoPlayer* VideoPlayer::ShowingInto(std::string_view textureName) {
    if (textureName.empty()) return nullptr;
    for (const VideoPlayer* player : WokenPlayers()) {
        if (player->isActiveAndEnabled() && player->targetTexture_ &&
            player->targetTexture_->name() == textureName)
            return player;
    }
    return nullptr;
}

void VideoPlayer::Awake() {
    WokenPlayers().push_back(this);
    if (targetTextureName.empty() || targetTexture_) return;
    targetTexture_ = std::make_shared<RenderTexture>(RenderTextureDescriptor{}, targetTextureName);
    targetTexture_->Create();
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::OnDestroy() {
    // The list holds raw pointers, so a destroyed player must leave it.
    std::erase(WokenPlayers(), this);
}

void VideoPlayer::Update() {
    if (!playing_) return;
    const double length = clip.length();
    // The clip is a public field and may become unplayable during playback; this also keeps the
    // division below from a zero length.
    if (!(length > 0.0)) {
        Stop();
        return;
    }
    time_ += std::max(0.0f, Time::unscaledDeltaTime());
    if (time_ >= length) {
        if (isLooping) {
            // One long frame can pass the end several times: with a length of 2 s and a time of 5
            // s, wraps is 2, the time becomes 1 s and the loop count grows by 2.
            const double wraps = std::floor(time_ / length);
            time_ -= wraps * length;
            loopCount_ += static_cast<int64_t>(wraps);
        } else {
            // At the full length FrameAt clamps to the last picture, which stays shown because the
            // frame is not reset.
            time_ = length;
            playing_ = false;
        }
    }
    ShowFrameAt(time_);
}

void VideoPlayer::ShowFrameAt(double seconds) {
    frame_ = clip.FrameAt(seconds);
}

}  // namespace engine
