/*
 * Works out how thick a label's outline is in whole output pixels and which offsets its glyphs are
 * stamped at for that thickness. Both functions keep to kMaxOutlinePixels, so a result of
 * OutlinePixels always has a table in OutlineOffsets.
 */
#include "frontend/text_outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_state.h"

namespace frontend {

int OutlinePixels(const engine::UiDrawItem& item, float outputPerScreen) {
    // Written as a negated comparison so that a NaN width also gives no outline.
    if (!(item.outlineWidth > 0) || item.outlineColor.a == 0 || item.graphic == nullptr) return 0;
    const engine::RectTransform* rect = item.graphic->rectTransform();
    if (rect == nullptr) return 0;
    const engine::Rect area = rect->rect();
    // Screen pixels per rectangle unit, along its width (its height when it has none).
    float screenPerUnit = 0;
    if (area.width > 0) {
        screenPerUnit = engine::VectorMath::Magnitude(item.corners[3] - item.corners[0]) / area.width;
    } else if (area.height > 0) {
        screenPerUnit = engine::VectorMath::Magnitude(item.corners[1] - item.corners[0]) / area.height;
    }
    // A rectangle 200 units wide that spans 100 screen pixels has a scale of 0.5; an outline of 3
    // units at 2 output pixels per screen pixel is then 3 pixels.
    const float pixels = item.outlineWidth * screenPerUnit * outputPerScreen;
    if (!(pixels >= 0.5f)) return 0;
    return std::min(kMaxOutlinePixels, static_cast<int>(std::lround(pixels)));
}

std::span<const engine::Vector2> OutlineOffsets(int pixels) {
    // Built once, on the first call, and never changed, so the returned spans stay valid. Entry 0
    // stays empty.
    static const std::array<std::vector<engine::Vector2>, kMaxOutlinePixels + 1> kTables = [] {
        std::array<std::vector<engine::Vector2>, kMaxOutlinePixels + 1> tables;
        for (int radius = 1; radius <= kMaxOutlinePixels; ++radius) {
            // Within half a pixel of the radius: a one-pixel outline takes the diagonals too.
            const int reach = radius * radius + radius;
            // Radius 1 has a reach of 2 and keeps all 8 neighbours; radius 2 has a reach of 6,
            // which keeps (2, 1) at 5 but drops the corner (2, 2) at 8, leaving 20 offsets.
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    if ((dx != 0 || dy != 0) && dx * dx + dy * dy <= reach)
                        tables[static_cast<size_t>(radius)].push_back(
                            {static_cast<float>(dx), static_cast<float>(dy)});
        }
        return tables;
    }();
    if (pixels <= 0) return {};
    return kTables[static_cast<size_t>(std::min(pixels, kMaxOutlinePixels))];
}

}  // namespace frontend
