/*
 * Picks the canvas's width-or-height match from the screen's shape, and picks it again when the
 * screen size differs from the one last used.
 */
#include "ui/widgets/safe_area/custom_canvas_scaler.h"

#include "engine/ui/screen.h"

namespace game {
namespace {

constexpr float kTallestForHeightMatch = 0.45f;

}  // namespace

void CustomCanvasScaler::SetMatchWidthOrHeight() {
    _currentScreenSize = _screenSize();
    SetMatchWidthOrHeight(MatchFor(_currentScreenSize, referenceResolution().x));
}

float CustomCanvasScaler::MatchFor(engine::Vector2 screenSize, float referenceWidth) {
    if (engine::Mathf::Approximately(screenSize.x, referenceWidth)) return 0.5f;
    // A 1000 x 2500 screen has the ratio 0.4 and gives 0, while 1000 x 2000 has 0.5 and gives 1.
    // Testing the height first avoids dividing by zero.
    return screenSize.y > 0 && screenSize.x / screenSize.y > kTallestForHeightMatch ? 1.0f : 0.0f;
}

void CustomCanvasScaler::Update() {
    // Done before the base update, so that it already works with the new match in the same frame.
    if (_screenSize() != _currentScreenSize) SetMatchWidthOrHeight();
    engine::CanvasScaler::Update();
}

float CustomCanvasScaler::_screenWidth() {
    return static_cast<float>(engine::Screen::width());
}

float CustomCanvasScaler::_screenHeight() {
    return static_cast<float>(engine::Screen::height());
}

engine::Vector2 CustomCanvasScaler::_screenSize() {
    return {_screenWidth(), _screenHeight()};
}

}  // namespace game
