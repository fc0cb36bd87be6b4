#pragma once

namespace engine {
class CanvasGroup;
}

namespace game {

// Small helpers shared by the screens and widgets.
class UI_Utility {
public:
    UI_Utility() = delete;

    // Alpha 1 or 0, with interactivity and hit-testing both equal to active. A missing group is ignored.
    static void SetActive(engine::CanvasGroup* canvasGroup, bool active);
};

}  // namespace game
