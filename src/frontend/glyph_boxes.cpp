/*
 * Finds where each glyph of a finished draw list lands in the output, as whole-pixel rectangles,
 * and writes such rectangles to a text file, one per line. Glyphs are known by their texture being
 * a glyph atlas; other commands are skipped.
 */
#include "frontend/glyph_boxes.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/platform/log.h"

namespace frontend {

std::vector<PixelRect> GlyphBoxes(const DrawList& list, const TextureStore& textures,
                                  const PixelRect& viewport) {
    std::vector<PixelRect> boxes;
    const engine::Vector2 screen = list.screenSize();
    // Written as !(x > 0) so that a NaN size is refused too, before the divisions below.
    if (viewport.width <= 0 || viewport.height <= 0 || !(screen.x > 0) || !(screen.y > 0)) return boxes;
    const engine::Vector2 scale{static_cast<float>(viewport.width) / screen.x,
                                static_cast<float>(viewport.height) / screen.y};
    // Flips y, which runs up on the screen and down in the output. With a 540 by 960 screen in a
    // 1080 by 1920 viewport at 0,0, (10, 950) becomes (20, 20).
    const auto output = [&](engine::Vector2 position) {
        return engine::Vector2{static_cast<float>(viewport.x) + position.x * scale.x,
                               static_cast<float>(viewport.y) + (screen.y - position.y) * scale.y};
    };
    for (const DrawCommand& command : list.commands()) {
        if (!textures.IsGlyphAtlas(command.texture)) continue;
        // Glyphs are quads: two triangles, six indices.
        for (uint32_t i = command.firstIndex; i + 5 < command.firstIndex + command.indexCount; i += 6) {
            engine::Vector2 low{INFINITY};
            engine::Vector2 high{-INFINITY};
            for (uint32_t k = i; k < i + 6; ++k) {
                const engine::Vector2 at = output(list.vertices()[list.indices()[k]].position);
                low = glm::min(low, at);
                high = glm::max(high, at);
            }
            // Rounded outwards to cover partly touched pixels: 3.2 to 7.5 gives x 3 and width 5.
            const int x = static_cast<int>(std::floor(low.x));
            const int y = static_cast<int>(std::floor(low.y));
            boxes.push_back(
                {x, y, static_cast<int>(std::ceil(high.x)) - x, static_cast<int>(std::ceil(high.y)) - y});
        }
    }
    return boxes;
}

bool WriteGlyphBoxes(const std::vector<PixelRect>& boxes, const std::filesystem::path& file) {
    std::ofstream out(file);
    for (const PixelRect& box : boxes)
        out << box.x << ' ' << box.y << ' ' << box.width << ' ' << box.height << '\n';
    // Closed before the test, so a failure to flush the last buffered text is caught too.
    out.close();
    if (!out) {
        engine::Log::Error("The glyph boxes could not be written to {}", file.string());
        return false;
    }
    return true;
}

}  // namespace frontend
