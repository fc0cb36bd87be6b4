/*
 * Builds a panel as flat triangles, back to front: shadow layers, then the border band, then the
 * fill. The shapes are closed paths of the same point count made by RoundedPath, and PanelWriter
 * turns them into fans and bands. The triangles are appended, so what the list already holds stays
 * in front of them in the order.
 */
#include "engine/ui/panel_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/fx/color32.h"

namespace engine {
namespace {

// Points along each rounded corner, ends included.
constexpr int kCornerPoints = 7;
constexpr int kPathPoints = 4 * kCornerPoints;
// The shadow is drawn as this many widening layers, each a share of its alpha.
constexpr int kShadowLayers = 3;

using PanelPath = std::array<Vector2, kPathPoints>;

// The outline of the rectangle with corners of the radius (clamped to half its shorter side),
// counter-clockwise from the bottom-left corner.
PanelPath RoundedPath(Rect area, float radius) {
    // A 100 by 40 area limits the radius to 20. A negative radius becomes 0, which puts a corner's
    // points all on one spot but keeps their number, so Ring can still pair them. The area must
    // not have a negative size, or the clamp's bounds would cross.
    radius = std::clamp(radius, 0.0f, std::min(area.width, area.height) / 2);
    const std::array<Vector2, 4> centres = {
        Vector2{area.x + radius, area.y + radius}, Vector2{area.x + area.width - radius, area.y + radius},
        Vector2{area.x + area.width - radius, area.y + area.height - radius},
        Vector2{area.x + radius, area.y + area.height - radius}};
    PanelPath path;
    for (int corner = 0; corner < 4; ++corner) {
        // The bottom-left corner starts at 180 degrees (pointing left) and ends at 270 (pointing
        // down); each next corner starts a quarter turn further. With 7 points the step is 90 / 6
        // = 15 degrees.
        const float start = std::numbers::pi_v<float> * (1.0f + 0.5f * static_cast<float>(corner));
        for (int k = 0; k < kCornerPoints; ++k) {
            const float angle =
                start + std::numbers::pi_v<float> * 0.5f * static_cast<float>(k) / (kCornerPoints - 1);
            path[static_cast<size_t>(corner * kCornerPoints + k)] =
                centres[static_cast<size_t>(corner)] + Vector2{std::cos(angle), std::sin(angle)} * radius;
        }
    }
    return path;
}

// A negative amount shrinks the area: 100 by 40 grown by -5 is 90 by 30 about the same centre.
Rect Grown(Rect area, float by) {
    return {area.x - by, area.y - by, area.width + 2 * by, area.height + 2 * by};
}

// Holds the caller's list by reference, so it must not outlive it.
class PanelWriter {
public:
    PanelWriter(Rect area, std::vector<UiVertex>& triangles) : area_(area), triangles_(triangles) {}

    // The closed path filled as a fan from the area's centre (the paths here are convex).
    void Fill(const PanelPath& path, Color32 color) {
        const Vector2 centre = area_.center();
        for (size_t i = 0; i < path.size(); ++i)
            Triangle(centre, path[i], path[(i + 1) % path.size()], color);
    }

    // The band between two paths of the same point count.
    void Ring(const PanelPath& outer, const PanelPath& inner, Color32 color) {
        for (size_t i = 0; i < outer.size(); ++i) {
            const size_t next = (i + 1) % outer.size();
            // Points are paired by index, so both paths must start at the same corner and run the
            // same way. Each pair of neighbours gives a quad of two triangles.
            Triangle(outer[i], outer[next], inner[next], color);
            Triangle(inner[next], inner[i], outer[i], color);
        }
    }

private:
    void Triangle(Vector2 a, Vector2 b, Vector2 c, Color32 color) {
        for (Vector2 point : {a, b, c}) {
            // Measured against the panel's own area for the shadow too, whose vertices can
            // therefore lie outside 0 to 1. The division relies on the size check in
            // AppendPanelTriangles.
            const Vector2 uv{(point.x - area_.x) / area_.width, (point.y - area_.y) / area_.height};
            triangles_.push_back(UiVertex{{point.x, point.y, 0.0f}, color, uv, Vector4{0.0f}});
        }
    }

    Rect area_;
    std::vector<UiVertex>& triangles_;
};

Color32 Faded(Vector4 color, float alpha) {
    color.w *= alpha;
    return Color32::From(color);
}

}  // namespace

void AppendPanelTriangles(const PanelShape& shape, Rect area, Vector4 fill,
                          std::vector<UiVertex>& triangles) {
    // Written as a negated comparison so that a NaN size is turned away as well.
    if (!(area.width > 0) || !(area.height > 0)) return;
    PanelWriter writer(area, triangles);
    const float alpha = fill.w;
    if (shape.shadowColor.w > 0) {
        const Rect shadow{area.x + shape.shadowOffset.x, area.y + shape.shadowOffset.y, area.width,
                          area.height};
        const float softness = std::max(shape.shadowSoftness, 0.0f);
        // The widest layer goes first: a softness of 6 gives spreads of 6, 4 and 2. Where layers
        // overlap their alphas build up, so the shadow thins towards its edge.
        for (int layer = kShadowLayers; layer >= 1; --layer) {
            const float spread = softness * static_cast<float>(layer) / kShadowLayers;
            writer.Fill(RoundedPath(Grown(shadow, spread), shape.cornerRadius + spread),
                        Faded(shape.shadowColor, alpha / kShadowLayers));
        }
    }
    // At most half the shorter side, so the inner rectangle never gets a negative size: a border
    // of 30 on 100 by 40 becomes 20 and leaves 60 by 0.
    const float border = std::clamp(shape.borderWidth, 0.0f, std::min(area.width, area.height) / 2);
    const PanelPath outer = RoundedPath(area, shape.cornerRadius);
    if (border > 0 && shape.borderColor.w > 0) {
        // Taking the border off the radius keeps the corner centres in place and the band evenly
        // wide: radius 12 with border 4 gives an inner radius of 8.
        const PanelPath inner = RoundedPath(Grown(area, -border), shape.cornerRadius - border);
        writer.Ring(outer, inner, Faded(shape.borderColor, alpha));
        // The fill stops at the inner path, so a translucent border does not show the fill beneath
        // it.
        writer.Fill(inner, Color32::From(fill));
    } else {
        writer.Fill(outer, Color32::From(fill));
    }
}

}  // namespace engine
