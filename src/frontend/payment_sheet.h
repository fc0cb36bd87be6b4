#pragma once

#include "engine/platform/math.h"
#include "frontend/draw_list.h"

namespace frontend {

// The window's payment sheet of the sandbox store: while a purchase waits to be paid, a panel over the
// lower part of the screen with Cancel (a cross, left) and Buy (a tick, right).
void AddPaymentSheet(DrawList& list);

// While the sheet shows it takes every press (screen pixels, y up); a release on Buy pays, one on Cancel
// cancels the purchase. False when no purchase waits.
bool PaymentSheetTakesPress(engine::Vector2 screenPoint, engine::Vector2 screenSize, bool released);

}  // namespace frontend
