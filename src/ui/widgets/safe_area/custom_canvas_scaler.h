#pragma once

#include "engine/platform/math.h"
#include "engine/ui/canvas_scaler.h"

namespace game {

// A canvas scaler that picks its width-or-height match from the screen: 0.5 when the screen is as wide
// as the reference resolution, else height (1) on screens wider than 0.45 of their height and width (0)
// on narrower ones. It chooses when first active and whenever the screen size changes.
class CustomCanvasScaler final : public engine::CanvasScaler {
public:
    CustomCanvasScaler() = default;
    CustomCanvasScaler(const CustomCanvasScaler&) = default;

    using engine::CanvasScaler::SetMatchWidthOrHeight;
    // Remembers the screen size and chooses the match for it.
    void SetMatchWidthOrHeight();
    // The match for a screen of that size with this reference width.
    static float MatchFor(engine::Vector2 screenSize, float referenceWidth);

    void Start() override { SetMatchWidthOrHeight(); }
    void Update() override;

private:
    static float _screenWidth();
    static float _screenHeight();
    static engine::Vector2 _screenSize();

    engine::Vector2 _currentScreenSize{0.0f};
};

}  // namespace game
