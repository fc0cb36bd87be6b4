#pragma once

#include "engine/platform/math.h"
#include "frontend/draw_list.h"

namespace frontend {

// Flat shapes of the sandbox services' own overlays (the placeholder ad, the payment sheet), in screen
// pixels with y up, in the draw list's current state.
void AddBox(DrawList& list, engine::Vector2 min, engine::Vector2 max, engine::Color32 color);
// A cross from corner to corner of the square, inset by 0.4 and 0.12 thick, in units of unit.
void AddCross(DrawList& list, engine::Vector2 min, engine::Vector2 max, float unit, engine::Color32 color);
// A tick inside the box.
void AddTick(DrawList& list, engine::Vector2 min, engine::Vector2 max, float unit, engine::Color32 color);

// Whether the point lies in the box, edges included.
bool BoxHolds(engine::Vector2 min, engine::Vector2 max, engine::Vector2 point);

}  // namespace frontend
