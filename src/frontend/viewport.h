#pragma once

#include "engine/platform/math.h"

namespace frontend {

// A rectangle of an output's pixels, x from the left and y from the top.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The largest rectangle of the output with the screen's shape, centred (bars on the two other sides).
PixelRect Letterbox(int outputWidth, int outputHeight, engine::Vector2 screenSize);

// How many output pixels of the letterbox a screen pixel covers (1 for an empty screen).
float LetterboxScale(const PixelRect& letterbox, engine::Vector2 screenSize);

// A point of a window (its own units, y from the top) as the point of the game's screen (pixels, y up) it
// shows, the screen letterboxed into the window's output pixels (more of them than units on a dense
// display). Points on the bars fall outside the screen.
engine::Vector2 WindowToScreen(engine::Vector2 windowPoint, engine::Vector2 windowSize,
                               engine::Vector2 outputSize, engine::Vector2 screenSize);

// The inverse: where a point of the game's screen (pixels, y up) shows in the window (its units, y from
// the top).
engine::Vector2 ScreenToWindow(engine::Vector2 screenPoint, engine::Vector2 windowSize,
                               engine::Vector2 outputSize, engine::Vector2 screenSize);

}  // namespace frontend
