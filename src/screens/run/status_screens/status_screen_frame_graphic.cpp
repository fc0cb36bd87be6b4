/*
 * Builds a hollow frame mesh: ComputeInsets works out from the material how far the effect reaches
 * in from each edge, and OnPopulateMesh lays four bands of that depth. The middle gets no
 * geometry, so anything the shader would draw beyond the insets is cut off.
 */
#include "screens/run/status_screens/status_screen_frame_graphic.h"

#include <algorithm>
#include <array>

#include "engine/fx/material.h"

namespace game {

StatusScreenFrameGraphic::Insets StatusScreenFrameGraphic::ComputeInsets(engine::Vector2 size) const {
    const engine::Material* drawn = material();
    if (drawn == nullptr || !drawn->HasProperty("_MaxDepth")) return {};
    float pulse = 1;
    if (drawn->HasProperty("_PulseAmount")) {
        pulse = 1 + drawn->GetFloat("_PulseAmount");
    } else if (drawn->HasProperty("_BeatAmount")) {
        pulse = 1 + drawn->GetFloat("_BeatAmount");
    }
    // Without fog this stays 0, so the bottom band vanishes and only streaks and drips give the
    // others depth.
    float depth = 0;
    if (hasFog_) {
        // Depth 0.1, pulse 1 and corner reach 0.5 give 0.16 / 0.75, about 0.213. The 0.05 floor
        // keeps the divisor positive for a corner reach of 2 or more.
        depth = pulse * drawn->GetFloat("_MaxDepth") * 1.6f /
                std::max(1 - 0.5f * drawn->GetFloat("_CornerReach"), 0.05f);
    }
    float drip = 0;
    if (drawn->HasProperty("_DripLength")) {
        drip = (drawn->GetFloat("_DripLength") + drawn->GetFloat("_DripBand")) * 1.05f + 0.12f;
    }
    float streak = 0;
    if (drawn->HasProperty("_StreakBand"))
        streak = drawn->GetFloat("_StreakBand") + 6 * drawn->GetFloat("_StreakWidth");
    const float shorter = std::min(size.x, size.y);
    Insets insets;
    // Depths are fractions of the shorter side, rescaled for each axis: at 1000 by 2000, a depth
    // of 0.2 gives 0.206 for the side and 0.103 for the bottom.
    insets.side = std::min(shorter * std::max(depth, streak) * 1.03f / size.x, MaxInset);
    insets.bottom = std::min(shorter * depth * 1.03f / size.y, MaxInset);
    insets.top = std::min(shorter * std::max(depth, drip) * 1.03f / size.y, MaxInset);
    return insets;
}

void StatusScreenFrameGraphic::OnPopulateMesh(engine::UiVertexHelper& vh) const {
    vh.Clear();
    const engine::Rect r = GetPixelAdjustedRect();
    // Written as negations so that NaN is rejected too; ComputeInsets divides by both sizes.
    if (!(r.width > 0) || !(r.height > 0)) return;
    const Insets insets = ComputeInsets(r.size());
    const engine::Color32 c = engine::Color32::From(color());
    // Outer corners are 0 to 3 and inner ones 4 to 7, in the same order; kFrameBands relies on it.
    const std::array<engine::Vector2, 8> corners{{
        {0, 0},
        {0, 1},
        {1, 1},
        {1, 0},
        {insets.side, insets.bottom},
        {insets.side, 1 - insets.top},
        {1 - insets.side, 1 - insets.top},
        {1 - insets.side, insets.bottom},
    }};
    for (const engine::Vector2 uv : corners) {
        vh.AddVert({r.x + r.width * uv.x, r.y + r.height * uv.y, 0}, c, uv);
    }
    // Left, top, right and bottom bands, each a quad (a, b, c, d) as (a, b, c) and (a, c, d).
    constexpr std::array<std::array<int, 4>, 4> kFrameBands{
        {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}};
    for (const std::array<int, 4>& band : kFrameBands) {
        vh.AddTriangle(band[0], band[1], band[2]);
        vh.AddTriangle(band[0], band[2], band[3]);
    }
}

}  // namespace game
