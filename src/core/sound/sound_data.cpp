/*
 * Draws one clip for a sound row, giving the primary clip and every non-null variation the same
 * chance.
 */
#include "core/sound/sound_data.h"

#include <algorithm>

#include "engine/platform/random.h"

namespace game {

std::shared_ptr<engine::AudioClip> SoundData::GetRandomClip() const {
    const int primary = Clip ? 1 : 0;
    const auto variations = static_cast<int>(std::count_if(Variations.begin(), Variations.end(),
                                                           [](const auto& clip) { return clip != nullptr; }));
    const int count = primary + variations;
    if (count == 0) return nullptr;
    // With a primary clip and two variations the draw is 0, 1 or 2: 0 is the primary, while 2
    // becomes 1, the second non-null variation.
    int drawn = engine::Random::Range(0, count);
    if (primary == 1) {
        if (drawn == 0) return Clip;
        --drawn;
    }
    for (const auto& variation : Variations) {
        if (!variation) continue;
        if (drawn-- == 0) return variation;
    }
    return nullptr;
}

}  // namespace game
