/*
 * Maps a placed rectangle's corners to the screen and answers bounds and hit questions about them.
 * CornersContain uses the plain rectangle rule where the sides are upright and a side-of-edge test
 * otherwise.
 */
#include "engine/ui/rect_placement.h"

#include <algorithm>

#include "engine/ui/screen.h"

namespace engine {

namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// The first pattern is an unturned or half-turned rectangle, the second a quarter turn. The
// comparison is exact, so the slightest tilt goes to the general test.
bool IsAxisAligned(const ScreenCorners& c) {
    return (c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[3].x && c[3].y == c[0].y) ||
           (c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x);
}

}  // namespace

RectPlacement RectPlacement::Screen() {
    const Vector2 size = engine::Screen::size();
    return {Vector2{0.0f}, glm::mat2{1.0f}, {0, 0, size.x, size.y}};
}

ScreenCorners RectPlacement::Corners() const {
    const Vector2 low = local.min();
    const Vector2 high = local.max();
    // Both rules in CornersContain need this order around the outline; IsAxisAligned and the edge
    // loop take neighbours in the array as ends of one edge.
    return {ToScreen(low), ToScreen({low.x, high.y}), ToScreen(high), ToScreen({high.x, low.y})};
}

Rect CornersBounds(const ScreenCorners& corners) {
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool CornersContain(const ScreenCorners& corners, Vector2 point) {
    if (IsAxisAligned(corners)) return CornersBounds(corners).Contains(point);
    // Inside a convex quadrilateral: on the same side of all four edges, whichever way they wind.
    bool anyLeft = false;
    bool anyRight = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector2 from = corners[i];
        const Vector2 to = corners[(i + 1) % corners.size()];
        // The sign tells the side of the edge. A point exactly on the edge gives 0 and sets
        // neither flag, so it counts as inside.
        const float side = Cross(to - from, point - from);
        anyLeft = anyLeft || side > 0;
        anyRight = anyRight || side < 0;
    }
    // The cross product of the diagonals is twice the signed area. Without this check a
    // quadrilateral collapsed to a line would hold the points along it.
    const float area = Cross(corners[2] - corners[0], corners[3] - corners[1]);
    return area != 0 && !(anyLeft && anyRight);
}

}  // namespace engine
