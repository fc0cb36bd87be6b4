/*
 * Makes a row by passing both axes, 0 for horizontal and 1 for vertical, to the shared
 * CalcAlongAxis and SetChildrenAlongAxis, with the same false flag in each call.
 */
#pragma once

#include "engine/ui/horizontal_or_vertical_layout_group.h"

namespace engine {

// Children side by side, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace engine
