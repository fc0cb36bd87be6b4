/*
 * Turns the screen's safe area and cutouts into one usable pixel rectangle and writes it as
 * fractional anchors on the listed panels. Cutouts can only move an edge inwards, and the top
 * inset is scaled by a factor before it is applied. The same list also tells which panel encloses
 * a given element, which IgnoreParentSafeArea uses to find the area to cover again.
 */
#include "ui/widgets/safe_area/safe_area_ui_adjuster.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "engine/ui/screen.h"

namespace game {
namespace {

constexpr float kSmallestCutout = 10;
// How close to an edge a cutout counts as touching it, in pixels.
constexpr float kEdgeSlack = 1;

}  // namespace

void SafeAreaUIAdjuster::AdjustForCutouts() {
    if (rectPanelSafes.empty()) return;
    const engine::Vector2 screen = engine::Screen::size();
    ApplySafeArea(UsableArea(engine::Screen::safeArea(), engine::Screen::cutouts(), screen), screen);
}

engine::Rect SafeAreaUIAdjuster::UsableArea(engine::Rect safeArea, std::span<const engine::Rect> cutouts,
                                            engine::Vector2 screenSize) {
    float left = safeArea.x;
    float bottom = safeArea.y;
    float right = safeArea.x + safeArea.width;
    float top = safeArea.y + safeArea.height;
    for (const engine::Rect& cutout : cutouts) {
        if (cutout.width < kSmallestCutout || cutout.height < kSmallestCutout) continue;
        // A cutout moves one edge at most, the first match in the order top, bottom, left, right,
        // so one in the top left corner lowers only the top. On a screen 2400 high, a cutout at y
        // 2300 with height 100 reaches 2400, which is at least 2399, and top becomes 2300 unless
        // it was lower already.
        if (cutout.y + cutout.height >= screenSize.y - kEdgeSlack) {
            top = std::min(top, cutout.y);
        } else if (cutout.y <= kEdgeSlack) {
            bottom = std::max(bottom, cutout.y + cutout.height);
        } else if (cutout.x <= kEdgeSlack) {
            left = std::max(left, cutout.x + cutout.width);
        } else if (cutout.x + cutout.width >= screenSize.x - kEdgeSlack) {
            right = std::min(right, cutout.x);
        }
    }
    return {left, bottom, right - left, top - bottom};
}

void SafeAreaUIAdjuster::ApplySafeArea(float x, float y, float width, float height) {
    ApplySafeArea(engine::Rect{x, y, width, height}, engine::Screen::size());
}

void SafeAreaUIAdjuster::ApplySafeArea(engine::Rect area, engine::Vector2 screenSize) {
    // A headless host without a size would give anchors of NaN.
    if (!(screenSize.x > 0 && screenSize.y > 0)) return;
    for (const engine::ObjectLink<engine::RectTransform>& entry : rectPanelSafes) {
        engine::RectTransform* panel = entry.Get();
        if (!panel) continue;
        float top = (area.y + area.height) / screenSize.y;
        // With a factor of 0.3, an area that ends at 0.95 of the height has an inset of 0.05, of
        // which 0.015 is kept, so top becomes 0.985.
        if (top < 1) top = 1 - (1 - top) * notchAdjustmentFactor;
        // The bottom inset holds with or without a top one: a phone with a notch still has its home
        // indicator below.
        const float bottom = area.y / screenSize.y;
        panel->SetAnchorMin({area.x / screenSize.x, bottom});
        panel->SetAnchorMax({(area.x + area.width) / screenSize.x, top});
        // Zero offsets put the panel's edges exactly on its anchors. Those are fractions of the
        // panel's parent, so they match the screen where that parent fills it.
        panel->SetOffsetMin({0, 0});
        panel->SetOffsetMax({0, 0});
        panel->SetAnchoredPosition({0, 0});
    }
}

bool SafeAreaUIAdjuster::TryGetAdjustedAncestor(const engine::RectTransform* descendant,
                                                engine::RectTransform*& ancestor) const {
    ancestor = nullptr;
    if (!descendant || rectPanelSafes.empty()) return false;
    // The hierarchy is the outer loop and the list the inner one, so nearness to the element
    // decides, not the order of the list. Empty entries are passed over.
    for (const engine::Transform* at = descendant->transform(); at; at = at->parent()) {
        for (const engine::ObjectLink<engine::RectTransform>& entry : rectPanelSafes) {
            engine::RectTransform* panel = entry.Get();
            if (panel && panel->transform() == at) {
                ancestor = panel;
                return true;
            }
        }
    }
    return false;
}

void SafeAreaUIAdjuster::OnCloned(const engine::CloneMap& clones) {
    for (engine::ObjectLink<engine::RectTransform>& entry : rectPanelSafes) entry.Remap(clones);
}

}  // namespace game
