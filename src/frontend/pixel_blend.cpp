/*
 * Blends a tinted, optionally mirrored window of one picture over pixels in memory, in integer
 * arithmetic and without scaling, after cutting it to the clip and the target.
 */
#include "frontend/pixel_blend.h"

#include <algorithm>

namespace frontend {

namespace {

// a * b / 255, rounded, for bytes.
uint32_t MultiplyBlendBytes(uint32_t a, uint32_t b) {
    const uint32_t product = a * b + 128;
    // Divides by 255 without a division: 128 * 128 gives 16512 with the rounding, then (16512 +
    // 64) >> 8 = 64. Multiplying by 255 leaves a byte unchanged.
    return (product + (product >> 8)) >> 8;
}

}  // namespace

void BlendCopy(const PixelImage& source, const BlendedCopy& copy, PixelRect clip, const PixelTarget& target) {
    const PixelRect& from = copy.from;
    if (from.width <= 0 || from.height <= 0 || from.x < 0 || from.y < 0 ||
        from.x + from.width > source.width || from.y + from.height > source.height)
        return;
    const int left = std::max({copy.toX, clip.x, 0});
    const int top = std::max({copy.toY, clip.y, 0});
    const int right = std::min({copy.toX + from.width, clip.x + clip.width, target.width});
    const int bottom = std::min({copy.toY + from.height, clip.y + clip.height, target.height});
    const uint32_t tintA = copy.tint.a;
    const uint32_t tint[3] = {copy.tint.r, copy.tint.g, copy.tint.b};
    for (int y = top; y < bottom; ++y) {
        const int row = copy.mirrorY ? from.y + from.height - 1 - (y - copy.toY) : from.y + (y - copy.toY);
        const uint8_t* sourceRow =
            source.rgba.data() + static_cast<size_t>(row) * static_cast<size_t>(source.width) * 4;
        uint8_t* out = target.pixels + static_cast<size_t>(y) * static_cast<size_t>(target.pitch) +
                       static_cast<size_t>(left) * 4;
        for (int x = left; x < right; ++x, out += 4) {
            // Counted from toX and not from left, so a clipped copy still shows the right part:
            // with from.x 10, width 4 and toX 100, x 100 reads column 10, or 13 when mirrored.
            const int column =
                copy.mirrorX ? from.x + from.width - 1 - (x - copy.toX) : from.x + (x - copy.toX);
            const uint8_t* texel = sourceRow + static_cast<size_t>(column) * 4;
            const uint32_t alpha = MultiplyBlendBytes(texel[3], tintA);
            if (alpha == 0) continue;
            const uint32_t keep = 255 - alpha;
            // With alpha 128, a texel of 200 over 100 gives 100 + 50 = 150. The two weights add up
            // to 255, so the sum never overflows a byte.
            for (int c = 0; c < 3; ++c)
                out[c] =
                    static_cast<uint8_t>(MultiplyBlendBytes(MultiplyBlendBytes(texel[c], tint[c]), alpha) +
                                         MultiplyBlendBytes(out[c], keep));
            out[3] = static_cast<uint8_t>(alpha + MultiplyBlendBytes(out[3], keep));
        }
    }
}

}  // namespace frontend
