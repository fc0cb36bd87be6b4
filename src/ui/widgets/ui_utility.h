#pragma once

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

// Small helpers shared by the screens and widgets.
class UI_Utility {
public:
    UI_Utility() = delete;

    // Alpha 1 or 0, with interactivity and hit-testing both equal to active. A missing group is ignored.
    static void SetActive(engine::CanvasGroup* canvasGroup, bool active);
    // The horizontal (or vertical) anchors are not approximately equal, so the rectangle stretches with
    // its parent. False for a missing rectangle.
    static bool IsStretchWidth(const engine::RectTransform* rectTransform);
    static bool IsStretchHeight(const engine::RectTransform* rectTransform);
};

}  // namespace game
