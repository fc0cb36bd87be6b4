#pragma once

#include <vector>

#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

class RectTransform;

// Padding inside a rectangle, in whole units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

// Where content sits in its box: rows upper, middle, lower; columns left, centre, right.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The base of the layout groups: places the children of its object's rectangle. Its children are the
// rectangles among the object's direct children that are active in the hierarchy and carry no enabled
// layout element ignoring layout, in child order, gathered by the horizontal input pass. Positions given to
// SetChildAlongAxis are measured from the container's left edge (axis 0) and top edge (axis 1). The layout is
// marked for a rebuild by the setters, by enabling, by a child joining, leaving, moving or switching on or
// off, by a change of its own or a child's size, and by a child's preferred size changing.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(RectOffset padding) { SetProperty(padding_, padding); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { SetProperty(childAlignment_, alignment); }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    int layoutPriority() const override { return 0; }

    // Marks this group's layout for a rebuild.
    void SetDirty();

protected:
    LayoutGroup() = default;

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformChildrenChanged() override { SetDirty(); }

    RectTransform& rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // 0, 0.5 or 1: where the child alignment puts content along the axis.
    float GetAlignmentOnAxis(int axis) const;
    // Where content of that extent (padding excluded) starts, aligned in the padded rectangle.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Anchors the child to the container's top-left and places it; the second form also sets its size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

    // Stores a new value and marks the layout when it differs.
    template <class T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    Vector2 totalMin_{0.0f};
    Vector2 totalPreferred_{0.0f};
    Vector2 totalFlexible_{0.0f};
};

}  // namespace engine
