#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A short film as a sequence of pictures, each named by its art id, shown at a fixed rate. Content writes
// it as {"frameRate": 4, "frames": ["art_a", "art_b"]}.
struct VideoClip {
    // Pictures per second; a clip whose rate is not positive has no length and shows nothing.
    float frameRate = 12.0f;
    std::vector<std::string> frames;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("frameRate", self.frameRate);
        v.Member("frames", self.frames);
    }

    bool IsPlayable() const { return frameRate > 0.0f && !frames.empty(); }
    // Seconds; 0 when not playable.
    double length() const {
        return IsPlayable() ? static_cast<double>(frames.size()) / static_cast<double>(frameRate) : 0.0;
    }
    // The picture shown at a time from the start, clamped to the first and last; -1 when not playable.
    int64_t FrameAt(double seconds) const;
};

}  // namespace engine
