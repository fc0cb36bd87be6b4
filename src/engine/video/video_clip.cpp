/*
 * Turns a playback time into a picture index by rounding down: at 4 pictures a second, 0.6 s gives
 * 2.4, so picture 2.
 */
#include "engine/video/video_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

int64_t VideoClip::FrameAt(double seconds) const {
    if (!IsPlayable()) return -1;
    const auto last = static_cast<int64_t>(frames.size()) - 1;
    // Negated so that NaN also gives the first picture.
    if (!(seconds > 0.0)) return 0;
    const double index = std::floor(seconds * static_cast<double>(frameRate));
    // Compared as doubles, before the cast, since a huge time would not fit an int64_t.
    if (index >= static_cast<double>(last)) return last;
    return std::clamp(static_cast<int64_t>(index), int64_t{0}, last);
}

}  // namespace engine
