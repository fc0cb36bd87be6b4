/*
 * Fits a screen into an output of another shape and converts points between window units and
 * screen pixels. Both conversions take the picture's rectangle from Letterbox, so they stay
 * inverse to each other apart from float rounding. Sizes that are empty or NaN give an empty
 * rectangle, a scale of 1 or the point (0, 0) instead of a division by zero.
 */
#include "frontend/viewport.h"

#include <algorithm>
#include <cmath>

namespace frontend {

PixelRect Letterbox(int outputWidth, int outputHeight, engine::Vector2 screenSize) {
    if (outputWidth <= 0 || outputHeight <= 0 || !(screenSize.x > 0) || !(screenSize.y > 0)) return {};
    // The smaller ratio lets both sides fit: a 1080x1920 screen in a 1920x1080 output gets
    // min(1.78, 0.5625), so it is 608x1080 with x = 656.
    const float scale = std::min(static_cast<float>(outputWidth) / screenSize.x,
                                 static_cast<float>(outputHeight) / screenSize.y);
    // Rounding could give 0 for a very thin screen; the clamp keeps at least one pixel and never
    // exceeds the output.
    const int width = std::clamp(static_cast<int>(std::lround(screenSize.x * scale)), 1, outputWidth);
    const int height = std::clamp(static_cast<int>(std::lround(screenSize.y * scale)), 1, outputHeight);
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

float LetterboxScale(const PixelRect& letterbox, engine::Vector2 screenSize) {
    return screenSize.x > 0 && letterbox.width > 0 ? static_cast<float>(letterbox.width) / screenSize.x
                                                   : 1.0f;
}

engine::Vector2 WindowToScreen(engine::Vector2 windowPoint, engine::Vector2 windowSize,
                               engine::Vector2 outputSize, engine::Vector2 screenSize) {
    if (!(windowSize.x > 0) || !(windowSize.y > 0)) return {0.0f, 0.0f};
    const engine::Vector2 output = windowPoint * outputSize / windowSize;
    const PixelRect view =
        Letterbox(static_cast<int>(outputSize.x), static_cast<int>(outputSize.y), screenSize);
    if (view.width <= 0 || view.height <= 0) return {0.0f, 0.0f};
    const engine::Vector2 inView{(output.x - static_cast<float>(view.x)) / static_cast<float>(view.width),
                                 (output.y - static_cast<float>(view.y)) / static_cast<float>(view.height)};
    // Window y grows downward and screen y upward, hence the flip.
    return {inView.x * screenSize.x, (1.0f - inView.y) * screenSize.y};
}

engine::Vector2 ScreenToWindow(engine::Vector2 screenPoint, engine::Vector2 windowSize,
                               engine::Vector2 outputSize, engine::Vector2 screenSize) {
    if (!(outputSize.x > 0) || !(outputSize.y > 0) || !(screenSize.x > 0) || !(screenSize.y > 0))
        return {0.0f, 0.0f};
    const PixelRect view =
        Letterbox(static_cast<int>(outputSize.x), static_cast<int>(outputSize.y), screenSize);
    const engine::Vector2 output{
        static_cast<float>(view.x) + screenPoint.x / screenSize.x * static_cast<float>(view.width),
        static_cast<float>(view.y) + (1.0f - screenPoint.y / screenSize.y) * static_cast<float>(view.height)};
    return output * windowSize / outputSize;
}

}  // namespace frontend
