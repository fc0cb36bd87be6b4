/*
 * Turns boxes, crosses and ticks into four-cornered convex polygons added to the draw list,
 * keeping nothing between calls.
 */
#include "frontend/overlay_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace frontend {

namespace {

// A bar of the given half thickness from a to b.
void AddBar(DrawList& list, engine::Vector2 a, engine::Vector2 b, float half, engine::Color32 color) {
    const engine::Vector2 along{b.x - a.x, b.y - a.y};
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    // A bar without length has no direction, and the division below would be by zero.
    if (length <= 0) return;
    // The direction turned by a quarter and cut to the half thickness: from (0, 0) to (10, 0) with
    // half 1 it is (0, 1), which puts the corners at y -1 and 1.
    const engine::Vector2 across{-along.y / length * half, along.x / length * half};
    const std::array<engine::Vector2, 4> corners{
        engine::Vector2{a.x - across.x, a.y - across.y}, engine::Vector2{a.x + across.x, a.y + across.y},
        engine::Vector2{b.x + across.x, b.y + across.y}, engine::Vector2{b.x - across.x, b.y - across.y}};
    list.AddConvexPolygon(corners, color);
}

}  // namespace

void AddBox(DrawList& list, engine::Vector2 min, engine::Vector2 max, engine::Color32 color) {
    const std::array<engine::Vector2, 4> corners{min, engine::Vector2{min.x, max.y}, max,
                                                 engine::Vector2{max.x, min.y}};
    list.AddConvexPolygon(corners, color);
}

void AddCross(DrawList& list, engine::Vector2 min, engine::Vector2 max, float unit, engine::Color32 color) {
    const float inset = unit * 0.4f;
    const float half = unit * 0.12f;
    const engine::Vector2 a{min.x + inset, min.y + inset};
    const engine::Vector2 b{max.x - inset, max.y - inset};
    // Each end is shifted by half along both axes, which on a square's diagonal makes an arm about
    // 0.34 unit across.
    const std::array<engine::Vector2, 4> rising{
        engine::Vector2{a.x - half, a.y + half}, engine::Vector2{a.x + half, a.y - half},
        engine::Vector2{b.x + half, b.y - half}, engine::Vector2{b.x - half, b.y + half}};
    const std::array<engine::Vector2, 4> falling{
        engine::Vector2{a.x + half, b.y + half}, engine::Vector2{a.x - half, b.y - half},
        engine::Vector2{b.x - half, a.y - half}, engine::Vector2{b.x + half, a.y + half}};
    list.AddConvexPolygon(rising, color);
    list.AddConvexPolygon(falling, color);
}

void AddTick(DrawList& list, engine::Vector2 min, engine::Vector2 max, float unit, engine::Color32 color) {
    const float half = unit * 0.12f;
    const engine::Vector2 centre{(min.x + max.x) / 2, (min.y + max.y) / 2};
    // The shorter side sets the size, so the tick also fits a wide box. In a box from (0, 0) to
    // (100, 100) reach is 30, and the tick runs from (20, 50) down to (41, 29) and up to (80, 74).
    const float reach = std::min(max.x - min.x, max.y - min.y) * 0.3f;
    const engine::Vector2 start{centre.x - reach, centre.y};
    const engine::Vector2 low{centre.x - reach * 0.3f, centre.y - reach * 0.7f};
    const engine::Vector2 end{centre.x + reach, centre.y + reach * 0.8f};
    AddBar(list, start, low, half, color);
    AddBar(list, low, end, half, color);
}

bool BoxHolds(engine::Vector2 min, engine::Vector2 max, engine::Vector2 point) {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

}  // namespace frontend
