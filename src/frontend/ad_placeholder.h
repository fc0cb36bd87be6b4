#pragma once

#include "frontend/draw_list.h"

namespace frontend {

// While the sandbox ad network shows an ad: a full-screen placeholder over the UI, with a countdown bar
// that empties until the ad closes by itself and a close button in the top right corner.
void AddAdPlaceholder(DrawList& list);

}  // namespace frontend
