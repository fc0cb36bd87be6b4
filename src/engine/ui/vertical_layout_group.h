/*
 * Stacks children vertically by handing each layout pass to shared base code: axis 0 is
 * horizontal, axis 1 vertical, and the constant true selects vertical stacking on both.
 */
#pragma once

#include "engine/ui/horizontal_or_vertical_layout_group.h"

namespace engine {

// Children stacked top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine
