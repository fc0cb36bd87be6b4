#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/render_texture.h"
#include "engine/scene/behaviour.h"
#include "engine/video/video_clip.h"

namespace engine {

// Plays a VideoClip into a render texture. Headless it only keeps its place in the clip, advanced each
// frame by the unscaled frame time; a front end draws the current picture wherever the target texture is
// shown (ShowingInto). Only an active and enabled player advances. A clip that is not looping stops on its
// last picture; a looping one wraps around. Main thread only.
class VideoPlayer final : public Behaviour {
public:
    VideoPlayer() = default;
    // A copy takes the settings; it makes its own target texture when it wakes.
    VideoPlayer(const VideoPlayer& other)
        : Behaviour(other),
          clip(other.clip),
          playOnAwake(other.playOnAwake),
          isLooping(other.isLooping),
          targetTextureName(other.targetTextureName) {}

    VideoClip clip;
    // Play on every enable.
    bool playOnAwake = true;
    bool isLooping = false;
    // The render texture made at waking under this name; empty for none.
    std::string targetTextureName;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("clip", self.clip);
        v.Member("playOnAwake", self.playOnAwake);
        v.Member("isLooping", self.isLooping);
        v.Member("targetTexture", self.targetTextureName);
    }

    RenderTexture* targetTexture() const { return targetTexture_.get(); }

    // From the time set (0 after Stop). Refused with a warning for a clip with nothing to show.
    void Play();
    // Holds the picture where it is.
    void Pause();
    // Stops and goes back to the start; nothing is shown until the next Play.
    void Stop();
    // Moves to a time in the clip (clamped to its length); the picture follows at once.
    void SetTime(double seconds);

    bool isPlaying() const { return playing_; }
    double time() const { return time_; }
    // The picture shown, -1 for none (stopped, or nothing to show).
    int64_t frame() const { return frame_; }
    // The art id of the picture shown; empty for none.
    std::string_view currentFrameArt() const;
    // Times the clip wrapped around since the last Play.
    int64_t loopCount() const { return loopCount_; }

    // The live player that shows into the render texture of that name; null when none does.
    static const VideoPlayer* ShowingInto(std::string_view textureName);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void ShowFrameAt(double seconds);

    std::shared_ptr<RenderTexture> targetTexture_;
    double time_ = 0.0;
    int64_t frame_ = -1;
    int64_t loopCount_ = 0;
    bool playing_ = false;
};

}  // namespace engine
