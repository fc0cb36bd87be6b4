/*
 * Asks LayoutRebuilder for a rebuild when a fit mode changes, then, when the layout calls back for
 * an axis, measures the rectangle through LayoutUtility and resizes it.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/scene/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ContentSizeFitter::SetFit(int axis, FitMode mode) {
    // Setting the mode an axis already has requests no rebuild.
    if (fit_[axis] == mode) return;
    fit_[axis] = mode;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (auto* rect = gameObject()->GetComponent<RectTransform>())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::FitAlongAxis(int axis) {
    auto* rect = gameObject()->GetComponent<RectTransform>();
    // An unconstrained axis leaves before any write, so its size stays whatever it was.
    if (rect == nullptr || fit_[axis] == FitMode::Unconstrained) return;
    const float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                      : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine
