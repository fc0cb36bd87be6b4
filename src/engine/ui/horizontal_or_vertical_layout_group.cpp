/*
 * Turns the children's sizes into totals for the parent layout, then shares the rectangle out
 * among the children, one axis at a time. CalcAlongAxis stores an axis's totals and
 * SetChildrenAlongAxis reads them back, so the calculation for an axis has to come first. Both
 * take their child sizes from GetChildSizes, so measuring and placing follow the same rules.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis) const {
    ChildSizes sizes{};
    if (childControl_[axis]) {
        sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
                 LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        const float size = child.rect().size()[axis];
        // A child whose size is not controlled asks for exactly the size it has, so its minimum
        // equals its preferred size.
        sizes = {size, size, 0.0f};
    }
    // Only raises the value: a child asking for 3 shares keeps 3, one asking for 0 gets 1.
    if (childForceExpand_[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padded = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    float totalMin = padded;
    float totalPreferred = padded;
    float totalFlexible = 0.0f;
    // True when the axis runs across the line. A vertical group on axis 0 gives true != false, so
    // its widths are compared instead of added.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (const RectTransform* child : rectChildren()) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        if (alongOtherAxis) {
            // Across the line the largest child decides: minimums 20 and 50 with padding 10 give
            // 60.
            totalMin = std::max(sizes.min + padded, totalMin);
            totalPreferred = std::max(sizes.preferred + padded, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + spacing_;
            totalPreferred += sizes.preferred + spacing_;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop adds a gap after each child, one too many, since three children have two gaps. An
    // empty group added none and must not lose one.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Keeps the preferred total from falling below the minimum when a child prefers less than its
    // minimum.
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform().rect().size()[axis];
    const float padded = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float alignment = GetAlignmentOnAxis(axis);
    const auto place = [&](RectTransform& child, float position, float space) {
        if (childControl_[axis]) {
            SetChildAlongAxis(child, axis, position, space);
        } else {
            // The child keeps its size and the spare room is split by the alignment: 40 wide in a
            // cell of 100 at 0.5 starts 30 in.
            SetChildAlongAxis(child, axis, position + (space - child.rect().size()[axis]) * alignment);
        }
    };
    if (alongOtherAxis) {
        const float inner = size - padded;
        for (RectTransform* child : rectChildren()) {
            const ChildSizes sizes = GetChildSizes(*child, axis);
            // A flexible child takes all the inner room, others stop at their preferred size, and
            // the minimum holds even if it overflows. The inner max keeps the upper bound from
            // dropping below the lower one, which std::clamp requires.
            const float space = std::clamp(inner, sizes.min,
                                           std::max(sizes.min, sizes.flexible > 0 ? size : sizes.preferred));
            place(*child, GetStartOffset(axis, space), space);
        }
        return;
    }
    float position = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float perFlexible = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0) {
            // GetStartOffset adds the padding itself, so it is taken out of the total here.
            position = GetStartOffset(axis, GetTotalPreferredSize(axis) - padded);
        } else {
            // A surplus of 80 over 4 shares gives 20 per share, so children with 1 and 3 shares
            // grow by 20 and 60.
            perFlexible = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minToPreferred = 0.0f;
    // Equal totals would divide by zero. With totals 100 and 200 and a size of 150 the fraction is
    // 0.5, so a child of 20 to 60 gets 40.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minToPreferred =
            std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                       0.0f, 1.0f);
    }
    for (RectTransform* child : rectChildren()) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        const float space =
            sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * perFlexible;
        place(*child, position, space);
        position += space + spacing_;
    }
}

}  // namespace engine
