#pragma once

#include "engine/platform/math.h"
#include "frontend/draw_list.h"

namespace frontend {

// While the sandbox ad network shows an ad: a full-screen placeholder over the UI, with a countdown bar
// that empties until the ad closes by itself and a close button in the top right corner.
void AddAdPlaceholder(DrawList& list);

// While the sandbox shows an ad it takes every press (screen pixels, y up) and nothing under it sees one;
// a release on its close button closes it. False when no ad is on screen.
bool AdPlaceholderTakesPress(engine::Vector2 screenPoint, engine::Vector2 screenSize, bool released);

}  // namespace frontend
