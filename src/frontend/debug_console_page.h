#pragma once

#include "engine/platform/math.h"
#include "frontend/draw_list.h"
#include "frontend/texture_store.h"

namespace frontend {

// The window's page of the debug console: while it is open (the key ` toggles it), the registered options
// over the whole screen, a row each, grouped under their categories. A value row shows its value, a number
// row adds − and + buttons (a step of 1), a button row is a button.
void AddDebugConsolePage(DrawList& list, TextureStore& textures, float outputScale);

// While the page is open it takes every press (screen pixels, y up); a release on a button runs it. False
// while it is closed.
bool DebugConsolePageTakesPress(engine::Vector2 screenPoint, engine::Vector2 screenSize, bool released);

}  // namespace frontend
