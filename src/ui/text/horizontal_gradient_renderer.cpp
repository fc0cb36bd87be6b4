/*
 * Recolours a graphic's vertices by horizontal position: one pass finds the x extent, a second
 * blends each channel between the two colours. Former vertex colours, alpha included, are
 * overwritten.
 */
#include "ui/text/horizontal_gradient_renderer.h"

#include <algorithm>
#include <cstdint>

namespace game {

void HorizontalGradientRenderer::ModifyMesh(std::vector<engine::UiVertex>& triangles) {
    if (!isActiveAndEnabled() || triangles.empty()) return;
    const auto [lowest, highest] = std::minmax_element(
        triangles.begin(), triangles.end(),
        [](const engine::UiVertex& a, const engine::UiVertex& b) { return a.position.x < b.position.x; });
    const float left = lowest->position.x;
    const float width = highest->position.x - left;
    // The cast drops the fraction: 0 to 255 at t = 0.5 gives 127.
    const auto blend = [](uint8_t from, uint8_t to, float t) {
        return static_cast<uint8_t>(static_cast<float>(from) +
                                    (static_cast<float>(to) - static_cast<float>(from)) * t);
    };
    for (engine::UiVertex& vertex : triangles) {
        // When all vertices share one x the width is 0, and they take leftColor instead of
        // dividing by zero.
        const float t = width > 0 ? std::clamp((vertex.position.x - left) / width, 0.0f, 1.0f) : 0.0f;
        vertex.color = {blend(leftColor.r, rightColor.r, t), blend(leftColor.g, rightColor.g, t),
                        blend(leftColor.b, rightColor.b, t), blend(leftColor.a, rightColor.a, t)};
    }
}

}  // namespace game
