#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"

namespace game {

// Fits its panels to the screen's safe area once, at creation: cutouts touching an edge shrink the area
// further, and only notchAdjustmentFactor of a top inset is applied. Later changes of the safe area are
// not followed.
class SafeAreaUIAdjuster final : public engine::Behaviour {
public:
    std::vector<engine::ObjectLink<engine::RectTransform>> rectPanelSafes;
    float notchAdjustmentFactor = 0.3f;
    bool debugLog = false;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("rectPanelSafes", self.rectPanelSafes);
        v.Member("notchAdjustmentFactor", self.notchAdjustmentFactor);
    }

    // The usable area of the screen's safe area and cutouts, applied to the panels.
    void AdjustForCutouts();
    // Sets every panel's anchors from the area (pixels, y from the bottom) on the current screen.
    void ApplySafeArea(float x, float y, float width, float height);
    // The same on a screen of that size; nothing when the size is not positive.
    void ApplySafeArea(engine::Rect area, engine::Vector2 screenSize);
    // The nearest listed panel that is the descendant or one of its ancestors.
    bool TryGetAdjustedAncestor(const engine::RectTransform* descendant,
                                engine::RectTransform*& ancestor) const;

    // The safe area shrunk by the cutouts at least 10 x 10 pixels that touch an edge.
    static engine::Rect UsableArea(engine::Rect safeArea, std::span<const engine::Rect> cutouts,
                                   engine::Vector2 screenSize);

    void Awake() override { AdjustForCutouts(); }
    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
