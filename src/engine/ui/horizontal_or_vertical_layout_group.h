#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

// Lays the children out in one line, horizontal or vertical. Along the line each child gets its minimum
// grown towards its preferred size as the room allows, then a share of what is left by its flexible size;
// across it, the padded room clamped to its sizes. A controlled size is set on the child; otherwise the
// child keeps its size and is aligned inside its cell. Force-expand counts every child as at least 1
// flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { SetProperty(spacing_, spacing); }
    bool childControlWidth() const { return childControl_[0]; }
    void SetChildControlWidth(bool value) { SetFlag(childControl_[0], value); }
    bool childControlHeight() const { return childControl_[1]; }
    void SetChildControlHeight(bool value) { SetFlag(childControl_[1], value); }
    bool childForceExpandWidth() const { return childForceExpand_[0]; }
    void SetChildForceExpandWidth(bool value) { SetFlag(childForceExpand_[0], value); }
    bool childForceExpandHeight() const { return childForceExpand_[1]; }
    void SetChildForceExpandHeight(bool value) { SetFlag(childForceExpand_[1], value); }

protected:
    HorizontalOrVerticalLayoutGroup() = default;

    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
    void SetFlag(bool& field, bool value) { SetProperty(field, value); }

    float spacing_ = 0.0f;
    bool childControl_[2] = {true, true};
    bool childForceExpand_[2] = {true, true};
};

}  // namespace engine
