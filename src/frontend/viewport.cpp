#include "frontend/viewport.h"

#include <algorithm>
#include <cmath>

namespace frontend {

PixelRect Letterbox(int outputWidth, int outputHeight, engine::Vector2 screenSize) {
    if (outputWidth <= 0 || outputHeight <= 0 || !(screenSize.x > 0) || !(screenSize.y > 0)) return {};
    const float scale = std::min(static_cast<float>(outputWidth) / screenSize.x,
                                 static_cast<float>(outputHeight) / screenSize.y);
    const int width = std::clamp(static_cast<int>(std::lround(screenSize.x * scale)), 1, outputWidth);
    const int height = std::clamp(static_cast<int>(std::lround(screenSize.y * scale)), 1, outputHeight);
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

}  // namespace frontend
