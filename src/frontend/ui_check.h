#pragma once

#include <string>
#include <vector>

#include "frontend/pixel_image.h"
#include "frontend/ui_report.h"

namespace frontend {

// One broken rule of a screen: the element's path, the rule's name and what was measured.
struct UiViolation {
    std::string path;
    std::string rule;
    std::string detail;
};

// The smallest sizes and contrasts a readable, touchable screen keeps, in picture pixels.
inline constexpr float kUiMinTextPixels = 12.0f;
inline constexpr float kUiLargeTextPixels = 24.0f;
inline constexpr double kUiBodyContrast = 4.5;
inline constexpr double kUiLargeTextContrast = 3.0;
inline constexpr int kUiMinTouchPixels = 44;

// The rules, element by element in drawing order: "contrast" (a label against the colour most of its box
// shows in the picture, or against its outline's colour over that when the outline is drawn a pixel wide
// or more, by the WCAG formula: 4.5 : 1, or 3 : 1 from 24 pixels up), "text-size" (no label
// under 12 pixels), "touch-size" (a control at least 44 x 44), "overlap" (no two controls share pixels,
// other than one nested in the other or one drawn wholly over the other), "name-label" (no label equal to
// an object's name) and "safe-area" (labels and controls inside the safe area). An element wholly under a
// later picture that takes touches (a popup's dimmer, a screen's background), other than one of its own
// children, is not checked.
std::vector<UiViolation> CheckUi(const UiReport& report, const PixelImage& picture);

// The WCAG contrast ratio of two opaque colours (1 to 21).
double ContrastRatio(engine::Color32 a, engine::Color32 b);

}  // namespace frontend
